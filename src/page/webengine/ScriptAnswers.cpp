/*
 * Turns the JSON answers of the page scripts into the typed results the rest of the program works
 * with. Each reader wraps its answer in a ScriptObject, together with a phrase that says which
 * answer it is, and takes the members out by the names and types declared in the contract. Words
 * are matched against the contract's word lists, and positions against the number of values
 * written. What breaks these rules is thrown as UnreadableAnswer, so a caller gets a whole result
 * or none. The readers share no changing state and may be called in any order.
 */
#include "ScriptAnswers.h"

#include "PageError.h"
#include "ScriptContract.h"
#include "ScriptObject.h"
#include "UnreadableAnswer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>
#include <utility>

namespace morvane::page {

namespace {

// One member of the scan's fields: a list with one entry per field, each entry checked when read.
template <typename T> class FieldColumn
{
public:
    // T is deduced from the contract member, so a column is declared without naming its type and
    // At() converts to the type the contract gives.
    FieldColumn(const ScriptObject& fields, contract::Member<contract::List<T>> member,
                qsizetype count)
        : m_values(fields.Get(member)), m_name(member.name)
    {
        // This check keeps At(i) inside the list for each i below count. With a count of 3, a list
        // of 2 entries is refused here, before any field is put together from entries that do not
        // belong to each other.
        if (m_values.size() != count)
            throw UnreadableAnswer(
                QStringLiteral("the member %1 of the fields does not have one entry for each field")
                    .arg(QLatin1String(m_name)));
    }

    typename ScriptJson<T>::Value At(qsizetype i) const
    {
        const auto value = ScriptJson<T>::From(m_values.at(i));
        // Asks whether the conversion gave a value, not what the value is: an entry that is false
        // or 0 is still a good one. In the message, the first arg fills %1 with the field's number
        // counted from 1, and the second fills %2 and %3.
        if (!value)
            throw UnreadableAnswer(QStringLiteral("the member %2 of scanned field %1 is not %3")
                                       .arg(i + 1)
                                       .arg(QLatin1String(m_name), ScriptJson<T>::Name()));
        return *value;
    }

private:
    QJsonArray m_values;
    // Not owned: the text must outlive the column, as the names in the contract do.
    const char* m_name;
};

// Why the scan found a field not shown; nothing for a word the scan does not give.
std::optional<HiddenBy> HiddenReason(const QString& word)
{
    using Words = contract::HiddenBy;
    static const std::pair<const char*, HiddenBy> reasons[] = {
        {Words::Page, HiddenBy::Page},
        {Words::Size, HiddenBy::Size},
        {Words::Clip, HiddenBy::Clip},
        {Words::Transparency, HiddenBy::Transparency},
        {Words::Place, HiddenBy::Place},
        {Words::Cover, HiddenBy::Cover},
        {Words::NotChecked, HiddenBy::NotChecked},
    };
    for (const auto& [text, reason] : reasons)
        if (word == QLatin1String(text))
            return reason;
    // Left to the caller to report, since only it knows the number of the field concerned.
    return std::nullopt;
}

// Unlike HiddenReason, this throws for an unknown word itself, so call it only where a reason must
// be present.
FieldWriteFailure::Reason FailureReason(const QString& word)
{
    using Words = contract::WriteFailure;
    using Reason = FieldWriteFailure::Reason;
    static const std::pair<const char*, Reason> reasons[] = {
        {Words::NoSuchForm, Reason::NoSuchForm},
        {Words::NoSuchElement, Reason::NoSuchElement},
        {Words::FieldChanged, Reason::FieldChanged},
        {Words::PageReplaced, Reason::PageReplaced},
        {Words::OutOfTime, Reason::OutOfTime},
        {Words::NoSuchOption, Reason::NoSuchOption},
        {Words::OptionChanged, Reason::OptionChanged},
        {Words::Typed, Reason::Typed},
        {Words::TooLong, Reason::TooLong},
        {Words::NotADate, Reason::NotADate},
        {Words::Refused, Reason::Refused},
    };
    for (const auto& [text, reason] : reasons)
        if (word == QLatin1String(text))
            return reason;
    throw UnreadableAnswer(
        QStringLiteral("the reason \"%1\" of the fill result is unknown").arg(word));
}

// The position of a value in the list written, checked against the list.
qsizetype ValuePosition(const ScriptObject& object, contract::Member<int> member,
                        qsizetype valueCount)
{
    // Only the upper end is checked. With 3 values, 0 to 2 pass, 3 throws, and -1 passes too: the
    // caller decides what a negative position means.
    const int position = object.Get(member);
    if (position >= valueCount)
        throw UnreadableAnswer(
            QStringLiteral("the member %1 of the fill result lies beyond the values written")
                .arg(QLatin1String(member.name)));
    return position;
}

} // namespace

// The scan gives its fields as columns, one list per member, and entry i of every list belongs to
// field i. The columns are checked for length first and then put together field by field; a single
// unreadable entry gives up the whole scan.
FormScanResult ReadScanAnswer(const QJsonValue& answer)
{
    using Scan = contract::ScanAnswer;
    using Fields = contract::ScannedFields;
    const ScriptObject scan(answer, QStringLiteral("the scan result"));
    FormScanResult result;
    result.formTagCount = scan.Get(Scan::FormTagCount);
    result.formCount = scan.Get(Scan::FormCount);
    result.formsStarted = scan.Get(Scan::FormsStarted);
    result.formFailed = scan.Get(Scan::FormFailed);
    result.formFailure = scan.Get(Scan::FormFailure);
    result.documentToken = scan.Get(Scan::DocumentToken);
    result.unreadableFrames = scan.Get(Scan::UnreadableFrames);
    result.factsCut = scan.Get(Scan::FactsCut);
    const ScriptObject fields(scan.Get(Scan::Fields), QStringLiteral("the scanned fields"));
    const int count = fields.Get(Fields::Count);
    // A negative count could match no list's length either; refusing it here makes the error name
    // the count instead of the first column.
    if (count < 0)
        throw UnreadableAnswer(QStringLiteral("the number of scanned fields is below 0"));
    const FieldColumn form(fields, Fields::Form, count);
    const FieldColumn element(fields, Fields::Element, count);
    const FieldColumn scanNumber(fields, Fields::ScanNumber, count);
    const FieldColumn name(fields, Fields::Name, count);
    const FieldColumn id(fields, Fields::Id, count);
    const FieldColumn type(fields, Fields::Type, count);
    const FieldColumn autocomplete(fields, Fields::Autocomplete, count);
    const FieldColumn label(fields, Fields::Label, count);
    const FieldColumn visible(fields, Fields::Visible, count);
    const FieldColumn hiddenBy(fields, Fields::HiddenBy, count);
    const FieldColumn value(fields, Fields::Value, count);
    const FieldColumn changed(fields, Fields::Changed, count);
    const FieldColumn maxLength(fields, Fields::MaxLength, count);
    const FieldColumn size(fields, Fields::Size, count);
    const FieldColumn placeholder(fields, Fields::Placeholder, count);
    const FieldColumn min(fields, Fields::Min, count);
    const FieldColumn max(fields, Fields::Max, count);
    const FieldColumn options(fields, Fields::Options, count);
    const FieldColumn formOwner(fields, Fields::FormOwner, count);
    result.fields.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        ScannedField scanned;
        scanned.locator = FieldLocator{form.At(i), element.At(i), scanNumber.At(i)};
        scanned.name = name.At(i);
        scanned.id = id.At(i);
        scanned.type = type.At(i);
        scanned.autocomplete = autocomplete.At(i);
        scanned.label = label.At(i);
        scanned.visible = visible.At(i);
        // The reason is read only for a field that is not visible. For a visible one the entry may
        // hold any text, though the list still needs an entry in its place.
        if (!scanned.visible) {
            const std::optional<HiddenBy> reason = HiddenReason(hiddenBy.At(i));
            if (!reason)
                throw UnreadableAnswer(
                    QStringLiteral("the reason why scanned field %1 is not visible is unknown")
                        .arg(i + 1));
            scanned.hiddenBy = *reason;
        }
        scanned.value = value.At(i);
        scanned.changed = changed.At(i);
        scanned.maxLength = maxLength.At(i);
        scanned.size = size.At(i);
        scanned.placeholder = placeholder.At(i);
        scanned.min = min.At(i);
        scanned.max = max.At(i);
        scanned.formOwner = formOwner.At(i);
        const QJsonArray fieldOptions = options.At(i);
        scanned.options.reserve(fieldOptions.size());
        // The column has only checked that the entry is a list, so each option is opened as an
        // object of its own. The args fill the lowest number first: i = 0 and j = 2 give "option 3
        // of scanned field 1".
        for (qsizetype j = 0; j < fieldOptions.size(); ++j) {
            const ScriptObject option(
                fieldOptions.at(j),
                QStringLiteral("option %2 of scanned field %1").arg(i + 1).arg(j + 1));
            scanned.options.append(FieldOption{option.Get(contract::Option::Value),
                                               option.Get(contract::Option::Text)});
        }
        result.fields.append(std::move(scanned));
    }
    return result;
}

