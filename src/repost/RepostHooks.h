#pragma once

#include "RepostState.h"

#include <chrono>
#include <functional>

class QObject;

namespace morvane::repost {

// Calls done once duration has passed, unless context is destroyed first.
void StartPause(std::chrono::milliseconds duration, QObject* context, std::function<void()> done);
// Milliseconds of a steady clock, counted from an unspecified start.
std::chrono::milliseconds SteadyClock();

// The time of a re-post run, replaceable so that tests need not wait for real time, and a watch
// on its states for tests.
struct RepostHooks
{
    // The two pauses of a pass, around the click.
    std::function<void(std::chrono::milliseconds duration, QObject* context,
                       std::function<void()> done)>
        pause = StartPause;
    // The clock that bounds every wait for a page.
    std::function<std::chrono::milliseconds()> clock = SteadyClock;
    // Told of every state a run enters, in an event of its own that comes while the run is still
    // in that state; empty for none.
    std::function<void(RepostState state)> stateEntered;
};

} // namespace morvane::repost
