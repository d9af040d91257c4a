#pragma once

#include "PageEngine.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace morvane::test {

// A page engine without a browser, for tests of the program's own logic: the test scripts what
// the page holds (its scan result, the answers of its queries) and reads back what the program
// did to it (navigations, written values, submits). Navigate completes at once: it reports the
// progress of a load, the new address and DocumentComplete before it returns, unless the filter
// refuses it (then the load ends without a document, as the engine ends it, and the address
// reported is the page's own).
//
// Questions to the page are answered through the event loop, in the order asked, from the state
// scripted when the answer is given (a write or a submit takes place then, too); never inside the
// call that asked. HoldAnswers keeps them waiting until ReleaseAnswers, so that a test can act
// while a question is on its way; FailQuestion makes one kind of question fail.
class FakePageEngine final : public page::PageEngine
{
    Q_OBJECT
public:
    explicit FakePageEngine(QWidget* parent = nullptr);
    ~FakePageEngine() override;

    QWidget* View() const override;

    void Navigate(const QString& url) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    double ZoomFactor() const override { return m_zoom; }
    void SetZoomFactor(double factor) override { m_zoom = std::clamp(factor, 0.25, 5.0); }
    void FindText(const QString& text, bool backward) override
    {
        m_finds.append((backward ? QStringLiteral("back:") : QStringLiteral("next:")) + text);
    }
    // Every search asked for, as "next:text" or "back:text".
    const QStringList& Finds() const { return m_finds; }
    QString Title() const override { return m_title; }
    QString Url() const override { return m_url; }

    // The questions a test can make fail.
    enum class Question
    {
        ReadyState,
        ScanForms,
        WriteFieldValues,
        SubmitFormAt,
        UndoLastFill,
        CountForms,
        FindLinkContaining,
        ClickSubmitInputs,
    };

    void ReadyState(QObject* context, page::PageCallback<page::DocumentReadyState> done) override;
    void ScanForms(QObject* context, page::PageCallback<page::FormScanResult> done) override;
    void WriteFieldValues(const QString& documentToken, const QList<page::FieldValue>& values,
                          QObject* context,
                          page::PageCallback<page::FieldWriteReport> done) override;
    void UndoLastFill(QObject* context, page::PageCallback<page::FillUndoReport> done) override;
    void SubmitFormAt(int formIndex, QObject* context,
                      page::PageCallback<page::SubmitOutcome> done) override;
    void CountForms(QObject* context, page::PageCallback<int> done) override;
    void FindLinkContaining(const QString& text, QObject* context,
                            page::PageCallback<QString> done) override;
    void ClickSubmitInputs(QObject* context, page::PageCallback<int> done) override;

    void
    SetNavigationFilter(std::function<bool(const QString& url, bool mainFrame)> filter) override;
    void SetNewWindowHandler(std::function<PageEngine*()> handler) override;
    void SetContextMenuActions(const QList<QAction*>& actions) override
    {
        m_contextMenuActions = actions;
    }
    // What the page's context menu offers after the engine's own entries.
    const QList<QAction*>& ContextMenuActions() const { return m_contextMenuActions; }

