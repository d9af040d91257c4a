#include "RepostRun.h"

#include "ErrorMessage.h"
#include "PageEngine.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <utility>

namespace morvane::repost {

using page::DocumentReadyState;
using page::PageAnswer;

namespace {

// Holds only while DocumentReadyState numbers its values in loading order; a Complete page then
// also meets the aim Interactive.
bool AtLeast(DocumentReadyState state, DocumentReadyState aim)
{
    return static_cast<int>(state) >= static_cast<int>(aim);
}

bool IsPageWait(RepostState state)
{
    return state == RepostState::WaitingForDeal || state == RepostState::WaitingForAnswer;
}

} // namespace

RepostOutcome RepostRun::Press(RepostSetup setup)
{
    QWidget* window = setup.window;
    // The machine stays a direct child and is reused by later presses, so there is one per window;
    // a deeper search could return the machine of a window nested in this one.
    auto* run = window->findChild<RepostRun*>(QString(), Qt::FindDirectChildrenOnly);
    if (run == nullptr)
        run = new RepostRun(window);
    return run->Start(std::move(setup));
}

RepostRun::RepostRun(QWidget* window) : QObject(window), m_window(window), m_escape(window)
{
    connect(&m_escape, &EscapeKeyWatch::Pressed, this, &RepostRun::Stop);
    m_window->installEventFilter(this);
}

bool RepostRun::eventFilter(QObject* watched, QEvent* event)
{
    // A window hidden by the program, not by the window system (as when minimised), was closed.
    if (watched == m_window && event->type() == QEvent::Hide && !event->spontaneous())
        End();
    // False passes the event on, so the window still handles its own hiding.
    return false;
}

RepostOutcome RepostRun::Start(RepostSetup setup)
{
    // A second press during a run would click the submit inputs of whatever page the run has
    // reached.
    if (m_state != RepostState::Idle)
        return RepostOutcome::AlreadyRunning;
    if (setup.engine->Url() != setup.settings.expiredOffersAddress) {
        setup.engine->Navigate(setup.settings.expiredOffersAddress);
        return RepostOutcome::Navigated;
    }
    // The machine outlives a run, so the count and the opened links of an earlier run are cleared
    // here. Everything that End takes down is set up before Enter, since the first step can
    // already fail inside it.
    m_setup = std::move(setup);
    m_count = 0;
    m_openedLinks.clear();
    m_cursor.emplace();
    m_escape.Start();
    Enter(RepostState::CountingForms);
    return RepostOutcome::Started;
}

void RepostRun::Enter(RepostState state)
{
    m_state = state;
    m_step = std::make_unique<QObject>();
    if (m_setup.hooks.stateEntered)
        QMetaObject::invokeMethod(
            m_step.get(), [watch = m_setup.hooks.stateEntered, state] { watch(state); },
            Qt::QueuedConnection);
    try {
        Act();
    } catch (const std::exception& error) {
        Fail(profileqt::ErrorMessage(error));
    }
}

void RepostRun::Act()
{
    switch (m_state) {
    case RepostState::Idle:
        break;
    case RepostState::CountingForms:
        CountForms();
        break;
    case RepostState::FindingLink:
        FindLink();
        break;
    case RepostState::WaitingForDeal:
    case RepostState::SettlingDeal:
    case RepostState::WaitingForAnswer:
    case RepostState::SettlingAnswer:
        // Navigations come first (OpenDeal, the click): the check is posted.
        m_waitStart = m_setup.hooks.clock();
        QTimer::singleShot(0, m_step.get(), [this] { CheckReadyState(); });
        break;
    case RepostState::PausingBeforeClick:
        PauseThen(RepostState::Clicking);
        break;
    case RepostState::Clicking:
        ClickSubmitInputs();
        break;
    case RepostState::PausingAfterClick:
        PauseThen(RepostState::WaitingForAnswer);
        break;
    }
}

void RepostRun::CountForms()
{
    m_setup.engine->CountForms(
        m_step.get(),
        [this](const PageAnswer<int>& answer) {
            if (!answer.Ok())
                Fail(answer.Error());
            else if (answer.Value() == 0)
                Finish();
            else
                Enter(RepostState::FindingLink);
        });
}

void RepostRun::FindLink()
{
    m_setup.engine->FindLinkContaining(
        m_setup.settings.dealLinkPattern, m_step.get(),
        [this](const PageAnswer<QString>& answer) {
            if (!answer.Ok())
                Fail(answer.Error());
            else if (answer.Value().isEmpty() || m_openedLinks.contains(answer.Value()))
                // A page that offers again the link of an offer already opened would have it
                // opened and re-posted over and over.
                Finish();
            else
                OpenDeal(answer.Value());
        });
}

void RepostRun::OpenDeal(const QString& link)
{
    ++m_count;
    // The set compares exact text, so an address that differs only in letter case counts as a new
    // deal.
    m_openedLinks.insert(link);
    Enter(RepostState::WaitingForDeal);
    // Last: the engine may report the load, and the window be closed, before it returns.
    m_setup.engine->Navigate(link);
}

void RepostRun::CheckReadyState()
{
    m_setup.engine->ReadyState(
        m_step.get(),
        [this](const PageAnswer<DocumentReadyState>& answer) {
            if (!answer.Ok()) {
                Fail(answer.Error());
                return;
            }
            // A page wait must reach Interactive within PageWaitLimit; a settling state hopes for
            // Complete but goes on without it.
            const bool pageWait = IsPageWait(m_state);
            const DocumentReadyState aim =
                pageWait ? DocumentReadyState::Interactive : DocumentReadyState::Complete;
            // Readiness is tested before the time, so a page found ready at the very limit still
            // passes.
            if (AtLeast(answer.Value(), aim)) {
                WaitReadyState();
                return;
            }
            // Each of the four waiting states sets m_waitStart anew. A settling state entered at
            // 5000 ms whose page is still interactive checks again at 5990, since 990 < 1000, and
            // goes on at 6000; a page wait entered at 5000 fails from 65000 on.
            if (m_setup.hooks.clock() - m_waitStart >= (pageWait ? PageWaitLimit : SettleLimit)) {
                if (pageWait)
                    Fail(tr("页面在 60 秒内没有打开，重发已经停止。可能网络错误，请稍后再次重发"));
                else
                    WaitReadyState();
                return;
            }
            // Timed from the answer, not from the question, so the checks of a slow page do not
            // pile up.
            QTimer::singleShot(
                CheckInterval, m_step.get(), [this] { CheckReadyState(); });
        });
}

// The aim of a wait for the page is reached (or, when it only settles, its time is up).
void RepostRun::WaitReadyState()
{
    switch (m_state) {
    case RepostState::WaitingForDeal:
        // Shown only once the deal page is interactive, although OpenDeal has already counted it;
        // the first one gives "已重发1个".
        m_setup.showCount(tr("已重发%1个").arg(m_count));
        Enter(RepostState::SettlingDeal);
        break;
    case RepostState::SettlingDeal:
        Enter(RepostState::PausingBeforeClick);
        break;
    case RepostState::WaitingForAnswer:
        Enter(RepostState::SettlingAnswer);
        break;
    case RepostState::SettlingAnswer:
        // The page that answered the click is the one the next pass searches for forms and links.
        Enter(RepostState::CountingForms);
        break;
    default:
        break;
    }
}

void RepostRun::PauseThen(RepostState next)
{
    m_setup.hooks.pause(
        PassPause, m_step.get(), [this, next] { Enter(next); });
}

void RepostRun::ClickSubmitInputs()
{
    m_setup.engine->ClickSubmitInputs(
        m_step.get(),
        [this](const PageAnswer<int>& answer) {
            if (!answer.Ok())
                Fail(answer.Error());
            else
                Enter(RepostState::PausingAfterClick);
        });
}

void RepostRun::Finish()
{
    // End is false when no run is left to end, so a run brings at most one closing message.
    if (End())
        PostMessage(m_setup.presentMessage,
                    tr("重发完毕。可能网络错误，如果信息重发没有完成，请点击页面内的返回按钮，"
                       "然后请再次重发。"));
}

void RepostRun::Stop()
{
    if (End())
        PostMessage(m_setup.presentMessage, tr("重发已经被中止。"));
}

void RepostRun::Fail(const QString& message)
{
    if (!End())
        return;
    PostMessage(
        [present = m_setup.presentError](QWidget* window, const QString& text) {
            ui::ReportError(present, window, text);
        },
        message);
}

// m_setup stays filled, because Finish, Stop and Fail still take their presenters from it after
// End returns.
bool RepostRun::End()
{
    if (m_state == RepostState::Idle)
        return false;
    m_state = RepostState::Idle;
    m_step.reset();
    m_escape.Stop();
    m_cursor.reset();
    return true;
}

void RepostRun::PostMessage(const RepostMessagePresenter& present, const QString& text)
{
    // m_step is gone by now, so the message hangs on the window: if that is destroyed first,
    // nothing shows. The lambda holds copies of presenter and text, because the caller's objects
    // may be gone when it runs.
    QWidget* window = m_window;
    const RepostMessagePresenter shown = present ? present : PresentRepostMessage;
    QTimer::singleShot(0, window, [shown, window, text] { shown(window, text); });
}

} // namespace morvane::repost
