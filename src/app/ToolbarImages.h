#pragma once

#include <QIcon>

namespace morvane::app {

inline constexpr int ToolbarImageCount = 10;
inline constexpr int ToolbarImageSize = 24;

// Image index of the browser window's tool bar (0 back, 1 forward, 2 refresh, 3 stop, 4 fill,
// 5 settings, 6 language, 7 more software, 8 favourites, 9 re-post) drawn at 24 x 24 from its
// SVG resource. An index out of range gives an empty icon.
QIcon ToolbarImage(int index);

} // namespace morvane::app