    // What the page holds.
    void SetTitle(const QString& title) { m_title = title; }
    void SetReadyState(page::DocumentReadyState state) { m_readyState = state; }
    void SetScanResult(const page::FormScanResult& scan) { m_scan = scan; }
    const page::FormScanResult& ScanResult() const { return m_scan; }
    void SetLinks(const QStringList& links) { m_links = links; }
    void SetSubmitInputCount(int count) { m_submitInputs = count; }
    // Submits are refused as by a field that fails the form's own checks.
    void RefuseSubmits(bool refused = true) { m_submitRefused = refused; }
    // Fields (by scan number) into which someone has typed since the scan: a value with
    // keepChanged is skipped as Typed. A field's maxLength from the scan result is honoured
    // (TooLong) as the page honours it.
    void SetTypedFields(const QList<int>& scanNumbers) { m_typed = scanNumbers; }
    // The value at this position of the next writes is refused with the reason given.
    void RefuseValueAt(qsizetype index, page::FieldWriteFailure::Reason reason,
                       const QString& message = {});
    // The same with every detail of the failure given.
    void RefuseValue(const page::FieldWriteFailure& failure) { m_refusal = failure; }
    // What the next undo of the last fill answers (by default: there was none to undo).
    void SetUndoReport(const page::FillUndoReport& report) { m_undoReport = report; }
    // Every query of the page fails with this message (empty: none does).
    void FailQueries(const QString& message) { m_queryFailure = message; }
    // Every question of this kind fails with this message (empty: it is answered again).
    void FailQuestion(Question question, const QString& message);
    // Questions not answered yet, and those asked from now on, wait until ReleaseAnswers.
    void HoldAnswers() { m_holding = true; }
    // Answers the questions held (through the event loop) and stops holding.
    void ReleaseAnswers();
    // Questions asked and not answered yet.
    qsizetype PendingQuestionCount() const { return m_pending.size(); }
    // Each ReadyState asks answer instead of giving the state set (empty: the state set).
    void AnswerReadyState(std::function<page::DocumentReadyState()> answer)
    {
        m_readyStateAnswer = std::move(answer);
    }
    // Called after every navigation that took place, with its address, so that a test can
    // change the page as the new one would be.
    void OnNavigated(std::function<void(const QString& url)> handler)
    {
        m_navigatedHandler = std::move(handler);
    }
    // Called on every ClickSubmitInputs, after it has counted its clicks.
    void OnSubmitInputsClicked(std::function<void()> handler)
    {
        m_submitClickedHandler = std::move(handler);
    }

    // What the program did.
    const QStringList& Navigations() const { return m_navigations; }
    const QList<page::FieldValue>& WrittenValues() const { return m_written; }
    // The document token the last write was given.
    const QString& WrittenDocumentToken() const { return m_writtenToken; }
    const QList<int>& SubmittedForms() const { return m_submitted; }
    int StopCount() const { return m_stops; }
    // How often the last fill was undone (UndoLastFill answered).
    int UndoCount() const { return m_undos; }
    // How often the submit inputs were clicked (ClickSubmitInputs calls).
    int SubmitClickCount() const { return m_submitClicks; }
    int RefreshCount() const { return m_refreshes; }

    // A page of this engine asks for a new window; returns the engine the handler gave.
    PageEngine* RequestNewWindow();
    // Simulates a navigation inside the page (a link; a frame when mainFrame is false); true
    // when the filter allows it.
    bool PageNavigates(const QString& url, bool mainFrame = true);

private:
    void ThrowIfQueriesFail() const;
    // Queues answer() for done while context lives; answer may raise PageError, which fails it.
    template <typename T, typename Answer>
    void Ask(Question question, QObject* context, page::PageCallback<T> done, Answer answer);
    void AnswerPending();

    page::DocumentReadyState CurrentReadyState() const;
    page::FieldWriteReport Write(const QString& documentToken,
                                 const QList<page::FieldValue>& values);
    // The field of the scripted scan at locator; nullptr when there is none.
    const page::ScannedField* ScannedFieldAt(const page::FieldLocator& locator) const;
    page::SubmitOutcome Submit(int formIndex);
    int ClickSubmits();
    QString LinkContaining(const QString& text) const;

    QPointer<QWidget> m_view;
    QString m_title;
    QString m_url;
    QStringList m_history;
    qsizetype m_historyIndex = -1;
    page::DocumentReadyState m_readyState = page::DocumentReadyState::Complete;
    page::FormScanResult m_scan;
    QStringList m_links;
    int m_submitInputs = 0;
    bool m_submitRefused = false;
    int m_submitClicks = 0;
    std::function<page::DocumentReadyState()> m_readyStateAnswer;
    std::function<void(const QString&)> m_navigatedHandler;
    std::function<void()> m_submitClickedHandler;
    std::optional<page::FieldWriteFailure> m_refusal;
    QList<int> m_typed;
    QString m_queryFailure;
    QMap<Question, QString> m_questionFailures;
    bool m_holding = false;
    QList<std::function<void()>> m_pending;
    QStringList m_navigations;
    QList<page::FieldValue> m_written;
    QString m_writtenToken;
    QList<int> m_submitted;
    int m_stops = 0;
    page::FillUndoReport m_undoReport;
    int m_undos = 0;
    double m_zoom = 1.0;
    QStringList m_finds;
    int m_refreshes = 0;
    std::function<bool(const QString&, bool)> m_navigationFilter;
    std::function<PageEngine*()> m_newWindowHandler;
    QList<QAction*> m_contextMenuActions;
};

} // namespace morvane::test
