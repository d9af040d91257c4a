#pragma once

#include <QKeySequence>
#include <QList>
#include <optional>

class QKeyEvent;

namespace morvane::app {

// The fill commands of the keyboard.
enum class FillShortcut
{
    OpenDialog,       // Ctrl+D, F2
    FillAtOnce,       // Ctrl+Alt+D, F3
    FillAndSubmit,    // F4
    FillActiveWindow, // Ctrl+Enter
    UndoFill,         // Ctrl+Alt+Z (Ctrl+Z and Ctrl+Shift+Z undo and redo typing in the page)
};

// The one table of the fill commands and their keys.
struct FillShortcutKeys
{
    FillShortcut command;
    QList<QKeySequence> keys;
};
const QList<FillShortcutKeys>& FillShortcutTable();

// The fill command of a key press, matched with exactly its modifiers (Ctrl+Shift+D and Shift+F2
// are none); the keypad's Enter counts as Enter.
std::optional<FillShortcut> FillShortcutOf(const QKeyEvent& event);

// Whether a key pressed inside a browser window goes to the page or the address box before
// anything else, and is never a shortcut or a move of the focus there: Tab, Enter, and Left,
// Right and Delete of the arrow and editing block (not those of the keypad, nor Alt+Left and
// Alt+Right, which go back and forward).
bool IsRoutedToPage(const QKeyEvent& event);

} // namespace morvane::app
