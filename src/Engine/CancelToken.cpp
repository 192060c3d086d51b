#include "Engine/CancelToken.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

namespace morvane {

CancelToken::CancelToken()
    : m_state(std::make_shared<detail::CancelState>())
{
}

void CancelToken::cancel() const
{
    if (m_state->cancelled)
        return;
    m_state->cancelled = true;
    Q_EMIT m_state->cancelRequested();
}

QCoro::Task<> cancellableSleep(std::chrono::milliseconds duration, CancelToken token, Qt::TimerType type)
{
    if (token.isCancelled())
        co_return;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(type);
    // Restarting at zero fires the timeout on the next pass of the event loop.
    QObject::connect(token.m_state.get(), &detail::CancelState::cancelRequested, &timer,
                     [&timer] { timer.start(0); });
    timer.start(duration);
    co_await timer;
}

} // namespace morvane
