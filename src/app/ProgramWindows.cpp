#include "ProgramWindows.h"

#include "BrowserWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace morvane::app {

namespace {

QPointer<BrowserWindow>& MainWindowReference()
{
    static QPointer<BrowserWindow> window;
    return window;
}

} // namespace

BrowserWindow* MainBrowserWindow()
{
    return MainWindowReference().data();
}

void SetMainBrowserWindow(BrowserWindow* window)
{
    MainWindowReference() = window;
    if (window != nullptr) {
        // The name the program's checks and tests find the main window by.
        window->setObjectName(QStringLiteral("Form1"));
    }
}

void DestroyOtherWindows(QWidget* keep)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only the program's own windows: pop-ups, tool tips and the like belong to a widget.
        const Qt::WindowType type = widget->windowType();
        if (widget == keep || widget->parentWidget() != nullptr ||
            (type != Qt::Window && type != Qt::Dialog))
            continue;
        widget->hide();
        widget->deleteLater();
    }
}

} // namespace morvane::app
