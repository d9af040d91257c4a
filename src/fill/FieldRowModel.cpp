#include "FieldRowModel.h"

#include "FieldRowTable.h"

namespace morvane::fill {

FieldRowModel::FieldRowModel(FieldRowTable& rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows)
{
}

int FieldRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.RowCount() - 1;
}

int FieldRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FieldRowTable::ColumnCount;
}

QVariant FieldRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.Cell(index.row() + 1, index.column());
}

bool FieldRowModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetCell(index.row() + 1, index.column(), value.toString());
    return true;
}

QVariant FieldRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_rows.Cell(0, section);
}

Qt::ItemFlags FieldRowModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

void FieldRowModel::SetCell(int tableRow, int column, const QString& text)
{
    m_rows.SetCell(tableRow, column, text);
    const QModelIndex changed = index(tableRow - 1, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void FieldRowModel::BeginReset()
{
    beginResetModel();
}

void FieldRowModel::EndReset()
{
    endResetModel();
}

} // namespace morvane::fill
