/*
 * Maps each popover tab to its stored raw value, translated title and help, and symbol name, and
 * does the popover's height arithmetic. PopoverFrame joins both for QML. At construction it reads
 * the stored tab from UserDefaults, falling back to motion, and takes a first height limit. After
 * that, every WindowRoom change recomputes the limit through refreshMaxHeight. The tab is written
 * back only by selectTab.
 */
#include "UI/PopoverFrame.h"

#include "Model/UserDefaults.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>

#include <cmath>

namespace morvane {

QList<PopoverTab> PopoverTabs::all()
{
    return {PopoverTab::motion, PopoverTab::schedule, PopoverTab::rules, PopoverTab::stats};
}

QString PopoverTabs::rawValue(PopoverTab tab)
{
    switch (tab) {
    case PopoverTab::motion: return QStringLiteral("motion");
    case PopoverTab::schedule: return QStringLiteral("schedule");
    case PopoverTab::rules: return QStringLiteral("rules");
    case PopoverTab::stats: return QStringLiteral("stats");
    }
    // Reached only for a value outside the four enumerators, which then reads as motion.
    return QStringLiteral("motion");
}

std::optional<PopoverTab> PopoverTabs::fromRawValue(const QString &raw)
{
    // Exact, case-sensitive comparison in tab order; no match gives nothing, so the constructor
    // falls back to motion for a stale stored value.
    for (PopoverTab tab : all()) {
        if (rawValue(tab) == raw)
            return tab;
    }
    return std::nullopt;
}

QString PopoverTabs::title(PopoverTab tab)
{
    switch (tab) {
    case PopoverTab::motion:
        //: Reiter
        return QCoreApplication::translate("PopoverTab", "Bewegung");
    case PopoverTab::schedule:
        //: Reiter
        return QCoreApplication::translate("PopoverTab", "Zeitplan");
    case PopoverTab::rules:
        //: Reiter
        return QCoreApplication::translate("PopoverTab", "Regeln");
    case PopoverTab::stats:
        //: Reiter: Statistik
        return QCoreApplication::translate("PopoverTab", "Verlauf");
    }
    return {};
}

QString PopoverTabs::help(PopoverTab tab)
{
    switch (tab) {
    case PopoverTab::motion:
        return QCoreApplication::translate(
            "PopoverTab", "Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen");
    case PopoverTab::schedule:
        return QCoreApplication::translate(
            "PopoverTab", "Zeitplan: automatisch ein- und ausschalten, Auto-Stopp");
    case PopoverTab::rules:
        return QCoreApplication::translate(
            "PopoverTab", "Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre");
    case PopoverTab::stats:
        return QCoreApplication::translate("PopoverTab",
                                           "Verlauf: Wachzeit, Bewegungen und Serie");
    }
    return {};
}

QString PopoverTabs::symbol(PopoverTab tab)
{
    switch (tab) {
    case PopoverTab::motion: return QStringLiteral("wind");
    case PopoverTab::schedule: return QStringLiteral("calendar");
    case PopoverTab::rules: return QStringLiteral("checklist");
    case PopoverTab::stats: return QStringLiteral("chart.bar.fill");
    }
    return {};
}

qreal PopoverSizing::maxHeight(std::optional<qreal> visibleHeight)
{
    // Without a screen the limit is a fixed 776. Otherwise 24 points are kept free and the limit
    // never drops below 320: a visible height of 1000 gives 976, while 300 gives 320.
    if (!visibleHeight)
        return 776;
    return std::max<qreal>(*visibleHeight - 24, 320);
}

std::optional<qreal> PopoverSizing::acceptedHeight(qreal current, qreal measured)
{
    // Rounded up first. Against a current 640, a measured 640.4 becomes 641 and is taken, since
    // the difference is 1. A measured 639.2 becomes 640 and is dropped. Zero or negative
    // measurements are always dropped.
    const qreal rounded = std::ceil(measured);
    if (rounded <= 0 || std::abs(rounded - current) < 1)
        return std::nullopt;
    return rounded;
}

PopoverFrame::PopoverFrame(QObject *parent)
    : QObject(parent)
    , m_tab(PopoverTabs::fromRawValue(UserDefaults().value(PopoverTabs::key).toString())
                .value_or(PopoverTab::motion))
    , m_maxHeight(WindowRoom::limit(&PopoverSizing::maxHeight, WindowRoom::roomOf(nullptr)))
{
    connect(&m_room, &WindowRoom::changed, this, &PopoverFrame::refreshMaxHeight);
}

QVariantList PopoverFrame::tabs() const
{
    QVariantList out;
    for (PopoverTab tab : PopoverTabs::all())
        out.append(QVariantMap{{QStringLiteral("value"), PopoverTabs::rawValue(tab)},
                               {QStringLiteral("title"), PopoverTabs::title(tab)},
                               {QStringLiteral("help"), PopoverTabs::help(tab)},
                               {QStringLiteral("symbol"), PopoverTabs::symbol(tab)}});
    return out;
}

void PopoverFrame::selectTab(const QString &raw)
{
    // An unknown raw value writes nothing. A known one is stored even when it is already selected,
    // but tabChanged fires only on an actual change.
    const auto tab = PopoverTabs::fromRawValue(raw);
    if (!tab)
        return;
    UserDefaults().setValue(PopoverTabs::key, raw);
    if (*tab == m_tab)
        return;
    m_tab = *tab;
    emit tabChanged();
}

void PopoverFrame::setWindow(QWindow *window)
{
    if (window == m_room.window())
        return;
    m_room.setWindow(window);
    emit windowChanged();
}

void PopoverFrame::refreshMaxHeight()
{
    const qreal height = m_room.limit(&PopoverSizing::maxHeight);
    // Only a real change emits, so bindings on maxHeight are not re-evaluated on every room
    // notification.
    if (qFuzzyCompare(height, m_maxHeight))
        return;
    m_maxHeight = height;
    emit maxHeightChanged();
}

qreal PopoverFrame::acceptedHeight(qreal current, qreal measured)
{
    // QML has no optional, so "ignore" comes back as -1.
    return PopoverSizing::acceptedHeight(current, measured).value_or(-1);
}

} // namespace morvane
