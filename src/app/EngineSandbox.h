#pragma once

#include <QString>

namespace morvane::app {

// Whether the person who started the program turned the page engine's sandbox off, with the
// environment variable QTWEBENGINE_DISABLE_SANDBOX (any value but empty) or the engine flag
// --no-sandbox in QTWEBENGINE_CHROMIUM_FLAGS. The program never turns it off by itself.
bool SandboxTurnedOff(const QString& disableSandbox, const QString& chromiumFlags);

// Whether a window can be shown: a display is named (DISPLAY, WAYLAND_DISPLAY) or a window system
// is chosen (QT_QPA_PLATFORM, as the tests choose the offscreen one).
bool DisplayAvailable();

} // namespace morvane::app