// valueCount must be the length of the list that was handed to the fill, since the positions in
// the answer point into that list. A report can hold skipped values and a failure at once.
FieldWriteReport ReadWriteAnswer(const QJsonValue& answer, qsizetype valueCount)
{
    using Write = contract::WriteAnswer;
    using Skipped = contract::SkippedValue;
    const ScriptObject fill(answer, QStringLiteral("the fill result"));
    // A negative position means that no value failed; kind is then never looked up, so it need not
    // be a known reason.
    const qsizetype failed = ValuePosition(fill, Write::Failed, valueCount);
    const QString kind = fill.Get(Write::Kind);
    const QString message = fill.Get(Write::Message);
    const QString name = fill.Get(Write::Name);
    const QJsonArray skipped = fill.Get(Write::Skipped);
    FieldWriteReport report;
    for (qsizetype i = 0; i < skipped.size(); ++i) {
        const ScriptObject value(skipped.at(i), QStringLiteral("skipped value %1").arg(i + 1));
        FieldWriteFailure failure{ValuePosition(value, Skipped::Index, valueCount),
                                  FailureReason(value.Get(Skipped::Kind)), QString(), QString()};
        // A skipped value needs a real position, so the negative one that ValuePosition lets
        // through is refused here. So is a known reason that does not count as skipping.
        if (failure.index < 0 || !failure.Skipped())
            throw UnreadableAnswer(
                QStringLiteral("skipped value %1 does not give a reason for skipping").arg(i + 1));
        report.skipped.append(failure);
    }
    if (failed >= 0)
        report.failure = FieldWriteFailure{failed, FailureReason(kind), message, name};
    return report;
}

