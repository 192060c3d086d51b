#pragma once

#include "Model/Config.h"
#include "UI/ViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QKeyEvent;

namespace morvane {

class HotKeyCenter;

// What a key press means while the recorder listens.
enum class RecorderKey {
    cancel,   // Escape, with any modifiers
    ignore,   // a modifier key on its own: keep listening quietly
    reject,   // no command, control or option held, or a key without a code: beep
    capture,  // a usable combination
};

// The verdict on one key press; hotKey is set for a capture.
struct RecorderOutcome
{
    RecorderKey kind;
    std::optional<HotKey> hotKey;
};

// Judges a key press the way the recorder does: qtKey and modifiers as Qt reports them,
// nativeScanCode for the key's position (0 when unknown), which `hotKeys` reads where it can.
RecorderOutcome judgeRecorderKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                 quint32 nativeScanCode, const HotKeyCenter *hotKeys);

// The shortcut recorder's state: while it listens, the global hot key is released and every
// key press sent to this program's windows is taken by the recorder; when it stops, the hot key
// is registered again from the settings.
class ShortcutRecording : public morvane::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    // Whether the hot key is to be registered when recording ends.
    Q_PROPERTY(bool hotKeyEnabled MEMBER m_hotKeyEnabled NOTIFY hotKeyEnabledChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)

public:
    explicit ShortcutRecording(QObject *parent = nullptr);
    ~ShortcutRecording() override;

    bool recording() const { return m_recording; }

    // A click on the recorder: stops while listening, starts otherwise.
    Q_INVOKABLE void click();
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    // Run for a rejected combination; the system beep unless replaced (tests).
    std::function<void()> beep;

signals:
    void hotKeyEnabledChanged();
    void recordingChanged();
    void rejected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The hot key of the view engine that made the recorder; none outside one.
    HotKeyCenter *hotKeys() const;
    void handleKeyPress(const QKeyEvent &event);

    bool m_hotKeyEnabled = false;
    bool m_recording = false;
    bool m_monitoring = false;
};

} // namespace morvane
