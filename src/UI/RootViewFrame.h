#pragma once

#include "UI/RootViewLayout.h"
#include "UI/ViewModel.h"
#include "UI/WindowRoom.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// The view state of one root view, configured by its layout: the selected tab (read from the
// settings, written only when the user picks one), the tabs, the sizes and the height limit of
// the current screen.
class RootViewFrame : public morvane::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(QString tab READ tab NOTIFY tabChanged)
    // The tabs' raw values in order.
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY layoutChanged)
    Q_PROPERTY(qreal width READ width NOTIFY layoutChanged)
    Q_PROPERTY(qreal initialContentHeight READ initialContentHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal maxHeight READ maxHeight NOTIFY maxHeightChanged)
    // The view's window, whose screen and place give the height limit.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    enum Layout { Popover, Settings };
    Q_ENUM(Layout)

    explicit RootViewFrame(QObject *parent = nullptr);
    explicit RootViewFrame(Layout layout, QObject *parent = nullptr);

    static const RootViewLayout &layoutOf(Layout layout);

    Layout layout() const { return m_layout; }
    // Reads the stored tab of the new layout.
    void setLayout(Layout layout);
    QString tab() const { return table().tabs.at(m_tab).value; }
    QStringList tabs() const;
    qreal width() const { return table().width; }
    qreal initialContentHeight() const { return table().initialContentHeight; }
    qreal maxHeight() const { return m_maxHeight; }
    QWindow *window() const { return m_room.window(); }
    void setWindow(QWindow *window);

    // A tab's texts and symbol by raw value; empty for an unknown value.
    Q_INVOKABLE QString tabTitle(const QString &raw) const;
    Q_INVOKABLE QString tabHelp(const QString &raw) const;
    Q_INVOKABLE QString tabSymbol(const QString &raw) const;

    Q_INVOKABLE void selectTab(const QString &raw);
    Q_INVOKABLE void refreshMaxHeight();
    // The measurement, rounded and with the layout's margin, when it should become the content
    // height, else -1.
    Q_INVOKABLE qreal acceptedHeight(qreal current, qreal measured) const;

signals:
    void layoutChanged();
    void tabChanged();
    void maxHeightChanged();
    void windowChanged();

private:
    const RootViewLayout &table() const { return layoutOf(m_layout); }
    qsizetype storedTab() const;
    qreal currentMaxHeight() const;

    Layout m_layout;
    qsizetype m_tab = 0;
    WindowRoom m_room;
    qreal m_maxHeight = 0;
};

} // namespace morvane