SubmitOutcome ReadSubmitAnswer(const QJsonValue& answer)
{
    using Words = contract::SubmitOutcome;
    const ScriptObject submit(answer, QStringLiteral("the submit result"));
    const QString outcome = submit.Get(contract::SubmitAnswer::Outcome);
    if (outcome == QLatin1String(Words::Submitted))
        return SubmitOutcome::Submitted;
    if (outcome == QLatin1String(Words::Invalid))
        return SubmitOutcome::Invalid;
    if (outcome == QLatin1String(Words::NoSuchForm))
        return SubmitOutcome::NoSuchForm;
    throw UnreadableAnswer(QStringLiteral("the submit result is not a known outcome"));
}

FillUndoReport ReadUndoAnswer(const QJsonValue& answer)
{
    using Answer = contract::UndoAnswer;
    const ScriptObject undo(answer, QStringLiteral("the undo result"));
    FillUndoReport report;
    report.undone = undo.Get(Answer::Undone);
    report.restored = undo.Get(Answer::Restored);
    report.changedSince = undo.Get(Answer::ChangedSince);
    return report;
}

DocumentReadyState ReadReadyStateAnswer(const QJsonValue& answer)
{
    using Words = contract::ReadyState;
    const QString state = ScriptObject(answer, QStringLiteral("the page state"))
                              .Get(contract::ReadyStateAnswer::State);
    if (state == QLatin1String(Words::Loading))
        return DocumentReadyState::Loading;
    if (state == QLatin1String(Words::Interactive))
        return DocumentReadyState::Interactive;
    if (state == QLatin1String(Words::Complete))
        return DocumentReadyState::Complete;
    // Any other word gives Uninitialized instead of throwing, unlike the unknown words of the fill
    // and submit results.
    return DocumentReadyState::Uninitialized;
}

int ReadCountAnswer(const QJsonValue& answer)
{
    return ScriptObject(answer, QStringLiteral("the count")).Get(contract::CountAnswer::Count);
}

QString ReadLinkAnswer(const QJsonValue& answer)
{
    // The address stays text as the script gave it; a caller that needs a QUrl has to parse it.
    return ScriptObject(answer, QStringLiteral("the link")).Get(contract::LinkAnswer::Address);
}

} // namespace morvane::page
