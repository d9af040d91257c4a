/*
 * Stores the fill grid's texts in a list of fixed five-cell rows; the constructor and SetRowCount
 * keep at least row 0, which ClearDataRows spares.
 */
#include "FieldRowTable.h"

#include <stdexcept>

FieldRowTable::FieldRowTable()
{
    SetRowCount(InitialRowCount);
}

void FieldRowTable::SetRowCount(int count)
{
    m_rows.resize(count < 1 ? 1 : count);
}

QString FieldRowTable::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount)
        return {};
    return m_rows.at(row)[column];
}

void FieldRowTable::SetCell(int row, int column, const QString& text)
{
    // Checked before indexing, since the square brackets of std::array do no check of their own.
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount)
        throw std::out_of_range("FieldRowTable cell out of range");
    m_rows[row][column] = text;
}

void FieldRowTable::ClearDataRows()
{
    for (int row = 1; row < RowCount(); ++row)
        m_rows[row] = {};
}
