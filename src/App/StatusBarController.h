#pragma once

#include "App/RootViewWindow.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <memory>
#include <optional>


class QTimer;

namespace morvane {

class Clock;
class ConfigStore;
class Shell;
class StatusItem;
class JiggleEngine;
class PanelStyleSignals;
class StatsStore;
class Updater;
class ViewModuleLoader;

// The program's icon in the panel: the chosen symbol (its active form while switched on),
// wiggling while the engine moves, the countdown to the deadline beside it (or in its tooltip
// where the panel shows no text). A left click opens or closes the popover by the icon, a right
// or control-click opens the quick menu, which the panel may also draw itself. The one way the
// rest of the program opens and closes the popover.
class StatusBarController final : public QObject
{
    Q_OBJECT

public:
    // The popover's view comes from `views`; the quick menu opens the settings and quits
    // through `shell`. `panelStyle` (may be null) tells of theme switches of the desktop that
    // leave the program's palette as it was.
    StatusBarController(ConfigStore &store, JiggleEngine &engine, StatsStore &stats,
                        Updater &updater, ViewModuleLoader &views, Clock &clock, Shell &shell,
                        PanelStyleSignals *panelStyle = nullptr, QObject *parent = nullptr);
    ~StatusBarController() override;

    // Puts `item` in the panel and starts following the engine and the settings. Once.
    void install(std::unique_ptr<StatusItem> item);
    // Shows the popover by the icon (where it was last clicked, else the panel's corner); as an
    // ordinary window where the desktop has no panel. Nothing before install() or while shown.
    void showPopover();
    void closePopover();
    void togglePopover();

    bool isPopoverShown() const;
    StatusItem *statusItem() const { return m_item.get(); }
    RootViewWindow &popover() { return m_popover; }
    // The quick menu while it is open.
    QMenu *openMenu() const { return m_menu; }

    // Refresh state: the timer's interval in ms (0 while none runs), the wiggle step, the
    // key of the icon in place, the countdown and the name read out for the icon.
    int refreshInterval() const;
    int wigglePhase() const { return m_wigglePhase; }
    QString imageKey() const { return m_lastImageKey; }
    QString title() const { return m_title; }
    QString accessibilityLabel() const { return m_label; }

    // A new quick menu for the state of this moment, its symbols drawn in `symbolTint` (by
    // default the text colour of the program's own menus).
    std::unique_ptr<QMenu> buildMenu(const QColor &symbolTint = QColor());

    // Sideways offsets of the icon, in points, one per refresh while it wiggles.
    static constexpr std::array<double, 8> wiggleTable{0, 0.6, 1, 0.6, 0, -0.6, -1, -0.6};
    static QString imageKey(const QString &symbol, double offset);
    // The symbol shifted sideways by `offset` points, at the panel's sizes, all in `tint`;
    // null when the symbol does not exist.
    static QIcon statusImage(const QString &symbol, double offset, const QColor &tint);
    // The coverage of a drawing in `tint`, its most covered pixel fully opaque.
    static QImage inFullStrength(const QImage &coverage, const QColor &tint);

    // The theme icon a panel can recolour for a symbol shifted by `offset` points (one of the
    // wiggle table's); empty for symbols without one.
    static QString themeIconName(const QString &symbol, double offset = 0);

    // A click on the icon at `at` (null: unknown), with the keyboard modifiers held then.
    void clicked(QPoint at, Qt::KeyboardModifiers modifiers);
    // The panel asks for the quick menu at `at` (null: at the pointer).
    void menuRequested(QPoint at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // `ticked`: the timer ran out, so only the wiggle and the countdown can have moved; all
    // else changes with an announcement, which refreshes everything.
    void refresh(bool ticked = false);
    void scheduleRefresh();
    // Reads the panel's colour again at the next refresh.
    void panelMayHaveChanged();
    // A panel took or dropped the icon: its colour now and once it has settled.
    void panelEntered();
    // The desktop switched its theme: the panel's colour once it has redrawn.
    void panelRestyled();
    void placePopover();
    void popoverActiveChanged();
    void showMenu(QPoint at);
    void grabPointer();
    // Closing the popover on a click outside it or on Escape; true when the event is used up.
    bool popoverEvent(QEvent *event);
    // `asked`: the panel is about to show the menu, whether or not it reads it ahead.
    void exportMenu(bool asked = false);
    // Exports the menu again when its workday end row turns on or off.
    void awaitMenuTurn();
    QString menuStateKey() const;
    // The symbols of the menu a panel draws itself, in the colour of that menu's text.
    QColor exportedMenuTint() const;

    ConfigStore &m_store;
    JiggleEngine &m_engine;
    StatsStore &m_stats;
    Updater &m_updater;
    Clock &m_clock;
    Shell &m_shell;

    std::unique_ptr<StatusItem> m_item;
    RootViewWindow m_popover;
    QTimer *m_timer = nullptr;
    int m_wigglePhase = 0;
    QString m_lastImageKey;
    QColor m_lastTint;
    // The drawn frames in m_lastTint by image key: the wiggle shows each again and again.
    QHash<QString, QIcon> m_drawnFrames;
    bool m_tintStale = true;
    QTimer *m_panelRedrawn = nullptr;
    QString m_title;
    QString m_label;
    QString m_toolTip;
    QPointer<QMenu> m_menu;
    QString m_exportedMenuKey;
    // Runs out when the workday end row turns on or off, which no announcement tells.
    QTimer *m_menuTurns = nullptr;
    // Where the icon was last clicked: the popover hangs from there until the next click.
    std::optional<QRect> m_anchor;
    bool m_popoverIsPanel = false;
    bool m_watchingPopover = false;
    bool m_grabbingPointer = false;
    bool m_deliveringEscape = false;
    QElapsedTimer m_closedByFocusLoss;
};

} // namespace morvane
