#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace morvane {

// Notifications broadcast to every program of the user's session: a name and an object text.
// Instances of this program use them to ask one another to show themselves or to quit.
class NotificationBus : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~NotificationBus() override = default;

    // Broadcasts a notification; returns once it has left this process, so the caller may exit.
    virtual void post(const QString &name, const QString &object) = 0;
    // Starts delivering received(); false when the session cannot be reached.
    virtual bool listen() = 0;

signals:
    // object is invalid when the sender gave none, and of another type when it is no text.
    void received(const QString &name, const QVariant &object);
};

} // namespace morvane
