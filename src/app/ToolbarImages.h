#pragma once

#include <QIcon>

namespace morvane::app {

// The pictures of the browser window's tool bar, in the order of its buttons.
enum class ToolbarImage
{
    Back,
    Forward,
    Refresh,
    Stop,
    Fill,
    UndoFill,
    Settings,
    Language,
    MoreSoftware,
    Favourites,
    Repost,
};

inline constexpr int ToolbarImageCount = 11;
inline constexpr int ToolbarImageSize = 24;

// The picture of its SVG resource, drawn at 24 x 24 on the tool bar; an empty icon for a value
// out of range.
QIcon ToolbarIcon(ToolbarImage image);

} // namespace morvane::app
