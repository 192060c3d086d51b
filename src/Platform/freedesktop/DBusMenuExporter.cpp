/*
 * Converts the com.canonical.dbusmenu structures to and from D-Bus, and serves one flat QMenu to
 * panels over that interface. setMenu() hands a menu to publish(), which gives its actions fresh
 * ids and stores a snapshot of their properties. Panels read these through GetLayout,
 * GetGroupProperties and GetProperty, and QAction::changed sends property updates back out. Clicks
 * arrive through Event or EventGroup and run the action after the reply. While a panel shows the
 * menu, a new one waits in m_waiting until "closed" or release() publishes it, and the replaced
 * menu's rows stay reachable for a late click until the next publish.
 */
#include "Platform/freedesktop/DBusMenuExporter.h"

#include <QAction>
#include <QBuffer>
#include <QDBusMetaType>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardPaths>

#include <utility>

namespace morvane {

// Written as the dbusmenu layout structure (ia{sv}av): id, properties, then each child wrapped in
// a variant.
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is given explicitly, so a row without children still yields a typed empty
    // array.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem &child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

// Each child arrives as a variant holding a QDBusArgument, which is decoded recursively into its
// own row.
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    // Cleared first, so an item that is read into twice does not keep children from before.
    item.children.clear();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        DBusMenuLayoutItem row;
        qvariant_cast<QDBusArgument>(child.variant()) >> row;
        item.children << row;
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemProperties &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemProperties &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &item)
{
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &item)
{
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

void registerDBusMenuTypes()
{
    // A function-local static is initialised exactly once, so the registrations run on the first
    // call only.
    static const bool once = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        // Needed for the id lists that GetGroupProperties, AboutToShowGroup and EventGroup take
        // and return.
        qDBusRegisterMetaType<QList<int>>();
        return true;
    }();
    Q_UNUSED(once);
}

// Worked example: "Save && _Quit &Now" becomes "Save & __Quit _Now". "&&" becomes a plain "&", a
// literal "_" is doubled, and "&N" becomes the mnemonic "_N". A trailing lone "&" has no next
// character and is copied unchanged.
QString dbusMenuLabel(const QString &actionText)
{
    QString label;
    label.reserve(actionText.size());
    for (qsizetype i = 0; i < actionText.size(); ++i) {
        const QChar c = actionText.at(i);
        if (c == u'_') {
            label += QStringLiteral("__");
        } else if (c == u'&' && i + 1 < actionText.size()) {
            // The character after "&" is consumed here, so the loop skips it; "&_" gives "___", a
            // mnemonic on a literal underscore.
            const QChar next = actionText.at(++i);
            if (next == u'&')
                label += u'&';
            else
                label += u'_' + (next == u'_' ? QStringLiteral("__") : QString(next));
        } else {
            label += c;
        }
    }
    return label;
}


// Looks for <data dir>/icons/hicolor/scalable/<context>/<name>.svg in every generic data folder.
// For example, "edit-copy" is found as .../scalable/actions/edit-copy.svg.
bool isInstalledThemeIcon(const QString &name)
{
    // An empty name (an icon without a theme name) is never found, so such icons go out as pixel
    // data.
    if (name.isEmpty())
        return false;
    const QStringList themes = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons/hicolor/scalable"),
        QStandardPaths::LocateDirectory);
    for (const QString &theme : themes) {
        const QDir folder(theme);
        for (const QString &context : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (QFileInfo::exists(folder.filePath(context + u'/' + name + QStringLiteral(".svg"))))
                return true;
        }
    }
    return false;
}

namespace {

// The size menus draw their icons at.
constexpr int kMenuIconPixels = 16;

// Renders the icon at 16×16 and encodes it as PNG in memory, for the "icon-data" property.
QByteArray pngOf(const QIcon &icon)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.pixmap(QSize(kMenuIconPixels, kMenuIconPixels)).toImage().save(&buffer, "PNG");
    return png;
}

} // namespace

