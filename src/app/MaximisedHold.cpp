/*
 * Asks for the maximised state again whenever a window loses it, for a limited time. Check does
 * the work, called by a steady poll and after the window's own state, size and show events. Stop
 * ends the hold and deletes the object, which must therefore be created with new.
 */
#include "MaximisedHold.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace morvane::app {

namespace {

constexpr int PollMs = 100;

} // namespace

MaximisedHold::MaximisedHold(QWidget* window)
    : QObject(window), m_window(window), m_poll(new QTimer(this))
{
    m_since.start();
    m_window->installEventFilter(this);
    m_poll->setInterval(PollMs);
    connect(m_poll, &QTimer::timeout, this, &MaximisedHold::Check);
    m_poll->start();
    m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

bool MaximisedHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::NonClientAreaMouseButtonPress:
            // The person acts on the window: from now on its state is theirs.
            Stop();
            break;
        case QEvent::WindowStateChange:
        case QEvent::Resize:
        case QEvent::Show:
            // Deferred to the event loop, so Check sees the window after it has handled this
            // event.
            QTimer::singleShot(0, this, &MaximisedHold::Check);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MaximisedHold::Check()
{
    if (m_since.elapsed() > HoldLimitMs) {
        Stop();
        return;
    }
    if (!m_window->isVisible())
        return;
    if (m_window->isMaximized()) {
        // The first check that finds the window maximised starts the clock; with 1500 ms to pass,
        // a loss seen at 1000 ms makes it start from zero again.
        if (!m_steady.isValid())
            m_steady.start();
        else if (m_steady.elapsed() > SteadyMs)
            Stop();
        return;
    }
    m_steady.invalidate();
    if (m_window->windowState() & Qt::WindowMinimized)
        return;
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowFullScreen) |
                             Qt::WindowMaximized);
}

void MaximisedHold::Stop()
{
    m_poll->stop();
    m_window->removeEventFilter(this);
    // Stop runs inside this object's own filter or timer slot, so deletion must wait.
    deleteLater();
}

} // namespace morvane::app
