/*
 * Tests ShortcutRecording and judgeRecorderKey against a HotKeyCenter that grabs through a
 * FakeHotKeyGrabber, whose grabbed field shows the combination it currently holds. init builds the
 * grabber, center, QML engine, defaults and store, registers the stored hot key and shows a
 * CountingWindow. cleanup tears them down window first and grabber last. Each recorder is adopted
 * into the engine's root context before use. Tests then simulate key presses on the window and
 * check the store, the grab and whether the window saw any key.
 */
#include "UI/ShortcutRecording.h"

#include "Model/ConfigStore.h"
#include "Model/UserDefaults.h"
#include "Core/Clock.h"
#include "System/HotKeyCenter.h"
#include "UI/ViewEngine.h"
#include "support/fakes/FakeHotKeyGrabber.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace morvane;
using morvane::test::FakeHotKeyGrabber;
using Combination = FakeHotKeyGrabber::Combination;

namespace {

// A window of the program that counts the key presses reaching it.
class CountingWindow : public QWindow
{
public:
    // Stays 0 while recording swallows keys; the cancel test expects 1 once recording has ended.
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++presses; }
};

// Control plus command, the modifiers of the default hot key registered in init, which the grab
// checks pair with key code 38.
constexpr quint32 ctrlCmd = HotKey::controlMask | HotKey::commandMask;

} // namespace

class TestShortcutRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        UserDefaults().clear();
        // The center takes the grabber's pointer and the view context takes the center's, so each
        // object is built after the one it points to.
        m_grabber = std::make_unique<FakeHotKeyGrabber>();
        m_center = std::make_unique<HotKeyCenter>(m_grabber.get());
        m_views = std::make_unique<QQmlEngine>();
        provideViewContext(*m_views, ViewContext{&m_clock, nullptr, nullptr, m_center.get()});
        m_defaults = std::make_unique<UserDefaults>();
        m_store = std::make_unique<ConfigStore>(*m_defaults);
        // Registers the default hot key as enabled, so every test begins with Combination(38,
        // ctrlCmd) grabbed.
        m_center->apply(true, m_store->config().hotKey);
        m_window = std::make_unique<CountingWindow>();
        m_window->resize(200, 100);
        m_window->show();
        // Waiting until the window is exposed lets keyClick deliver events to a real window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_views.reset();
        m_center.reset();
        m_store.reset();
        m_defaults.reset();
        m_grabber.reset();
    }

    // Key and modifiers go in; the outcome kind comes out, plus the key code, mask and label for
    // captures. A capture needs control, option (Alt) or command (Super/Meta), so a bare key or
    // shift alone is rejected. Escape cancels with any modifier, a lone modifier key is ignored
    // and the keypad flag is dropped. A key with no code is rejected.
    void judge_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<RecorderKey>("kind");
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QString>("label");
        using M = Qt::KeyboardModifiers;
        const auto none = M();
        QTest::newRow("K alone") << int(Qt::Key_K) << none << RecorderKey::reject << 0u << 0u << QString();
        QTest::newRow("shift-K") << int(Qt::Key_K) << M(Qt::ShiftModifier) << RecorderKey::reject << 0u << 0u << QString();
        QTest::newRow("option-shift-K") << int(Qt::Key_K) << M(Qt::AltModifier | Qt::ShiftModifier)
                                        << RecorderKey::capture << 0x28u
                                        << quint32(HotKey::optionMask | HotKey::shiftMask) << "K";
        QTest::newRow("control-command-J (Super is command)")
            << int(Qt::Key_J) << M(Qt::ControlModifier | Qt::MetaModifier) << RecorderKey::capture
            << 0x26u << ctrlCmd << "J";
        QTest::newRow("keypad flag dropped") << int(Qt::Key_1) << M(Qt::ControlModifier | Qt::KeypadModifier)
                                             << RecorderKey::capture << 0x12u
                                             << quint32(HotKey::controlMask) << "1";
        QTest::newRow("command-F5") << int(Qt::Key_F5) << M(Qt::MetaModifier) << RecorderKey::capture
                                    << 0x60u << quint32(HotKey::commandMask) << "F5";
        QTest::newRow("control-space") << int(Qt::Key_Space) << M(Qt::ControlModifier)
                                       << RecorderKey::capture << 49u
                                       << quint32(HotKey::controlMask) << "Leertaste";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << RecorderKey::cancel << 0u << 0u << QString();
        QTest::newRow("control-Escape") << int(Qt::Key_Escape) << M(Qt::ControlModifier)
                                        << RecorderKey::cancel << 0u << 0u << QString();
        QTest::newRow("control on its own") << int(Qt::Key_Control) << M(Qt::ControlModifier)
                                            << RecorderKey::ignore << 0u << 0u << QString();
        QTest::newRow("Super on its own") << int(Qt::Key_Super_L) << M(Qt::MetaModifier)
                                          << RecorderKey::ignore << 0u << 0u << QString();
        QTest::newRow("key without a code") << int(Qt::Key_MediaPlay) << M(Qt::ControlModifier)
                                            << RecorderKey::reject << 0u << 0u << QString();
    }

    void judge()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(RecorderKey, kind);
        QFETCH(quint32, keyCode);
        QFETCH(quint32, mask);
        QFETCH(QString, label);
        // Scan code 0 here; the next test shows that a real scan code decides the key code
        // instead.
        const RecorderOutcome outcome = judgeRecorderKey(key, modifiers, 0, m_center.get());
        QCOMPARE(outcome.kind, kind);
        // A hot key is present exactly when the kind is capture.
        QCOMPARE(outcome.hotKey.has_value(), kind == RecorderKey::capture);
        if (outcome.hotKey) {
            QCOMPARE(outcome.hotKey->keyCode, keyCode);
            QCOMPARE(outcome.hotKey->carbonModifiers, mask);
            QCOMPARE(outcome.hotKey->keyLabel, label);
        }
    }

    void keyPositionComesFromTheWindowSystem()
    {
        // The fake reads scan code 8 + n as key code n: a non-US layout's K position.
        const RecorderOutcome outcome
            = judgeRecorderKey(Qt::Key_K, Qt::ControlModifier, 8 + 0x2D, m_center.get());
        QCOMPARE(outcome.kind, RecorderKey::capture);
        QCOMPARE(outcome.hotKey->keyCode, 0x2Du);
    }

    void captureStoresAndRegistersTheNewKey()
    {
        // click starts recording and releases the grab. A capture stores the new key and grabs it,
        // and the window receives none of the presses.
        ShortcutRecording recorder;
        adopt(recorder);
        recorder.setConfigStore(m_store.get());
        recorder.setProperty("hotKeyEnabled", true);
        // Before recording, the default combination is held.
        QCOMPARE(m_grabber->grabbed, std::optional(Combination(38, ctrlCmd)));

        recorder.click();
        QVERIFY(recorder.recording());
        QVERIFY(!m_grabber->grabbed); // the old combination is recorded, not acted on

        // Alt maps to the option mask, as in judge's option-shift-K row, which gives key code
        // 0x28.
        QTest::keyClick(m_window.get(), Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(!recorder.recording());
        const HotKey stored = m_store->config().hotKey;
        QCOMPARE(stored.keyCode, 0x28u);
        QCOMPARE(stored.carbonModifiers, quint32(HotKey::optionMask | HotKey::shiftMask));
        QCOMPARE(stored.display(), QStringLiteral("Alt+Shift+K"));
        // The encoded bytes under the settings key are checked too, not only the store's in-memory
        // config.
        QCOMPARE(ConfigStore::decode(m_defaults->data(ConfigStore::key)).hotKey, stored);
        QCOMPARE(m_grabber->grabbed, std::optional(Combination(0x28, stored.carbonModifiers)));
        QCOMPARE(m_window->presses, 0); // swallowed
    }

    // Recording the combination already stored leaves the config at the default HotKey, yet the
    // grab released by start is taken again.
    void capturingTheCurrentCombinationRegistersItAgain()
    {
        ShortcutRecording recorder;
        adopt(recorder);
        recorder.setConfigStore(m_store.get());
        recorder.setProperty("hotKeyEnabled", true);
        recorder.start();
        QTest::keyClick(m_window.get(), Qt::Key_J, Qt::ControlModifier | Qt::MetaModifier);
        QVERIFY(!recorder.recording());
        QVERIFY(m_store->config().hotKey == HotKey());
        QCOMPARE(m_grabber->grabbed, std::optional(Combination(38, ctrlCmd)));
    }

    // Two keys that lack control, option and command each call beep and leave recording on. A bare
    // Control press is ignored with no beep. Only Ctrl+L then ends recording and is stored.
    // Replacing beep with a counter keeps the test silent and countable.
    void withoutCommandControlOrOptionItBeepsAndListensOn()
    {
        ShortcutRecording recorder;
        adopt(recorder);
        recorder.setConfigStore(m_store.get());
        recorder.setProperty("hotKeyEnabled", true);
        int beeps = 0;
        recorder.beep = [&] { ++beeps; };
        QSignalSpy announced(m_store.get(), &ConfigStore::configChanged);
        recorder.start();
        QTest::keyClick(m_window.get(), Qt::Key_K);
        QTest::keyClick(m_window.get(), Qt::Key_K, Qt::ShiftModifier);
        QTest::keyPress(m_window.get(), Qt::Key_Control, Qt::ControlModifier); // quietly ignored
        QCOMPARE(beeps, 2);
        QVERIFY(recorder.recording());
        QCOMPARE(announced.count(), 0);
        QVERIFY(!m_grabber->grabbed);
        // Rejected keys are swallowed too.
        QCOMPARE(m_window->presses, 0);
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!recorder.recording());
        QCOMPARE(m_store->config().hotKey.display(), QStringLiteral("Ctrl+L"));
    }

    // Four ways to end recording without a capture: Escape, shift-Escape, a second click and
    // destroying the recorder.
    void cancellingRegistersThePreviousKey_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("shift-Escape") << "shiftEscape";
        QTest::newRow("second click") << "click";
        QTest::newRow("recorder goes away") << "destroy";
    }

    void cancellingRegistersThePreviousKey()
    {
        QFETCH(QString, how);
        // Held by unique_ptr so the "destroy" row can delete it mid-test; the destructor must then
        // restore the grab.
        auto recorder = std::make_unique<ShortcutRecording>();
        adopt(*recorder);
        recorder->setConfigStore(m_store.get());
        recorder->setProperty("hotKeyEnabled", true);
        QSignalSpy announced(m_store.get(), &ConfigStore::configChanged);
        recorder->click();
        QVERIFY(!m_grabber->grabbed);
        if (how == "escape")
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
        else if (how == "shiftEscape")
            QTest::keyClick(m_window.get(), Qt::Key_Escape, Qt::ShiftModifier);
        else if (how == "click")
            recorder->click();
        else
            recorder.reset();
        // Skipped in the destroy row, where recorder is null.
        if (recorder)
            QVERIFY(!recorder->recording());
        QCOMPARE(announced.count(), 0);
        // Every way restores the previous combination without writing the store.
        QCOMPARE(m_grabber->grabbed, std::optional(Combination(38, ctrlCmd)));
        // Keys reach the window again.
        QTest::keyClick(m_window.get(), Qt::Key_A);
        QCOMPARE(m_window->presses, 1);
    }

    // With the hot key switched off in the center and on the recorder, ending a recording must
    // leave nothing grabbed.
    void disabledHotKeyStaysUnregistered()
    {
        m_center->apply(false, m_store->config().hotKey);
        ShortcutRecording recorder;
        adopt(recorder);
        recorder.setConfigStore(m_store.get());
        recorder.setProperty("hotKeyEnabled", false);
        recorder.start();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(!recorder.recording());
        QVERIFY(!m_grabber->grabbed);
    }

    void stopWhileIdleChangesNothing()
    {
        ShortcutRecording recorder;
        adopt(recorder);
        recorder.setConfigStore(m_store.get());
        recorder.setProperty("hotKeyEnabled", true);
        // Counted from here, so any grab made while setting up the recorder is excluded.
        const int grabs = m_grabber->grabCalls;
        QSignalSpy changed(&recorder, &ShortcutRecording::recordingChanged);
        // stop on an idle recorder must neither call the grabber nor emit recordingChanged.
        recorder.stop();
        QCOMPARE(m_grabber->grabCalls, grabs);
        QCOMPARE(changed.count(), 0);
    }

private:
    // Makes the recorder one of the view engine's objects, so it reaches the hot key.
    void adopt(QObject &recorder) { QQmlEngine::setContextForObject(&recorder, m_views->rootContext()); }

    // Rebuilt by init for each test; cleanup resets the members in its own order, not in
    // declaration order.
    std::unique_ptr<FakeHotKeyGrabber> m_grabber;
    std::unique_ptr<HotKeyCenter> m_center;
    // A plain member, because the view context keeps its address while engines come and go.
    SystemClock m_clock;
    std::unique_ptr<QQmlEngine> m_views;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<ConfigStore> m_store;
    std::unique_ptr<CountingWindow> m_window;
};

QTEST_MAIN(TestShortcutRecorder)
#include "test_shortcut_recorder.moc"
