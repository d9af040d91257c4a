#include "PageView.h"

#include <QPointer>
#include <QTimer>

namespace morvane::page {

// The engine passes the focus on here when it has no element left to move to. The view taking
// the keyboard again by Tab (or Shift+Tab) has the engine focus the page's first (or last)
// element, in the page's own order.
bool PageView::focusNextPrevChild(bool next)
{
    QWidget* shown = focusProxy() != nullptr ? focusProxy() : this;
    if (!shown->hasFocus())
        return QWebEngineView::focusNextPrevChild(next);
    QTimer::singleShot(0, this, [view = QPointer<QWidget>(shown), next] {
        if (view.isNull() || !view->hasFocus())
            return;
        view->clearFocus();
        view->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    });
    return true;
}

} // namespace morvane::page
