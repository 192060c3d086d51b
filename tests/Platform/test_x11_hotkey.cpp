#include "Platform/x11/KeyCodes.h"
#include "Platform/x11/X11HotKeyGrabber.h"

#include <QtTest>

#include "support/XKeyboard.h"

#include <xcb/xcb.h>

using namespace morvane;

namespace {

constexpr quint32 kJ = 38, kK = 40;
constexpr quint32 kCommand = 0x100, kShift = 0x200, kOption = 0x800, kControl = 0x1000;

using test::Keyboard;
using namespace test::keysym;

} // namespace

class TestX11HotKey : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableMatchesTheServersKeyboard_data();
    void tableMatchesTheServersKeyboard();
    void tableRoundTrips();
    void modifiersFollowTheModifierMapping_data();
    void modifiersFollowTheModifierMapping();
    void pressReachesTheHandlerInEveryLockState_data();
    void pressReachesTheHandlerInEveryLockState();
    void otherModifiersDoNotFire();
    void heldKeyFiresOnce();
    void releasedCombinationNoLongerFires();
    void changedKeyIsGrabbedAnew();
    void combinationHeldByAnotherProgramIsRefused();
    void keyWithoutPositionIsRefused();

private:
    std::unique_ptr<x11::X11HotKeyGrabber> m_grabber;
    std::unique_ptr<Keyboard> m_keyboard;
    int m_presses = 0;
};

void TestX11HotKey::init()
{
    m_grabber = x11::X11HotKeyGrabber::create();
    QVERIFY(m_grabber);
    m_presses = 0;
    m_grabber->onPressed = [this] { ++m_presses; };
    m_keyboard = std::make_unique<Keyboard>();
}

void TestX11HotKey::cleanup()
{
    m_grabber.reset();
    m_keyboard.reset();
}

void TestX11HotKey::tableMatchesTheServersKeyboard_data()
{
    QTest::addColumn<quint32>("virtualCode");
    QTest::addColumn<quint32>("keysym");
    QTest::newRow("A") << 0x00u << quint32('a');
    QTest::newRow("J") << kJ << quint32('j');
    QTest::newRow("Z") << 0x06u << quint32('z');
    QTest::newRow("Q") << 0x0Cu << quint32('q');
    QTest::newRow("1") << 0x12u << quint32('1');
    QTest::newRow("0") << 0x1Du << quint32('0');
    QTest::newRow("space") << 49u << 0x20u;
    QTest::newRow("return") << 36u << 0xff0du;
    QTest::newRow("tab") << 48u << 0xff09u;
    QTest::newRow("backspace") << 51u << 0xff08u;
    QTest::newRow("forward delete") << 117u << 0xffffu;
    QTest::newRow("left") << 123u << 0xff51u;
    QTest::newRow("up") << 126u << 0xff52u;
    QTest::newRow("home") << 115u << 0xff50u;
    QTest::newRow("page down") << 121u << 0xff56u;
    QTest::newRow("F1") << 122u << 0xffbeu;
    QTest::newRow("F5") << 96u << 0xffc2u;
    QTest::newRow("F12") << 111u << 0xffc9u;
    QTest::newRow("left shift") << 56u << shiftL;
    QTest::newRow("left control") << 59u << controlL;
    QTest::newRow("left option") << 58u << altL;
    QTest::newRow("left command") << 55u << superL;
}

void TestX11HotKey::tableMatchesTheServersKeyboard()
{
    QFETCH(quint32, virtualCode);
    QFETCH(quint32, keysym);
    const std::optional<quint8> code = x11::xKeyCode(virtualCode);
    QVERIFY(code);
    QCOMPARE(quint32(m_keyboard->symbolAt(*code)), keysym);
}

void TestX11HotKey::tableRoundTrips()
{
    int mapped = 0;
    for (quint32 v = 0; v < 128; ++v) {
        const std::optional<quint8> code = x11::xKeyCode(v);
        if (!code)
            continue;
        ++mapped;
        QCOMPARE(x11::virtualKeyCode(*code), std::optional<quint32>(v));
        QCOMPARE(m_grabber->keyCodeForNativeScanCode(*code), std::optional<quint32>(v));
    }
    QVERIFY(mapped > 100);
    QVERIFY(!x11::xKeyCode(0x3F)); // the fn key reaches no program
    QVERIFY(!x11::virtualKeyCode(0));
    QVERIFY(!m_grabber->keyCodeForNativeScanCode(100000));
}

void TestX11HotKey::modifiersFollowTheModifierMapping_data()
{
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<int>("xMask");
    QTest::newRow("none") << 0u << 0;
    QTest::newRow("command is super") << kCommand << int(XCB_MOD_MASK_4);
    QTest::newRow("option is alt") << kOption << int(XCB_MOD_MASK_1);
    QTest::newRow("control") << kControl << int(XCB_MOD_MASK_CONTROL);
    QTest::newRow("shift") << kShift << int(XCB_MOD_MASK_SHIFT);
    QTest::newRow("control command")
        << (kControl | kCommand) << int(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4);
    QTest::newRow("all four") << (kControl | kCommand | kOption | kShift)
                              << int(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4 | XCB_MOD_MASK_1
                                     | XCB_MOD_MASK_SHIFT);
    QTest::newRow("caps lock bit ignored") << (0x400u | kShift) << int(XCB_MOD_MASK_SHIFT);
}

