/*
 * Serves one root view's tab and height state from the RootViewLayout table chosen by its layout,
 * the popover's by default. The selected tab is held as an index into that table, while the user
 * default holds only a raw value, so an unknown stored value selects the first tab. Each change of
 * layout re-reads the stored tab of the new table and recomputes the height limit.
 */
#include "UI/RootViewFrame.h"

#include "Model/UserDefaults.h"

namespace morvane {

RootViewFrame::RootViewFrame(QObject *parent)
    : RootViewFrame(Popover, parent)
{
}

RootViewFrame::RootViewFrame(Layout layout, QObject *parent)
    : ViewModel(parent)
    , m_layout(layout)
    , m_tab(storedTab())
    , m_maxHeight(currentMaxHeight())
{
    connect(&m_room, &WindowRoom::changed, this, &RootViewFrame::refreshMaxHeight);
}

const RootViewLayout &RootViewFrame::layoutOf(Layout layout)
{
    return layout == Settings ? RootViewLayout::settings() : RootViewLayout::popover();
}

void RootViewFrame::setLayout(Layout layout)
{
    if (layout == m_layout)
        return;
    const QString before = tab();
    m_layout = layout;
    m_tab = storedTab();
    emit layoutChanged();
    // The tabs property already follows layoutChanged; tab signals only when its raw value
    // differs.
    if (tab() != before)
        emit tabChanged();
    refreshMaxHeight();
}

qsizetype RootViewFrame::storedTab() const
{
    return table().indexOf(UserDefaults().value(table().key).toString()).value_or(0);
}

QStringList RootViewFrame::tabs() const
{
    QStringList out;
    for (const RootViewTab &tab : table().tabs)
        out.append(tab.value);
    return out;
}

QString RootViewFrame::tabTitle(const QString &raw) const
{
    const auto index = table().indexOf(raw);
    return index ? table().title(*index) : QString();
}

QString RootViewFrame::tabHelp(const QString &raw) const
{
    const auto index = table().indexOf(raw);
    return index ? table().help(*index) : QString();
}

QString RootViewFrame::tabSymbol(const QString &raw) const
{
    const auto index = table().indexOf(raw);
    return index ? table().tabs.at(*index).symbol : QString();
}

void RootViewFrame::selectTab(const QString &raw)
{
    const auto index = table().indexOf(raw);
    if (!index)
        return;
    UserDefaults().setValue(table().key, raw);
    if (*index == m_tab)
        return;
    m_tab = *index;
    emit tabChanged();
}

void RootViewFrame::setWindow(QWindow *window)
{
    if (window == m_room.window())
        return;
    m_room.setWindow(window);
    emit windowChanged();
}

qreal RootViewFrame::currentMaxHeight() const
{
    const RootViewLayout &layout = table();
    // For the settings table, no screen gives 720, a visible height of 800 gives 720, and one of
    // 400 gives the minimum 360.
    return m_room.limit([&layout](std::optional<qreal> visible) { return layout.maxHeight(visible); });
}

void RootViewFrame::refreshMaxHeight()
{
    const qreal height = currentMaxHeight();
    if (qFuzzyCompare(height, m_maxHeight))
        return;
    m_maxHeight = height;
    emit maxHeightChanged();
}

qreal RootViewFrame::acceptedHeight(qreal current, qreal measured) const
{
    // With the settings margin of 20, measuring 519.6 against 540 gives 540 and is ignored, while
    // 530.2 gives 551.
    return table().acceptedHeight(current, measured).value_or(-1);
}

} // namespace morvane
