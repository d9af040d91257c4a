#pragma once

namespace morvane::repost {

// How one press of the re-post button ended.
enum class RepostOutcome
{
    // The page was not the expired-offers page: the engine was sent there, nothing else done.
    Navigated,
    // No further deal link was found; the completion message was shown.
    Finished,
    // Esc stopped the run; the stop message was shown.
    Stopped,
    // An error ended the run; the error box showed it.
    Failed,
    // The browser window was closed during the run, which ended quietly.
    WindowClosed,
    // A run of the same window was already under way (the press came while it waited): the
    // press did nothing.
    AlreadyRunning,
};

} // namespace morvane::repost
