#include "RepostMessage.h"

#include <QMessageBox>

namespace morvane::repost {

void PresentRepostMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ok"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace morvane::repost
