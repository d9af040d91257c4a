#include "KeyboardRouter.h"

#include "BrowserWindow.h"
#include "FillShortcuts.h"
#include "PageEngine.h"
#include "ProgramWindows.h"
#include "WidgetTree.h"

#include <QKeyEvent>
#include <QWidget>

namespace morvane::app {

bool KeyboardRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* window = widget->window();
    const auto& key = *static_cast<QKeyEvent*>(event);

    if (auto* browser = qobject_cast<BrowserWindow*>(window)) {
        if (widget == browser || !IsRoutedToPage(key))
            return false;
        if (type == QEvent::ShortcutOverride) {
            // The key is the focused widget's own: no shortcut of the window takes it.
            event->accept();
            return true;
        }
        // Tab acts in the page; anywhere else in the window it moves nothing.
        const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        return tab && !ui::IsWithin(widget, browser->Engine().View());
    }

    if (window->windowType() != Qt::Window || type != QEvent::KeyPress)
        return false;
    const std::optional<FillShortcut> shortcut = FillShortcutOf(key);
    BrowserWindow* main = MainBrowserWindow();
    if (!shortcut || main == nullptr || !main->isEnabled())
        return false;
    main->RunFillShortcut(*shortcut);
    return true;
}

} // namespace morvane::app
