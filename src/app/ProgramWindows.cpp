/*
 * Holds the program's single reference to its favourites window and handles the end of its
 * windows. Creation fills the reference, and lookup gives null again once Qt has deleted the
 * window. Teardown hides the other top-level windows and schedules their deletion, while the wait
 * for error boxes looks again for open ones after a box closes.
 */
#include "ProgramWindows.h"

#include "BrowserEnvironment.h"
#include "FavouritesWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace morvane::app {

namespace {

QPointer<favourites::FavouritesWindow>& FavouritesWindowReference()
{
    static QPointer<favourites::FavouritesWindow> window;
    return window;
}

} // namespace

favourites::FavouritesWindow* ProgramFavouritesWindow()
{
    return FavouritesWindowReference().data();
}

favourites::FavouritesWindow*
CreateFavouritesWindow(std::shared_ptr<const BrowserEnvironment> environment,
                       BrowserWindowOpener open)
{
    favourites::FavouritesWindowSetup setup;
    setup.dataFolder = environment->dataFolder;
    setup.presentError = environment->presentError;
    // The shared pointer captured here keeps the environment alive as long as the callback exists.
    setup.openAddress = [environment, open = std::move(open)](const QString& address) {
        open(environment, address);
    };
    auto* window = new favourites::FavouritesWindow(std::move(setup));
    FavouritesWindowReference() = window;
    return window;
}

void DestroyOtherWindows(QWidget* keep)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only the program's own windows: pop-ups, tool tips and the like belong to a widget.
        const Qt::WindowType type = widget->windowType();
        if (widget == keep || widget->parentWidget() != nullptr ||
            (type != Qt::Window && type != Qt::Dialog))
            continue;
        // Deleted later rather than here, since a handler of this very widget may still be
        // running.
        widget->hide();
        widget->deleteLater();
    }
}

void AfterErrorBoxes(std::function<void()> end)
{
    QList<QMessageBox*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            open.append(box);
    if (open.isEmpty()) {
        end();
        return;
    }
    // Asked again once a box is closed: every box that is still open then is waited for.
    auto once = std::make_shared<std::function<void()>>(std::move(end));
    for (QMessageBox* box : open)
        QObject::connect(box, &QDialog::finished, qApp, [once] {
            QTimer::singleShot(0, qApp, [once] {
                // With boxes A and B open, closing A moves end into a new wait on B. Closing B
                // then finds the old function empty, so end runs once.
                if (*once)
                    AfterErrorBoxes(std::exchange(*once, {}));
            });
        });
}

} // namespace morvane::app
