#pragma once

#include <QAbstractTableModel>

namespace morvane::fill {

class FieldRowTable;

// Shows the data rows of a FieldRowTable in a view: model row i is table row i + 1, and the
// table's row 0 gives the column headers. A row's proposal note is the tooltip of its label; a
// row that no fill writes (a field the page hides, its content not set by the person) is grey. The
// table stays the one place that holds the rows; whoever changes it behind the model's back
// brackets the change with BeginReset and EndReset.
class FieldRowModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    FieldRowModel(FieldRowTable& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A person's edit of one cell of the table (row as the table counts it), told to the view: a
    // content or keyword typed or chosen drops the row's proposal note, and a content marks the
    // row's content as the person's.
    void EditCell(int tableRow, int column, const QString& text);
    void BeginReset();
    void EndReset();

private:
    FieldRowTable& m_rows;
};

} // namespace morvane::fill
