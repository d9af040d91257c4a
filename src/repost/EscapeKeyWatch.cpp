#include "EscapeKeyWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace morvane::repost {

EscapeKeyWatch::EscapeKeyWatch(QWidget* runWindow, QObject* parent)
    : QObject(parent), m_runWindow(runWindow)
{
}

EscapeKeyWatch::~EscapeKeyWatch()
{
    Stop();
}

void EscapeKeyWatch::Start()
{
    if (m_watching)
        return;
    m_watching = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void EscapeKeyWatch::Stop()
{
    if (!m_watching)
        return;
    m_watching = false;
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool EscapeKeyWatch::InRunWindow(QObject* receiver) const
{
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver)->window() == m_runWindow;
    if (auto* window = qobject_cast<QWindow*>(receiver))
        return window == m_runWindow->windowHandle();
    return false;
}

bool EscapeKeyWatch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!m_watching || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    // The shortcut override comes first: a press that no widget claims there becomes a shortcut
    // of its window (in the run's window the stop of the load) and never arrives as a key press.
    // In the run's window the override is claimed, and the key press that follows it is taken
    // and reported; elsewhere the first of the two is reported and both go on.
    const bool taken = InRunWindow(watched);
    if (taken)
        event->accept();
    if (taken && type == QEvent::ShortcutOverride)
        return true;
    // Last: a receiver may stop the watch.
    emit Pressed();
    return taken;
}

} // namespace morvane::repost
