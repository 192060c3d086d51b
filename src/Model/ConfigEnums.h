#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace morvane {

// The setting enumerations. Each is stored under its case name, and the declaration order is
// the order in which the interface lists the cases.
namespace ConfigEnums {
Q_NAMESPACE

enum class MovementMode { natural, silent };
Q_ENUM_NS(MovementMode)

enum class MovementRange { small, medium, full };
Q_ENUM_NS(MovementRange)

enum class MouseButtonChoice { left, right, middle };
Q_ENUM_NS(MouseButtonChoice)

enum class ScrollMode { off, up, down, alternate };
Q_ENUM_NS(ScrollMode)

enum class KeyChoice { shift, control, option, f16, f18, f19 };
Q_ENUM_NS(KeyChoice)

enum class AutoStopMode { at, after };
Q_ENUM_NS(AutoStopMode)

enum class AppCondition { running, frontmost, background };
Q_ENUM_NS(AppCondition)

enum class MenuIcon { cursor, mouse, cup, eye, bolt, sparkle, sun };
Q_ENUM_NS(MenuIcon)

} // namespace ConfigEnums

using ConfigEnums::AppCondition;
using ConfigEnums::AutoStopMode;
using ConfigEnums::KeyChoice;
using ConfigEnums::MenuIcon;
using ConfigEnums::MouseButtonChoice;
using ConfigEnums::MovementMode;
using ConfigEnums::MovementRange;
using ConfigEnums::ScrollMode;

// Case names in declaration order; the stored form of each enumeration.
template <typename E> struct EnumNames;
template <> struct EnumNames<MovementMode> { static constexpr std::array names{"natural", "silent"}; };
template <> struct EnumNames<MovementRange> { static constexpr std::array names{"small", "medium", "full"}; };
template <> struct EnumNames<MouseButtonChoice> { static constexpr std::array names{"left", "right", "middle"}; };
template <> struct EnumNames<ScrollMode> { static constexpr std::array names{"off", "up", "down", "alternate"}; };
template <> struct EnumNames<KeyChoice> {
    static constexpr std::array names{"shift", "control", "option", "f16", "f18", "f19"};
};
template <> struct EnumNames<AutoStopMode> { static constexpr std::array names{"at", "after"}; };
template <> struct EnumNames<AppCondition> { static constexpr std::array names{"running", "frontmost", "background"}; };
template <> struct EnumNames<MenuIcon> {
    static constexpr std::array names{"cursor", "mouse", "cup", "eye", "bolt", "sparkle", "sun"};
};

template <typename E>
constexpr auto allCases()
{
    constexpr auto n = EnumNames<E>::names.size();
    std::array<E, n> cases{};
    for (size_t i = 0; i < n; ++i)
        cases[i] = E(i);
    return cases;
}

// The case name, which is also the raw value and the id.
template <typename E>
QString rawValue(E e)
{
    return QString::fromLatin1(EnumNames<E>::names[size_t(e)]);
}

// The case whose name is exactly raw (case-sensitive); nothing otherwise.
template <typename E>
std::optional<E> fromRawValue(QStringView raw)
{
    const auto &names = EnumNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (raw == QLatin1StringView(names[i]))
            return E(i);
    }
    return std::nullopt;
}

// Display texts, looked up in the catalogue with the current language.
QString title(MovementMode);
QString subtitle(MovementMode);
QString help(MovementMode);
QString title(MovementRange);
QString help(MovementRange);
QString title(MouseButtonChoice);
QString title(ScrollMode);
QString help(ScrollMode);
QString title(KeyChoice);
QString title(AutoStopMode);
QString help(AutoStopMode);
QString title(AppCondition);
QString explanation(AppCondition);

// The symbol shown in the menu bar while switched off (active false) or on.
QString symbol(MenuIcon, bool active);

} // namespace morvane
