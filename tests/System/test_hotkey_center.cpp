/*
 * Tests HotKeyCenter against a fake grabber that records the grabbed combination, counts grab
 * calls, refuses combinations held elsewhere and fires simulated presses. It also covers the
 * static conversions: Qt modifiers to a mask, key codes to labels, and Qt keys to key codes. A
 * final test drives the real X11 grabber with a synthetic keyboard. init builds a fresh center on
 * a reset fake for each test, and cleanup destroys the center and checks that it left no press
 * callback in the grabber.
 */
#include "System/HotKeyCenter.h"

#include "Platform/x11/KeyCodes.h"
#include "Platform/x11/X11HotKeyGrabber.h"
#include "support/XKeyboard.h"
#include "support/fakes/FakeHotKeyGrabber.h"

#include <QtTest>

using namespace morvane;
using namespace morvane::test::keysym;
using Combination = test::FakeHotKeyGrabber::Combination;

namespace {
// Expected as key code 38 with mask 0x1100, control 0x1000 plus command 0x100.
const HotKey kDefault; // control-command-J
// Key code 40 with option 0x800 plus shift 0x200 gives mask 0xA00.
const HotKey kOptionK{40, HotKey::optionMask | HotKey::shiftMask, QStringLiteral("K")};
} // namespace

class TestHotKeyCenter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void applyRegistersOnlyWhenEnabled();
    void applyingTwiceKeepsOneRegistration();
    void unregisterReleases();
    void combinationHeldElsewhereIsQuiet();
    void pressRunsAfterTheCurrentEvent();
    void withoutGrabberNothingHappens();
    void carbonModifiers_data();
    void carbonModifiers();
    void label_data();
    void label();
    void keyCodeOfAQtKey_data();
    void keyCodeOfAQtKey();
    void realKeyboardPressReachesOnPress();

private:
    HotKeyCenter &center() { return *m_center; }

    test::FakeHotKeyGrabber m_grabber;
    std::unique_ptr<HotKeyCenter> m_center;
    int m_presses = 0;
};

void TestHotKeyCenter::init()
{
    // The fake is reset before the center is built on it, so no grabbed, held or counted state
    // carries over from another test.
    m_grabber = {};
    m_presses = 0;
    m_center = std::make_unique<HotKeyCenter>(&m_grabber);
    m_center->onPress = [this] { ++m_presses; };
}

void TestHotKeyCenter::cleanup()
{
    m_center.reset();
    // Destroying the center must clear the grabber's press callback, so no later press calls into
    // a destroyed object.
    QVERIFY(!m_grabber.onPressed);
}

void TestHotKeyCenter::applyRegistersOnlyWhenEnabled()
{
    center().apply(true, kDefault);
    QCOMPARE(m_grabber.grabbed, std::optional(Combination{38, 0x1100}));
    QVERIFY(center().isRegistered());

    center().apply(false, kDefault);
    QVERIFY(!m_grabber.grabbed);
    QVERIFY(!center().isRegistered());

    center().apply(true, kOptionK);
    QCOMPARE(m_grabber.grabbed, std::optional(Combination{40, 0xA00}));
}

void TestHotKeyCenter::applyingTwiceKeepsOneRegistration()
{
    center().apply(true, kDefault);
    center().apply(true, kDefault);
    // Each apply grabs again, yet exactly one combination stays grabbed and a single press runs
    // the action once.
    QCOMPARE(m_grabber.grabCalls, 2);
    QCOMPARE(m_grabber.grabbed, std::optional(Combination{38, 0x1100}));
    m_grabber.press();
    QTRY_COMPARE(m_presses, 1);
}

void TestHotKeyCenter::unregisterReleases()
{
    center().apply(true, kDefault);
    center().unregister();
    QVERIFY(!m_grabber.grabbed);
    QVERIFY(!center().isRegistered());
    center().unregister(); // twice is harmless
    m_grabber.press();
    QCoreApplication::processEvents();
    QCOMPARE(m_presses, 0);
}

