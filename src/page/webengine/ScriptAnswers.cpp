#include "ScriptAnswers.h"

#include "PageError.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace morvane::page {

namespace {

// The members of one object of an answer; what names the object in a failure.
class AnswerObject
{
public:
    AnswerObject(const QJsonValue& value, QString what) : m_what(std::move(what))
    {
        if (!value.isObject())
            throw PageError(QCoreApplication::translate("morvane::page::ScriptAnswers",
                                                        "页面返回的结果无法识别：%1不是对象")
                                .arg(m_what));
        m_object = value.toObject();
    }

    int Int(const char* name) const
    {
        const QJsonValue value = Member(name);
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw Mistyped(name,
                           QCoreApplication::translate("morvane::page::ScriptAnswers", "整数"));
        return static_cast<int>(number);
    }

    bool Bool(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isBool())
            throw Mistyped(name,
                           QCoreApplication::translate("morvane::page::ScriptAnswers", "真假值"));
        return value.toBool();
    }

    QString String(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isString())
            throw Mistyped(name,
                           QCoreApplication::translate("morvane::page::ScriptAnswers", "文本"));
        return value.toString();
    }

    QJsonArray Array(const char* name) const
    {
        const QJsonValue value = Member(name);
        if (!value.isArray())
            throw Mistyped(name,
                           QCoreApplication::translate("morvane::page::ScriptAnswers", "列表"));
        return value.toArray();
    }

    QJsonValue Member(const char* name) const
    {
        const auto found = m_object.constFind(QLatin1String(name));
        if (found == m_object.constEnd())
            throw PageError(QCoreApplication::translate("morvane::page::ScriptAnswers",
                                                        "页面返回的结果无法识别：%1缺少成员 %2")
                                .arg(m_what, QLatin1String(name)));
        return *found;
    }

private:
    PageError Mistyped(const char* name, const QString& type) const
    {
        return PageError(QCoreApplication::translate("morvane::page::ScriptAnswers",
                                                     "页面返回的结果无法识别：%1的成员 %2 不是%3")
                             .arg(m_what, QLatin1String(name), type));
    }

    QJsonObject m_object;
    QString m_what;
};

// One member of the scan's fields: a list with one entry per field, each entry checked when read.
class FieldColumn
{
public:
    FieldColumn(const AnswerObject& fields, const char* name, qsizetype count)
        : m_values(fields.Array(name)), m_name(name)
    {
        if (m_values.size() != count)
            throw PageError(QCoreApplication::translate(
                                "morvane::page::ScriptAnswers",
                                "页面返回的结果无法识别：字段的成员 %1 不是每个字段一项")
                                .arg(QLatin1String(m_name)));
    }

    int Int(qsizetype i) const
    {
        const QJsonValue value = m_values.at(i);
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw Mistyped(i, QCoreApplication::translate("morvane::page::ScriptAnswers", "整数"));
        return static_cast<int>(number);
    }

    bool Bool(qsizetype i) const
    {
        const QJsonValue value = m_values.at(i);
        if (!value.isBool())
            throw Mistyped(i,
                           QCoreApplication::translate("morvane::page::ScriptAnswers", "真假值"));
        return value.toBool();
    }

    QString String(qsizetype i) const
    {
        const QJsonValue value = m_values.at(i);
        if (!value.isString())
            throw Mistyped(i, QCoreApplication::translate("morvane::page::ScriptAnswers", "文本"));
        return value.toString();
    }

    QJsonArray Array(qsizetype i) const
    {
        const QJsonValue value = m_values.at(i);
        if (!value.isArray())
            throw Mistyped(i, QCoreApplication::translate("morvane::page::ScriptAnswers", "列表"));
        return value.toArray();
    }

private:
    PageError Mistyped(qsizetype i, const QString& type) const
    {
        return PageError(QCoreApplication::translate(
                             "morvane::page::ScriptAnswers",
                             "页面返回的结果无法识别：扫描到的第 %1 个字段的成员 %2 不是%3")
                             .arg(i + 1)
                             .arg(QLatin1String(m_name), type));
    }

    QJsonArray m_values;
    const char* m_name;
};

// Why the scan found a field not shown; nothing for a text the scan does not give.
std::optional<HiddenBy> HiddenReason(const QString& kind)
{
    static const std::pair<const char*, HiddenBy> reasons[] = {
        {"hidden", HiddenBy::Page},          {"size", HiddenBy::Size},   {"clip", HiddenBy::Clip},
        {"faint", HiddenBy::Transparency},   {"place", HiddenBy::Place}, {"cover", HiddenBy::Cover},
        {"unchecked", HiddenBy::NotChecked},
    };
    for (const auto& [text, reason] : reasons)
        if (kind == QLatin1String(text))
            return reason;
    return std::nullopt;
}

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
    if (kind == QLatin1String("date"))
        return FieldWriteFailure::Reason::NotADate;
    return FieldWriteFailure::Reason::Refused;
}

// The position of a value in the list written, checked against the list.
qsizetype ValuePosition(const AnswerObject& object, const char* name, qsizetype valueCount)
{
    const int position = object.Int(name);
    if (position >= valueCount)
        throw PageError(
            QCoreApplication::translate("morvane::page::ScriptAnswers",
                                        "页面返回的结果无法识别：填表结果的成员 %1 超出了所写的值")
                .arg(QLatin1String(name)));
    return position;
}

} // namespace

