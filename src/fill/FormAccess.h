#pragma once

#include <QStringList>

namespace morvane::page {
class PageEngine;
}

namespace morvane::fill {

class FieldRowTable;

// Lists every fillable field of every form of the engine's page into rows from row 1 on (field
// name and locator, the field's other facts beside them) and the form numbers into formNumbers,
// selecting the first (selectedForm 0); the rows keep the token of the document read. A page
// without a form leaves all three untouched. A failure while one element is examined ends the scan
// quietly with what was found; a failure before the walk raises PageError.
void ScanFormFields(page::PageEngine& engine, FieldRowTable& rows, QStringList& formNumbers,
                    int& selectedForm);

// Writes the content of every row that has a locator into the field the locator names on the
// page shown now, in row order: only into the document the rows were scanned from (when they
// were), and only into an element of the row's expected name (FieldRowTable::ExpectedName). A
// drop-down list gets the option the content chooses. Rows of fields the page hides are left out
// unless the person set their content (FieldRowTable::LeftOutOfFill). The first row that cannot
// be written, because the page has changed, the engine refused it, no option of a list fits or
// the page took too long, ends the fill with a PageError that names the row; earlier rows keep
// their new values.
void FillFormFields(page::PageEngine& engine, const FieldRowTable& rows);

// Submits the form with index formIndex of the page shown now; PageError when there is none.
void SubmitForm(page::PageEngine& engine, int formIndex);

} // namespace morvane::fill
