#pragma once

#include "FieldValue.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <chrono>

namespace morvane::page {

// The requests to the page scripts, member by member as the table of their members
// (ScriptContract.h) gives them. timeout is the time the runner waits for an answer.
QJsonObject ScanRequestFor(std::chrono::milliseconds timeout);
QJsonObject WriteRequestFor(const QString& documentToken, const QList<FieldValue>& values,
                            std::chrono::milliseconds timeout);
QJsonObject SubmitRequestFor(int formIndex);
QJsonObject LinkRequestFor(const QString& text);
// The request of a script that takes nothing.
QJsonObject NoRequest();

} // namespace morvane::page
