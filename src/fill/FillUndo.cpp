#include "FillUndo.h"

#include "PageForms.h"

#include <QCoreApplication>
#include <utility>

namespace morvane::fill {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::fill::FillUndo)
};

} // namespace

void UndoLastFill(page::PageForms& page, QObject* context,
                  std::function<void(const QString& text)> reported,
                  std::function<void(const QString& message)> failed)
{
    page.UndoLastFill(
        context,
        [reported = std::move(reported),
         failed = std::move(failed)](const page::PageAnswer<page::FillUndoReport>& answer) {
            if (answer.Ok())
                reported(UndoReportText(answer.Value()));
            else
                failed(answer.Error());
        });
}

QString UndoReportText(const page::FillUndoReport& report)
{
    if (!report.undone)
        return Texts::tr("没有可以撤销的填表：这个网页还没有填过表，或者已经撤销了");
    QString text = Texts::tr("已撤销填表：恢复了 %1 个字段").arg(report.restored);
    if (report.changedSince > 0)
        text += Texts::tr("；%1 个字段在填表后改动过，没有恢复").arg(report.changedSince);
    return text;
}

} // namespace morvane::fill