void TestHotKeyCenter::combinationHeldElsewhereIsQuiet()
{
    // A combination held by another client only leaves the center unregistered, and a different
    // combination still registers.
    m_grabber.heldElsewhere = {Combination{38, 0x1100}};
    center().apply(true, kDefault);
    QVERIFY(!center().isRegistered());
    center().apply(true, kOptionK);
    QVERIFY(center().isRegistered());
}

void TestHotKeyCenter::pressRunsAfterTheCurrentEvent()
{
    center().apply(true, kDefault);
    m_grabber.press();
    // A press does not run the action at once; it runs when the event loop next processes events.
    QCOMPARE(m_presses, 0);
    QCoreApplication::processEvents();
    QCOMPARE(m_presses, 1);

    center().onPress = nullptr;
    m_grabber.press();
    QCoreApplication::processEvents(); // no action set: nothing runs, nothing breaks
    QCOMPARE(m_presses, 1);
}

void TestHotKeyCenter::withoutGrabberNothingHappens()
{
    // A null grabber is accepted: apply does nothing and reports no registration.
    HotKeyCenter bare(nullptr);
    bare.apply(true, kDefault);
    QVERIFY(!bare.isRegistered());
    QVERIFY(!m_grabber.grabbed);
}

void TestHotKeyCenter::carbonModifiers_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("flags");
    QTest::addColumn<quint32>("mask");
    QTest::newRow("none") << Qt::KeyboardModifiers() << 0u;
    // Bits are command 0x100, shift 0x200, option 0x800 and control 0x1000. All four sum to
    // 0x1B00.
    QTest::newRow("super is command") << Qt::KeyboardModifiers(Qt::MetaModifier) << 0x100u;
    QTest::newRow("alt is option") << Qt::KeyboardModifiers(Qt::AltModifier) << 0x800u;
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0x200u;
    QTest::newRow("control and command")
        << (Qt::ControlModifier | Qt::MetaModifier) << 0x1100u;
    QTest::newRow("all four")
        << (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier)
        << 0x1B00u;
    // Keypad and group-switch bits are dropped, leaving only control's 0x1000.
    QTest::newRow("keypad and group ignored")
        << (Qt::KeypadModifier | Qt::GroupSwitchModifier | Qt::ControlModifier) << 0x1000u;
}

void TestHotKeyCenter::carbonModifiers()
{
    QFETCH(Qt::KeyboardModifiers, flags);
    QFETCH(quint32, mask);
    QCOMPARE(HotKeyCenter::carbonModifiers(flags), mask);
}

void TestHotKeyCenter::label_data()
{
    QTest::addColumn<quint32>("keyCode");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("label");
    // Named keys get a word or a symbol; letters and digits come from the Qt key, with Ä
    // upper-cased. F13 and a key with no character give "?".
    QTest::newRow("space bar") << 49u << int(Qt::Key_Space) << QStringLiteral("Leertaste");
    QTest::newRow("return") << 36u << int(Qt::Key_Return) << QStringLiteral("↩");
    QTest::newRow("tab") << 48u << int(Qt::Key_Tab) << QStringLiteral("⇥");
    QTest::newRow("backspace") << 51u << int(Qt::Key_Backspace) << QStringLiteral("⌫");
    QTest::newRow("forward delete") << 117u << int(Qt::Key_Delete) << QStringLiteral("⌦");
    QTest::newRow("left") << 123u << int(Qt::Key_Left) << QStringLiteral("←");
    QTest::newRow("right") << 124u << int(Qt::Key_Right) << QStringLiteral("→");
    QTest::newRow("up") << 126u << int(Qt::Key_Up) << QStringLiteral("↑");
    QTest::newRow("down") << 125u << int(Qt::Key_Down) << QStringLiteral("↓");
    QTest::newRow("home") << 115u << int(Qt::Key_Home) << QStringLiteral("↖");
    QTest::newRow("end") << 119u << int(Qt::Key_End) << QStringLiteral("↘");
    QTest::newRow("page up") << 116u << int(Qt::Key_PageUp) << QStringLiteral("⇞");
    QTest::newRow("page down") << 121u << int(Qt::Key_PageDown) << QStringLiteral("⇟");
    QTest::newRow("F1") << 122u << int(Qt::Key_F1) << QStringLiteral("F1");
    QTest::newRow("F4") << 118u << int(Qt::Key_F4) << QStringLiteral("F4");
    QTest::newRow("F9") << 101u << int(Qt::Key_F9) << QStringLiteral("F9");
    QTest::newRow("F10") << 109u << int(Qt::Key_F10) << QStringLiteral("F10");
    QTest::newRow("F12") << 111u << int(Qt::Key_F12) << QStringLiteral("F12");
    QTest::newRow("J") << 38u << int(Qt::Key_J) << QStringLiteral("J");
    QTest::newRow("digit") << 0x12u << int(Qt::Key_1) << QStringLiteral("1");
    QTest::newRow("umlaut upper-cased") << 0x27u << int(Qt::Key_Adiaeresis) << QStringLiteral("Ä");
    QTest::newRow("comma") << 0x2Bu << int(Qt::Key_Comma) << QStringLiteral(",");
    QTest::newRow("F13 has no label") << 0x69u << int(Qt::Key_F13) << QStringLiteral("?");
    QTest::newRow("no character") << 0x3Fu << int(Qt::Key_unknown) << QStringLiteral("?");
}

