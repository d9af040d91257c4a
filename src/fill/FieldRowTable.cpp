#include "FieldRowTable.h"

#include "FieldFactsOf.h"
#include "FieldLocatorText.h"

#include <stdexcept>

namespace morvane::fill {

int FieldRowTable::AppendRow()
{
    m_rows.append(Row{});
    return RowCount() - 1;
}

QString FieldRowTable::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount)
        return {};
    return m_rows.at(row).cells[static_cast<std::size_t>(column)];
}

void FieldRowTable::CheckCell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount)
        throw std::out_of_range("FieldRowTable cell out of range");
}

void FieldRowTable::SetCell(int row, int column, const QString& text)
{
    CheckCell(row, column);
    Row& target = m_rows[row];
    target.cells[static_cast<std::size_t>(column)] = text;
    if (column == LocatorColumn) {
        target.locator = ParseFieldLocator(text);
        target.scanned.reset();
        target.facts.reset();
    }
}

void FieldRowTable::SetLocator(int row, const page::FieldLocator& locator)
{
    CheckCell(row, LocatorColumn);
    Row& target = m_rows[row];
    target.cells[LocatorColumn] = FieldLocatorText(locator);
    target.locator = locator;
    target.scanned.reset();
    target.facts.reset();
}

void FieldRowTable::SetScannedField(int row, const page::ScannedField& field)
{
    SetLocator(row, field.locator);
    Row& target = m_rows[row];
    target.cells[NameColumn] = field.name;
    target.scanned = field;
    target.facts = FieldFactsOf(field);
}

std::optional<page::ScannedField> FieldRowTable::ScannedFieldOf(int row) const
{
    if (row < 0 || row >= RowCount())
        return std::nullopt;
    return m_rows.at(row).scanned;
}

const page::ScannedField* FieldRowTable::ScannedFieldAt(int row) const
{
    if (row < 0 || row >= RowCount())
        return nullptr;
    const std::optional<page::ScannedField>& scanned = m_rows.at(row).scanned;
    return scanned ? &*scanned : nullptr;
}

const profile::FieldFacts* FieldRowTable::FactsOf(int row) const
{
    if (row < 0 || row >= RowCount())
        return nullptr;
    const std::optional<profile::FieldFacts>& facts = m_rows.at(row).facts;
    return facts ? &*facts : nullptr;
}

QString FieldRowTable::ProposalNote(int row) const
{
    if (row < 0 || row >= RowCount())
        return {};
    return m_rows.at(row).proposalNote;
}

void FieldRowTable::SetProposalNote(int row, const QString& note)
{
    // Only the row matters here; the column is just a valid one to pass the check.
    CheckCell(row, LabelColumn);
    m_rows[row].proposalNote = note;
}

bool FieldRowTable::ContentChosen(int row) const
{
    return row >= 0 && row < RowCount() && m_rows.at(row).contentChosen;
}

void FieldRowTable::SetContentChosen(int row, bool chosen)
{
    CheckCell(row, ContentColumn);
    m_rows[row].contentChosen = chosen;
}

bool FieldRowTable::KeywordChosen(int row) const
{
    return row >= 0 && row < RowCount() && m_rows.at(row).keywordChosen;
}

void FieldRowTable::SetKeywordChosen(int row, bool chosen)
{
    CheckCell(row, KeywordColumn);
    m_rows[row].keywordChosen = chosen;
}

bool FieldRowTable::LeftOutOfFill(int row) const
{
    if (row < 0 || row >= RowCount())
        return false;
    const Row& source = m_rows.at(row);
    return source.scanned && !source.scanned->visible && !source.contentChosen;
}

bool FieldRowTable::TypedIntoPage(int row) const
{
    if (row < 0 || row >= RowCount())
        return false;
    const Row& source = m_rows.at(row);
    return source.scanned && source.scanned->changed && !source.contentChosen;
}

std::optional<LeftAlone> FieldRowTable::WhyLeftAlone(int row) const
{
    if (Cell(row, ContentColumn).isEmpty())
        return LeftAlone::NoContent;
    if (TypedIntoPage(row))
        return LeftAlone::Typed;
    if (LeftOutOfFill(row))
        return m_rows.at(row).scanned->hiddenBy == page::HiddenBy::NotChecked
                   ? LeftAlone::NotChecked
                   : LeftAlone::Hidden;
    return std::nullopt;
}

std::optional<page::FieldLocator> FieldRowTable::Locator(int row) const
{
    if (row < 0 || row >= RowCount())
        return std::nullopt;
    return m_rows.at(row).locator;
}

std::optional<QString> FieldRowTable::ExpectedName(int row) const
{
    if (row < 0 || row >= RowCount())
        return std::nullopt;
    const Row& source = m_rows.at(row);
    // The scan's own name wins over an edited name cell. An empty scanned name is returned as an
    // empty string, which demands an element without a name, whereas nothing accepts any element.
    if (source.scanned)
        return source.scanned->name;
    const QString& name = source.cells[NameColumn];
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

void FieldRowTable::Clear()
{
    m_rows.clear();
    // The token describes the document the removed rows came from, so it goes with them.
    m_documentToken.clear();
}

} // namespace morvane::fill
