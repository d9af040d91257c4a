#pragma once

#include "FieldValue.h"
#include "FieldWriteFailure.h"
#include "FillUndoReport.h"
#include "FormScanResult.h"
#include "PageAnswer.h"
#include "SubmitOutcome.h"

#include <QList>
#include <QString>
#include <optional>

class QObject;

namespace morvane::page {

// The forms, fields and links of the page shown, read and written by scripts in a world of their
// own. Every call returns at once; its answer comes to the callback (PageCallback), within the
// engine's time for an answer: a page that does not answer by then is reported as failed.
class PageForms
{
public:
    virtual ~PageForms() = default;

    // Lists the fields that take typed text and the drop-down lists of single choice of every
    // form, with their facts (ScannedField). A failure while one element is examined ends the
    // walk quietly; a failure before the walk fails the answer.
    virtual void ScanForms(QObject* context, PageCallback<FormScanResult> done) = 0;
    // Writes all values in order. A drop-down list gets the option of the value's option, while
    // the option at that index still has the value and text the scan saw; an empty content
    // leaves any field alone. A value is left alone, and the write goes on, when it chooses no
    // option (NoSuchOption), when its option is no longer there (OptionChanged), when it is
    // longer than the field takes (TooLong), when a date box does not take it (NotADate) or,
    // with keepChanged, when someone has typed into the field (Typed). The first value that
    // cannot be written for any other reason ends the write; the values before it stay written.
    // A value is written only into the element the scan found (its locator's scanNumber;
    // without one, the element at the locator) when it still has the expected name, and, with a
    // documentToken from ScanForms (empty: any document), only while the page shows the document
    // of that scan. A write that cannot finish in time stops by itself and names the first value
    // it left.
    virtual void WriteFieldValues(const QString& documentToken, const QList<FieldValue>& values,
                                  QObject* context, PageCallback<FieldWriteReport> done) = 0;
    // Undoes the last fill of the document shown, a write of WriteFieldValues that changed
    // something: every field it wrote that still holds what it wrote, and is still in the
    // document, gets back what it held before, as if a person had put it back (the page hears of
    // it), and is no longer marked as filled. A field changed since is left alone. The fill before
    // it, if any, is the next one to undo; a new document has none.
    virtual void UndoLastFill(QObject* context, PageCallback<FillUndoReport> done) = 0;
    // Submits the form with index formIndex as its own submit button would, unless a field fails
    // the form's own checks.
    virtual void SubmitFormAt(int formIndex, QObject* context,
                              PageCallback<SubmitOutcome> done) = 0;

    // Number of FORM elements of the page's own document.
    virtual void CountForms(QObject* context, PageCallback<int> done) = 0;
    // Address of the first link (in page order) whose address contains text, letter case
    // counting; empty when there is none.
    virtual void FindLinkContaining(const QString& text, QObject* context,
                                    PageCallback<QString> done) = 0;
    // Clicks every INPUT element of type submit in page order; answers how many were clicked.
    virtual void ClickSubmitInputs(QObject* context, PageCallback<int> done) = 0;
};

} // namespace morvane::page