void TestX11HotKey::modifiersFollowTheModifierMapping()
{
    QFETCH(quint32, modifiers);
    QFETCH(int, xMask);
    QCOMPARE(int(m_grabber->xModifiers(modifiers)), xMask);
}

void TestX11HotKey::pressReachesTheHandlerInEveryLockState_data()
{
    QTest::addColumn<QList<quint32>>("locks");
    QTest::newRow("no lock") << QList<quint32>{};
    QTest::newRow("caps lock") << QList<quint32>{capsLock};
    QTest::newRow("num lock") << QList<quint32>{numLock};
    QTest::newRow("both") << QList<quint32>{capsLock, numLock};
}

void TestX11HotKey::pressReachesTheHandlerInEveryLockState()
{
    QFETCH(QList<quint32>, locks);
    QVERIFY(m_grabber->grab(kJ, kControl | kCommand));
    for (quint32 lock : locks)
        m_keyboard->tap(m_keyboard->code(lock));
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kJ));
    QTRY_COMPARE(m_presses, 1);
    for (quint32 lock : locks)
        m_keyboard->tap(m_keyboard->code(lock)); // lock keys toggle: switch them off again
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kJ));
    QTRY_COMPARE(m_presses, 2);
}

void TestX11HotKey::otherModifiersDoNotFire()
{
    QVERIFY(m_grabber->grab(kJ, kControl | kCommand));
    m_keyboard->chord({controlL}, *x11::xKeyCode(kJ));
    m_keyboard->chord({controlL, superL, shiftL}, *x11::xKeyCode(kJ));
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kK));
    // The one right chord last: once it has arrived, the others would have too.
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kJ));
    QTRY_COMPARE(m_presses, 1);
    QTest::qWait(50);
    QCOMPARE(m_presses, 1);
}

void TestX11HotKey::heldKeyFiresOnce()
{
    QVERIFY(m_grabber->grab(kJ, kControl | kCommand));
    const xcb_keycode_t j = *x11::xKeyCode(kJ);
    const QByteArray perKey = m_keyboard->setRepeat(20, 10, j);
    QVERIFY(!perKey.isEmpty());
    m_keyboard->down(m_keyboard->code(controlL));
    m_keyboard->down(m_keyboard->code(superL));
    m_keyboard->down(j);
    QTest::qWait(150); // held: the server repeats the key some ten times
    m_keyboard->up(j);
    m_keyboard->tap(j); // a second, real press
    m_keyboard->up(m_keyboard->code(superL));
    m_keyboard->up(m_keyboard->code(controlL));
    m_keyboard->setRepeat(660, 40, j, perKey);
    QTRY_COMPARE(m_presses, 2);
    QTest::qWait(50);
    QCOMPARE(m_presses, 2);
}

void TestX11HotKey::releasedCombinationNoLongerFires()
{
    QVERIFY(m_grabber->grab(kJ, kControl | kCommand));
    m_grabber->release();
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kJ));
    // A second grabber proves the chord went through while the first stayed silent.
    auto witness = x11::X11HotKeyGrabber::create();
    int witnessed = 0;
    witness->onPressed = [&] { ++witnessed; };
    QVERIFY(witness->grab(kK, kControl | kCommand));
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kK));
    QTRY_COMPARE(witnessed, 1);
    QCOMPARE(m_presses, 0);
}

void TestX11HotKey::changedKeyIsGrabbedAnew()
{
    QVERIFY(m_grabber->grab(kJ, kControl | kCommand));
    QVERIFY(m_grabber->grab(kK, kOption | kShift));
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kJ));
    m_keyboard->chord({altL, shiftL}, *x11::xKeyCode(kK));
    QTRY_COMPARE(m_presses, 1);
    QTest::qWait(50);
    QCOMPARE(m_presses, 1);

    // The old combination is free again for anyone.
    auto other = x11::X11HotKeyGrabber::create();
    QVERIFY(other->grab(kJ, kControl | kCommand));
}

void TestX11HotKey::combinationHeldByAnotherProgramIsRefused()
{
    auto other = x11::X11HotKeyGrabber::create();
    QVERIFY(other->grab(kJ, kControl | kCommand));
    QVERIFY(!m_grabber->grab(kJ, kControl | kCommand));
    // The refused grab keeps nothing: once the other program lets go, it can be taken.
    other->release();
    QVERIFY(m_grabber->grab(kJ, kControl | kCommand));
    m_keyboard->chord({controlL, superL}, *x11::xKeyCode(kJ));
    QTRY_COMPARE(m_presses, 1);
}

void TestX11HotKey::keyWithoutPositionIsRefused()
{
    QVERIFY(!m_grabber->grab(0x3F, kControl));
    QVERIFY(!m_grabber->grab(5000, kControl));
}

QTEST_GUILESS_MAIN(TestX11HotKey)
#include "test_x11_hotkey.moc"
