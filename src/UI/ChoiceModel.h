#pragma once

#include "UI/Choice.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// A fixed list of choices for QML: rows with the roles value, title, symbol, help, subtitle
// and showsTitle, and the answers a view needs about one value, so no view searches the list.
class ChoiceModel final : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("offered by the view models")
    Q_PROPERTY(int count READ count CONSTANT)
    // The values and titles in row order.
    Q_PROPERTY(QStringList values READ values CONSTANT)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    enum Role { ValueRole = Qt::UserRole, TitleRole, SymbolRole, HelpRole, SubtitleRole,
                ShowsTitleRole };

    explicit ChoiceModel(QList<Choice> choices, QObject *parent = nullptr);

    const QList<Choice> &choices() const { return m_choices; }
    int count() const { return int(m_choices.size()); }
    QStringList values() const;
    QStringList titles() const;

    // The row of a value, or -1.
    Q_INVOKABLE int indexOf(const QString &value) const;
    // What belongs to a value; empty texts (and a shown title) for a value not in the list.
    Q_INVOKABLE QString titleOf(const QString &value) const;
    Q_INVOKABLE QString symbolOf(const QString &value) const;
    Q_INVOKABLE QString helpOf(const QString &value) const;
    Q_INVOKABLE bool showsTitleOf(const QString &value) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const Choice &of(const QString &value) const;

    QList<Choice> m_choices;
};

} // namespace morvane
