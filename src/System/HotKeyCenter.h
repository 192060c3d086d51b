#pragma once

#include "Model/Config.h"

#include <QString>
#include <Qt>

#include <functional>
#include <optional>

namespace morvane {

class HotKeyGrabber;

// The one global hot key: registered while the settings ask for it, its press run on the
// main thread.
class HotKeyCenter
{
public:
    static HotKeyCenter &shared();

    // The desktop's key grabber; without one (no X display) nothing is ever registered.
    void setGrabber(HotKeyGrabber *grabber);

    // Run on the main thread at each press, after the event that carried it.
    std::function<void()> onPress;

    // Unregisters the current hot key, then registers `hotKey` when enabled. A combination
    // that another program holds simply does not fire.
    void apply(bool enabled, const HotKey &hotKey);
    void unregister();
    bool isRegistered() const { return m_registered; }

    // Super stands for command, Alt for option.
    static quint32 carbonModifiers(Qt::KeyboardModifiers flags);
    // The label of a key: a symbol or name for the special keys, else the key's character
    // upper-cased; "?" when it has none.
    static QString label(quint32 keyCode, int qtKey);
    // The virtual key code of a key as Qt reports it: by its position where the window system
    // says it, else by the key it names on a US layout.
    std::optional<quint32> keyCode(int qtKey, quint32 nativeScanCode) const;
    static std::optional<quint32> keyCodeForQtKey(int qtKey);

private:
    HotKeyCenter() = default;
    void pressed();
    bool matches(int qtKey, quint32 nativeScanCode, Qt::KeyboardModifiers modifiers) const;
    void watchOwnKeys();

    HotKeyGrabber *m_grabber = nullptr;
    bool m_registered = false;
    HotKey m_hotKey;
    QObject *m_ownKeys = nullptr;
};

} // namespace morvane
