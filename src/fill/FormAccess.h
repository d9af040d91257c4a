#pragma once

#include "FieldValue.h"
#include "FieldWriteFailure.h"
#include "FillSummary.h"
#include "FormScanResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace morvane::profile {
class ChoiceTables;
}

namespace morvane::fill {

class FieldRowTable;

// What a scan listed: the numbers of its forms for the form chooser (and the group of the fields
// outside them, when there are any), and the message of a form that could not be read (the rows
// of the forms before it are listed).
struct ListedForms
{
    QStringList formNumbers;
    std::optional<QString> failure;
};

// Lists every field of a scan into rows (field name and locator, the field's other facts beside
// them), after the rows already there: those of the forms in form and element order, then those
// outside the forms (of the page itself, its shadow roots and frames), whose group the form
// numbers name by OutsideFormsGroup. The rows keep the token of the document read.
ListedForms ListScannedFields(const page::FormScanResult& scan, FieldRowTable& rows);

// How the form chooser names the group of the fields outside any form.
QString OutsideFormsGroup();

// The values a fill writes: the content of every row that has a locator, in row order, for the
// element of the row's expected name (FieldRowTable::ExpectedName). Rows without content, of
// fields someone typed into on the page, or of fields the page hides are left out unless the
// person set their content (FieldRowTable::WhyLeftAlone), and counted in leftAlone; a value the
// person did not set here is also left out should someone type into its field meanwhile. A row
// whose typed locator does not read as one ends the list, and says why in malformed.
struct FillPlan
{
    QList<page::FieldValue> values;
    // The row of each value.
    QList<int> valueRows;
    FillSummary leftAlone;
    std::optional<QString> malformed;
};

// A drop-down list's value names its option (the option its content chooses through the tables of
// equivalent names), a date box's value is its content's date as the box writes it (DateBoxValue);
// a list no option of which fits, a date box that takes no date of the content, and a content
// longer than its field takes, are left alone too.
FillPlan PlanFill(const FieldRowTable& rows, const profile::ChoiceTables& tables);

// The message that tells which row of the plan could not be written, and why.
QString WriteFailureMessage(const FillPlan& plan, const page::FieldWriteFailure& failure);

// What a fill of the plan did, by the page's report of its write.
FillSummary SummaryOf(const FillPlan& plan, const page::FieldWriteReport& report);

// How a row is named in messages: the first row is row 1.
int RowNumberShown(int row);

} // namespace morvane::fill
