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
    using Value = contract::WriteValue;
    QJsonArray list;
    for (const FieldValue& value : values) {
        QJsonObject written;
        Put(written, Value::Form, value.locator.formIndex);
        Put(written, Value::Element, value.locator.elementIndex);
        Put(written, Value::ScanNumber, value.locator.scanNumber);
        Put(written, Value::Content, value.content);
        Put(written, Value::ExpectedName, value.expectedName);
        std::optional<QJsonValue> option;
        if (value.option) {
            QJsonObject chosen;
            Put(chosen, contract::ChosenOption::Index, value.option->index);
            Put(chosen, contract::ChosenOption::Value, value.option->seen.value);
            Put(chosen, contract::ChosenOption::Text, value.option->seen.text);
            option = chosen;
        }
        Put(written, Value::Option, option);
        Put(written, Value::KeepChanged, value.keepChanged);
        list.append(written);
    }
    // The script stops writing once three quarters of the time for an answer are spent, counted
    // from now (the page may be busy before it starts), so that it has answered before then.
    const qint64 budget = timeout.count() * 3 / 4;
    QJsonObject request;
    Put(request, contract::WriteRequest::Token, documentToken);
    Put(request, contract::WriteRequest::Deadline,
        static_cast<double>(QDateTime::currentMSecsSinceEpoch() + budget));
    Put(request, contract::WriteRequest::Budget, static_cast<double>(budget));
    Put(request, contract::WriteRequest::Values, list);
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
