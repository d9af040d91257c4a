#include "FieldRowModel.h"

#include "FieldRowTable.h"

#include <QBrush>
#include <QColor>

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
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows.Cell(row, index.column());
    case Qt::ToolTipRole:
        if (index.column() == FieldRowTable::LabelColumn) {
            const QString note = m_rows.ProposalNote(row);
            return note.isEmpty() ? QVariant() : QVariant(note);
        }
        if (index.column() == FieldRowTable::NameColumn && m_rows.LeftOutOfFill(row))
            return QStringLiteral("页面上看不见这个字段：选择或输入填充内容之后才会填写");
        return {};
    case Qt::ForegroundRole:
        if (m_rows.LeftOutOfFill(row))
            return QBrush(QColor(Qt::gray));
        return {};
    default:
        return {};
    }
}

bool FieldRowModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    EditCell(index.row() + 1, index.column(), value.toString());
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

void FieldRowModel::EditCell(int tableRow, int column, const QString& text)
{
    m_rows.SetCell(tableRow, column, text);
    if (column == FieldRowTable::ContentColumn || column == FieldRowTable::KeywordColumn)
        m_rows.SetProposalNote(tableRow, QString());
    if (column == FieldRowTable::ContentColumn)
        m_rows.SetContentChosen(tableRow, true);
    // The whole row: its label's note and its colour can change with it.
    emit dataChanged(index(tableRow - 1, 0), index(tableRow - 1, FieldRowTable::ColumnCount - 1),
                     {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::ForegroundRole});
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
