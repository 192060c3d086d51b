#include "App/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <utility>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvane {

namespace {

int pipeFds[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe, read on the event loop.
void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[0], &byte, 1);
    errno = saved;
}

std::function<void()> displayLost;
QtMessageHandler previousHandler = nullptr;

// The X platform says this, then calls exit(); the message is the only moment left to act.
void watchForDisplayLoss(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (displayLost && message.startsWith(QLatin1String("The X11 connection broke")))
        std::exchange(displayLost, {})();
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void TerminationSignals::onDisplayLost(std::function<void()> save)
{
    displayLost = std::move(save);
    previousHandler = qInstallMessageHandler(watchForDisplayLoss);
}

bool TerminationSignals::install(std::function<void()> quit)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeFds) != 0)
        return false;
    auto *notifier = new QSocketNotifier(pipeFds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char buffer[16];
        while (::read(pipeFds[1], buffer, sizeof buffer) > 0) {
        }
        quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
    return ok;
}

} // namespace morvane
