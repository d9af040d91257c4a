#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QPoint;
class QWebEngineView;

namespace morvane::page {

class PersonInput;

// The view's context menu: the engine's own entries, then the actions the program gives. A
// choice in it ("save link") is the person's, as a click in the page is.
class PageContextMenu final : public QObject
{
    Q_OBJECT
public:
    PageContextMenu(QWebEngineView* view, PersonInput& input, QObject* parent);

    // Neither owned nor changed.
    void SetActions(const QList<QAction*>& actions);

private:
    void Show(const QPoint& position);

    QPointer<QWebEngineView> m_view;
    PersonInput& m_input;
    QList<QPointer<QAction>> m_actions;
};

} // namespace morvane::page
