// A minimal program that runs the single-instance guard for real: it claims, then reports on
// standard output what reaches it ("running", "show", "quit").
#include "App/SingleInstance.h"
#include "Platform/freedesktop/DBusNotificationBus.h"
#include "Platform/procfs/ProcfsProcessTable.h"

#include <QCoreApplication>

#include <cstdio>

using namespace morvane;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto say = [](const char *line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    };
    ProcfsProcessTable processes;
    DBusNotificationBus bus;
    if (!SingleInstance::claim(processes, bus)) {
        say("yielded");
        return 3;
    }
    SingleInstance::listen(bus, [&] { say("show"); }, [&] { say("quit"); QCoreApplication::quit(); });
    say("running");
    return QCoreApplication::exec();
}
