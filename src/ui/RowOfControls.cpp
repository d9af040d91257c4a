#include "RowOfControls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <algorithm>

namespace morvane::ui {

namespace {

// Whether the widget's text has room as it is: a button's inside its frame and the style's
// margins. Widgets without a text of their own count as fitting.
bool TextFits(const QWidget* widget)
{
    QString text;
    int frame = 0;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        frame = widget->width() - label->contentsRect().width() + 2 * label->margin();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
        const QStyle* style = widget->style();
        frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget) +
                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    } else {
        return true;
    }
    return widget->fontMetrics().horizontalAdvance(text) + frame <= widget->width();
}

} // namespace

int FitRowToTexts(const QList<QWidget*>& row)
{
    int shift = 0;
    int right = 0;
    for (QWidget* widget : row) {
        const int laidOut = widget->width();
        const int width =
            TextFits(widget) ? laidOut : std::max(laidOut, widget->sizeHint().width());
        const int x = widget->x() + shift;
        widget->setGeometry(x, widget->y(), width, widget->height());
        shift += width - laidOut;
        right = x + width;
    }
    return right;
}

} // namespace morvane::ui
