#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QList>
#include <QStringList>

namespace morvane {

// Rows of named texts for a QML Repeater. setRows() changes only the rows that differ, so a
// view keeps its delegates (and their tooltips) across updates instead of building them anew.
class TextListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // One role per name, in the order each row lists its texts.
    explicit TextListModel(QByteArrayList roles, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    const QList<QStringList> &rows() const { return m_rows; }
    void setRows(const QList<QStringList> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QByteArrayList m_roles;
    QList<QStringList> m_rows;
};

} // namespace morvane
