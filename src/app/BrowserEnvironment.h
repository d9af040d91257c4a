#pragma once

#include "ErrorBox.h"
#include "FillLanguageChoice.h"
#include "ProgramLanguage.h"
#include "RepostHooks.h"
#include "RepostMessage.h"
#include "RepostSettings.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

namespace morvane::page {
class PageEngine;
}

namespace morvane::profile {
class ChoiceTables;
}

namespace morvane::app {

// What every browser window of one program run shares: the data folder, which holds the five
// data files, the three fixed addresses, and the services a window uses, kept replaceable so that
// tests can stand in for the page engine, the clock and modal boxes.
struct BrowserEnvironment
{
    std::filesystem::path dataFolder;
    // The tables of equivalent names (countries, regions, months, genders) that choose the
    // options of drop-down lists; empty ones when none were loaded.
    std::shared_ptr<const profile::ChoiceTables> choiceTables;
    // A lasting word for the main window's status bar about something the program lacks (its
    // tables); empty when nothing is missing.
    QString startNotice;
    QString homePage1; // the two home pages, between which the clock picks
    QString homePage2;
    QString moreSoftwareAddress; // the page about the program and its keyboard shortcuts
    // The fill language of the program, which every window shows and switches.
    std::shared_ptr<FillLanguageChoice> fillLanguage = std::make_shared<FillLanguageChoice>();
    // Creates the page engine of a new window; its view becomes a child of parent.
    std::function<std::unique_ptr<page::PageEngine>(QWidget* parent)> createEngine;
    // A millisecond counter; its lowest bit picks the home page.
    std::function<std::uint32_t()> tickCount;
    // A modal notice: no icon, the caption "Morvane", one OK button.
    std::function<void(QWidget* parent, const QString& text)> showNotice;
    // Presents the text of an error box (error icon, caption "Morvane", one OK button).
    ui::ErrorBoxPresenter presentError;
    // Opens a file in the program the desktop associates with it and then calls done, later
    // (the desktop's opener may take its time): with false when the desktop could not open it
    // (no program is set up for the file, or no opener at all).
    std::function<void(const QString& filePath, std::function<void(bool opened)> done)> openFile;
    // The marketplace addresses of the expired-listing re-post.
    repost::RepostSettings repostSettings = repost::MarketplaceRepostSettings();
    // The re-post's messages: modal to the window, the caption "ok", one OK button.
    repost::RepostMessagePresenter presentRepostMessage = repost::PresentRepostMessage;
    // The re-post's pauses, its clock and a watch on its states.
    repost::RepostHooks repostHooks;
};

// The environment of the program: its data folder, the home pages in the pages folder (both the
// welcome page in the program's language: the other language's page is a link away), the fill
// language to start in (English when the program speaks English), the
// Qt WebEngine page engine, the real clock, message boxes and desktop opener, and the re-post's
// addresses as the process environment may override them. Tables missing from choicesFolder
// are named in the start notice.
BrowserEnvironment DefaultBrowserEnvironment(const std::filesystem::path& dataFolder,
                                             const std::filesystem::path& pagesFolder,
                                             const std::filesystem::path& choicesFolder,
                                             ProgramLanguage language);

} // namespace morvane::app
