#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>

struct xcb_connection_t;
struct _XCBKeySymbols; // xcb_key_symbols_t

namespace morvane::test {

namespace keysym {
constexpr quint32 controlL = 0xffe3, superL = 0xffeb, altL = 0xffe9, shiftL = 0xffe1;
constexpr quint32 numLock = 0xff7f, capsLock = 0xffe5;
} // namespace keysym

// Presses keys on the real X server through XTest, the way a keyboard would.
class Keyboard
{
public:
    Keyboard();
    ~Keyboard();
    Keyboard(const Keyboard &) = delete;
    Keyboard &operator=(const Keyboard &) = delete;

    quint8 code(quint32 keysym) const;
    quint32 symbolAt(quint8 code) const;
    void down(quint8 code);
    void up(quint8 code);
    void tap(quint8 code);
    // One press of `key` with the modifiers (keysyms) held around it.
    void chord(std::initializer_list<quint32> modifiers, quint8 key);

    // The server's key repeat, fast so a test need not hold a key for long; only `key`
    // repeats meanwhile (so tests sharing the display see no change), unless `perKey` gives
    // the repeating keys. Returns the set it replaced; empty when it failed.
    QByteArray setRepeat(quint16 delayMs, quint16 intervalMs, quint8 key,
                         const QByteArray &perKey = {});

private:
    void send(quint8 type, quint8 code);

    xcb_connection_t *m_connection;
    _XCBKeySymbols *m_symbols;
};

} // namespace morvane::test
