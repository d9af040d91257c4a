#pragma once

#include <QString>
#include <optional>

namespace morvane::app {

// The text of the load progress panel for one progress report of the page engine: nothing
// (the panel keeps its text) when progressMax is 0; otherwise the percentage, cut toward zero
// and capped at 100 (with no lower bound), as "66%" or "-25%", and an empty text for 0.
std::optional<QString> ProgressText(int progress, int progressMax);

} // namespace morvane::app
