/*
 * Serves the application's actions on the D-Bus session bus under the freedesktop Application
 * interface and an interface of its own. IntentsEndpoint, a virtual object created as a child of
 * Intents, receives each method call, finds it in a static table by interface, member and
 * signature, and runs a handler that turns the message arguments into a call on Intents. Intents
 * forwards those calls to AppActions and runs Open's URLs as URLCommands with the clock. Nothing
 * is served until registerOn has exported the endpoint and asked for the bus name. commandLine
 * builds a matching gdbus command for display.
 */
#include "System/Intents.h"

#include "System/AppActions.h"
#include "System/URLCommand.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QLoggingCategory>

#include <algorithm>

namespace morvane {

const QString Intents::serviceName = QStringLiteral("app.morvane.Morvane");
const QString Intents::objectPath = QStringLiteral("/app/morvane/Morvane");
const QString Intents::interfaceName = QStringLiteral("app.morvane.Intents");

QString Intents::commandLine(const QString &method, const QString &arguments)
{
    // Example: commandLine("Start", "30") gives "gdbus call --session --dest app.morvane.Morvane
    // --object-path /app/morvane/Morvane --method app.morvane.Intents.Start 30"; trimmed drops the
    // trailing space when arguments is empty.
    return QStringLiteral("gdbus call --session --dest %1 --object-path %2 --method %3.%4 %5")
        .arg(serviceName, objectPath, interfaceName, method, arguments)
        .trimmed();
}

namespace {

Q_LOGGING_CATEGORY(intentsLog, "app.morvane.Morvane.intents")

const QString invalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

} // namespace

// The object on the bus. It dispatches by itself, so that a call with the right name and the
// wrong arguments learns which arguments the method takes.
class IntentsEndpoint final : public QDBusVirtualObject
{
public:
    // The Intents object becomes the QObject parent, so the endpoint is deleted along with it.
    explicit IntentsEndpoint(Intents &intents)
        : QDBusVirtualObject(&intents)
        , m_intents(intents)
    {
    }

    // The XML must list the same methods and signatures as methods(): a table entry missing here
    // still works but does not show up in introspection, and an entry only here is refused as
    // UnknownMethod.
    QString introspect(const QString &) const override
    {
        return QStringLiteral(R"(<interface name="org.freedesktop.Application">
  <method name="Activate"><arg name="platform_data" type="a{sv}" direction="in"/></method>
  <method name="Open"><arg name="uris" type="as" direction="in"/><arg name="platform_data" type="a{sv}" direction="in"/></method>
  <method name="ActivateAction"><arg name="action_name" type="s" direction="in"/><arg name="parameter" type="av" direction="in"/><arg name="platform_data" type="a{sv}" direction="in"/></method>
</interface>
<interface name="app.morvane.Intents">
  <method name="Start"><arg name="minutes" type="i" direction="in"/><arg type="s" direction="out"/></method>
  <method name="Stop"><arg type="s" direction="out"/></method>
  <method name="Toggle"><arg type="b" direction="out"/></method>
  <method name="Status"><arg type="b" direction="out"/></method>
  <method name="SetFocusFilter"><arg name="activate" type="b" direction="in"/></method>
</interface>
)");
    }

    // Returning false hands the message back to Qt; returning true means this object has answered,
    // or deliberately left unanswered, a call it recognised.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        const Method *named = nullptr;
        for (const Method &method : methods()) {
            // A call that names no interface matches on the member alone, so the first table entry
            // with that member and a matching signature runs.
            if (method.member != message.member()
                || (!message.interface().isEmpty() && method.interface != message.interface()))
                continue;
            // The last entry whose name matched is remembered, so a wrong signature can be
            // reported against a method that actually exists.
            named = &method;
            if (method.signature == message.signature()) {
                const QDBusMessage reply = (this->*method.run)(message);
                // A caller that asked for no reply gets none, but the call still counts as
                // handled.
                if (message.isReplyRequired())
                    connection.send(reply);
                return true;
            }
        }
        if (!named) {
            // Introspection and the bus's own interfaces are Qt's to answer.
            const bool ours = std::any_of(methods().cbegin(), methods().cend(), [&message](const Method &method) {
                return method.interface == message.interface();
            });
            if (!ours)
                return false;
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                QStringLiteral("%1 has no method %2").arg(message.interface(), message.member())));
            return true;
        }
        // Example: Start called with a string reaches this point and is told
        // "app.morvane.Intents.Start takes arguments of signature 'i', not 's'".
        connection.send(message.createErrorReply(
            invalidArgs, QStringLiteral("%1.%2 takes arguments of signature '%3', not '%4'")
                             .arg(named->interface, named->member, named->signature, message.signature())));
        return true;
    }

