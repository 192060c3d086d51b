/*
 * Decides which of several running instances survives and relays show and quit requests between
 * them over the notification bus. claim() runs the election for this process and, when it loses,
 * posts a show request carrying its own process number. listen() acts on requests from other
 * processes.
 */
#include "App/SingleInstance.h"

#include "Platform/NotificationBus.h"

#include <unistd.h>

namespace morvane {

const QString SingleInstance::showRequest = QStringLiteral("app.morvane.single-instance.show");
const QString SingleInstance::quitRequest = QStringLiteral("app.morvane.single-instance.quit");
QList<QMetaObject::Connection> SingleInstance::observers;

bool SingleInstance::mayRun(const InstanceProcess &self, const QList<InstanceProcess> &others)
{
    for (const InstanceProcess &other : others) {
        // Either launch time unknown, or both equal: the lower process number wins, so pid 300
        // against 200 loses, and an equal number loses too.
        if (!self.startTime || !other.startTime || *self.startTime == *other.startTime) {
            if (self.pid >= other.pid)
                return false;
        } else if (*self.startTime > *other.startTime) {
            // A later launch than any single other instance loses.
            return false;
        }
    }
    return true;
}

bool SingleInstance::claim(const ProcessTable &processes, NotificationBus &bus, bool announce)
{
    const InstanceProcess self = processes.self();
    if (mayRun(self, processes.otherInstances()))
        return true;
    if (announce)
        bus.post(showRequest, QString::number(self.pid));
    return false;
}

void SingleInstance::listen(NotificationBus &bus, std::function<void()> show, std::function<void()> quit)
{
    const QString own = QString::number(::getpid());
    // A request without a text object cannot be ours, so it is acted upon.
    const auto fromOther = [own](const QVariant &object) {
        // Drops this process's own broadcasts, whose object is its process number.
        return object.metaType() != QMetaType::fromType<QString>() || object.toString() != own;
    };
    observers.append(QObject::connect(&bus, &NotificationBus::received, &bus,
                                      [fromOther, show = std::move(show), quit = std::move(quit)](
                                          const QString &name, const QVariant &object) {
                                          if (!fromOther(object))
                                              return;
                                          if (name == showRequest)
                                              show();
                                          else if (name == quitRequest)
                                              quit();
                                      }));
    bus.listen();
}

} // namespace morvane
