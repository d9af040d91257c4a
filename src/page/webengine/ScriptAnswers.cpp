#include "ScriptAnswers.h"

#include "PageError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace morvane::page {

namespace {

// The members of one object of an answer; what names the object in a failure.
class AnswerObject
{
public:
    AnswerObject(const QJsonValue& value, QString what) : m_what(std::move(what))
    {
        if (!value.isObject())
            throw PageError(QStringLiteral("页面返回的结果无法识别：%1不是对象").arg(m_what));
        m_object = value.toObject();
    }

    int Int(const char* name) const
    {
        const QJsonValue value = Member(name);
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw Mistyped(name, "整数");
        return static_cast<int>(number);
    }

    bool Bool(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isBool())
            throw Mistyped(name, "真假值");
        return value.toBool();
    }

    QString String(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isString())
            throw Mistyped(name, "文本");
        return value.toString();
    }

    QJsonArray Array(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isArray())
            throw Mistyped(name, "列表");
        return value.toArray();
    }

private:
    QJsonValue Member(const char* name) const
    {
        const auto found = m_object.constFind(QLatin1String(name));
        if (found == m_object.constEnd())
            throw PageError(QStringLiteral("页面返回的结果无法识别：%1缺少成员 %2")
                                .arg(m_what, QLatin1String(name)));
        return *found;
    }

    PageError Mistyped(const char* name, const char* type) const
    {
        return PageError(QStringLiteral("页面返回的结果无法识别：%1的成员 %2 不是%3")
                             .arg(m_what, QLatin1String(name), QString::fromUtf8(type)));
    }

    QJsonObject m_object;
    QString m_what;
};

FieldWriteFailure::Reason FailureReason(const QString& kind)
{
    if (kind == QLatin1String("form"))
        return FieldWriteFailure::Reason::NoSuchForm;
    if (kind == QLatin1String("element"))
        return FieldWriteFailure::Reason::NoSuchElement;
    if (kind == QLatin1String("field"))
        return FieldWriteFailure::Reason::FieldChanged;
    if (kind == QLatin1String("document"))
        return FieldWriteFailure::Reason::PageReplaced;
    if (kind == QLatin1String("time"))
        return FieldWriteFailure::Reason::OutOfTime;
    if (kind == QLatin1String("option"))
        return FieldWriteFailure::Reason::NoSuchOption;
    return FieldWriteFailure::Reason::Refused;
}

} // namespace

FormScanResult ReadScanAnswer(const QJsonValue& answer)
{
    const AnswerObject scan(answer, QStringLiteral("扫描结果"));
    FormScanResult result;
    result.formTagCount = scan.Int("formTagCount");
    result.formCount = scan.Int("formCount");
    result.formsStarted = scan.Int("formsStarted");
    result.formFailed = scan.Bool("formFailed");
    result.formFailure = scan.String("formFailure");
    result.documentToken = scan.String("documentToken");
    const QJsonArray fields = scan.Array("fields");
    result.fields.reserve(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const AnswerObject field(fields.at(i), QStringLiteral("扫描到的第 %1 个字段").arg(i + 1));
        ScannedField scanned;
        scanned.locator = FieldLocator{field.Int("form"), field.Int("element")};
        scanned.name = field.String("name");
        scanned.id = field.String("id");
        scanned.type = field.String("type");
        scanned.autocomplete = field.String("autocomplete");
        scanned.label = field.String("label");
        scanned.visible = field.Bool("visible");
        result.fields.append(scanned);
    }
    return result;
}

std::optional<FieldWriteFailure> ReadWriteAnswer(const QJsonValue& answer, qsizetype valueCount)
{
    const AnswerObject fill(answer, QStringLiteral("填表结果"));
    const int failed = fill.Int("failed");
    const QString kind = fill.String("kind");
    const QString message = fill.String("message");
    const QString name = fill.String("name");
    if (failed < 0)
        return std::nullopt;
    if (failed >= valueCount)
        throw PageError(
            QStringLiteral("页面返回的结果无法识别：填表结果的成员 failed 超出了所写的值"));
    return FieldWriteFailure{failed, FailureReason(kind), message, name};
}

} // namespace morvane::page
