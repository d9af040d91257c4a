#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace morvane::favourites {
class FavouritesWindow;
}

namespace morvane::app {

class BrowserWindow;
struct BrowserEnvironment;

// The first browser window: the program's main window (object name "Form1"), whose closing ends
// the program. Set once at start-up; cleared when that window is destroyed.
BrowserWindow* MainBrowserWindow();
void SetMainBrowserWindow(BrowserWindow* window);

// The one favourites window of the program (object name "Form3"), which every browser window's
// favourites button opens; nullptr before it is created and once it is destroyed.
favourites::FavouritesWindow* ProgramFavouritesWindow();
// Creates the favourites window, hidden, and makes it the program's: its visits open in new
// browser windows of environment.
favourites::FavouritesWindow*
CreateFavouritesWindow(std::shared_ptr<const BrowserEnvironment> environment);

// Destroys every top-level window of the program other than keep, without its close step (no
// close event reaches them, so browser windows do not write their history). The windows are
// hidden at once and deleted once control is back in the event loop.
void DestroyOtherWindows(QWidget* keep);

// Calls end once no error box is open: at once when none is, else when the last one open is
// closed. The program ends so, after its main window is gone, without hiding an error box that
// the closing raised (a history that could not be written).
void AfterErrorBoxes(std::function<void()> end);

} // namespace morvane::app
