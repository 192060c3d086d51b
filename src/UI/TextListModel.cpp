/*
 * Holds rows of strings for QML, each text exposed under the role Qt::UserRole plus its position
 * in the role names. setRows() compares the old and new rows position by position.
 */
#include "UI/TextListModel.h"

#include <algorithm>

namespace morvane {

TextListModel::TextListModel(QByteArrayList roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

void TextListModel::setRows(const QList<QStringList> &rows)
{
    // Shared positions get dataChanged only where they differ; then the tail is removed or
    // appended. Example: three rows becoming five compares rows 0 to 2 and inserts 3 and 4.
    const int kept = int(std::min(m_rows.size(), rows.size()));
    for (int i = 0; i < kept; ++i) {
        if (m_rows[i] == rows[i])
            continue;
        m_rows[i] = rows[i];
        emit dataChanged(index(i), index(i));
    }
    if (rows.size() < m_rows.size()) {
        beginRemoveRows({}, kept, int(m_rows.size()) - 1);
        m_rows.resize(kept);
        endRemoveRows();
        emit countChanged();
    } else if (rows.size() > m_rows.size()) {
        beginInsertRows({}, kept, int(rows.size()) - 1);
        m_rows.append(rows.mid(kept));
        endInsertRows();
        emit countChanged();
    }
}

int TextListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TextListModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size())
        return {};
    // A row shorter than the role list gives an empty string for the missing texts.
    return m_rows[index.row()].value(column);
}

QHash<int, QByteArray> TextListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i]);
    return names;
}

} // namespace morvane
