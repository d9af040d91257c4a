#pragma once

#include "ScannedField.h"

#include <QList>
#include <QString>

namespace morvane::page {

// What one scan of the page found: the fields of each form of the page's own document first, then,
// in document order, those outside any form, inside open shadow roots and inside frames of the
// same site (nested ones too).
struct FormScanResult
{
    // Number of FORM elements in the document; 0 means the page has no form.
    int formTagCount = 0;
    // Number of forms in the document's form collection.
    int formCount = 0;
    // Forms whose walk was started (their numbers belong in the form chooser).
    int formsStarted = 0;
    // Fillable fields, the forms' in form order and element order, then the others.
    QList<ScannedField> fields;
    // Frames the scan could not read (another site's): their fields are not listed.
    int unreadableFrames = 0;
    // Set when the scan's time for the fields' facts ran out: the fields after that point are
    // listed without a label, and those it had no time to lay out as not visible
    // (HiddenBy::NotChecked).
    bool factsCut = false;
    // Set when a form could not be fetched or counted (the form with index formsStarted - 1):
    // such a failure is reported to the caller, unlike a failure while one element is examined.
    bool formFailed = false;
    QString formFailure;
    // Marks the document that was read: a write given this token writes only into that same
    // document, not into one that has taken its place since. Scans of one document give the
    // same token.
    QString documentToken;
};

} // namespace morvane::page
