#include "UI/ShortcutRecording.h"

#include "Model/ConfigStore.h"
#include "System/HotKeyCenter.h"
#include "UI/ViewEngine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace morvane {

namespace {

bool isModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

RecorderOutcome judgeRecorderKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                 quint32 nativeScanCode, const HotKeyCenter *hotKeys)
{
    if (qtKey == Qt::Key_Escape)
        return {RecorderKey::cancel, std::nullopt};
    // On this desktop a modifier alone arrives as a key press of its own.
    if (isModifierKey(qtKey))
        return {RecorderKey::ignore, std::nullopt};
    const Qt::KeyboardModifiers kept
        = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!(kept & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {RecorderKey::reject, std::nullopt};
    const auto keyCode = hotKeys ? hotKeys->keyCode(qtKey, nativeScanCode)
                                 : HotKeyCenter::keyCodeForQtKey(qtKey);
    if (!keyCode)
        return {RecorderKey::reject, std::nullopt};
    HotKey hotKey;
    hotKey.keyCode = *keyCode;
    hotKey.carbonModifiers = HotKeyCenter::carbonModifiers(kept);
    hotKey.keyLabel = HotKeyCenter::label(*keyCode, qtKey);
    return {RecorderKey::capture, hotKey};
}

ShortcutRecording::ShortcutRecording(QObject *parent)
    : ViewModel(parent)
    , beep([] {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            QApplication::beep();
    })
{
}

ShortcutRecording::~ShortcutRecording()
{
    stop();
}

void ShortcutRecording::click()
{
    if (m_recording)
        stop();
    else
        start();
}

void ShortcutRecording::start()
{
    if (m_recording)
        return;
    m_recording = true;
    emit recordingChanged();
    // So that pressing the current combination is recorded instead of switching the engine.
    if (HotKeyCenter *center = hotKeys())
        center->unregister();
    QCoreApplication::instance()->installEventFilter(this);
    m_monitoring = true;
}

void ShortcutRecording::stop()
{
    if (m_monitoring) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_monitoring = false;
    }
    if (!m_recording)
        return;
    // After a capture the settings' subscription has applied the new key already; applying
    // again releases before it grabs, so one registration remains.
    if (HotKeyCenter *center = hotKeys())
        center->apply(m_hotKeyEnabled, config().hotKey);
    m_recording = false;
    emit recordingChanged();
}

bool ShortcutRecording::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_recording)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No window shortcut may act on a key meant for the recorder.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // A window passes the press on to its items; judge it once, at the window.
        if (watched->isWindowType())
            handleKeyPress(static_cast<const QKeyEvent &>(*event));
        return true;
    default:
        return false;
    }
}

HotKeyCenter *ShortcutRecording::hotKeys() const
{
    const ViewContext *context = viewContext(this);
    return context ? context->hotKeys : nullptr;
}

void ShortcutRecording::handleKeyPress(const QKeyEvent &event)
{
    const RecorderOutcome outcome
        = judgeRecorderKey(event.key(), event.modifiers(), event.nativeScanCode(), hotKeys());
    switch (outcome.kind) {
    case RecorderKey::cancel:
        stop();
        return;
    case RecorderKey::ignore:
        return;
    case RecorderKey::reject:
        if (beep)
            beep();
        emit rejected();
        return;
    case RecorderKey::capture:
        write([&](Config &c) { c.hotKey = *outcome.hotKey; });
        stop();
        return;
    }
}

} // namespace morvane