private:
    // One row per callable method; run is a member-function pointer invoked on this endpoint once
    // the signature matches exactly.
    struct Method
    {
        QString interface;
        QString member;
        QString signature;
        QDBusMessage (IntentsEndpoint::*run)(const QDBusMessage &);
    };

    static const QList<Method> &methods()
    {
        static const QString application = QStringLiteral("org.freedesktop.Application");
        static const QString own = QStringLiteral("app.morvane.Intents");
        // Built once, on the first call. An empty signature matches only calls without arguments,
        // so Stop, Toggle and Status reject any argument.
        static const QList<Method> list = {
            {application, QStringLiteral("Activate"), QStringLiteral("a{sv}"), &IntentsEndpoint::activate},
            {application, QStringLiteral("Open"), QStringLiteral("asa{sv}"), &IntentsEndpoint::open},
            {application, QStringLiteral("ActivateAction"), QStringLiteral("sava{sv}"), &IntentsEndpoint::activateAction},
            {own, QStringLiteral("Start"), QStringLiteral("i"), &IntentsEndpoint::start},
            {own, QStringLiteral("Stop"), QString(), &IntentsEndpoint::stop},
            {own, QStringLiteral("Toggle"), QString(), &IntentsEndpoint::toggle},
            {own, QStringLiteral("Status"), QString(), &IntentsEndpoint::status},
            {own, QStringLiteral("SetFocusFilter"), QStringLiteral("b"), &IntentsEndpoint::setFocusFilter},
        };
        return list;
    }

    QDBusMessage activate(const QDBusMessage &message)
    {
        m_intents.activate();
        return message.createReply();
    }

    QDBusMessage open(const QDBusMessage &message)
    {
        // The signature check has already guaranteed an array of strings here; the platform data
        // is ignored.
        const QStringList urls = message.arguments().value(0).toStringList();
        if (m_intents.open(urls))
            return message.createReply();
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"),
                                        QStringLiteral("at most %1 URLs per call; none of the %2 was run")
                                            .arg(Intents::maxURLsPerCall)
                                            .arg(urls.size()));
    }

    QDBusMessage activateAction(const QDBusMessage &message)
    {
        const QString action = message.arguments().value(0).toString();
        // The "av" argument arrives as a QDBusArgument, which needs qdbus_cast to become a list of
        // variants.
        const QVariantList parameter = qdbus_cast<QVariantList>(message.arguments().value(1));
        if (action == u"stop" && parameter.isEmpty()) {
            m_intents.stop();
        } else if (action == u"toggle" && parameter.isEmpty()) {
            m_intents.toggle();
        } else if (action == u"start" && parameter.isEmpty()) {
            m_intents.start(std::nullopt);
        } else if (action == u"start" && parameter.size() == 1) {
            // Example: gdbus sends <30> as a variant wrapping an int32; unwrapping gives 30, which
            // passes. The string "30" would also convert with ok set, so only the type test turns
            // it away, as it does 30.0 and true.
            QVariant value = parameter.first();
            if (value.canConvert<QDBusVariant>())
                value = value.value<QDBusVariant>().variant();
            bool ok = false;
            const qint64 minutes = value.toLongLong(&ok);
            const bool integral = value.metaType() != QMetaType::fromType<QString>()
                                  && value.metaType() != QMetaType::fromType<double>()
                                  && value.metaType() != QMetaType::fromType<bool>();
            if (!ok || !integral || !Intents::isValidMinutes(minutes))
                return message.createErrorReply(invalidArgs, QStringLiteral("start takes a whole number of minutes from 1 to 1440"));
            m_intents.start(int(minutes));
        } else {
            return message.createErrorReply(invalidArgs, QStringLiteral("unknown action or parameter: %1").arg(action));
        }
        return message.createReply();
    }

    // 0 means no time limit.
    QDBusMessage start(const QDBusMessage &message)
    {
        // Example: -5 and 1441 get InvalidArgs; 90 starts for 90 minutes and replies with the
        // confirmation text from Intents::start.
        const int minutes = message.arguments().value(0).toInt();
        if (minutes != 0 && !Intents::isValidMinutes(minutes))
            return message.createErrorReply(invalidArgs, QStringLiteral("minutes must be 0 (no time limit) or from 1 to 1440"));
        return message.createReply(m_intents.start(minutes == 0 ? std::nullopt : std::optional<int>(minutes)));
    }

    QDBusMessage stop(const QDBusMessage &message) { return message.createReply(m_intents.stop()); }
    // Toggle and Status reply with the enabled state that AppActions reports after the call.
    QDBusMessage toggle(const QDBusMessage &message) { return message.createReply(m_intents.toggle()); }
    QDBusMessage status(const QDBusMessage &message) { return message.createReply(m_intents.status()); }

    QDBusMessage setFocusFilter(const QDBusMessage &message)
    {
        m_intents.setFocusFilter(message.arguments().value(0).toBool());
        return message.createReply();
    }

    Intents &m_intents;
};

