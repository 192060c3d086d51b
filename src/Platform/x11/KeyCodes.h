#pragma once

#include <QtGlobal>

#include <optional>

namespace morvane::x11 {

// The program's virtual key codes are positions on the keyboard, as are X key codes under the
// evdev rules (kernel key code + 8); one table maps between the two.
std::optional<quint8> xKeyCode(quint32 virtualKeyCode);
std::optional<quint32> virtualKeyCode(quint8 xKeyCode);

} // namespace morvane::x11
