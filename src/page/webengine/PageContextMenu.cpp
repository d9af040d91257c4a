#include "PageContextMenu.h"

#include "PersonInput.h"

#include <QAction>
#include <QMenu>
#include <QWebEngineView>

namespace morvane::page {

PageContextMenu::PageContextMenu(QWebEngineView* view, PersonInput& input, QObject* parent)
    : QObject(parent), m_view(view), m_input(input)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &PageContextMenu::Show);
}

void PageContextMenu::SetActions(const QList<QAction*>& actions)
{
    m_actions.clear();
    for (QAction* action : actions)
        m_actions.append(action);
}

void PageContextMenu::Show(const QPoint& position)
{
    if (!m_view)
        return;
    QMenu* menu = m_view->createStandardContextMenu();
    bool separated = false;
    for (const QPointer<QAction>& action : m_actions) {
        if (!action)
            continue;
        if (!separated && !menu->isEmpty())
            menu->addSeparator();
        separated = true;
        menu->addAction(action.data());
    }
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    m_input.WatchInputOf(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_view->mapToGlobal(position));
}

} // namespace morvane::page
