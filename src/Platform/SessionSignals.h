#pragma once

#include <QObject>

namespace morvane {

// Screen lock and system sleep of the user's session, delivered on the main thread.
// A backend that cannot observe something simply never emits it.
class SessionSignals : public QObject
{
    Q_OBJECT
public:
    explicit SessionSignals(QObject *parent = nullptr);
    ~SessionSignals() override;

    // The lock as the backend knows it now, so a reader made after a lock still sees it.
    bool isScreenLocked() const { return m_screenLocked; }

signals:
    void screenLocked();
    void screenUnlocked();
    void willSleep();
    void didWake();

protected:
    // Announces a change of the lock once; the same state again announces nothing.
    void setScreenLocked(bool locked);

private:
    bool m_screenLocked = false;
};

} // namespace morvane
