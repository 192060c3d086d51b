#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "UI/WindowRoom.h"

#include <optional>

namespace morvane {

// The popover's tabs, persisted by raw value under "popover.tab".
enum class PopoverTab { motion, schedule, rules, stats };

struct PopoverTabs
{
    static inline const QString key = QStringLiteral("popover.tab");

    static QList<PopoverTab> all();
    static QString rawValue(PopoverTab tab);
    static std::optional<PopoverTab> fromRawValue(const QString &raw);
    static QString title(PopoverTab tab);
    static QString help(PopoverTab tab);
    static QString symbol(PopoverTab tab);
};

// Size arithmetic of the popover: a fixed width, a height that follows the content up to a
// limit from the screen.
struct PopoverSizing
{
    static constexpr qreal width = 368;
    static constexpr qreal initialContentHeight = 640;

    // visibleHeight: the window's screen's available height (WindowRoom); none without a screen.
    static qreal maxHeight(std::optional<qreal> visibleHeight);
    // The new content height for a measurement, or nothing when the change is to be ignored.
    static std::optional<qreal> acceptedHeight(qreal current, qreal measured);
};

// The view state of one popover: its selected tab (read from the settings, written only when
// the user picks one) and the height limit of the current screen.
class PopoverFrame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(qreal maxHeight READ maxHeight NOTIFY maxHeightChanged)
    // The view's window, whose screen and place give the height limit.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit PopoverFrame(QObject *parent = nullptr);

    QString tab() const { return PopoverTabs::rawValue(m_tab); }
    // [{value, title, help, symbol}] in tab order.
    QVariantList tabs() const;
    qreal maxHeight() const { return m_maxHeight; }
    QWindow *window() const { return m_room.window(); }
    void setWindow(QWindow *window);

    Q_INVOKABLE void selectTab(const QString &raw);
    Q_INVOKABLE void refreshMaxHeight();
    // The rounded measurement when it should become the content height, else -1.
    Q_INVOKABLE static qreal acceptedHeight(qreal current, qreal measured);

signals:
    void tabChanged();
    void maxHeightChanged();
    void windowChanged();

private:
    PopoverTab m_tab = PopoverTab::motion;
    WindowRoom m_room;
    qreal m_maxHeight = 0;
};

} // namespace morvane
