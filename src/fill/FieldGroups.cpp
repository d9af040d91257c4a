#include "FieldGroups.h"

#include "ChoiceTables.h"
#include "DateSplit.h"
#include "FieldRowTable.h"
#include "ProfileText.h"
#include "TelephoneSplit.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <vector>

namespace morvane::fill {

using ui::FromProfileText;
using ui::ToProfileText;

namespace {

constexpr int LargestGroup = 4;
constexpr int SmallestGroup = 2;

// Whether two rows hold fields that stand side by side on the page: listed one after the other
// in the same form (or both outside the forms).
bool Neighbours(const page::ScannedField& a, const page::ScannedField& b)
{
    return a.locator.formIndex == b.locator.formIndex &&
           b.locator.elementIndex == a.locator.elementIndex + 1;
}

bool Splittable(const FieldRowTable& rows, int row)
{
    const std::optional<page::ScannedField> field = rows.ScannedFieldOf(row);
    return field && !field->changed && !rows.ContentChosen(row);
}

// The rows start, start + 1, ... that stand side by side, at most count of them.
int RunLength(const FieldRowTable& rows, int start, int count)
{
    int length = 1;
    std::optional<page::ScannedField> previous = rows.ScannedFieldOf(start);
    while (length < count && start + length < rows.RowCount() && Splittable(rows, start + length)) {
        const std::optional<page::ScannedField> next = rows.ScannedFieldOf(start + length);
        if (!Neighbours(*previous, *next))
            break;
        previous = next;
        ++length;
    }
    return length;
}

// The content the group takes its parts from: the first that reads as a telephone number or a
// date, as asked.
template <typename Reads>
std::optional<std::string> GroupContent(const FieldRowTable& rows, int start, int count,
                                        Reads reads)
{
    for (int row = start; row < start + count; ++row) {
        const std::string content = ToProfileText(rows.Cell(row, FieldRowTable::ContentColumn));
        if (!content.empty() && reads(content))
            return content;
    }
    return std::nullopt;
}

void ApplyParts(FieldRowTable& rows, int start, const std::vector<profile::FieldPart>& parts,
                const QString& note)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int row = start + static_cast<int>(i);
        rows.SetCell(row, FieldRowTable::ContentColumn, FromProfileText(parts[i].text));
        rows.SetProposalNote(row, note);
    }
}

// Tries a telephone number, then a date, over the rows from start on, the largest group first;
// gives the number of rows it gave parts to, 0 when none.
int SplitAt(FieldRowTable& rows, int start, const profile::ChoiceTables& tables)
{
    const int run = RunLength(rows, start, LargestGroup);
    for (int count = run; count >= SmallestGroup; --count) {
        std::vector<profile::BoxFacts> boxes;
        for (int row = start; row < start + count; ++row)
            boxes.push_back(BoxFactsOf(*rows.ScannedFieldOf(row)));
        if (const auto telephone = GroupContent(rows, start, count, [](const std::string& content) {
                return profile::ReadTelephoneNumber(content).has_value();
            })) {
            if (const auto parts = profile::SplitTelephone(*telephone, boxes)) {
                ApplyParts(rows, start, *parts,
                           QCoreApplication::translate("morvane::fill::FieldGroups",
                                                       "电话号码“%1”分成几段填写")
                               .arg(FromProfileText(*telephone)));
                return count;
            }
        }
        if (const auto date = GroupContent(rows, start, count, [&](const std::string& content) {
                return profile::ReadDate(content, tables).has_value();
            })) {
            if (const auto parts = profile::SplitDate(*date, boxes, tables)) {
                ApplyParts(rows, start, *parts,
                           QCoreApplication::translate("morvane::fill::FieldGroups",
                                                       "日期“%1”分成几段填写")
                               .arg(FromProfileText(*date)));
                return count;
            }
        }
    }
    return 0;
}

} // namespace

profile::BoxFacts BoxFactsOf(const page::ScannedField& field)
{
    profile::BoxFacts facts;
    facts.name = ToProfileText(field.name);
    facts.id = ToProfileText(field.id);
    facts.type = ToProfileText(field.type);
    facts.label = ToProfileText(field.label);
    facts.autocomplete = ToProfileText(field.autocomplete);
    facts.placeholder = ToProfileText(field.placeholder);
    facts.maxLength = std::max(field.maxLength, 0);
    facts.size = field.size;
    facts.options.reserve(static_cast<std::size_t>(field.options.size()));
    for (const page::FieldOption& option : field.options)
        facts.options.push_back({ToProfileText(option.value), ToProfileText(option.text)});
    return facts;
}

void SplitGroupedContents(FieldRowTable& rows, const profile::ChoiceTables& tables)
{
    for (int row = 0; row < rows.RowCount();) {
        if (!Splittable(rows, row)) {
            ++row;
            continue;
        }
        const int grouped = SplitAt(rows, row, tables);
        row += grouped > 0 ? grouped : 1;
    }
}

} // namespace morvane::fill
