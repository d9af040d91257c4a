/*
 * Navigation changes the scripted page's address and history and emits its signals before the call
 * returns. A question to the page goes through Ask instead, which puts a closure on m_pending; a
 * zero timer then runs AnswerPending, which takes the whole queue and lets each closure work on
 * the members as they stand by then. Callbacks run foreign code in the middle of this and may
 * destroy the asker or the engine, so both are watched through QPointer.
 */
#include "FakePageEngine.h"

#include "PageError.h"

#include <QTimer>
#include <QWidget>
#include <utility>

namespace morvane::test {

using page::PageError;

FakePageEngine::FakePageEngine(QWidget* parent) : m_view(new QWidget(parent))
{
    // A plain QWidget takes no focus by default; this lets it be focused by click and by Tab.
    m_view->setFocusPolicy(Qt::StrongFocus);
}

FakePageEngine::~FakePageEngine()
{
    // The parent widget may have deleted the view already; the QPointer is then null and the
    // delete does nothing.
    delete m_view.data();
}

QWidget* FakePageEngine::View() const
{
    return m_view.data();
}

void FakePageEngine::Navigate(const QString& url)
{
    // Recorded before the filter is asked, so refused addresses are listed too.
    m_navigations.append(url);
    if (!PageNavigates(url)) {
        // The engine starts a refused load and ends it without a document.
        emit ProgressChange(0, ProgressMax);
        emit ProgressChange(-1, ProgressMax);
        emit UrlChanged(m_url);
        return;
    }
    // A new page drops the entries ahead of the current one: with a, b, c and index 0, going to d
    // leaves a, d and index 1. Before the first page the index is -1 and the range is empty.
    m_history.erase(m_history.begin() + (m_historyIndex + 1), m_history.end());
    m_history.append(url);
    m_historyIndex = m_history.size() - 1;
    // Set before the signals, so that a slot calling Url() gets the new address.
    m_url = url;
    emit ProgressChange(0, ProgressMax);
    emit UrlChanged(url);
    emit ProgressChange(ProgressMax, ProgressMax);
    emit ProgressChange(-1, ProgressMax);
    emit DocumentComplete(url, false);
    // A question asked from a DocumentComplete slot waits for the event loop, so it normally sees
    // the page as this handler leaves it.
    if (m_navigatedHandler)
        m_navigatedHandler(url);
}

void FakePageEngine::GoBack()
{
    // Covers the first entry (0) as well as an empty history (-1). The error is thrown straight to
    // the caller, not passed to a callback.
    if (m_historyIndex <= 0)
        throw PageError("没有可以后退的页面");
    m_url = m_history.at(--m_historyIndex);
    emit UrlChanged(m_url);
    emit DocumentComplete(m_url, false);
}

void FakePageEngine::GoForward()
{
    // With two entries and index 1, 2 >= 2 throws; with no history, 0 >= 0 does.
    if (m_historyIndex + 1 >= m_history.size())
        throw PageError("没有可以前进的页面");
    m_url = m_history.at(++m_historyIndex);
    emit UrlChanged(m_url);
    emit DocumentComplete(m_url, false);
}

void FakePageEngine::Refresh()
{
    ++m_refreshes;
    emit DocumentComplete(m_url, false);
}

void FakePageEngine::Stop()
{
    ++m_stops;
}

// The arguments of a question are captured in answer when it is asked, while the page's members
// are read only when it runs.
template <typename T, typename Answer>
void FakePageEngine::Ask(Question question, QObject* context, page::PageCallback<T> done,
                         Answer answer)
{
    // A null QPointer alone can't tell a context that was never given from one destroyed since.
    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    m_pending.append(
        [this, question, guarded, guard, done = std::move(done), answer = std::move(answer)] {
            // Checked before answer() runs, so a question without a living asker or a callback has
            // no effect on the page: nothing is written, submitted or counted.
            if ((guarded && !guard) || !done)
                return;
            std::optional<page::PageAnswer<T>> result;
            try {
                // Both failures are looked up at answering time, the general one first. Either
                // skips answer(), so a failed submit leaves m_submitted as it was.
                ThrowIfQueriesFail();
                const QString failure = m_questionFailures.value(question);
                if (!failure.isEmpty())
                    throw PageError(failure);
                result = page::PageAnswer<T>::Of(answer());
            } catch (const PageError& error) {
                result = page::PageAnswer<T>::Failed(error.Message());
            }
            // Working out the answer can end the asker (a test's knob closes its window).
            if (guarded && !guard)
                return;
            // Kept outside the try block: a PageError thrown by the callback must not become a
            // second answer.
            done(*result);
        });
    // Only the question that finds the queue empty starts a timer; later ones are answered in the
    // same round.
    if (!m_holding && m_pending.size() == 1)
        QTimer::singleShot(0, this, &FakePageEngine::AnswerPending);
}

void FakePageEngine::AnswerPending()
{
    // A timer started before HoldAnswers still fires; the questions then stay queued for
    // ReleaseAnswers.
    if (m_holding)
        return;
    // Questions asked by a callback wait for the next round.
    const QList<std::function<void()>> answers = std::exchange(m_pending, {});
    // A callback may delete the engine. The closures live in the local list, so the running one
    // survives that, and the loop ends without touching a member.
    const QPointer<FakePageEngine> self(this);
    for (const std::function<void()>& answer : answers) {
        answer();
        if (!self)
            return;
    }
}

void FakePageEngine::FailQuestion(Question question, const QString& message)
{
    if (message.isEmpty())
        m_questionFailures.remove(question);
    else
        m_questionFailures.insert(question, message);
}

void FakePageEngine::ReleaseAnswers()
{
    m_holding = false;
    // An earlier timer may still be due; whichever fires second finds an empty queue.
    if (!m_pending.isEmpty())
        QTimer::singleShot(0, this, &FakePageEngine::AnswerPending);
}

void FakePageEngine::ReadyState(QObject* context, page::PageCallback<page::DocumentReadyState> done)
{
    Ask<page::DocumentReadyState>(
        Question::ReadyState, context, std::move(done), [this] { return CurrentReadyState(); });
}

void FakePageEngine::ScanForms(QObject* context, page::PageCallback<page::FormScanResult> done)
{
    Ask<page::FormScanResult>(
        Question::ScanForms, context, std::move(done), [this] { return m_scan; });
}

void FakePageEngine::WriteFieldValues(const QString& documentToken,
                                      const QList<page::FieldValue>& values, QObject* context,
                                      page::PageCallback<page::FieldWriteReport> done)
{
    Ask<page::FieldWriteReport>(
        Question::WriteFieldValues, context, std::move(done),
        [this, documentToken, values] { return Write(documentToken, values); });
}

void FakePageEngine::UndoLastFill(QObject* context, page::PageCallback<page::FillUndoReport> done)
{
    Ask<page::FillUndoReport>(
        Question::UndoLastFill, context, std::move(done),
        [this] {
            ++m_undos;
            // A scripted report is given once; the next undo gets a default one, and is counted as
            // well.
            return std::exchange(m_undoReport, page::FillUndoReport());
        });
}

void FakePageEngine::SubmitFormAt(int formIndex, QObject* context,
                                  page::PageCallback<page::SubmitOutcome> done)
{
    Ask<page::SubmitOutcome>(
        Question::SubmitFormAt, context, std::move(done),
        [this, formIndex] { return Submit(formIndex); });
}

void FakePageEngine::CountForms(QObject* context, page::PageCallback<int> done)
{
    // Reads formTagCount, whereas Submit checks its index against formCount; a test using both has
    // to script both.
    Ask<int>(
        Question::CountForms, context, std::move(done), [this] { return m_scan.formTagCount; });
}

void FakePageEngine::FindLinkContaining(const QString& text, QObject* context,
                                        page::PageCallback<QString> done)
{
    Ask<QString>(
        Question::FindLinkContaining, context, std::move(done),
        [this, text] { return LinkContaining(text); });
}

void FakePageEngine::ClickSubmitInputs(QObject* context, page::PageCallback<int> done)
{
    Ask<int>(
        Question::ClickSubmitInputs, context, std::move(done), [this] { return ClickSubmits(); });
}

page::DocumentReadyState FakePageEngine::CurrentReadyState() const
{
    return m_readyStateAnswer ? m_readyStateAnswer() : m_readyState;
}

// The checks run in order: scripted refusal, empty content, typed, too long. Only the empty case
// leaves no trace in the report. The token is recorded, not compared with anything.
page::FieldWriteReport FakePageEngine::Write(const QString& documentToken,
                                             const QList<page::FieldValue>& values)
{
    m_writtenToken = documentToken;
    page::FieldWriteReport report;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (m_refusal && m_refusal->index == i) {
            // A refusal that isn't a skip ends the write here; values before it stay in m_written.
            // m_refusal is kept, so it applies to later writes too.
            if (!m_refusal->Skipped()) {
                report.failure = m_refusal;
                return report;
            }
            report.skipped.append(*m_refusal);
            continue;
        }
        const page::FieldValue& value = values.at(i);
        // A page never has a field emptied by a fill.
        if (value.content.isEmpty())
            continue;
        const page::ScannedField* field = ScannedFieldAt(value.locator);
        // A locator missing from the scan gives -1; no typed or length check applies and the value
        // is written.
        const int scanNumber = field != nullptr ? field->locator.scanNumber : -1;
        if (value.keepChanged && scanNumber >= 0 && m_typed.contains(scanNumber)) {
            report.skipped.append(
                page::FieldWriteFailure{i, page::FieldWriteFailure::Reason::Typed, {}, {}});
            continue;
        }
        // A negative maxLength means no limit. With a limit of 3, "123" passes and "1234" is
        // skipped.
        if (field != nullptr && field->maxLength >= 0 && value.content.size() > field->maxLength) {
            report.skipped.append(
                page::FieldWriteFailure{i, page::FieldWriteFailure::Reason::TooLong, {}, {}});
            continue;
        }
        m_written.append(value);
    }
    return report;
}

