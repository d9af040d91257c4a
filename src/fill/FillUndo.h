#pragma once

#include "FillUndoReport.h"

#include <QString>
#include <functional>

class QObject;

namespace morvane::page {
class PageForms;
}

namespace morvane::fill {

// Undoes the last fill of the page (PageForms::UndoLastFill): reported gets what it did, for the
// status bar (UndoReportText), failed the message of a page that did not answer. Neither is
// called once context is gone.
void UndoLastFill(page::PageForms& page, QObject* context,
                  std::function<void(const QString& text)> reported,
                  std::function<void(const QString& message)> failed);

// "已撤销填表：恢复了 3 个字段；1 个字段在填表后改动过，没有恢复", or that there was no fill.
QString UndoReportText(const page::FillUndoReport& report);

} // namespace morvane::fill
