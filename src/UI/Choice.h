#pragma once

#include "Model/ConfigEnums.h"

#include <QList>
#include <QString>

#include <functional>

namespace morvane {

// One option of a picker: the value stored for it, and what a person reads and sees.
struct Choice
{
    QString value;
    QString title;
    QString symbol;
    QString help;
    // A second line under the title, where a tile has room for one.
    QString subtitle;
    // Whether the pill shows its title beside the symbol, or the symbol says enough.
    bool showsTitle = true;

    bool operator==(const Choice &) const = default;
};

// Every case of a settings enum as a choice with its raw value and title; `fill` adds the rest.
template <typename E>
QList<Choice> caseChoices(const std::function<void(E, Choice &)> &fill = {})
{
    QList<Choice> out;
    for (E value : allCases<E>()) {
        Choice choice;
        choice.value = rawValue(value);
        choice.title = title(value);
        if (fill)
            fill(value, choice);
        out.append(choice);
    }
    return out;
}

} // namespace morvane
