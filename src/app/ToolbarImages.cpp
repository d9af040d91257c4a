#include "ToolbarImages.h"

#include <QString>
#include <array>

namespace morvane::app {

namespace {

constexpr std::array<const char*, ToolbarImageCount> ImageFiles = {
    ":/toolbar/back.svg",       ":/toolbar/forward.svg",  ":/toolbar/refresh.svg",
    ":/toolbar/stop.svg",       ":/toolbar/fill.svg",     ":/toolbar/undofill.svg",
    ":/toolbar/settings.svg",   ":/toolbar/language.svg", ":/toolbar/more.svg",
    ":/toolbar/favourites.svg", ":/toolbar/repost.svg",
};

} // namespace

QIcon ToolbarIcon(ToolbarImage image)
{
    const int index = static_cast<int>(image);
    if (index < 0 || index >= ToolbarImageCount)
        return {};
    // Qt's SVG icon engine draws the picture when it is first painted, at the size and scale of
    // the screen, rather than here, before the window is made.
    return QIcon(QString::fromLatin1(ImageFiles[static_cast<std::size_t>(index)]));
}

} // namespace morvane::app