// The endpoint exists from construction on but is reachable only after registerOn.
Intents::Intents(AppActions &actions, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
    , m_clock(clock)
    , m_endpoint(new IntentsEndpoint(*this))
{
}

bool Intents::registerOn(QDBusConnection connection)
{
    if (!connection.isConnected()) {
        qCWarning(intentsLog, "No session bus: the D-Bus actions are unavailable");
        return false;
    }
    // The object is exported before the name is requested, so a caller that sees the name appear
    // already finds the object.
    if (!connection.registerVirtualObject(objectPath, m_endpoint)) {
        qCWarning(intentsLog, "Cannot export %s", qUtf8Printable(objectPath));
        return false;
    }
    // Queued behind another owner, the bus hands the name over as soon as that one lets go.
    const auto reply = connection.interface()->registerService(serviceName,
                                                               QDBusConnectionInterface::QueueService,
                                                               QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        qCWarning(intentsLog, "Cannot own the bus name %s", qUtf8Printable(serviceName));
        return false;
    }
    // Queued still counts as success: the object is exported, and calls reach it once the bus
    // passes the name over.
    if (reply.value() == QDBusConnectionInterface::ServiceQueued)
        qCWarning(intentsLog, "Another client owns the bus name %s; it is taken over once that client lets it go",
                  qUtf8Printable(serviceName));
    return true;
}

QString Intents::start(std::optional<int> minutes)
{
    // Minutes become seconds in 64 bits; e.g. 1440 becomes 86400.
    m_actions.start(minutes ? std::optional<qint64>(qint64(*minutes) * 60) : std::nullopt);
    if (!minutes) {
        //: Answer of the start action without a time limit
        return QCoreApplication::translate("Intents", "Morvane hält deinen Computer wach.");
    }
    //: Answer of the start action with a duration in minutes
    return QCoreApplication::translate("Intents", "Morvane hält deinen Computer %n Minuten lang wach.", nullptr, *minutes);
}

QString Intents::stop()
{
    m_actions.stop();
    //: Answer of the stop action
    return QCoreApplication::translate("Intents", "Morvane ist aus.");
}

bool Intents::toggle()
{
    m_actions.toggle();
    // The state is read back from AppActions after the toggle instead of being inferred from the
    // call.
    return m_actions.isEnabled();
}

bool Intents::status() const
{
    return m_actions.isEnabled();
}

void Intents::setFocusFilter(bool activate)
{
    m_actions.focusChanged(activate);
}

void Intents::activate()
{
    m_actions.showPopover();
}

bool Intents::open(const QStringList &urls)
{
    // The count is checked before any URL runs, so 101 URLs run none, while 100 are all tried.
    if (urls.size() > maxURLsPerCall)
        return false;
    for (const QString &url : urls) {
        // Text that does not parse as a command is skipped without an error, and the call still
        // returns true.
        if (const auto command = URLCommand::fromText(url))
            command->run(m_actions, m_clock);
    }
    return true;
}

} // namespace morvane

