#pragma once

#include "FieldWriteFailure.h"
#include "FormScanResult.h"

#include <QJsonValue>
#include <optional>

namespace morvane::page {

// Read the answers of the scan and fill scripts member by member. A member that is missing or
// of the wrong type raises PageError naming it, rather than turning into an empty or wrong value.
FormScanResult ReadScanAnswer(const QJsonValue& answer);
// The failure the fill of valueCount values answered, nothing when every value was written.
std::optional<FieldWriteFailure> ReadWriteAnswer(const QJsonValue& answer, qsizetype valueCount);

} // namespace morvane::page
