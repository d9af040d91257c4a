#pragma once

namespace morvane::repost {

// Where a re-post run stands. A pass goes from CountingForms to SettlingAnswer and starts again
// at CountingForms; every state but Idle waits for one thing: an answer of the page, a check of
// its ready state or a timer.
enum class RepostState
{
    // No run.
    Idle,
    // The page was asked how many forms it holds.
    CountingForms,
    // The page was asked for its first deal link.
    FindingLink,
    // The deal page is loading: its ready state is checked until it is at least interactive.
    WaitingForDeal,
    // The deal page is interactive: it is given a moment to complete.
    SettlingDeal,
    PausingBeforeClick,
    // The deal page was asked to click its submit inputs.
    Clicking,
    PausingAfterClick,
    // The page that answers the click is loading, checked as the deal page was.
    WaitingForAnswer,
    SettlingAnswer,
};

} // namespace morvane::repost
