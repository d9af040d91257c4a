#include "ScriptRequests.h"

#include "ScriptContract.h"
#include "ScriptObject.h"

#include <QDateTime>
#include <QJsonArray>

namespace morvane::page {

QJsonObject ScanRequestFor(std::chrono::milliseconds timeout)
{
    // The scan looks at the fields' labels and visibility for at most two fifths of the time for
    // an answer, so that listing the rest of a huge page still answers in time.
    const qint64 budget = timeout.count() * 2 / 5;
    QJsonObject request;
    Put(request, contract::ScanRequest::Deadline,
        static_cast<double>(QDateTime::currentMSecsSinceEpoch() + budget));
    Put(request, contract::ScanRequest::Budget, static_cast<double>(budget));
    return request;
}

QJsonObject WriteRequestFor(const QString& documentToken, const QList<FieldValue>& values,
                            std::chrono::milliseconds timeout)
{
    using Values = contract::WriteValues;
    // In columns: a list of numbers or texts costs far less to make, send and check than as
    // many objects.
    QJsonArray forms;
    QJsonArray elements;
    QJsonArray scanNumbers;
    QJsonArray contents;
    QJsonArray expectedNames;
    QJsonArray options;
    QJsonArray keepChanged;
    for (const FieldValue& value : values) {
        forms.append(value.locator.formIndex);
        elements.append(value.locator.elementIndex);
        scanNumbers.append(value.locator.scanNumber);
        contents.append(value.content);
        expectedNames.append(value.expectedName ? QJsonValue(*value.expectedName)
                                                : QJsonValue(QJsonValue::Null));
        if (value.option) {
            QJsonObject chosen;
            Put(chosen, contract::ChosenOption::Index, value.option->index);
            Put(chosen, contract::ChosenOption::Value, value.option->seen.value);
            Put(chosen, contract::ChosenOption::Text, value.option->seen.text);
            options.append(chosen);
        } else {
            options.append(QJsonValue(QJsonValue::Null));
        }
        keepChanged.append(value.keepChanged);
    }
    QJsonObject columns;
    Put(columns, Values::Count, static_cast<int>(values.size()));
    Put(columns, Values::Form, forms);
    Put(columns, Values::Element, elements);
    Put(columns, Values::ScanNumber, scanNumbers);
    Put(columns, Values::Content, contents);
    Put(columns, Values::ExpectedName, expectedNames);
    Put(columns, Values::Option, options);
    Put(columns, Values::KeepChanged, keepChanged);
    // The script stops writing once three quarters of the time for an answer are spent, counted
    // from now (the page may be busy before it starts), so that it has answered before then.
    const qint64 budget = timeout.count() * 3 / 4;
    QJsonObject request;
    Put(request, contract::WriteRequest::Token, documentToken);
    Put(request, contract::WriteRequest::Deadline,
        static_cast<double>(QDateTime::currentMSecsSinceEpoch() + budget));
    Put(request, contract::WriteRequest::Budget, static_cast<double>(budget));
    Put(request, contract::WriteRequest::Values, columns);
    return request;
}

QJsonObject SubmitRequestFor(int formIndex)
{
    QJsonObject request;
    Put(request, contract::SubmitRequest::Form, formIndex);
    return request;
}

QJsonObject LinkRequestFor(const QString& text)
{
    QJsonObject request;
    Put(request, contract::LinkRequest::Text, text);
    return request;
}

QJsonObject NoRequest()
{
    return QJsonObject();
}

} // namespace morvane::page
