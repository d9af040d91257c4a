#include "RepostRun.h"

#include "BusyCursor.h"
#include "EscapeKeyWatch.h"
#include "PageEngine.h"
#include "PageError.h"
#include "RepostLink.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <optional>
#include <utility>

namespace morvane::repost {

namespace {

const QString StoppedMessage = QStringLiteral("重发已经被中止。");
const QString FinishedMessage =
    QStringLiteral("重发完毕。可能网络错误，如果信息重发没有完成，请点击"
                   "页面内的返回按钮，然后请再次重发。");
const QString PageTimeoutMessage =
    QStringLiteral("页面在 60 秒内没有打开，重发已经停止。可能网络错误，请稍后再次重发");

constexpr std::chrono::milliseconds BriefWait{10};

// Marks the window whose run is under way.
const char* const RunningProperty = "morvaneRepostRunning";

QString CountText(int count)
{
    return QStringLiteral("已重发%1个").arg(count);
}

bool BelowInteractive(page::DocumentReadyState state)
{
    return static_cast<int>(state) < static_cast<int>(page::DocumentReadyState::Interactive);
}

} // namespace

RepostRun::RepostRun(RepostSetup setup)
    : m_setup(std::move(setup)), m_window(m_setup.window), m_engine(m_setup.engine)
{
}

// The window counts as gone from its close on: a closed browser window is deleted once control
// is back in an event loop, which need not happen before the run ends.
bool RepostRun::WindowAlive() const
{
    return m_window && !m_window->isHidden() && m_engine;
}

RepostOutcome RepostRun::Run()
{
    if (!WindowAlive())
        return RepostOutcome::WindowClosed;
    // The run handles events while it waits, the window's own among them: a second press (a
    // double click) would start a run inside this one, which on its return would click the
    // submit inputs of whatever page the inner run left.
    if (m_window->property(RunningProperty).toBool())
        return RepostOutcome::AlreadyRunning;
    m_window->setProperty(RunningProperty, true);
    const RepostOutcome outcome = RunInWindow();
    if (m_window)
        m_window->setProperty(RunningProperty, QVariant());
    return outcome;
}

RepostOutcome RepostRun::RunInWindow()
{
    std::optional<EscapeKeyWatch> escape;
    std::optional<BusyCursor> cursor;
    QString error;
    try {
        const RepostSettings& settings = m_setup.settings;
        if (m_engine->Url() != settings.expiredOffersAddress) {
            m_engine->Navigate(settings.expiredOffersAddress);
            return RepostOutcome::Navigated;
        }
        QString link = FindRepostLink(*m_engine, settings.dealLinkPattern);
        if (!WindowAlive())
            return RepostOutcome::WindowClosed;
        cursor.emplace();
        escape.emplace(m_window.data());
        const RepostOutcome outcome = RunPasses(*escape, std::move(link));
        escape.reset();
        cursor.reset();
        if (outcome == RepostOutcome::Stopped)
            PresentMessage(StoppedMessage);
        else if (outcome == RepostOutcome::Finished)
            PresentMessage(FinishedMessage);
        return outcome;
    } catch (const std::exception& exception) {
        error = QString::fromUtf8(exception.what());
    } catch (...) {
        error = QStringLiteral("未知错误");
    }
    escape.reset();
    cursor.reset();
    // An engine whose window went away during a wait reports its page as gone: nothing to say.
    if (!WindowAlive())
        return RepostOutcome::WindowClosed;
    PresentError(error);
    return RepostOutcome::Failed;
}

RepostOutcome RepostRun::RunPasses(EscapeKeyWatch& escape, QString link)
{
    const RepostHooks& hooks = m_setup.hooks;
    for (int count = 1; !link.isEmpty(); ++count) {
        m_engine->Navigate(link);
        if (!WindowAlive() || WaitForPage(nullptr) == WaitEnd::WindowClosed)
            return RepostOutcome::WindowClosed;
        m_setup.showCount(CountText(count));
        if (!ProcessPendingEvents())
            return RepostOutcome::WindowClosed;
        hooks.pause(PassPause);
        m_engine->ClickSubmitInputsBlocking();
        if (!WindowAlive())
            return RepostOutcome::WindowClosed;
        hooks.pause(PassPause);
        if (!ProcessPendingEvents())
            return RepostOutcome::WindowClosed;
        switch (WaitForPage(&escape)) {
        case WaitEnd::Ready:
            break;
        case WaitEnd::Stopped:
            return RepostOutcome::Stopped;
        case WaitEnd::WindowClosed:
            return RepostOutcome::WindowClosed;
        }
        link = FindRepostLink(*m_engine, m_setup.settings.dealLinkPattern);
        if (!WindowAlive())
            return RepostOutcome::WindowClosed;
    }
    return RepostOutcome::Finished;
}

RepostRun::WaitEnd RepostRun::WaitForPage(EscapeKeyWatch* escape)
{
    if (escape != nullptr)
        escape->Arm();
    const std::chrono::milliseconds start = m_setup.hooks.clock();
    WaitEnd end = WaitEnd::Ready;
    for (;;) {
        const page::DocumentReadyState state = m_engine->ReadyStateBlocking();
        if (!WindowAlive()) {
            end = WaitEnd::WindowClosed;
            break;
        }
        if (!BelowInteractive(state))
            break;
        if (m_setup.hooks.clock() - start >= PageWaitLimit)
            throw page::PageError(PageTimeoutMessage);
        WaitBriefly();
        if (!WindowAlive()) {
            end = WaitEnd::WindowClosed;
            break;
        }
        if (escape != nullptr && escape->Pressed()) {
            end = WaitEnd::Stopped;
            break;
        }
    }
    if (escape != nullptr)
        escape->Disarm();
    return end;
}

void RepostRun::WaitBriefly()
{
    // The timer ends the wait for an event when none comes.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(BriefWait);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool RepostRun::ProcessPendingEvents()
{
    for (int i = 0; i < EventRounds; ++i) {
        QCoreApplication::processEvents();
        if (!WindowAlive())
            return false;
    }
    return true;
}

void RepostRun::PresentMessage(const QString& text)
{
    if (m_setup.presentMessage)
        m_setup.presentMessage(m_window.data(), text);
    else
        PresentRepostMessage(m_window.data(), text);
}

void RepostRun::PresentError(const QString& message)
{
    const QString text = ui::ErrorBoxText(message);
    if (m_setup.presentError)
        m_setup.presentError(m_window.data(), text);
    else
        ui::PresentErrorBox(m_window.data(), text);
}

} // namespace morvane::repost
