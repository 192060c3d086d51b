/*
 * Fakes the notification bus: posts are recorded, and a test triggers incoming notifications
 * through deliver().
 */
#pragma once

#include "Platform/NotificationBus.h"

#include <QList>

namespace morvane::test {

// Records what is posted; a test delivers notifications by hand.
class FakeNotificationBus final : public NotificationBus
{
    Q_OBJECT

public:
    struct Posted
    {
        QString name;
        QString object;
    };

    void post(const QString &name, const QString &object) override { posted.append({name, object}); }
    bool listen() override
    {
        listening = true;
        return true;
    }
    // Emits the interface's received signal directly, the same path a real incoming notification
    // would take to listeners.
    void deliver(const QString &name, const QVariant &object = {}) { emit received(name, object); }

    QList<Posted> posted;
    // Set once listen() is called; listen() always succeeds.
    bool listening = false;
};

} // namespace morvane::test
