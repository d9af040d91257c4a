#include "UnreadableAnswer.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace morvane::page {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::page::UnreadableAnswer)
};

Q_LOGGING_CATEGORY(PageAnswers, "morvane.page.answers")

} // namespace

PageError UnreadableAnswer(const QString& detail)
{
    qCWarning(PageAnswers).noquote() << "unreadable answer of a page script:" << detail;
    return PageError(Texts::tr("页面返回的结果无法识别"), detail);
}

} // namespace morvane::page
