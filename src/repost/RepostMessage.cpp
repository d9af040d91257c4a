/*
 * Builds the message box on the heap and opens it without blocking, so closing it, or destroying
 * its parent, is what frees it.
 */
#include "RepostMessage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace morvane::repost {

void PresentRepostMessage(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon,
                                QCoreApplication::translate("morvane::repost::RepostRun", "ok"),
                                text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace morvane::repost
