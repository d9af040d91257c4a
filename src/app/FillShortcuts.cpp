#include "FillShortcuts.h"

#include <QKeyEvent>

namespace morvane::app {

std::optional<FillShortcut> FillShortcutOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_D:
        if (modifiers == Qt::ControlModifier)
            return FillShortcut::OpenDialog;
        if (modifiers == (Qt::ControlModifier | Qt::AltModifier))
            return FillShortcut::FillAtOnce;
        return std::nullopt;
    case Qt::Key_F2:
        return modifiers == Qt::NoModifier ? std::optional(FillShortcut::OpenDialog) : std::nullopt;
    case Qt::Key_F3:
        return modifiers == Qt::NoModifier ? std::optional(FillShortcut::FillAtOnce) : std::nullopt;
    case Qt::Key_F4:
        return modifiers == Qt::NoModifier ? std::optional(FillShortcut::FillAndSubmit)
                                           : std::nullopt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modifiers == Qt::ControlModifier ? std::optional(FillShortcut::FillActiveWindow)
                                                : std::nullopt;
    default:
        return std::nullopt;
    }
}

bool IsRoutedToPage(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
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
