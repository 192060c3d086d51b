#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Lets the event loop run for a while, so D-Bus answers and signals arrive meanwhile.
inline void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds; false when `seconds` pass first.
inline bool waitUntil(const std::function<bool()> &done, double seconds)
{
    QElapsedTimer wall;
    wall.start();
    while (!done()) {
        if (wall.elapsed() > seconds * 1000)
            return false;
        runFor(0.05);
    }
    return true;
}
