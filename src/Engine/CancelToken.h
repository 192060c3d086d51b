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

// One move's identity and its cancellation. Copies share one state, so the owner keeps one
// copy and hands others to the steps it starts; a step compares its copy with the owner's to
// learn whether it is still current. cancel() also wakes a step from its sleep, so it notices
// at once.
class CancelToken
{
public:
    CancelToken();

    bool isCancelled() const { return m_state->cancelled; }
    void cancel() const;
    // The same move: copies of one token.
    bool operator==(const CancelToken &other) const { return m_state == other.m_state; }

private:
    friend QCoro::Task<> cancellableSleep(std::chrono::milliseconds, CancelToken, Qt::TimerType);
    std::shared_ptr<detail::CancelState> m_state;
};

// Suspends for `duration`, or less when the token is cancelled meanwhile (or already was).
QCoro::Task<> cancellableSleep(std::chrono::milliseconds duration, CancelToken token,
                               Qt::TimerType type = Qt::CoarseTimer);

} // namespace morvane
