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

signals:
    void screenLocked();
    void screenUnlocked();
    void willSleep();
    void didWake();
};

} // namespace morvane
