/*
 * Checks the X screen-saver suspender and reset against a private X server. Each effect is judged
 * from a second connection that asks the server's screen-saver extension for its state and idle
 * time. One test sets a one-second timeout and watches three things: the saver stays off while a
 * suspension is held, comes on once it is released, and comes on again after the suspender is
 * destroyed. The other tests check that an unreachable display yields no suspension and that a
 * reset brings the idle time back down.
 */
#include "Platform/x11/X11ScreenSaver.h"
#include "Platform/x11/XcbConnection.h"
#include "PrivateDisplay.h"

#include <QtTest>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

using namespace morvane;
using morvane::test::PrivateDisplay;

namespace {

// The server's view, asked on a connection of its own.
xcb_screensaver_query_info_reply_t query(XcbConnection &c)
{
    xcb_screensaver_query_info_reply_t info{};
    // No reply carries this state, so a failed query never compares equal to
    // XCB_SCREENSAVER_STATE_OFF or _ON.
    info.state = 0xff;
    auto *reply = xcb_screensaver_query_info_reply(c.get(), xcb_screensaver_query_info(c.get(), c.root()), nullptr);
    // The reply is null when the request fails; info then keeps its defaults, including an idle
    // time of zero.
    if (reply)
        info = *reply;
    std::free(reply);
    return info;
}

int saverState(XcbConnection &c)
{
    return query(c).state;
}

} // namespace

class TestX11ScreenSaver : public QObject
{
    Q_OBJECT

private:
    // A display of the test's own: the saver's timeout and the idle time belong to the whole
    // server, and other tests post input on the shared one.
    PrivateDisplay m_display;

private slots:
    void initTestCase()
    {
        QVERIFY(!m_display.name().isEmpty());
        QVERIFY(XcbConnection::open(m_display.name())->isValid());
    }

    void suspendKeepsTheSaverOffUntilReleased()
    {
        const auto observer = XcbConnection::open(m_display.name());
        QVERIFY(observer->isValid());
        // A one-second timeout with no cycling interval: left alone, the saver comes on after one
        // idle second. The reset that follows restarts that second before the suspension is taken.
        xcb_set_screen_saver(observer->get(), 1, 0, XCB_BLANKING_PREFERRED, XCB_EXPOSURES_ALLOWED);
        xcb_force_screen_saver(observer->get(), XCB_SCREEN_SAVER_RESET);
        xcb_flush(observer->get());

        {
            X11ScreenSaverSuspend suspend(XcbConnection::open(m_display.name()));
            const auto cookie = suspend.inhibit(QStringLiteral("Morvane"), QStringLiteral("Morvane hält den Computer wach"));
            QVERIFY(cookie.has_value());
            // 1400 ms is past the one-second timeout, so finding the saver still off shows the
            // suspension is holding it.
            QTest::qWait(1400);
            QCOMPARE(saverState(*observer), int(XCB_SCREENSAVER_STATE_OFF));

            suspend.uninhibit(*cookie);
            suspend.uninhibit(*cookie);   // a second release changes nothing
            QTRY_COMPARE_WITH_TIMEOUT(saverState(*observer), int(XCB_SCREENSAVER_STATE_ON), 3000);

            // Turns the saver off first, so that an inhibit with empty name and reason must hold
            // it off right away.
            xcb_force_screen_saver(observer->get(), XCB_SCREEN_SAVER_RESET);
            xcb_flush(observer->get());
            QVERIFY(suspend.inhibit({}, {}).has_value());
            QCOMPARE(saverState(*observer), int(XCB_SCREENSAVER_STATE_OFF));
        }
        // Destroying the suspender ends its suspension.
        QTRY_COMPARE_WITH_TIMEOUT(saverState(*observer), int(XCB_SCREENSAVER_STATE_ON), 3000);
    }

    void withoutDisplayNothingIsHeld()
    {
        // No server is reached on this display, so the suspender has nothing to act on.
        X11ScreenSaverSuspend suspend(XcbConnection::open(":4711"));
        QCOMPARE(suspend.inhibit(QStringLiteral("Morvane"), QString()), std::nullopt);
        X11ScreenSaverReset reset(XcbConnection::open(":4711"));
        reset.declare(QStringLiteral("Morvane"));   // quietly nothing
    }

    void resetRestartsTheIdleTime()
    {
        const auto observer = XcbConnection::open(m_display.name());
        // Waits long enough that the idle time is well above the later bound; otherwise the check
        // after the reset would prove nothing.
        QTest::qWait(600);
        QVERIFY(query(*observer).ms_since_user_input >= 500);
        X11ScreenSaverReset reset(XcbConnection::open(m_display.name()));
        reset.declare(QStringLiteral("Morvane"));
        QTRY_VERIFY(query(*observer).ms_since_user_input < 400);
    }
};

QTEST_GUILESS_MAIN(TestX11ScreenSaver)
#include "test_x11_screensaver.moc"
