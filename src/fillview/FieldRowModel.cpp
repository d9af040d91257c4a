#include "FieldRowModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace morvane::fill {

namespace {

// Why the scan found the field not shown, as the person reads it beside its row.
QString HiddenText(page::HiddenBy reason)
{
    switch (reason) {
    case page::HiddenBy::Size:
        return FieldRowModel::tr("这个字段小得看不见");
    case page::HiddenBy::Clip:
        return FieldRowModel::tr("这个字段被裁掉了，页面上看不到");
    case page::HiddenBy::Transparency:
        return FieldRowModel::tr("这个字段几乎完全透明");
    case page::HiddenBy::Place:
        return FieldRowModel::tr("这个字段在页面上滚动不到的地方");
    case page::HiddenBy::Cover:
        return FieldRowModel::tr("这个字段被别的元素盖住");
    case page::HiddenBy::NotChecked:
        return FieldRowModel::tr("来不及检查页面上能否看到这个字段");
    case page::HiddenBy::Page:
        break;
    }
    return FieldRowModel::tr("页面上看不到这个字段");
}

} // namespace

FieldRowModel::FieldRowModel(FieldRowTable& rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows)
{
}

int FieldRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.RowCount() + 1;
}

int FieldRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FieldRowTable::ColumnCount;
}

QVariant FieldRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows.Cell(row, index.column());
    case Qt::ToolTipRole:
        if (index.column() == FieldRowTable::LabelColumn) {
            const QString note = m_rows.ProposalNote(row);
            return note.isEmpty() ? QVariant() : QVariant(note);
        }
        if (index.column() == FieldRowTable::ContentColumn && m_rows.TypedIntoPage(row))
            return tr("网页上的这个字段已经填写了这些内容：选择或输入填充内容之后才会改写");
        if (index.column() == FieldRowTable::NameColumn && m_rows.LeftOutOfFill(row))
            return tr("%1：选择或输入填充内容之后才会填写")
                .arg(HiddenText(m_rows.ScannedFieldOf(row)->hiddenBy));
        if (index.column() == FieldRowTable::LocatorColumn) {
            const std::optional<page::FieldLocator> locator = m_rows.Locator(row);
            if (!locator)
                return {};
            if (locator->formIndex < 0)
                return tr("表单以外序号为 %1 "
                          "的字段：在页面本身、阴影树或同一网站的框架里，不属于任何表单")
                    .arg(locator->elementIndex);
            return tr("表单 %1 中序号为 %2 的元素")
                .arg(locator->formIndex)
                .arg(locator->elementIndex);
        }
        return {};
    case Qt::FontRole:
        if (m_rows.TypedIntoPage(row)) {
            QFont font;
            font.setItalic(true);
            return font;
        }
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
    EditCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant FieldRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case FieldRowTable::LabelColumn:
        return tr("项目名");
    case FieldRowTable::NameColumn:
        return tr("值名");
    case FieldRowTable::ContentColumn:
        return tr("填充内容");
    case FieldRowTable::KeywordColumn:
        return tr("关键字");
    case FieldRowTable::LocatorColumn:
        return tr("表单信息");
    default:
        return {};
    }
}

Qt::ItemFlags FieldRowModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

void FieldRowModel::EditCell(int row, int column, const QString& text)
{
    if (row < 0 || row > m_rows.RowCount())
        return;
    if (row == m_rows.RowCount()) {
        if (text.isEmpty())
            return;
        // The empty row becomes a row of the table, and a new empty row follows it.
        beginInsertRows({}, row + 1, row + 1);
        m_rows.AppendRow();
        endInsertRows();
    }
    m_rows.SetCell(row, column, text);
    if (column == FieldRowTable::ContentColumn || column == FieldRowTable::KeywordColumn)
        m_rows.SetProposalNote(row, QString());
    if (column == FieldRowTable::ContentColumn)
        m_rows.SetContentChosen(row, true);
    if (column == FieldRowTable::KeywordColumn)
        m_rows.SetKeywordChosen(row, true);
    // The whole row: its label's note and its colour can change with it.
    emit dataChanged(index(row, 0), index(row, FieldRowTable::ColumnCount - 1),
                     {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::ForegroundRole});
}

void FieldRowModel::RestoreRows(const FieldRowTable& before)
{
    const int now = m_rows.RowCount();
    const int then = before.RowCount();
    if (then < now)
        beginRemoveRows({}, then + 1, now);
    else if (then > now)
        beginInsertRows({}, now + 1, then);
    m_rows = before;
    if (then < now)
        endRemoveRows();
    else if (then > now)
        endInsertRows();
    emit dataChanged(index(0, 0), index(then, FieldRowTable::ColumnCount - 1));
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
