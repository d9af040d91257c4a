#pragma once

#include <chrono>
#include <functional>

namespace morvane::repost {

// Blocks the calling thread for duration, processing nothing.
void PauseThread(std::chrono::milliseconds duration);
// Milliseconds of a steady clock, counted from an unspecified start.
std::chrono::milliseconds SteadyClock();

// The time of a re-post run, replaceable so that tests need not wait for real time.
struct RepostHooks
{
    // The pauses of a pass, during which nothing is processed.
    std::function<void(std::chrono::milliseconds)> pause = PauseThread;
    // The clock that bounds every wait for a page.
    std::function<std::chrono::milliseconds()> clock = SteadyClock;
};

} // namespace morvane::repost
