#pragma once

#include <QObject>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>

namespace morvane {

namespace detail {
class CancelState final : public QObject
{
    Q_OBJECT
public:
    bool cancelled = false;
Q_SIGNALS:
    void cancelRequested();
};
} // namespace detail

// Tells a running move that it has been overtaken. Copies share one state, so the owner
// keeps one copy and hands others to the steps it starts; cancel() also wakes a step
// from its sleep, so it notices at once.
class CancelToken
{
public:
    CancelToken();

    bool isCancelled() const { return m_state->cancelled; }
    void cancel() const;

private:
    friend QCoro::Task<> cancellableSleep(std::chrono::milliseconds, CancelToken, Qt::TimerType);
    std::shared_ptr<detail::CancelState> m_state;
};

// Suspends for `duration`, or less when the token is cancelled meanwhile (or already was).
QCoro::Task<> cancellableSleep(std::chrono::milliseconds duration, CancelToken token,
                               Qt::TimerType type = Qt::CoarseTimer);

} // namespace morvane
