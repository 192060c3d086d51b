#pragma once

#include "Platform/ProcessTable.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>

namespace morvane {

class NotificationBus;

// One running instance per user: the one launched first survives; a newcomer asks it to show
// itself and quits. Instances reach one another through broadcast notifications whose object
// is the sender's process number.
class SingleInstance
{
public:
    SingleInstance() = delete;

    static const QString showRequest; // "app.morvane.single-instance.show"
    static const QString quitRequest; // "app.morvane.single-instance.quit"

    // True when this instance may run. False when an older one runs; then the show request
    // has been posted already, unless announce is false (a newcomer that hands over URLs).
    static bool claim(const ProcessTable &processes, NotificationBus &bus, bool announce = true);

    // Acts on show and quit requests of other processes from now until exit.
    static void listen(NotificationBus &bus, std::function<void()> show, std::function<void()> quit);

    // The election: equal or unknown launch times go to the lower process number.
    static bool mayRun(const InstanceProcess &self, const QList<InstanceProcess> &others);

private:
    static QList<QMetaObject::Connection> observers;
};

} // namespace morvane
