#pragma once

#include "Platform/PopupMenuWatcher.h"

#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <memory>

class QAction;
class QMenu;

namespace morvane {

// One row of an exported menu and its rows below, as com.canonical.dbusmenu lays them out.
struct DBusMenuLayoutItem
{
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

struct DBusMenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};

// The names of properties a row no longer has.
struct DBusMenuItemKeys
{
    int id = 0;
    QStringList names;
};

struct DBusMenuEvent
{
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;
using DBusMenuEventList = QList<DBusMenuEvent>;

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemProperties &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event);

// Registers the menu types with Qt D-Bus; safe to call more than once.
void registerDBusMenuTypes();

// The menu label of an action's text: Qt's "&" mnemonics become the "_" ones of dbusmenu.
QString dbusMenuLabel(const QString &actionText);

// Whether panels find a theme icon of this name: a scalable hicolor icon in the data folders
// every desktop searches.
bool isInstalledThemeIcon(const QString &name);

// Publishes a QMenu (one level, no submenus) as com.canonical.dbusmenu, so a panel can draw it
// itself. Panels keep what they learnt about an id, so every published menu gets ids never
// used before, and carries every property of each row. A new menu is published at once, so the
// panel has it before its next opening; only while a panel shows the menu does it wait, so a
// click runs the row the person saw. A panel shows it between its "opened" and "closed" events;
// one that says neither (libdbusmenu-gtk's menus, in XFCE's and Cinnamon's trays) shows it from
// its AboutToShow while its popup menu is seen on the screen. A click closes the menu on every
// panel.
class DBusMenuExporter final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // `menus` sees a panel's popup menu on the screen; without it, the menu of a panel that
    // does not say when it shows it counts as shown only for a moment after its AboutToShow.
    explicit DBusMenuExporter(std::unique_ptr<PopupMenuWatcher> menus, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    void setMenu(std::unique_ptr<QMenu> menu);
    // Whether the panel draws a row's installed theme icon in the menu's colours; where it
    // does not, rows carry their drawn symbols instead. By default it does.
    void setIconNamesRecoloured(bool recoloured);
    QMenu *menu() const { return m_menu.get(); }
    uint revision() const { return m_revision; }
    // Whether a panel shows the menu now, or may be about to.
    bool isShown() const { return m_shown || m_held; }

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    // Types qualified: Qt D-Bus looks them up by name.
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                morvane::DBusMenuLayoutItem &layout);
    Q_SCRIPTABLE QList<morvane::DBusMenuItemProperties>
    GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString &name);
    Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    // Returns the ids not found; an error when none was.
    Q_SCRIPTABLE QList<int> EventGroup(const QList<morvane::DBusMenuEvent> &events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

signals:
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const QList<morvane::DBusMenuItemProperties> &updatedProps,
                                             const QList<morvane::DBusMenuItemKeys> &removedProps);
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

    // A panel is about to show the menu: set a current one now.
    void aboutToShow();

private:
    struct Row
    {
        QPointer<QAction> action;
        QVariantMap properties;
    };

    void publish(std::unique_ptr<QMenu> menu);
    // Publishes the menu that waited for the shown one to close, keeping the closed one's rows.
    void publishWaiting();
    // Deletes a menu no panel shows any more once the clicks taken before are run.
    void retire(std::unique_ptr<QMenu> menu);
    const Row *row(int id) const;
    // A row of the menu the panel last closed; only a click still reaches it.
    const Row *closedRow(int id) const;
    bool isKnown(int id) const { return id == kRootId || row(id); }
    QVariantMap properties(int id, const QStringList &names) const;
    QVariantMap rowProperties(const QAction &action) const;
    void actionChanged(int id);
    bool activate(int id);
    // Handles one event; false when its id is unknown.
    bool handleEvent(int id, const QString &eventId);
    void refuse(const QString &message);
    // A panel that does not say when it shows the menu asked for it.
    void hold();
    // That panel's menu is closed, or never showed: the newest menu is published.
    void release();

    static constexpr int kRootId = 0;

    std::unique_ptr<QMenu> m_menu;
    // Waits while a panel shows m_menu.
    std::unique_ptr<QMenu> m_waiting;
    QList<Row> m_rows; // ids m_firstId, m_firstId + 1, ...
    int m_firstId = 1;
    // The menu a panel showed until its "closed" put the waiting one in its place: Plasma sends
    // the click on one of its rows right after "closed". Kept until the next menu is published.
    std::unique_ptr<QMenu> m_closedMenu;
    QList<Row> m_closedRows;
    int m_closedFirstId = 0;
    int m_nextId = 1;
    uint m_revision = 1;
    bool m_iconNamesRecoloured = true;
    bool m_shown = false;
    bool m_saysWhenShown = false;
    std::unique_ptr<PopupMenuWatcher> m_menus;
    // From the AboutToShow of a panel that does not say when it shows the menu until its popup
    // closes, or, if none shows, until m_menuMayShow runs out.
    bool m_held = false;
    QTimer m_menuMayShow;
    bool m_answeringAboutToShow = false;
};

} // namespace morvane

Q_DECLARE_METATYPE(morvane::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(morvane::DBusMenuItemProperties)
Q_DECLARE_METATYPE(morvane::DBusMenuItemKeys)
Q_DECLARE_METATYPE(morvane::DBusMenuEvent)
