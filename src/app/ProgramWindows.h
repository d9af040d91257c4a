#pragma once

class QWidget;

namespace morvane::app {

class BrowserWindow;

// The first browser window: the program's main window (object name "Form1"), whose closing ends
// the program. Set once at start-up; cleared when that window is destroyed.
BrowserWindow* MainBrowserWindow();
void SetMainBrowserWindow(BrowserWindow* window);

// Destroys every top-level window of the program other than keep, without its close step (no
// close event reaches them, so browser windows do not write their history). The windows are
// hidden at once and deleted once control is back in the event loop.
void DestroyOtherWindows(QWidget* keep);

} // namespace morvane::app
