#pragma once

#include "BusyCursor.h"
#include "EscapeKeyWatch.h"
#include "RepostOutcome.h"
#include "RepostSetup.h"
#include "RepostState.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QWidget;

namespace morvane::repost {

// The re-post of a browser window, a state machine (RepostState) that lives as a child of the
// window, so that the window's end is its end. A press on any page but the expired-offers page
// (the exact address) only sends the engine there. On that page a run starts: it opens the first
// deal link, waits until the deal page is ready and has settled, clicks its submit inputs between
// two pauses, waits for the answer in the same way and looks for the next deal link, counting
// the deal pages opened in the window's count panel, until no deal link is left, the only one
// left has been opened already in this run, or Esc is pressed; meanwhile the wait cursor shows.
// Every step asks the page or starts a timer and returns; the answer drives the next step. The
// answers and timers of a step are tied to an object of the step, so that leaving the step, or
// ending the run, cancels them. Closing the window ends the run quietly; its message boxes show
// once the run has ended, from an event of their own.
class RepostRun final : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds PassPause{300};
    // A page that is not interactive by then will not be: the run ends with an error.
    static constexpr std::chrono::milliseconds PageWaitLimit{60000};
    // How long an interactive page is given to complete before the run goes on all the same.
    static constexpr std::chrono::milliseconds SettleLimit{1000};
    // Between two checks of a page's ready state.
    static constexpr std::chrono::milliseconds CheckInterval{10};

    // A press of the re-post button of setup.window. The machine of that window (made at its
    // first press) starts a run unless one is under way; Started when it did.
    static RepostOutcome Press(RepostSetup setup);

    RepostState State() const { return m_state; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RepostRun(QWidget* window);

    RepostOutcome Start(RepostSetup setup);
    // Leaves the current state, cancelling what it waits for, and takes up state.
    void Enter(RepostState state);
    void Act();
    void CountForms();
    void FindLink();
    void OpenDeal(const QString& link);
    // Checks the page's ready state until the state's aim is reached or its time is up.
    void CheckReadyState();
    void WaitReadyState();
    void PauseThen(RepostState next);
    void ClickSubmitInputs();

    void Finish();
    void Stop();
    void Fail(const QString& message);
    // Ends the run: the normal cursor, no Esc watch, nothing waited for. False when none ran.
    bool End();
    void PostMessage(const RepostMessagePresenter& present, const QString& text);

    QWidget* m_window;
    EscapeKeyWatch m_escape;
    RepostSetup m_setup;
    RepostState m_state = RepostState::Idle;
    // Parent of nothing, context of every answer and timer of the current state.
    std::unique_ptr<QObject> m_step;
    std::optional<BusyCursor> m_cursor;
    int m_count = 0;
    // The deal links opened in this run.
    QSet<QString> m_openedLinks;
    std::chrono::milliseconds m_waitStart{0};
};

} // namespace morvane::repost
