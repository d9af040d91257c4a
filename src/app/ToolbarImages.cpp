#include "ToolbarImages.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>

namespace morvane::app {

namespace {

constexpr std::array<const char*, ToolbarImageCount> ImageFiles = {
    ":/toolbar/back.svg",       ":/toolbar/forward.svg",  ":/toolbar/refresh.svg",
    ":/toolbar/stop.svg",       ":/toolbar/fill.svg",     ":/toolbar/undofill.svg",
    ":/toolbar/settings.svg",   ":/toolbar/language.svg", ":/toolbar/more.svg",
    ":/toolbar/favourites.svg", ":/toolbar/repost.svg",
};

QPixmap Render(QSvgRenderer& renderer, qreal scale)
{
    QPixmap pixmap(qRound(ToolbarImageSize * scale), qRound(ToolbarImageSize * scale));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace

QIcon ToolbarIcon(ToolbarImage image)
{
    const int index = static_cast<int>(image);
    if (index < 0 || index >= ToolbarImageCount)
        return {};
    QSvgRenderer renderer(QString::fromLatin1(ImageFiles[static_cast<std::size_t>(index)]));
    QIcon icon;
    // Drawn at twice the size as well, for screens that scale the interface.
    icon.addPixmap(Render(renderer, 1.0));
    icon.addPixmap(Render(renderer, 2.0));
    return icon;
}

} // namespace morvane::app
