#include "EscapeKeyWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace morvane::repost {

EscapeKeyWatch::EscapeKeyWatch(QWidget* runWindow) : m_runWindow(runWindow)
{
    QCoreApplication::instance()->installEventFilter(this);
}

EscapeKeyWatch::~EscapeKeyWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void EscapeKeyWatch::Arm()
{
    m_pressed = false;
    m_armed = true;
}

bool EscapeKeyWatch::InRunWindow(QObject* receiver) const
{
    if (!m_runWindow)
        return false;
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver)->window() == m_runWindow;
    if (auto* window = qobject_cast<QWindow*>(receiver))
        return window == m_runWindow->windowHandle();
    return false;
}

bool EscapeKeyWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The shortcut override comes first: a press that no widget claims there becomes a shortcut
    // of its window (the window's stop) and never arrives as a key press.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    if (m_armed)
        m_pressed = true;
    if (!InRunWindow(watched))
        return false;
    event->accept();
    return true;
}

} // namespace morvane::repost
