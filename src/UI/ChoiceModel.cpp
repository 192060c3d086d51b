/*
 * Exposes a fixed list of Choice to QML as a flat list model with six roles, plus lookups by
 * stored value. Every lookup goes through indexOf, a linear search that stops at the first match.
 * An unknown value maps to one shared default Choice, so the lookups never fail.
 */
#include "UI/ChoiceModel.h"

#include <algorithm>

namespace morvane {

ChoiceModel::ChoiceModel(QList<Choice> choices, QObject *parent)
    : QAbstractListModel(parent)
    , m_choices(std::move(choices))
{
}

QStringList ChoiceModel::values() const
{
    QStringList out;
    for (const Choice &choice : m_choices)
        out.append(choice.value);
    return out;
}

QStringList ChoiceModel::titles() const
{
    QStringList out;
    for (const Choice &choice : m_choices)
        out.append(choice.title);
    return out;
}

int ChoiceModel::indexOf(const QString &value) const
{
    const auto found = std::find_if(m_choices.cbegin(), m_choices.cend(),
                                    [&](const Choice &choice) { return choice.value == value; });
    // With duplicate values the first row wins.
    return found == m_choices.cend() ? -1 : int(found - m_choices.cbegin());
}

const Choice &ChoiceModel::of(const QString &value) const
{
    // Default-constructed once: empty texts and showsTitle true. Because it is static, returning
    // it by reference never dangles.
    static const Choice none;
    const int index = indexOf(value);
    // The returned reference points into m_choices, which only the constructor sets.
    return index < 0 ? none : m_choices[index];
}

QString ChoiceModel::titleOf(const QString &value) const { return of(value).title; }
QString ChoiceModel::symbolOf(const QString &value) const { return of(value).symbol; }
QString ChoiceModel::helpOf(const QString &value) const { return of(value).help; }
bool ChoiceModel::showsTitleOf(const QString &value) const { return of(value).showsTitle; }

int ChoiceModel::rowCount(const QModelIndex &parent) const
{
    // A flat list, so only the invisible root has rows.
    return parent.isValid() ? 0 : count();
}

QVariant ChoiceModel::data(const QModelIndex &index, int role) const
{
    // An invalid index (row -1) or a row past the end answers an empty QVariant.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Choice &choice = m_choices[index.row()];
    switch (role) {
    case ValueRole: return choice.value;
    case TitleRole: return choice.title;
    case SymbolRole: return choice.symbol;
    case HelpRole: return choice.help;
    case SubtitleRole: return choice.subtitle;
    case ShowsTitleRole: return choice.showsTitle;
    default: return {};
    }
}

QHash<int, QByteArray> ChoiceModel::roleNames() const
{
    // These names are what QML delegates read, e.g. model.title for TitleRole.
    return {{ValueRole, "value"}, {TitleRole, "title"}, {SymbolRole, "symbol"},
            {HelpRole, "help"}, {SubtitleRole, "subtitle"}, {ShowsTitleRole, "showsTitle"}};
}

} // namespace morvane
