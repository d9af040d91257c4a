#pragma once

#include <QWebEngineView>

namespace morvane::page {

// The engine's view of a page, whose keyboard focus stays in the page: Tab past the page's last
// field (or Shift+Tab before its first) starts again at its first (or last) one, as the content
// area of a browser does, instead of moving on to the window's next control. The window's keys
// (Ctrl+L, F6, Alt+D) still take the keyboard to the address box.
class PageView final : public QWebEngineView
{
    Q_OBJECT
public:
    using QWebEngineView::QWebEngineView;

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace morvane::page
