#include "ScriptAnswers.h"

#include "PageError.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace morvane::page {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", text);
}

// The members of one object of an answer; what names the object in a failure.
class AnswerObject
{
public:
    AnswerObject(const QJsonValue& value, QString what) : m_what(std::move(what))
    {
        if (!value.isObject())
            throw PageError(Tr("页面返回的结果无法识别：%1不是对象").arg(m_what));
        m_object = value.toObject();
    }

    int Int(const char* name) const
    {
        const QJsonValue value = Member(name);
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw Mistyped(name, Tr("整数"));
        return static_cast<int>(number);
    }

    bool Bool(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isBool())
            throw Mistyped(name, Tr("真假值"));
        return value.toBool();
    }

    QString String(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isString())
            throw Mistyped(name, Tr("文本"));
        return value.toString();
    }

    QJsonArray Array(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isArray())
            throw Mistyped(name, Tr("列表"));
        return value.toArray();
    }

private:
    QJsonValue Member(const char* name) const
    {
        const auto found = m_object.constFind(QLatin1String(name));
        if (found == m_object.constEnd())
            throw PageError(
                Tr("页面返回的结果无法识别：%1缺少成员 %2").arg(m_what, QLatin1String(name)));
        return *found;
    }

    PageError Mistyped(const char* name, const QString& type) const
    {
        return PageError(Tr("页面返回的结果无法识别：%1的成员 %2 不是%3")
                             .arg(m_what, QLatin1String(name), type));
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
    if (kind == QLatin1String("typed"))
        return FieldWriteFailure::Reason::Typed;
    if (kind == QLatin1String("long"))
        return FieldWriteFailure::Reason::TooLong;
    return FieldWriteFailure::Reason::Refused;
}

// The position of a value in the list written, checked against the list.
qsizetype ValuePosition(const AnswerObject& object, const char* name, qsizetype valueCount)
{
    const int position = object.Int(name);
    if (position >= valueCount)
        throw PageError(Tr("页面返回的结果无法识别：填表结果的成员 %1 超出了所写的值")
                            .arg(QLatin1String(name)));
    return position;
}

} // namespace

FormScanResult ReadScanAnswer(const QJsonValue& answer)
{
    const AnswerObject scan(answer, Tr("扫描结果"));
    FormScanResult result;
    result.formTagCount = scan.Int("formTagCount");
    result.formCount = scan.Int("formCount");
    result.formsStarted = scan.Int("formsStarted");
    result.formFailed = scan.Bool("formFailed");
    result.formFailure = scan.String("formFailure");
    result.documentToken = scan.String("documentToken");
    result.unreadableFrames = scan.Int("unreadableFrames");
    result.factsCut = scan.Bool("factsCut");
    const QJsonArray fields = scan.Array("fields");
    result.fields.reserve(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const AnswerObject field(fields.at(i), Tr("扫描到的第 %1 个字段").arg(i + 1));
        ScannedField scanned;
        scanned.locator =
            FieldLocator{field.Int("form"), field.Int("element"), field.Int("scanNumber")};
        scanned.name = field.String("name");
        scanned.id = field.String("id");
        scanned.type = field.String("type");
        scanned.autocomplete = field.String("autocomplete");
        scanned.label = field.String("label");
        scanned.visible = field.Bool("visible");
        scanned.value = field.String("value");
        scanned.changed = field.Bool("changed");
        scanned.maxLength = field.Int("maxLength");
        scanned.size = field.Int("size");
        scanned.placeholder = field.String("placeholder");
        scanned.formOwner = field.Int("formOwner");
        const QJsonArray options = field.Array("options");
        scanned.options.reserve(options.size());
        for (qsizetype j = 0; j < options.size(); ++j) {
            const AnswerObject option(
                options.at(j), Tr("扫描到的第 %1 个字段的第 %2 个选项").arg(i + 1).arg(j + 1));
            scanned.options.append(FieldOption{option.String("value"), option.String("text")});
        }
        result.fields.append(std::move(scanned));
    }
    return result;
}

FieldWriteReport ReadWriteAnswer(const QJsonValue& answer, qsizetype valueCount)
{
    const AnswerObject fill(answer, Tr("填表结果"));
    const qsizetype failed = ValuePosition(fill, "failed", valueCount);
    const QString kind = fill.String("kind");
    const QString message = fill.String("message");
    const QString name = fill.String("name");
    const QJsonArray skipped = fill.Array("skipped");
    FieldWriteReport report;
    for (qsizetype i = 0; i < skipped.size(); ++i) {
        const AnswerObject value(skipped.at(i), Tr("跳过的第 %1 个值").arg(i + 1));
        FieldWriteFailure failure{ValuePosition(value, "index", valueCount),
                                  FailureReason(value.String("kind")), QString(), QString()};
        if (failure.index < 0 || !failure.Skipped())
            throw PageError(
                Tr("页面返回的结果无法识别：跳过的第 %1 个值不是跳过的原因").arg(i + 1));
        report.skipped.append(failure);
    }
    if (failed >= 0)
        report.failure = FieldWriteFailure{failed, FailureReason(kind), message, name};
    return report;
}

SubmitOutcome ReadSubmitAnswer(const QJsonValue& answer)
{
    const QString outcome = answer.toString();
    if (answer.isString() && outcome == QLatin1String("submitted"))
        return SubmitOutcome::Submitted;
    if (outcome == QLatin1String("invalid"))
        return SubmitOutcome::Invalid;
    if (outcome == QLatin1String("noform"))
        return SubmitOutcome::NoSuchForm;
    throw PageError(Tr("页面返回的结果无法识别：提交结果不是已知的结果"));
}

} // namespace morvane::page
