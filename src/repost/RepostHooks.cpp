/*
 * Real-time defaults for a run's hooks: a one-shot Qt timer that the destruction of context
 * cancels, and a monotonic clock fit only for differences.
 */
#include "RepostHooks.h"

#include <QTimer>
#include <utility>

namespace morvane::repost {

void StartPause(std::chrono::milliseconds duration, QObject* context, std::function<void()> done)
{
    QTimer::singleShot(duration, context, std::move(done));
}

std::chrono::milliseconds SteadyClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace morvane::repost
