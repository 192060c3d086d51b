/*
 * Keeps one global hot key registered through a HotKeyGrabber and turns each press into a call of
 * onPress on the event loop. apply releases the old grab and then takes the new combination. After
 * a successful grab, an application-wide event filter also catches the combination when the
 * program's own windows receive it as an ordinary key press. A Qt key is matched by converting it
 * to a key code, through the grabber's scan-code lookup or a fixed table, and its modifiers to the
 * HotKey mask bits.
 */
#include "System/HotKeyCenter.h"

#include "Model/SharedInstance.h"
#include "Platform/HotKeyGrabber.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>
#include <array>

namespace morvane {

// Info is the default threshold, so apply's debug message stays silent unless the category is
// enabled.
Q_LOGGING_CATEGORY(lcHotKey, "app.morvane.Morvane.hotkey", QtInfoMsg)

namespace {

struct Label {
    quint32 keyCode;
    const char16_t *text;
};

// Keys whose character would say nothing; the space bar's name is looked up separately.
constexpr std::array kLabels{
    Label{36, u"↩"},  Label{48, u"⇥"},  Label{51, u"⌫"},  Label{117, u"⌦"}, Label{123, u"←"},
    Label{124, u"→"}, Label{126, u"↑"}, Label{125, u"↓"}, Label{115, u"↖"}, Label{119, u"↘"},
    Label{116, u"⇞"}, Label{121, u"⇟"}, Label{122, u"F1"}, Label{120, u"F2"}, Label{99, u"F3"},
    Label{118, u"F4"}, Label{96, u"F5"}, Label{97, u"F6"}, Label{98, u"F7"}, Label{100, u"F8"},
    Label{101, u"F9"}, Label{109, u"F10"}, Label{103, u"F11"}, Label{111, u"F12"},
};

// The key code labelled with a translated name instead of a symbol.
constexpr quint32 kSpace = 49;

struct QtKey {
    int key;
    quint32 keyCode;
};

// Qt's keys on a US layout, for when the window system gives no key position.
constexpr std::array kQtKeys{
    QtKey{Qt::Key_A, 0x00}, QtKey{Qt::Key_S, 0x01}, QtKey{Qt::Key_D, 0x02}, QtKey{Qt::Key_F, 0x03},
    QtKey{Qt::Key_H, 0x04}, QtKey{Qt::Key_G, 0x05}, QtKey{Qt::Key_Z, 0x06}, QtKey{Qt::Key_X, 0x07},
    QtKey{Qt::Key_C, 0x08}, QtKey{Qt::Key_V, 0x09}, QtKey{Qt::Key_B, 0x0B}, QtKey{Qt::Key_Q, 0x0C},
    QtKey{Qt::Key_W, 0x0D}, QtKey{Qt::Key_E, 0x0E}, QtKey{Qt::Key_R, 0x0F}, QtKey{Qt::Key_Y, 0x10},
    QtKey{Qt::Key_T, 0x11}, QtKey{Qt::Key_1, 0x12}, QtKey{Qt::Key_2, 0x13}, QtKey{Qt::Key_3, 0x14},
    QtKey{Qt::Key_4, 0x15}, QtKey{Qt::Key_6, 0x16}, QtKey{Qt::Key_5, 0x17},
    QtKey{Qt::Key_Equal, 0x18}, QtKey{Qt::Key_9, 0x19}, QtKey{Qt::Key_7, 0x1A},
    QtKey{Qt::Key_Minus, 0x1B}, QtKey{Qt::Key_8, 0x1C}, QtKey{Qt::Key_0, 0x1D},
    QtKey{Qt::Key_BracketRight, 0x1E}, QtKey{Qt::Key_O, 0x1F}, QtKey{Qt::Key_U, 0x20},
    QtKey{Qt::Key_BracketLeft, 0x21}, QtKey{Qt::Key_I, 0x22}, QtKey{Qt::Key_P, 0x23},
    QtKey{Qt::Key_Return, 0x24}, QtKey{Qt::Key_L, 0x25}, QtKey{Qt::Key_J, 0x26},
    QtKey{Qt::Key_Apostrophe, 0x27}, QtKey{Qt::Key_K, 0x28}, QtKey{Qt::Key_Semicolon, 0x29},
    QtKey{Qt::Key_Backslash, 0x2A}, QtKey{Qt::Key_Comma, 0x2B}, QtKey{Qt::Key_Slash, 0x2C},
    QtKey{Qt::Key_N, 0x2D}, QtKey{Qt::Key_M, 0x2E}, QtKey{Qt::Key_Period, 0x2F},
    QtKey{Qt::Key_Tab, 0x30}, QtKey{Qt::Key_Space, 0x31}, QtKey{Qt::Key_QuoteLeft, 0x32},
    QtKey{Qt::Key_Backspace, 0x33}, QtKey{Qt::Key_Escape, 0x35}, QtKey{Qt::Key_Enter, 0x4C},
    QtKey{Qt::Key_F17, 0x40}, QtKey{Qt::Key_F18, 0x4F}, QtKey{Qt::Key_F19, 0x50},
    QtKey{Qt::Key_F20, 0x5A}, QtKey{Qt::Key_F5, 0x60}, QtKey{Qt::Key_F6, 0x61},
    QtKey{Qt::Key_F7, 0x62}, QtKey{Qt::Key_F3, 0x63}, QtKey{Qt::Key_F8, 0x64},
    QtKey{Qt::Key_F9, 0x65}, QtKey{Qt::Key_F11, 0x67}, QtKey{Qt::Key_F13, 0x69},
    QtKey{Qt::Key_F16, 0x6A}, QtKey{Qt::Key_F14, 0x6B}, QtKey{Qt::Key_F10, 0x6D},
    QtKey{Qt::Key_F12, 0x6F}, QtKey{Qt::Key_F15, 0x71}, QtKey{Qt::Key_Insert, 0x72},
    QtKey{Qt::Key_Help, 0x72}, QtKey{Qt::Key_Home, 0x73}, QtKey{Qt::Key_PageUp, 0x74},
    QtKey{Qt::Key_Delete, 0x75}, QtKey{Qt::Key_F4, 0x76}, QtKey{Qt::Key_End, 0x77},
    QtKey{Qt::Key_F2, 0x78}, QtKey{Qt::Key_PageDown, 0x79}, QtKey{Qt::Key_F1, 0x7A},
    QtKey{Qt::Key_Left, 0x7B}, QtKey{Qt::Key_Right, 0x7C}, QtKey{Qt::Key_Down, 0x7D},
    QtKey{Qt::Key_Up, 0x7E},
};

} // namespace

HotKeyCenter &HotKeyCenter::shared()
{
    return SharedInstance<HotKeyCenter>::get();
}

HotKeyCenter::HotKeyCenter(HotKeyGrabber *grabber)
    : m_grabber(grabber)
{
    // The grabber's callback goes through pressed, so grabbed and filtered presses take the same
    // queued path.
    if (m_grabber)
        m_grabber->onPressed = [this] { pressed(); };
}

HotKeyCenter::~HotKeyCenter()
{
    unregister();
    // Cleared so the grabber, which outlives the centre, cannot call into it after destruction.
    if (m_grabber)
        m_grabber->onPressed = nullptr;
}

void HotKeyCenter::pressed()
{
    // Like a queued event: the press runs once the current event has been handled.
    QMetaObject::invokeMethod(
        &m_pressContext,
        [this] {
            if (onPress)
                onPress();
        },
        Qt::QueuedConnection);
}

namespace {

// While one of the program's own menus holds the keyboard, the window system gives the
// combination to that menu instead of the grab: catch it there.
class OwnKeys final : public QObject
{
public:
    explicit OwnKeys(std::function<bool(QKeyEvent *)> handle) : m_handle(std::move(handle)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only presses delivered to window objects are examined, so an event is handled once and
        // not again as it moves on to widgets. Returning true swallows it.
        if (event->type() == QEvent::KeyPress && watched->isWindowType()
            && m_handle(static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent *)> m_handle;
};

} // namespace

void HotKeyCenter::watchOwnKeys()
{
    // Installed once, on the first successful grab, and only when an application object exists.
    if (m_ownKeys || !QCoreApplication::instance())
        return;
    m_ownKeys = std::make_unique<OwnKeys>([this](QKeyEvent *event) {
        // A press when nothing is registered, an auto-repeat, or any other combination passes on
        // untouched.
        if (!m_registered || event->isAutoRepeat()
            || !matches(event->key(), event->nativeScanCode(), event->modifiers()))
            return false;
        pressed();
        return true;
    });
    QCoreApplication::instance()->installEventFilter(m_ownKeys.get());
}

bool HotKeyCenter::matches(int qtKey, quint32 nativeScanCode, Qt::KeyboardModifiers modifiers) const
{
    // A key with no known code never matches. Modifiers must be equal: with Control+Shift
    // registered, Control+Shift+Alt does not match.
    return keyCode(qtKey, nativeScanCode) == m_hotKey.keyCode
        && carbonModifiers(modifiers) == m_hotKey.carbonModifiers;
}

void HotKeyCenter::apply(bool enabled, const HotKey &hotKey)
{
    unregister();
    if (!enabled || !m_grabber)
        return;
    // m_hotKey is kept even when the grab fails; the filter consults it only while m_registered is
    // true.
    m_registered = m_grabber->grab(hotKey.keyCode, hotKey.carbonModifiers);
    m_hotKey = hotKey;
    if (m_registered)
        watchOwnKeys();
    else
        qCDebug(lcHotKey) << "hot key not available:" << hotKey.display();
}

void HotKeyCenter::unregister()
{
    if (m_registered && m_grabber)
        m_grabber->release();
    m_registered = false;
}

quint32 HotKeyCenter::carbonModifiers(Qt::KeyboardModifiers flags)
{
    // Example: Meta plus Shift gives commandMask | shiftMask.
    quint32 mask = 0;
    if (flags & Qt::MetaModifier)
        mask |= HotKey::commandMask;
    if (flags & Qt::AltModifier)
        mask |= HotKey::optionMask;
    if (flags & Qt::ControlModifier)
        mask |= HotKey::controlMask;
    if (flags & Qt::ShiftModifier)
        mask |= HotKey::shiftMask;
    return mask;
}

QString HotKeyCenter::label(quint32 keyCode, int qtKey)
{
    if (keyCode == kSpace) {
        //: Name der Leertaste im Tastenkürzel
        return QCoreApplication::translate("HotKeyCenter", "Leertaste");
    }
    const auto it = std::ranges::find(kLabels, keyCode, &Label::keyCode);
    if (it != kLabels.end())
        return QString::fromUtf16(it->text);
    // Qt names a printable key by its character (letters in upper case); others lie above.
    if (qtKey > 0x20 && qtKey < Qt::Key_Escape && QChar::isPrint(char32_t(qtKey)))
    {
        const char32_t character = char32_t(qtKey);
        return QString::fromUcs4(&character, 1).toUpper();
    }
    return QStringLiteral("?");
}

std::optional<quint32> HotKeyCenter::keyCode(int qtKey, quint32 nativeScanCode) const
{
    // A scan code of 0 gives no position, so only the table is used.
    if (m_grabber && nativeScanCode != 0) {
        if (const auto code = m_grabber->keyCodeForNativeScanCode(nativeScanCode))
            return code;
    }
    return keyCodeForQtKey(qtKey);
}

std::optional<quint32> HotKeyCenter::keyCodeForQtKey(int qtKey)
{
    // The first matching entry wins. Key_Insert and Key_Help map to the same code.
    const auto it = std::ranges::find(kQtKeys, qtKey, &QtKey::key);
    if (it == kQtKeys.end())
        return std::nullopt;
    return it->keyCode;
}

} // namespace morvane