FormScanResult ReadScanAnswer(const QJsonValue& answer)
{
    const AnswerObject scan(
        answer, QCoreApplication::translate("morvane::page::ScriptAnswers", "扫描结果"));
    FormScanResult result;
    result.formTagCount = scan.Int("formTagCount");
    result.formCount = scan.Int("formCount");
    result.formsStarted = scan.Int("formsStarted");
    result.formFailed = scan.Bool("formFailed");
    result.formFailure = scan.String("formFailure");
    result.documentToken = scan.String("documentToken");
    result.unreadableFrames = scan.Int("unreadableFrames");
    result.factsCut = scan.Bool("factsCut");
    const AnswerObject fields(
        scan.Member("fields"),
        QCoreApplication::translate("morvane::page::ScriptAnswers", "扫描到的字段"));
    const int count = fields.Int("count");
    if (count < 0)
        throw PageError(QCoreApplication::translate(
            "morvane::page::ScriptAnswers", "页面返回的结果无法识别：扫描到的字段的数目小于 0"));
    const FieldColumn form(fields, "form", count);
    const FieldColumn element(fields, "element", count);
    const FieldColumn scanNumber(fields, "scanNumber", count);
    const FieldColumn name(fields, "name", count);
    const FieldColumn id(fields, "id", count);
    const FieldColumn type(fields, "type", count);
    const FieldColumn autocomplete(fields, "autocomplete", count);
    const FieldColumn label(fields, "label", count);
    const FieldColumn visible(fields, "visible", count);
    const FieldColumn hiddenBy(fields, "hiddenBy", count);
    const FieldColumn value(fields, "value", count);
    const FieldColumn changed(fields, "changed", count);
    const FieldColumn maxLength(fields, "maxLength", count);
    const FieldColumn size(fields, "size", count);
    const FieldColumn placeholder(fields, "placeholder", count);
    const FieldColumn min(fields, "min", count);
    const FieldColumn max(fields, "max", count);
    const FieldColumn options(fields, "options", count);
    const FieldColumn formOwner(fields, "formOwner", count);
    result.fields.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        ScannedField scanned;
        scanned.locator = FieldLocator{form.Int(i), element.Int(i), scanNumber.Int(i)};
        scanned.name = name.String(i);
        scanned.id = id.String(i);
        scanned.type = type.String(i);
        scanned.autocomplete = autocomplete.String(i);
        scanned.label = label.String(i);
        scanned.visible = visible.Bool(i);
        if (!scanned.visible) {
            const std::optional<HiddenBy> reason = HiddenReason(hiddenBy.String(i));
            if (!reason)
                throw PageError(QCoreApplication::translate(
                                    "morvane::page::ScriptAnswers",
                                    "页面返回的结果无法识别：扫描到的第 %1 个字段看不见的原因未知")
                                    .arg(i + 1));
            scanned.hiddenBy = *reason;
        }
        scanned.value = value.String(i);
        scanned.changed = changed.Bool(i);
        scanned.maxLength = maxLength.Int(i);
        scanned.size = size.Int(i);
        scanned.placeholder = placeholder.String(i);
        scanned.min = min.String(i);
        scanned.max = max.String(i);
        scanned.formOwner = formOwner.Int(i);
        const QJsonArray fieldOptions = options.Array(i);
        scanned.options.reserve(fieldOptions.size());
        for (qsizetype j = 0; j < fieldOptions.size(); ++j) {
            const AnswerObject option(fieldOptions.at(j), QCoreApplication::translate(
                                                              "morvane::page::ScriptAnswers",
                                                              "扫描到的第 %1 个字段的第 %2 个选项")
                                                              .arg(i + 1)
                                                              .arg(j + 1));
            scanned.options.append(FieldOption{option.String("value"), option.String("text")});
        }
        result.fields.append(std::move(scanned));
    }
    return result;
}

FieldWriteReport ReadWriteAnswer(const QJsonValue& answer, qsizetype valueCount)
{
    const AnswerObject fill(
        answer, QCoreApplication::translate("morvane::page::ScriptAnswers", "填表结果"));
    const qsizetype failed = ValuePosition(fill, "failed", valueCount);
    const QString kind = fill.String("kind");
    const QString message = fill.String("message");
    const QString name = fill.String("name");
    const QJsonArray skipped = fill.Array("skipped");
    FieldWriteReport report;
    for (qsizetype i = 0; i < skipped.size(); ++i) {
        const AnswerObject value(
            skipped.at(i),
            QCoreApplication::translate("morvane::page::ScriptAnswers", "跳过的第 %1 个值")
                .arg(i + 1));
        FieldWriteFailure failure{ValuePosition(value, "index", valueCount),
                                  FailureReason(value.String("kind")), QString(), QString()};
        if (failure.index < 0 || !failure.Skipped())
            throw PageError(QCoreApplication::translate(
                                "morvane::page::ScriptAnswers",
                                "页面返回的结果无法识别：跳过的第 %1 个值不是跳过的原因")
                                .arg(i + 1));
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
    throw PageError(QCoreApplication::translate("morvane::page::ScriptAnswers",
                                                "页面返回的结果无法识别：提交结果不是已知的结果"));
}

DocumentReadyState ReadReadyStateAnswer(const QJsonValue& answer)
{
    switch (answer.toInt()) {
    case static_cast<int>(DocumentReadyState::Loading):
        return DocumentReadyState::Loading;
    case static_cast<int>(DocumentReadyState::Interactive):
        return DocumentReadyState::Interactive;
    case static_cast<int>(DocumentReadyState::Complete):
        return DocumentReadyState::Complete;
    default:
        return DocumentReadyState::Uninitialized;
    }
}

} // namespace morvane::page
