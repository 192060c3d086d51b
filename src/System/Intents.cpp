#include "System/Intents.h"

#include "System/AppActions.h"
#include "System/URLCommand.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace morvane {

const QString Intents::serviceName = QStringLiteral("app.morvane.Morvane");
const QString Intents::objectPath = QStringLiteral("/app/morvane/Morvane");

namespace {

Q_LOGGING_CATEGORY(intentsLog, "app.morvane.Morvane.intents")

const QString invalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

} // namespace

// The desktop's generic interface of an application.
class ApplicationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(Intents *intents)
        : QDBusAbstractAdaptor(intents)
        , m_intents(intents)
    {
    }

public slots:
    void Activate(const QVariantMap &platform_data)
    {
        Q_UNUSED(platform_data)
        m_intents->activate();
    }

    void Open(const QStringList &uris, const QVariantMap &platform_data)
    {
        Q_UNUSED(platform_data)
        m_intents->open(uris);
    }

    void ActivateAction(const QString &action_name, const QVariantList &parameter, const QVariantMap &platform_data)
    {
        Q_UNUSED(platform_data)
        if (action_name == u"stop" && parameter.isEmpty()) {
            m_intents->stop();
        } else if (action_name == u"toggle" && parameter.isEmpty()) {
            m_intents->toggle();
        } else if (action_name == u"start" && parameter.size() <= 1) {
            if (parameter.isEmpty()) {
                m_intents->start(std::nullopt);
                return;
            }
            QVariant value = parameter.first();
            if (value.canConvert<QDBusVariant>())
                value = value.value<QDBusVariant>().variant();
            bool ok = false;
            const qint64 minutes = value.toLongLong(&ok);
            const bool integral = value.metaType() != QMetaType::fromType<QString>()
                                  && value.metaType() != QMetaType::fromType<double>()
                                  && value.metaType() != QMetaType::fromType<bool>();
            if (!ok || !integral || !Intents::isValidMinutes(minutes)) {
                m_intents->sendErrorReply(invalidArgs, QStringLiteral("start takes a whole number of minutes from 1 to 1440"));
                return;
            }
            m_intents->start(int(minutes));
        } else {
            m_intents->sendErrorReply(invalidArgs, QStringLiteral("unknown action or parameter: %1").arg(action_name));
        }
    }

private:
    Intents *m_intents;
};

// The program's own actions, for scripts and the desktop's automation tools.
class IntentsAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.morvane.Intents")

public:
    IntentsAdaptor(Intents *intents)
        : QDBusAbstractAdaptor(intents)
        , m_intents(intents)
    {
    }

public slots:
    // 0 means no time limit.
    QString Start(int minutes)
    {
        if (minutes != 0 && !Intents::isValidMinutes(minutes)) {
            m_intents->sendErrorReply(invalidArgs, QStringLiteral("minutes must be 0 (no time limit) or from 1 to 1440"));
            return {};
        }
        return m_intents->start(minutes == 0 ? std::nullopt : std::optional<int>(minutes));
    }

    QString Stop() { return m_intents->stop(); }
    bool Toggle() { return m_intents->toggle(); }
    bool Status() { return m_intents->status(); }
    void SetFocusFilter(bool activate) { m_intents->setFocusFilter(activate); }

private:
    Intents *m_intents;
};

Intents::Intents(AppActions &actions, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
    , m_clock(clock)
{
    new ApplicationAdaptor(this);
    new IntentsAdaptor(this);
}

bool Intents::registerOn(QDBusConnection connection)
{
    if (!connection.isConnected()) {
        qCWarning(intentsLog, "No session bus: the D-Bus actions are unavailable");
        return false;
    }
    if (!connection.registerObject(objectPath, this)) {
        qCWarning(intentsLog, "Cannot export %s", qUtf8Printable(objectPath));
        return false;
    }
    const auto reply = connection.interface()->registerService(serviceName,
                                                               QDBusConnectionInterface::DontQueueService,
                                                               QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        qCWarning(intentsLog, "Cannot own the bus name %s", qUtf8Printable(serviceName));
        return false;
    }
    return true;
}

QString Intents::start(std::optional<int> minutes)
{
    m_actions.start(minutes ? std::optional<qint64>(qint64(*minutes) * 60) : std::nullopt);
    if (!minutes) {
        //: Answer of the start action without a time limit
        return QCoreApplication::translate("Intents", "Morvane hält deinen Mac wach.");
    }
    //: Answer of the start action with a duration; %1 is the number of minutes
    return QCoreApplication::translate("Intents", "Morvane hält deinen Mac %1 Minuten lang wach.").arg(*minutes);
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

void Intents::open(const QStringList &urls)
{
    for (const QString &url : urls) {
        if (const auto command = URLCommand::fromText(url))
            command->run(m_actions, m_clock);
    }
}

} // namespace morvane

#include "Intents.moc"
