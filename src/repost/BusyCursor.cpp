/*
 * Puts a wait cursor on Qt's override stack when built and takes it off once, by Restore or
 * destruction.
 */
#include "BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace morvane::repost {

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    Restore();
}

void BusyCursor::Restore()
{
    if (!m_busy)
        return;
    m_busy = false;
    QApplication::restoreOverrideCursor();
}

} // namespace morvane::repost
