#pragma once

namespace morvane::repost {

// How a press of the re-post button, or a run, ended.
enum class RepostOutcome
{
    // The page was not the expired-offers page: the engine was sent there, nothing else done.
    Navigated,
    // A run of the same window was already under way: the press did nothing.
    AlreadyRunning,
    // A run started; it goes on through the events of the page and its timers.
    Started,
    // No further deal link was found, or only one already opened; the completion message shows.
    Finished,
    // Esc stopped the run; the stop message shows.
    Stopped,
    // An error ended the run; the error box shows it.
    Failed,
    // The browser window was closed during the run, which ended quietly.
    WindowClosed,
};

} // namespace morvane::repost
