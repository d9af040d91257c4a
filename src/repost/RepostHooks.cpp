#include "RepostHooks.h"

#include <thread>

namespace morvane::repost {

void PauseThread(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

std::chrono::milliseconds SteadyClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace morvane::repost
