#pragma once

#include "RepostOutcome.h"
#include "RepostSetup.h"

#include <QPointer>
#include <QString>
#include <chrono>

namespace morvane::repost {

class EscapeKeyWatch;

// One press of the re-post button. On any page but the expired-offers page (the exact address)
// it only sends the engine there. On that page it opens the first deal link, clicks every submit
// input of the deal page, waits for the answer and looks for the next deal link, counting the
// passes in the window's count panel, until no deal link is left or Esc stops it; meanwhile the
// wait cursor shows. The run processes the program's events while it waits, so that its windows
// stay usable; the browser window can therefore be closed, even deleted, during any such wait,
// and the run then ends quietly without touching it again.
class RepostRun
{
public:
    static constexpr int EventRounds = 1001;
    static constexpr std::chrono::milliseconds PassPause{300};
    // A page that is not ready by then will not be: the run ends with an error.
    static constexpr std::chrono::milliseconds PageWaitLimit{60000};

    explicit RepostRun(RepostSetup setup);

    RepostOutcome Run();

private:
    enum class WaitEnd
    {
        Ready,
        Stopped,
        WindowClosed,
    };

    bool WindowAlive() const;
    // The run itself, in a window marked as running; raises nothing.
    RepostOutcome RunInWindow();
    RepostOutcome RunPasses(EscapeKeyWatch& escape, QString link);
    // Waits until the page is at least interactive; with escape, Esc stops the wait.
    WaitEnd WaitForPage(EscapeKeyWatch* escape);
    // Handles the pending events, or waits a few milliseconds for the next one.
    static void WaitBriefly();
    // Handles every pending event EventRounds times over; false when the window is gone.
    bool ProcessPendingEvents();
    void PresentMessage(const QString& text);
    void PresentError(const QString& message);

    RepostSetup m_setup;
    QPointer<QWidget> m_window;
    QPointer<page::PageEngine> m_engine;
};

} // namespace morvane::repost