// Every property a panel may keep about a row, also those at their default value.
QVariantMap DBusMenuExporter::rowProperties(const QAction &action) const
{
    QVariantMap out;
    // A separator with text is a section heading: it goes out as a "standard" row, disabled, with
    // its label.
    const bool separator = action.isSeparator() && action.text().isEmpty();
    out.insert(QStringLiteral("type"),
               separator ? QStringLiteral("separator") : QStringLiteral("standard"));
    out.insert(QStringLiteral("visible"), action.isVisible());
    // A section heading reads but does nothing.
    out.insert(QStringLiteral("enabled"), action.isEnabled() && !action.isSeparator());
    // A plain separator carries only type, visibility and enabled state; no label or icon.
    if (separator)
        return out;
    out.insert(QStringLiteral("label"), dbusMenuLabel(action.text()));
    // No "shortcut": panels draw one, but none runs it when pressed in its open menu.
    if (action.isCheckable()) {
        out.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
        // dbusmenu wants an integer state: 1 for checked, 0 for unchecked.
        out.insert(QStringLiteral("toggle-state"), action.isChecked() ? 1 : 0);
    }
    const QIcon icon = action.icon();
    if (!icon.isNull()) {
        // A theme icon the panel recolours like its own; else the picture as drawn.
        if (m_iconNamesRecoloured && isInstalledThemeIcon(icon.name()))
            out.insert(QStringLiteral("icon-name"), icon.name());
        else
            out.insert(QStringLiteral("icon-data"), pngOf(icon));
    }
    return out;
}

DBusMenuExporter::DBusMenuExporter(std::unique_ptr<PopupMenuWatcher> menus, QObject *parent)
    : QObject(parent)
    , m_menus(std::move(menus))
{
    registerDBusMenuTypes();
    // libdbusmenu-gtk maps its menu before it asks; a panel that asks first shows it within a
    // moment. Beyond that, the panel did not open it after all.
    m_menuMayShow.setSingleShot(true);
    m_menuMayShow.setInterval(1000);
    // Ends the hold only if no watcher exists or it sees no popup; a visible popup keeps the hold
    // until menusClosed.
    connect(&m_menuMayShow, &QTimer::timeout, this, [this] {
        if (!m_menus || !m_menus->isMenuShown())
            release();
    });
    if (m_menus) {
        // Once the panel's popup is seen, the hold no longer expires by time.
        connect(m_menus.get(), &PopupMenuWatcher::menuShown, &m_menuMayShow, &QTimer::stop);
        // Only a hold ends here. Panels that send "opened" and "closed" are handled through their
        // events, and m_held is false for them.
        connect(m_menus.get(), &PopupMenuWatcher::menusClosed, this, [this] {
            if (m_held)
                release();
        });
    }
}

DBusMenuExporter::~DBusMenuExporter() = default;

