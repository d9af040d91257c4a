#pragma once

#include <QList>
#include <QString>
#include <array>

// The rows of the fill grid without the widget: five texts per row (label, field name,
// content, keyword, locator), row 0 holding the headers. It starts with 100 rows.
class FieldRowTable
{
public:
    // Column numbers.
    static constexpr int LabelColumn = 0;
    static constexpr int NameColumn = 1;
    static constexpr int ContentColumn = 2;
    static constexpr int KeywordColumn = 3;
    static constexpr int LocatorColumn = 4;
    static constexpr int ColumnCount = 5;
    static constexpr int InitialRowCount = 100;

    FieldRowTable();

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Rows added are empty; rows removed are lost. A count below 1 keeps the header row.
    void SetRowCount(int count);
    // Empty text for a cell outside the table.
    QString Cell(int row, int column) const;
    // Raises std::out_of_range for a cell outside the table.
    void SetCell(int row, int column, const QString& text);
    // Empties every data row (the header row stays).
    void ClearDataRows();

private:
    QList<std::array<QString, ColumnCount>> m_rows;
};
