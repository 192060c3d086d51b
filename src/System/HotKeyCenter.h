#pragma once

#include "Model/Config.h"

#include <QObject>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>
#include <optional>

namespace morvane {

class HotKeyGrabber;

// The one global hot key: registered while the settings ask for it, its press run on the
// main thread.
class HotKeyCenter
{
public:
    // The program's hot key centre, as the composition root registered it.
    static HotKeyCenter &shared();

    // `grabber` is the desktop's key grabber; without one (no X display) nothing is ever
    // registered. It must outlive the centre.
    explicit HotKeyCenter(HotKeyGrabber *grabber);
    ~HotKeyCenter();
    HotKeyCenter(const HotKeyCenter &) = delete;
    HotKeyCenter &operator=(const HotKeyCenter &) = delete;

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
    void pressed();
    bool matches(int qtKey, quint32 nativeScanCode, Qt::KeyboardModifiers modifiers) const;
    void watchOwnKeys();

    HotKeyGrabber *m_grabber = nullptr;
    bool m_registered = false;
    HotKey m_hotKey;
    // Presses waiting in the event queue die with it.
    QObject m_pressContext;
    std::unique_ptr<QObject> m_ownKeys;
};

} // namespace morvane
