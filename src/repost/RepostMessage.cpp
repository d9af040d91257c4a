#include "RepostMessage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace morvane::repost {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::repost::RepostMessage)
};

} // namespace

void PresentRepostMessage(QWidget* parent, const QString& text)
{
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, Texts::tr("ok"), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace morvane::repost
