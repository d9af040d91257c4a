#pragma once

#include "DocumentReadyState.h"
#include "FieldWriteFailure.h"
#include "FillUndoReport.h"
#include "FormScanResult.h"
#include "SubmitOutcome.h"

#include <QJsonValue>
#include <optional>

namespace morvane::page {

// Read the answers of the page scripts member by member, as the table of their members
// (ScriptContract.h) gives them. A member that is missing or
// of the wrong type raises PageError naming it, rather than turning into an empty or wrong value.
FormScanResult ReadScanAnswer(const QJsonValue& answer);
// What the fill of valueCount values answered: the values it skipped, and the one that ended it.
FieldWriteReport ReadWriteAnswer(const QJsonValue& answer, qsizetype valueCount);
SubmitOutcome ReadSubmitAnswer(const QJsonValue& answer);
FillUndoReport ReadUndoAnswer(const QJsonValue& answer);
// The state of the document shown.
DocumentReadyState ReadReadyStateAnswer(const QJsonValue& answer);
// How many forms there are, or submit inputs were clicked.
int ReadCountAnswer(const QJsonValue& answer);
// The address of the link found; empty: none.
QString ReadLinkAnswer(const QJsonValue& answer);

} // namespace morvane::page
