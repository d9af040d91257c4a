#pragma once

#include <functional>
#include <memory>

class QString;
class QWidget;

namespace morvane::favourites {
class FavouritesWindow;
}

namespace morvane::app {

struct BrowserEnvironment;

// Opens address in a new browser window of environment.
using BrowserWindowOpener = std::function<void(
    std::shared_ptr<const BrowserEnvironment> environment, const QString& address)>;

// The one favourites window of the program (object name "Form3"), which every browser window's
// favourites button opens; nullptr before it is created and once it is destroyed.
favourites::FavouritesWindow* ProgramFavouritesWindow();
// Creates the favourites window, hidden, and makes it the program's: open takes each visit with
// environment and opens it in a new browser window.
favourites::FavouritesWindow*
CreateFavouritesWindow(std::shared_ptr<const BrowserEnvironment> environment,
                       BrowserWindowOpener open);

// Destroys every top-level window of the program other than keep, without its close step (no
// close event reaches them, so browser windows do not write their history). The windows are
// hidden at once and deleted once control is back in the event loop.
void DestroyOtherWindows(QWidget* keep);

// Calls end once no error box is open: at once when none is, else when the last one open is
// closed. The program ends so, after its main window is gone, without hiding an error box that
// the closing raised (a history that could not be written).
void AfterErrorBoxes(std::function<void()> end);

} // namespace morvane::app