const page::ScannedField* FakePageEngine::ScannedFieldAt(const page::FieldLocator& locator) const
{
    for (const page::ScannedField& field : m_scan.fields)
        if (field.locator == locator)
            return &field;
    return nullptr;
}

page::SubmitOutcome FakePageEngine::Submit(int formIndex)
{
    // An index out of range is reported as NoSuchForm even while submits are refused.
    if (formIndex < 0 || formIndex >= m_scan.formCount)
        return page::SubmitOutcome::NoSuchForm;
    if (m_submitRefused)
        return page::SubmitOutcome::Invalid;
    m_submitted.append(formIndex);
    return page::SubmitOutcome::Submitted;
}

int FakePageEngine::ClickSubmits()
{
    ++m_submitClicks;
    if (m_submitClickedHandler)
        m_submitClickedHandler();
    // Read after the handler, which may therefore change the count being answered.
    return m_submitInputs;
}

QString FakePageEngine::LinkContaining(const QString& text) const
{
    for (const QString& link : m_links)
        if (link.contains(text))
            return link;
    // No match is a successful answer holding an empty string, not a failure.
    return {};
}

void FakePageEngine::SetNavigationFilter(
    std::function<bool(const QString& url, bool mainFrame)> filter)
{
    m_navigationFilter = std::move(filter);
}

void FakePageEngine::SetNewWindowHandler(std::function<PageEngine*()> handler)
{
    m_newWindowHandler = std::move(handler);
}

void FakePageEngine::RefuseValueAt(qsizetype index, page::FieldWriteFailure::Reason reason,
                                   const QString& message)
{
    m_refusal = page::FieldWriteFailure{index, reason, message, QString()};
}

page::PageEngine* FakePageEngine::RequestNewWindow()
{
    return m_newWindowHandler ? m_newWindowHandler() : nullptr;
}

bool FakePageEngine::PageNavigates(const QString& url, bool mainFrame)
{
    // Without a filter every navigation is allowed. The address and history are left alone here;
    // Navigate updates them itself.
    return !m_navigationFilter || m_navigationFilter(url, mainFrame);
}

void FakePageEngine::ThrowIfQueriesFail() const
{
    if (!m_queryFailure.isEmpty())
        throw PageError(m_queryFailure);
}

} // namespace morvane::test