QString DBusMenuExporter::textDirection() const
{
    // Follows the application's layout direction, as "rtl" or "ltr".
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

void DBusMenuExporter::setMenu(std::unique_ptr<QMenu> menu)
{
    // While shown, the new menu is parked; a later one replaces the parked one. During
    // aboutToShow() the panel fetches the layout next, so the menu is published at once.
    if (isShown() && !m_answeringAboutToShow) {
        m_waiting = std::move(menu);
        return;
    }
    // Dropped so that an older parked menu cannot later overwrite this newer one.
    m_waiting.reset();
    publish(std::move(menu));
}

void DBusMenuExporter::setIconNamesRecoloured(bool recoloured)
{
    if (recoloured == m_iconNamesRecoloured)
        return;
    m_iconNamesRecoloured = recoloured;
    // Revisits every current row; actionChanged() emits only for rows whose properties change
    // (icon-name versus icon-data).
    for (int id = m_firstId; id < m_firstId + m_rows.size(); ++id)
        actionChanged(id);
}

// Starts watching for the panel's popup; if none is on screen yet, it has one second to appear
// before release().
void DBusMenuExporter::hold()
{
    m_held = true;
    if (m_menus)
        m_menus->setWatching(true);
    if (m_menus && m_menus->isMenuShown())
        m_menuMayShow.stop();
    else
        m_menuMayShow.start();
}

void DBusMenuExporter::release()
{
    m_held = false;
    m_menuMayShow.stop();
    if (m_menus)
        m_menus->setWatching(false);
    // A panel that said "opened" keeps m_shown set, so its waiting menu still waits for "closed".
    if (m_waiting && !m_shown)
        publishWaiting();
}

void DBusMenuExporter::publishWaiting()
{
    // A click on the menu that just closed may still be on its way: its rows stay known.
    std::unique_ptr<QMenu> closed = std::move(m_menu);
    // Copied before publish(), which clears m_rows and m_firstId.
    const QList<Row> closedRows = m_rows;
    const int closedFirstId = m_firstId;
    publish(std::move(m_waiting));
    // Assigned only after publish(), because publish() clears m_closedRows and retires
    // m_closedMenu; set earlier, they would be wiped at once.
    m_closedMenu = std::move(closed);
    m_closedRows = closedRows;
    m_closedFirstId = closedFirstId;
}

void DBusMenuExporter::retire(std::unique_ptr<QMenu> menu)
{
    if (!menu)
        return;
    // A click already taken may still be on its way to one of its actions: queued behind it.
    QMetaObject::invokeMethod(
        this, [menu = std::shared_ptr<QMenu>(std::move(menu))]() mutable { menu.reset(); },
        Qt::QueuedConnection);
}

// Ids continue from m_nextId and are never reused. For example, a first menu of 3 actions gets ids
// 1–3; a next menu of 4 gets 4–7, with m_firstId 4.
void DBusMenuExporter::publish(std::unique_ptr<QMenu> menu)
{
    // A closed menu's rows live only until the next publish; from then on clicks on them are
    // refused.
    m_closedRows.clear();
    retire(std::move(m_closedMenu));
    std::unique_ptr<QMenu> old = std::exchange(m_menu, std::move(menu));
    m_rows.clear();
    m_firstId = m_nextId;
    if (m_menu) {
        for (QAction *action : m_menu->actions()) {
            const int id = m_nextId++;
            m_rows << Row{action, rowProperties(*action)};
            // Captures the id, not the index; once this menu is replaced, row(id) fails and a late
            // change is ignored.
            connect(action, &QAction::changed, this, [this, id] { actionChanged(id); });
        }
    }
    // The old menu is retired only after the new rows are built, and never deleted on the spot.
    retire(std::move(old));
    ++m_revision;
    // The new revision, announced for the root, tells panels to fetch the whole layout again.
    emit LayoutUpdated(m_revision, kRootId);
}

namespace {

template<typename Row>
const Row *rowAt(const QList<Row> &rows, int firstId, int id)
{
    // Maps an id to its row index. The root (0), negative ids, ids outside the range and rows
    // whose action was deleted give null. With firstId 4 and 3 rows, id 6 is index 2 and id 7 is
    // rejected.
    const qsizetype index = qsizetype(id) - firstId;
    if (id <= 0 || index < 0 || index >= rows.size() || !rows[index].action)
        return nullptr;
    return &rows[index];
}

} // namespace

const DBusMenuExporter::Row *DBusMenuExporter::row(int id) const
{
    return rowAt(m_rows, m_firstId, id);
}

const DBusMenuExporter::Row *DBusMenuExporter::closedRow(int id) const
{
    return rowAt(m_closedRows, m_closedFirstId, id);
}

void DBusMenuExporter::actionChanged(int id)
{
    const Row *known = row(id);
    if (!known)
        return;
    // known is const, so the row is reached again through m_rows to update it.
    Row &changed = m_rows[id - m_firstId];
    const QVariantMap now = rowProperties(*known->action);
    if (now == changed.properties)
        return;
    QStringList removed;
    // Keys that disappeared are reported separately. For example, a row that stops being checkable
    // loses "toggle-type" and "toggle-state"; a row whose icon becomes null loses its icon
    // property.
    for (auto it = changed.properties.cbegin(); it != changed.properties.cend(); ++it) {
        if (!now.contains(it.key()))
            removed << it.key();
    }
    changed.properties = now;
    DBusMenuItemKeysList gone;
    if (!removed.isEmpty())
        gone << DBusMenuItemKeys{id, removed};
    emit ItemsPropertiesUpdated({DBusMenuItemProperties{id, now}}, gone);
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList &names) const
{
    QVariantMap out;
    // Only the root has "children-display"; an unknown id gives an empty map.
    if (id == kRootId)
        out.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    else if (const Row *known = row(id))
        out = known->properties;
    // An empty name list means every property.
    if (!names.isEmpty()) {
        for (auto it = out.begin(); it != out.end();)
            it = names.contains(it.key()) ? std::next(it) : out.erase(it);
    }
    return out;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout)
{
    layout = DBusMenuLayoutItem{parentId, properties(parentId, propertyNames), {}};
    // One level only: just the root has children, and any depth other than 0 includes them, -1
    // included. Rows whose action was deleted are left out.
    if (parentId == kRootId && recursionDepth != 0) {
        for (int id = m_firstId; id < m_firstId + m_rows.size(); ++id) {
            if (row(id))
                layout.children << DBusMenuLayoutItem{id, properties(id, propertyNames), {}};
        }
    }
    // The revision lets the panel tell whether its layout is current.
    return m_revision;
}

DBusMenuItemPropertiesList DBusMenuExporter::GetGroupProperties(const QList<int> &ids,
                                                                const QStringList &propertyNames)
{
    DBusMenuItemPropertiesList out;
    for (int id : ids) {
        // Unknown ids are skipped without an error.
        if (isKnown(id))
            out << DBusMenuItemProperties{id, properties(id, propertyNames)};
    }
    return out;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    return QDBusVariant(properties(id, {name}).value(name));
}

bool DBusMenuExporter::activate(int id)
{
    // The current menu is searched first, then the menu closed just before, so a click that
    // follows "closed" still runs.
    const Row *known = row(id) ? row(id) : closedRow(id);
    if (!known || known->action->isSeparator() || !known->action->isEnabled()
        || !known->action->isVisible())
        return false;
    // After the reply: the action may replace the menu that holds it.
    QMetaObject::invokeMethod(
        this,
        [action = known->action] {
            // The QPointer is null if the action was deleted before the queued call runs; then
            // nothing happens.
            if (action)
                action->trigger();
        },
        Qt::QueuedConnection);
    return true;
}

bool DBusMenuExporter::handleEvent(int id, const QString &eventId)
{
    const bool clicked = eventId == QLatin1String("clicked");
    // Only a click may reach a closed row; other events need a current row or the root. Events
    // other than those below on a known id (for example "hovered") are accepted and ignored.
    if (!isKnown(id) && !(clicked && closedRow(id)))
        return false;
    if (clicked) {
        activate(id);
        // A click closes the menu on every panel. The row runs first, with its own menu.
        m_shown = false;
        release();
    } else if (id == kRootId && eventId == QLatin1String("opened")) {
        // m_saysWhenShown stays set from now on, so later AboutToShow calls from this panel no
        // longer hold.
        m_shown = m_saysWhenShown = true;
        release(); // the panel says from now on
    } else if (id == kRootId && eventId == QLatin1String("closed")) {
        m_shown = false;
        m_saysWhenShown = true;
        // The waiting menu replaces the one just closed, whose rows stay reachable for the click
        // that may follow.
        if (m_waiting)
            publishWaiting();
        release();
    }
    return true;
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    // Data and timestamp are not used; an unknown id is ignored without an error reply.
    handleEvent(id, eventId);
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList &events)
{
    QList<int> unknown;
    for (const DBusMenuEvent &event : events) {
        if (!handleEvent(event.id, event.eventId))
            unknown << event.id;
    }
    // Errors only when every event failed. With 3 events, 2 of them unknown, the 2 ids come back
    // and no error is sent.
    if (!events.isEmpty() && unknown.size() == events.size())
        refuse(QStringLiteral("None of these menu rows exists"));
    return unknown;
}

bool DBusMenuExporter::AboutToShow(int id)
{
    if (id != kRootId)
        return false;
    // The result tells the panel whether it must fetch the layout again: a menu published here or
    // by an aboutToShow() slot raises the revision.
    const uint before = m_revision;
    // Only a panel that has never sent "opened" or "closed" is held.
    if (!m_saysWhenShown)
        hold();
    if (m_waiting)
        publish(std::move(m_waiting));
    // Lets setMenu() called from aboutToShow() slots publish at once, although hold() just made
    // isShown() true.
    m_answeringAboutToShow = true;
    emit aboutToShow();
    m_answeringAboutToShow = false;
    return m_revision != before;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    QList<int> updates;
    for (int id : ids) {
        // Unknown ids go to idErrors; known ones are answered one by one.
        if (!isKnown(id))
            idErrors << id;
        else if (AboutToShow(id))
            updates << id;
    }
    if (!ids.isEmpty() && idErrors.size() == ids.size())
        refuse(QStringLiteral("None of these menu rows exists"));
    return updates;
}

void DBusMenuExporter::refuse(const QString &message)
{
    // Sends an error only for a call that came over D-Bus; a direct call gets nothing.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, message);
}

} // namespace morvane
