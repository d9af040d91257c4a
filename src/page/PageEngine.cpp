/*
 * Answers the page questions through the engine's blocking calls. Each method wraps its blocking
 * call in a lambda for AnswerLater, which runs it from the event loop and turns its result, or a
 * PageError, into the PageAnswer for the callback. The engine's thread is still held up while the
 * blocking call runs.
 */
#include "PageEngine.h"

#include "PageError.h"

#include <QPointer>
#include <QTimer>
#include <utility>

namespace morvane::page {

namespace {

// Asks later, through the blocking call, and hands its answer on while context lives.
template <typename T, typename Ask>
void AnswerLater(PageEngine* engine, QObject* context, PageCallback<T> done, Ask ask)
{
    // A context that is null from the start counts as destroyed: the callback never runs.
    QPointer<QObject> guard(context);
    // The engine is the timer's context, so the call is dropped when the engine is destroyed
    // first, and ask never runs with a dangling this.
    QTimer::singleShot(0, engine, [guard, done = std::move(done), ask = std::move(ask)] {
        if (!guard)
            return;
        std::optional<PageAnswer<T>> answer;
        try {
            answer = PageAnswer<T>::Of(ask());
        } catch (const PageError& error) {
            answer = PageAnswer<T>::Failed(error.Message());
        }
        // Checked again, because context may have been destroyed while ask ran.
        if (guard)
            done(*answer);
    });
}

} // namespace

void PageEngine::ReadyState(QObject* context, PageCallback<DocumentReadyState> done)
{
    AnswerLater<DocumentReadyState>(
        this, context, std::move(done), [this] { return ReadyStateBlocking(); });
}

void PageEngine::ScanForms(QObject* context, PageCallback<FormScanResult> done)
{
    AnswerLater<FormScanResult>(
        this, context, std::move(done), [this] { return ScanFormsBlocking(); });
}

void PageEngine::WriteFieldValues(const QString& documentToken, const QList<FieldValue>& values,
                                  QObject* context, PageCallback<FieldWriteReport> done)
{
    // The token and the values are copied into the lambda, since the caller's references may be
    // gone when it runs.
    AnswerLater<FieldWriteReport>(
        this, context, std::move(done),
        [this, documentToken, values] {
            FieldWriteReport report;
            // A value that ended the write is reported inside an Ok answer; a thrown PageError is
            // what makes the answer a failed one.
            report.failure = WriteFieldValuesBlocking(documentToken, values);
            return report;
        });
}

void PageEngine::SubmitFormAt(int formIndex, QObject* context, PageCallback<SubmitOutcome> done)
{
    AnswerLater<SubmitOutcome>(
        this, context, std::move(done),
        [this, formIndex] {
            SubmitFormAtBlocking(formIndex);
            return SubmitOutcome::Submitted;
        });
}

void PageEngine::CountForms(QObject* context, PageCallback<int> done)
{
    AnswerLater<int>(
        this, context, std::move(done), [this] { return FormCountBlocking(); });
}

void PageEngine::FindLinkContaining(const QString& text, QObject* context,
                                    PageCallback<QString> done)
{
    AnswerLater<QString>(
        this, context, std::move(done), [this, text] { return FindLinkContainingBlocking(text); });
}

void PageEngine::ClickSubmitInputs(QObject* context, PageCallback<int> done)
{
    AnswerLater<int>(
        this, context, std::move(done), [this] { return ClickSubmitInputsBlocking(); });
}

} // namespace morvane::page
