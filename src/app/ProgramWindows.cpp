#include "ProgramWindows.h"

#include "TForm1.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace morvane::app {

namespace {

QPointer<TForm1>& Form1Reference()
{
    static QPointer<TForm1> form1;
    return form1;
}

} // namespace

TForm1* Form1()
{
    return Form1Reference().data();
}

void SetForm1(TForm1* window)
{
    Form1Reference() = window;
}

void DestroyOtherWindows(QWidget* keep)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only the program's own windows: pop-ups, tool tips and the like belong to a widget.
        const Qt::WindowType type = widget->windowType();
        if (widget == keep || widget->parentWidget() != nullptr ||
            (type != Qt::Window && type != Qt::Dialog)) {
            continue;
        }
        widget->hide();
        widget->deleteLater();
    }
}

} // namespace morvane::app
