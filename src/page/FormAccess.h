#pragma once

#include <QStringList>

class FieldRowTable;
class PageEngine;

// Lists every fillable field of every form of the engine's page into rows from row 1 on
// (field name in column 1, locator "form,element" in column 4) and the form numbers into
// formNumbers, selecting the first (selectedForm 0). A page without a form leaves all three
// untouched. A failure while one element is examined ends the scan quietly with what was
// found; a failure before the walk raises PageError.
void ScanFormFields(PageEngine& engine, FieldRowTable& rows, QStringList& formNumbers,
                    int& selectedForm);

// Writes column 2 of every row that has a locator into the field the locator names on the
// page shown now, in row order. The first row that cannot be written ends the fill with
// PageError; earlier rows keep their new values.
void FillFormFields(PageEngine& engine, const FieldRowTable& rows);

// Submits the form with index formIndex of the page shown now; PageError when there is none.
void SubmitForm(PageEngine& engine, int formIndex);
