#include "Platform/freedesktop/DBusMenuExporter.h"

#include <QAction>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

namespace morvane {

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem &child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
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
    static const bool once = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        qDBusRegisterMetaType<DBusMenuShortcut>();
        qDBusRegisterMetaType<QList<int>>();
        return true;
    }();
    Q_UNUSED(once);
}

QString dbusMenuLabel(const QString &actionText)
{
    QString label;
    label.reserve(actionText.size());
    for (qsizetype i = 0; i < actionText.size(); ++i) {
        const QChar c = actionText.at(i);
        if (c == u'_') {
            label += QStringLiteral("__");
        } else if (c == u'&' && i + 1 < actionText.size()) {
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

namespace {

constexpr int kRootId = 0;

// Key names as panels parse them ("Control", "q").
DBusMenuShortcut shortcutOf(const QKeySequence &sequence)
{
    DBusMenuShortcut out;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QStringList keys;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            keys << QStringLiteral("Control");
        if (modifiers & Qt::AltModifier)
            keys << QStringLiteral("Alt");
        if (modifiers & Qt::ShiftModifier)
            keys << QStringLiteral("Shift");
        if (modifiers & Qt::MetaModifier)
            keys << QStringLiteral("Super");
        const Qt::Key key = combination.key();
        if (key == Qt::Key_Comma)
            keys << QStringLiteral("comma");
        else
            keys << QKeySequence(key).toString(QKeySequence::PortableText).toLower();
        out << keys;
    }
    return out;
}

} // namespace

DBusMenuExporter::DBusMenuExporter(QObject *parent)
    : QObject(parent)
{
    registerDBusMenuTypes();
}

DBusMenuExporter::~DBusMenuExporter() = default;

QString DBusMenuExporter::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

void DBusMenuExporter::setMenu(std::unique_ptr<QMenu> menu)
{
    m_menu = std::move(menu);
    m_actions.clear();
    if (m_menu) {
        for (QAction *action : m_menu->actions())
            m_actions << action;
    }
    ++m_revision;
    emit LayoutUpdated(m_revision, kRootId);
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList &names) const
{
    QVariantMap out;
    if (id == kRootId) {
        out.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (id > 0 && id <= m_actions.size() && m_actions[id - 1]) {
        const QAction *action = m_actions[id - 1];
        if (action->isSeparator() && action->text().isEmpty()) {
            out.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else if (action->isSeparator()) {
            // A section heading: a row that reads but does nothing.
            out.insert(QStringLiteral("label"), dbusMenuLabel(action->text()));
            out.insert(QStringLiteral("enabled"), false);
        } else {
            out.insert(QStringLiteral("label"), dbusMenuLabel(action->text()));
            if (!action->isEnabled())
                out.insert(QStringLiteral("enabled"), false);
            if (!action->shortcut().isEmpty())
                out.insert(QStringLiteral("shortcut"),
                           QVariant::fromValue(shortcutOf(action->shortcut())));
            if (action->isCheckable()) {
                out.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
                out.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
            }
        }
        if (!action->isVisible())
            out.insert(QStringLiteral("visible"), false);
    }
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
    if (parentId == kRootId && recursionDepth != 0) {
        for (int id = 1; id <= m_actions.size(); ++id) {
            if (m_actions[id - 1])
                layout.children << DBusMenuLayoutItem{id, properties(id, propertyNames), {}};
        }
    }
    return m_revision;
}

DBusMenuItemPropertiesList DBusMenuExporter::GetGroupProperties(const QList<int> &ids,
                                                                const QStringList &propertyNames)
{
    DBusMenuItemPropertiesList out;
    for (int id : ids)
        out << DBusMenuItemProperties{id, properties(id, propertyNames)};
    return out;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    return QDBusVariant(properties(id, {name}).value(name));
}

bool DBusMenuExporter::activate(int id)
{
    if (id <= 0 || id > m_actions.size())
        return false;
    QPointer<QAction> action = m_actions[id - 1];
    if (!action || action->isSeparator() || !action->isEnabled())
        return false;
    // After the reply: the action may replace the menu that holds it.
    QMetaObject::invokeMethod(
        this,
        [action] {
            if (action)
                action->trigger();
        },
        Qt::QueuedConnection);
    return true;
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    if (eventId == QLatin1String("clicked"))
        activate(id);
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList &events)
{
    QList<int> unknown;
    for (const DBusMenuEvent &event : events) {
        if (event.id == kRootId || (event.id > 0 && event.id <= m_actions.size()))
            Event(event.id, event.eventId, event.data, event.timestamp);
        else
            unknown << event.id;
    }
    return unknown;
}

bool DBusMenuExporter::AboutToShow(int id)
{
    if (id != kRootId)
        return false;
    const uint before = m_revision;
    emit aboutToShow();
    return m_revision != before;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    QList<int> updates;
    for (int id : ids) {
        if (id != kRootId && (id < 0 || id > m_actions.size()))
            idErrors << id;
        else if (AboutToShow(id))
            updates << id;
    }
    return updates;
}

} // namespace morvane
