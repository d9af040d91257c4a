#pragma once

#include "FieldRowTable.h"

#include <QAbstractTableModel>

namespace morvane::fill {

// Shows the rows of a FieldRowTable in a view, with one empty row after them in which a person can
// add a field by hand (typing into it appends a row to the table). A row's proposal note is the
// tooltip of its label; a row that no fill writes (a field the page hides, its content not set by
// the person) is grey, and one of a field someone typed into on the page is in italics. The table
// stays the one place that holds the rows; whoever changes it behind the model's back brackets the
// change with BeginReset and EndReset.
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

    // A person's edit of one cell, told to the view: a content or keyword typed or chosen drops
    // the row's proposal note and marks it as the person's. An edit of the row after the last
    // adds a row.
    void EditCell(int row, int column, const QString& text);
    // An edit cancelled: the rows as a copy taken before it began (a row it added goes again).
    void RestoreRows(const FieldRowTable& before);
    void BeginReset();
    void EndReset();

private:
    FieldRowTable& m_rows;
};

} // namespace morvane::fill
