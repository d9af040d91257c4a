#pragma once

class QString;

namespace morvane::page {

// Finding text on the page shown and its zoom.
class PageFindZoom
{
public:
    virtual ~PageFindZoom() = default;

    // Highlights the next (or previous) place of text on the page; an empty text ends the search.
    virtual void FindText(const QString& text, bool backward) = 0;
    // The page's zoom, 1 for its own size.
    virtual double ZoomFactor() const = 0;
    // Sets the zoom, kept between 0.25 and 5.
    virtual void SetZoomFactor(double factor) = 0;
};

} // namespace morvane::page
