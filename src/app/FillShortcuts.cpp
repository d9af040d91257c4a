#include "FillShortcuts.h"

#include <QKeyEvent>

namespace morvane::app {

const QList<FillShortcutKeys>& FillShortcutTable()
{
    static const QList<FillShortcutKeys> table = {
        {FillShortcut::OpenDialog, {QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_F2)}},
        {FillShortcut::FillAtOnce,
         {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), QKeySequence(Qt::Key_F3)}},
        {FillShortcut::FillAndSubmit, {QKeySequence(Qt::Key_F4)}},
        {FillShortcut::FillActiveWindow,
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}},
        {FillShortcut::UndoFill, {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z)}},
    };
    return table;
}

std::optional<FillShortcut> FillShortcutOf(const QKeyEvent& event)
{
    // Keypad Enter carries KeypadModifier, so without this mask Ctrl with it would not equal the
    // table's Ctrl+Key_Enter.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
    for (const FillShortcutKeys& entry : FillShortcutTable())
        if (entry.keys.contains(pressed))
            return entry.command;
    return std::nullopt;
}

bool IsRoutedToPage(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as this key, not as Key_Tab.
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Alt+Left and Alt+Right go back and forward, as the page engines of old did themselves.
        return !(event.modifiers() & (Qt::KeypadModifier | Qt::AltModifier));
    case Qt::Key_Delete:
        return !(event.modifiers() & Qt::KeypadModifier);
    default:
        return false;
    }
}

} // namespace morvane::app
