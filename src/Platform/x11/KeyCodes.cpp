#include "Platform/x11/KeyCodes.h"

#include <algorithm>
#include <array>

namespace morvane::x11 {

namespace {

struct Key {
    quint32 virtualCode;
    quint16 kernelCode; // linux/input-event-codes.h
};

// US-layout positions; other layouts keep the position.
constexpr std::array kKeys{
    Key{0x00, 30},  Key{0x01, 31},  Key{0x02, 32},  Key{0x03, 33},  // A S D F
    Key{0x04, 35},  Key{0x05, 34},  Key{0x06, 44},  Key{0x07, 45},  // H G Z X
    Key{0x08, 46},  Key{0x09, 47},  Key{0x0A, 86},  Key{0x0B, 48},  // C V section(102nd) B
    Key{0x0C, 16},  Key{0x0D, 17},  Key{0x0E, 18},  Key{0x0F, 19},  // Q W E R
    Key{0x10, 21},  Key{0x11, 20},  Key{0x12, 2},   Key{0x13, 3},   // Y T 1 2
    Key{0x14, 4},   Key{0x15, 5},   Key{0x16, 7},   Key{0x17, 6},   // 3 4 6 5
    Key{0x18, 13},  Key{0x19, 10},  Key{0x1A, 8},   Key{0x1B, 12},  // = 9 7 -
    Key{0x1C, 9},   Key{0x1D, 11},  Key{0x1E, 27},  Key{0x1F, 24},  // 8 0 ] O
    Key{0x20, 22},  Key{0x21, 26},  Key{0x22, 23},  Key{0x23, 25},  // U [ I P
    Key{0x24, 28},  Key{0x25, 38},  Key{0x26, 36},  Key{0x27, 40},  // Return L J '
    Key{0x28, 37},  Key{0x29, 39},  Key{0x2A, 43},  Key{0x2B, 51},  // K ; \ ,
    Key{0x2C, 53},  Key{0x2D, 49},  Key{0x2E, 50},  Key{0x2F, 52},  // / N M .
    Key{0x30, 15},  Key{0x31, 57},  Key{0x32, 41},  Key{0x33, 14},  // Tab Space ` Backspace
    Key{0x35, 1},                                                   // Escape
    Key{0x36, 126}, Key{0x37, 125}, Key{0x38, 42},  Key{0x39, 58},  // right/left command, shift, caps lock
    Key{0x3A, 56},  Key{0x3B, 29},  Key{0x3C, 54},  Key{0x3D, 100}, // option, control, right shift, right option
    Key{0x3E, 97},                                                  // right control
    Key{0x40, 187}, Key{0x41, 83},  Key{0x43, 55},  Key{0x45, 78},  // F17, keypad . * +
    Key{0x47, 69},  Key{0x48, 115}, Key{0x49, 114}, Key{0x4A, 113}, // keypad clear (num lock), volume up/down, mute
    Key{0x4B, 98},  Key{0x4C, 96},  Key{0x4E, 74},  Key{0x4F, 188}, // keypad / enter -, F18
    Key{0x50, 189}, Key{0x51, 117}, Key{0x52, 82},  Key{0x53, 79},  // F19, keypad = 0 1
    Key{0x54, 80},  Key{0x55, 81},  Key{0x56, 75},  Key{0x57, 76},  // keypad 2 3 4 5
    Key{0x58, 77},  Key{0x59, 71},  Key{0x5A, 190}, Key{0x5B, 72},  // keypad 6 7, F20, keypad 8
    Key{0x5C, 73},  Key{0x5D, 124}, Key{0x5E, 89},  Key{0x5F, 95},  // keypad 9, yen, ro, keypad comma
    Key{0x60, 63},  Key{0x61, 64},  Key{0x62, 65},  Key{0x63, 61},  // F5 F6 F7 F3
    Key{0x64, 66},  Key{0x65, 67},  Key{0x67, 87},  Key{0x69, 183}, // F8 F9 F11 F13
    Key{0x6A, 186}, Key{0x6B, 184}, Key{0x6D, 68},  Key{0x6F, 88},  // F16 F14 F10 F12
    Key{0x71, 185}, Key{0x72, 110}, Key{0x73, 102}, Key{0x74, 104}, // F15, help (insert), home, page up
    Key{0x75, 111}, Key{0x76, 62},  Key{0x77, 107}, Key{0x78, 60},  // forward delete, F4, end, F2
    Key{0x79, 109}, Key{0x7A, 59},  Key{0x7B, 105}, Key{0x7C, 106}, // page down, F1, left, right
    Key{0x7D, 108}, Key{0x7E, 103},                                 // down, up
};

constexpr int kEvdevOffset = 8;

} // namespace

std::optional<quint8> xKeyCode(quint32 virtualKeyCode)
{
    const auto it = std::ranges::find(kKeys, virtualKeyCode, &Key::virtualCode);
    if (it == kKeys.end())
        return std::nullopt;
    return quint8(it->kernelCode + kEvdevOffset);
}

std::optional<quint32> virtualKeyCode(quint8 xKeyCode)
{
    const auto it = std::ranges::find(kKeys, quint16(xKeyCode - kEvdevOffset), &Key::kernelCode);
    if (xKeyCode < kEvdevOffset || it == kKeys.end())
        return std::nullopt;
    return it->virtualCode;
}

} // namespace morvane::x11
