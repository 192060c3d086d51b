#pragma once

#include <QProcess>
#include <QSize>

namespace morvane::test {

// An X server for this test process alone, with DISPLAY pointing at it while it lives, so a
// test that moves the pointer or presses keys disturbs no other test on the shared desktop.
// Make it before anything connects to X.
class OwnXServer
{
public:
    explicit OwnXServer(QSize size = {1280, 800});
    ~OwnXServer();
    OwnXServer(const OwnXServer &) = delete;
    OwnXServer &operator=(const OwnXServer &) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }

private:
    QProcess m_server;
    QByteArray m_display;
    QByteArray m_previous;
};

} // namespace morvane::test
