#pragma once

#include "ErrorBox.h"
#include "RepostHooks.h"
#include "RepostMessage.h"
#include "RepostSettings.h"

#include <QString>
#include <functional>

class QWidget;

namespace morvane::page {
class PageEngine;
}

namespace morvane::repost {

// What one re-post run works with.
struct RepostSetup
{
    // The browser window of the run: it owns the run's machine and message boxes, and its
    // closing ends the run.
    QWidget* window = nullptr;
    // The window's page engine, which lives as long as the window.
    page::PageEngine* engine = nullptr;
    // Shows the count text in the window's count panel and repaints it at once.
    std::function<void(const QString& text)> showCount;
    RepostSettings settings;
    // The "ok" messages; the real message box when empty.
    RepostMessagePresenter presentMessage;
    // The error box; the real one when empty.
    ui::ErrorBoxPresenter presentError;
    RepostHooks hooks;
};

} // namespace morvane::repost
