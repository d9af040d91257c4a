#pragma once

#include "FieldValue.h"
#include "FieldWriteFailure.h"
#include "FormScanResult.h"
#include "PageAnswer.h"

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
    // Writes all values in order. A drop-down list gets the option the content chooses (its value
    // or text equal to the content, letter case and surrounding blanks ignored, else the first
    // whose text contains it); an empty content leaves it alone, and a content that no option
    // fits fails with NoSuchOption, the list unchanged. The first value that cannot be written
    // ends the write and is the answer; the values before it stay written. A value is written only
    // into an element that has its expected name, and, with a documentToken from ScanForms (empty:
    // any document), only while the page shows the document of that scan. A write that cannot
    // finish in time stops by itself and names the first value it left.
    virtual void WriteFieldValues(const QString& documentToken, const QList<FieldValue>& values,
                                  QObject* context,
                                  PageCallback<std::optional<FieldWriteFailure>> done) = 0;
    // Submits the form with index formIndex as its own submit button would; fails when the page
    // has no such form.
    virtual void SubmitFormAt(int formIndex, QObject* context, PageCallback<bool> done) = 0;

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
