#pragma once

#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QObject>

namespace morvane::test {

// The desktop's settings portal: values by namespace and key, and the signal of a change.
class FakeSettingsPortal final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QHash<QString, QVariant> values; // "namespace key"

    void change(const QString &nameSpace, const QString &key, const QVariant &value)
    {
        values.insert(nameSpace + u' ' + key, value);
        emit SettingChanged(nameSpace, key, QDBusVariant(value));
    }

public slots:
    // Read answers a variant inside a variant, as the portals of Debian 12 do.
    Q_SCRIPTABLE QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        const auto it = values.constFind(nameSpace + u' ' + key);
        if (it == values.constEnd()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*it)));
    }

signals:
    Q_SCRIPTABLE void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);
};

} // namespace morvane::test
