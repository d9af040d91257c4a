#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>

class QWidget;

namespace morvane::app {

// What every browser window of one program run shares: the program folder, which holds the five
// data files, the three fixed addresses, and the few services of the desktop a window uses, kept
// replaceable so that tests can stand in for the clock and for modal boxes.
struct BrowserEnvironment
{
    std::filesystem::path programFolder;
    QString homePage1;           // the Chinese welcome page
    QString homePage2;           // the English welcome page
    QString moreSoftwareAddress; // the page about the program and its keyboard shortcuts
    // A millisecond counter; its lowest bit picks the home page.
    std::function<std::uint32_t()> tickCount;
    // A modal notice: no icon, the caption "Morvane", one OK button.
    std::function<void(QWidget* parent, const QString& text)> showNotice;
    // Opens a file in the program the desktop associates with it.
    std::function<void(const QString& filePath)> openFile;
};

// The environment of the program: the home pages in the "pages" folder beside the program,
// the real clock, message box and desktop opener.
BrowserEnvironment DefaultBrowserEnvironment(const std::filesystem::path& programFolder);

} // namespace morvane::app
