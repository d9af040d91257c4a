#pragma once

#include "FieldFacts.h"
#include "FieldLocator.h"
#include "FillSummary.h"
#include "ScannedField.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace morvane::fill {

// The rows of a fill: five texts per row (label, field name, content, keyword, locator), counted
// from 0, one row for each field listed or added by hand. Beside the locator text
// each row keeps the locator it stands for, so that the program never reads back text it wrote,
// and a row listed by a scan keeps the field the scan found (its name and its other facts), with
// those facts as the profile reads them (FieldFactsOf, made once when the row is listed); the
// table keeps the token of the document that scan read. Each row also keeps a note on where its
// proposal came from and whether the person set its content.
class FieldRowTable
{
public:
    static constexpr int LabelColumn = 0;
    static constexpr int NameColumn = 1;
    static constexpr int ContentColumn = 2;
    static constexpr int KeywordColumn = 3;
    static constexpr int LocatorColumn = 4;
    static constexpr int ColumnCount = 5;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Adds an empty row at the end and returns its number.
    int AppendRow();
    // Room for count rows in all, so that appending them moves none.
    void ReserveRows(int count) { m_rows.reserve(count); }
    // Empty text for a cell outside the table.
    QString Cell(int row, int column) const;
    // Raises std::out_of_range for a cell outside the table. Text put into the locator column
    // (as a person edits it) is read as a locator.
    void SetCell(int row, int column, const QString& text);
    // Sets the row's locator and the text that shows it; std::out_of_range outside the table.
    void SetLocator(int row, const page::FieldLocator& locator);
    // Lists a field a scan found: its name, its locator, and the name it must still have when
    // the row is filled, with the field's other facts; std::out_of_range outside the table. A
    // locator set or typed later takes the row out of the scan, facts and all.
    void SetScannedField(int row, const page::ScannedField& field);
    // The field the scan found for the row; nothing when the row is not (or no longer) a scan's.
    std::optional<page::ScannedField> ScannedFieldOf(int row) const;
    // The same field where the row keeps it; nullptr when there is none. Valid until the row
    // changes.
    const page::ScannedField* ScannedFieldAt(int row) const;
    // The facts of that field as the proposals, the field groups and the plan read them; nullptr
    // when the row is not (or no longer) a scan's. Valid until the row changes.
    const profile::FieldFacts* FactsOf(int row) const;
    // Where the row's proposal came from, shown beside its label; empty when none.
    QString ProposalNote(int row) const;
    void SetProposalNote(int row, const QString& note);
    // Whether the person chose or typed the row's content.
    bool ContentChosen(int row) const;
    void SetContentChosen(int row, bool chosen);
    // Whether the person chose or typed the row's keyword.
    bool KeywordChosen(int row) const;
    void SetKeywordChosen(int row, bool chosen);
    // A row of a field the page does not show (the scan found it hidden) whose content the person
    // did not set: no fill writes it, so that a field the page hides from people, such as a trap
    // for robots, never receives their data unasked.
    bool LeftOutOfFill(int row) const;
    // A row of a field someone typed into on the page (the scan found its value changed from the
    // page's own), whose content the person did not set here: no fill writes it.
    bool TypedIntoPage(int row) const;
    // Why a fill leaves the row's field alone before it asks the page anything: no content (a fill
    // never empties a field), typed into on the page, hidden, or not checked for want of time;
    // nothing when it writes it.
    std::optional<LeftAlone> WhyLeftAlone(int row) const;
    // The locator of the row: nothing when its locator cell is empty or does not read as one.
    std::optional<page::FieldLocator> Locator(int row) const;
    // The name the element at the row's locator must have to take the row's content: the name
    // the scan found for a row listed by a scan (an empty one too), else the text of the name
    // column; nothing when that is empty too, and any element there may take it.
    std::optional<QString> ExpectedName(int row) const;
    // The document the listed fields were read from, as the scan marked it; empty when none.
    const QString& DocumentToken() const { return m_documentToken; }
    void SetDocumentToken(const QString& token) { m_documentToken = token; }
    // Removes every row and forgets the document token.
    void Clear();

private:
    struct Row
    {
        std::array<QString, ColumnCount> cells;
        std::optional<page::FieldLocator> locator;
        std::optional<page::ScannedField> scanned;
        std::optional<profile::FieldFacts> facts;
        QString proposalNote;
        bool contentChosen = false;
        bool keywordChosen = false;
    };

    void CheckCell(int row, int column) const;

    QList<Row> m_rows;
    QString m_documentToken;
};

} // namespace morvane::fill