void TestHotKeyCenter::label()
{
    QFETCH(quint32, keyCode);
    QFETCH(int, qtKey);
    QFETCH(QString, label);
    QCOMPARE(HotKeyCenter::label(keyCode, qtKey), label);
}

void TestHotKeyCenter::keyCodeOfAQtKey_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<quint32>("nativeScanCode");
    QTest::addColumn<std::optional<quint32>>("keyCode");
    // The fake grabber reads a native code as the key code plus 8.
    QTest::newRow("position wins") << int(Qt::Key_Z) << 46u << std::optional<quint32>(38);
    QTest::newRow("J by its name") << int(Qt::Key_J) << 0u << std::optional<quint32>(38);
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0u << std::optional<quint32>(53);
    QTest::newRow("F1") << int(Qt::Key_F1) << 0u << std::optional<quint32>(122);
    QTest::newRow("space") << int(Qt::Key_Space) << 0u << std::optional<quint32>(49);
    QTest::newRow("unknown") << int(Qt::Key_unknown) << 0u << std::optional<quint32>();
}

void TestHotKeyCenter::keyCodeOfAQtKey()
{
    QFETCH(int, qtKey);
    QFETCH(quint32, nativeScanCode);
    QFETCH(std::optional<quint32>, keyCode);
    QCOMPARE(center().keyCode(qtKey, nativeScanCode), keyCode);
}

void TestHotKeyCenter::realKeyboardPressReachesOnPress()
{
    // Needs a reachable X display; the check fails when the grabber cannot be created.
    auto grabber = x11::X11HotKeyGrabber::create();
    QVERIFY(grabber);
    HotKeyCenter center(grabber.get());
    center.onPress = [this] { ++m_presses; };
    test::Keyboard keyboard;
    // Converts the key codes of J (38) and K (40) to the server's keycodes for the synthetic
    // chords.
    const quint8 j = *x11::xKeyCode(38), k = *x11::xKeyCode(40);

    center.apply(true, kDefault);
    keyboard.chord({controlL, superL}, j);
    QTRY_COMPARE(m_presses, 1);

    center.unregister();
    // The chord sent after unregister must not count.
    keyboard.chord({controlL, superL}, j);
    center.apply(true, kOptionK); // a changed key is grabbed anew
    // After switching to option-shift-K the old chord no longer counts and the new one does, so
    // the total rises only to 2.
    keyboard.chord({controlL, superL}, j);
    keyboard.chord({altL, shiftL}, k);
    QTRY_COMPARE(m_presses, 2);
    // A short wait catches any late extra press before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(m_presses, 2);
}

QTEST_GUILESS_MAIN(TestHotKeyCenter)
#include "test_hotkey_center.moc"
