#include "FieldGroups.h"

#include "CaseFold.h"
#include "ChoiceTables.h"
#include "DateSplit.h"
#include "FieldMatcher.h"
#include "FieldRoles.h"
#include "FieldRowTable.h"
#include "NameValueList.h"
#include "OptionChoice.h"
#include "ProfileText.h"
#include "TelephoneSplit.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane::fill {

using profileqt::FromProfileText;
using profileqt::ToProfileText;

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::fill::FieldGroups)
};

constexpr int LargestGroup = 4;
constexpr int SmallestGroup = 2;

// The key lines whose keywords the groups look for: what a date of birth, a full name, a surname
// and a given name are called in the person's key file.
constexpr std::string_view BirthdayKey = "birthday";
constexpr std::string_view FullNameKey = "fullname";
constexpr std::string_view SurnameKey = "surname";
constexpr std::string_view GivenNameKey = "givenname";

// Whether two rows hold fields that stand side by side on the page: listed one after the other
// in the same form (or both outside the forms).
bool Neighbours(const page::ScannedField& a, const page::ScannedField& b)
{
    return a.locator.formIndex == b.locator.formIndex &&
           b.locator.elementIndex == a.locator.elementIndex + 1;
}

std::optional<profile::FieldMatch> KeyMatch(const GroupProfile& profile, std::string_view key)
{
    const std::string entry = profile.keyList.ValueOf(key);
    if (entry.empty())
        return std::nullopt;
    return profile::MatchFromEntry(entry, profile.infoList);
}

class Groups
{
public:
    Groups(FieldRowTable& rows, const GroupProfile& profile) : m_rows(rows), m_profile(profile)
    {
        m_fields.reserve(static_cast<std::size_t>(rows.RowCount()));
        m_boxes.reserve(static_cast<std::size_t>(rows.RowCount()));
        for (int row = 0; row < rows.RowCount(); ++row) {
            m_fields.push_back(rows.ScannedFieldAt(row));
            const profile::FieldFacts* facts = rows.FactsOf(row);
            m_boxes.push_back(facts != nullptr ? profile::Classify(*facts, profile.tables)
                                               : profile::ClassifiedBox{});
        }
        m_contents.resize(static_cast<std::size_t>(rows.RowCount()));
        m_keywordKeys.resize(static_cast<std::size_t>(rows.RowCount()));
    }

    void Split()
    {
        for (int row = 0; row < m_rows.RowCount();) {
            if (!Splittable(row)) {
                ++row;
                continue;
            }
            const int grouped = SplitAt(row);
            row += grouped > 0 ? grouped : 1;
        }
    }

    void GiveNameBesideSurname();
    void WriteDatesAsBoxesAsk();

private:
    const page::ScannedField& Field(int row) const
    {
        return *m_fields[static_cast<std::size_t>(row)];
    }
    std::span<const profile::ClassifiedBox> Group(int start, int count) const
    {
        return {m_boxes.data() + start, static_cast<std::size_t>(count)};
    }
    bool Splittable(int row) const
    {
        const page::ScannedField* field = m_fields[static_cast<std::size_t>(row)];
        return field != nullptr && !field->changed && !m_rows.ContentChosen(row);
    }
    // The row's content, read from the table once until the group writes it.
    const std::string& Content(int row) const
    {
        std::optional<std::string>& content = m_contents[static_cast<std::size_t>(row)];
        if (!content)
            content = ToProfileText(m_rows.Cell(row, FieldRowTable::ContentColumn));
        return *content;
    }
    // The row's keyword as profile::CaseFoldKey gives it, read from the table once until the
    // group writes it.
    const std::string& KeywordKey(int row) const
    {
        std::optional<std::string>& key = m_keywordKeys[static_cast<std::size_t>(row)];
        if (!key)
            key =
                profile::CaseFoldKey(ToProfileText(m_rows.Cell(row, FieldRowTable::KeywordColumn)));
        return *key;
    }
    void SetContent(int row, const QString& content)
    {
        m_rows.SetCell(row, FieldRowTable::ContentColumn, content);
        m_contents[static_cast<std::size_t>(row)].reset();
    }
    // Whether a content reads as a telephone number, and as a date: the runs of neighbouring
    // rows overlap, so each content is read once.
    bool ReadsAsTelephone(const std::string& content) const
    {
        const auto [known, added] = m_readsAsTelephone.try_emplace(content, false);
        if (added)
            known->second = profile::ReadTelephoneNumber(content, m_profile.tables).has_value();
        return known->second;
    }
    bool ReadsAsDate(const std::string& content) const
    {
        const auto [known, added] = m_readsAsDate.try_emplace(content, false);
        if (added)
            known->second = profile::ReadDate(content, m_profile.tables).has_value();
        return known->second;
    }

    int RunLength(int start, int count) const;
    std::vector<std::string> Contents(int start, int count,
                                      const std::function<bool(const std::string&)>& reads) const;
    bool SpeaksOfBirth(int start, int count) const;
    void ApplyParts(int start, const std::vector<profile::FieldPart>& parts, const QString& note);
    void LeaveOutWholeNumbers(int start, int count, const std::vector<std::string>& numbers);
    bool SplitTelephoneAt(int start, int count);
    bool SplitDateAt(int start, int count);
    int SplitAt(int start);
    void GiveNamePart(const profile::FieldMatch& full, const profile::FieldMatch& beside,
                      const profile::FieldMatch& part, const QString& note);

    FieldRowTable& m_rows;
    const GroupProfile& m_profile;
    // The rows' own fields: the groups change no row's locator, so these stay valid.
    std::vector<const page::ScannedField*> m_fields;
    std::vector<profile::ClassifiedBox> m_boxes;
    mutable std::vector<std::optional<std::string>> m_contents;
    mutable std::vector<std::optional<std::string>> m_keywordKeys;
    mutable std::unordered_map<std::string, bool> m_readsAsTelephone;
    mutable std::unordered_map<std::string, bool> m_readsAsDate;
};

// The rows start, start + 1, ... that stand side by side, at most count of them.
int Groups::RunLength(int start, int count) const
{
    int length = 1;
    while (length < count && start + length < m_rows.RowCount() && Splittable(start + length) &&
           Neighbours(Field(start + length - 1), Field(start + length)))
        ++length;
    return length;
}

// The different contents of the rows that read as a telephone number or a date, as asked, in
// the order of the rows.
std::vector<std::string>
Groups::Contents(int start, int count, const std::function<bool(const std::string&)>& reads) const
{
    std::vector<std::string> contents;
    for (int row = start; row < start + count; ++row) {
        const std::string& content = Content(row);
        if (!content.empty() && reads(content) &&
            std::find(contents.begin(), contents.end(), content) == contents.end())
            contents.push_back(content);
    }
    return contents;
}

bool Groups::SpeaksOfBirth(int start, int count) const
{
    const auto group = Group(start, count);
    return std::any_of(group.begin(), group.end(), [](const profile::ClassifiedBox& box) {
        return box.roles.Names("birthday");
    });
}

void Groups::ApplyParts(int start, const std::vector<profile::FieldPart>& parts,
                        const QString& note)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int row = start + static_cast<int>(i);
        std::string text = parts[i].text;
        // A list's option by the text it shows when that chooses the same option again, so that
        // the row reads "June" rather than "5".
        if (parts[i].option) {
            const auto& options = m_boxes[static_cast<std::size_t>(row)].facts.options;
            const std::string& shown = options[*parts[i].option].text;
            if (profile::ChooseOption(shown, options, m_profile.tables) == parts[i].option)
                text = shown;
        }
        SetContent(row, FromProfileText(text));
        m_rows.SetProposalNote(row, note);
    }
}

// Boxes that look like one split number which no content fits: a box shorter than a whole
// number (its maxlength, else its size) is left empty rather than given all of it.
void Groups::LeaveOutWholeNumbers(int start, int count, const std::vector<std::string>& numbers)
{
    for (int row = start; row < start + count; ++row) {
        const std::string& content = Content(row);
        const profile::FieldFacts& box = m_boxes[static_cast<std::size_t>(row)].facts;
        const int limit = box.maxLength > 0 ? *box.maxLength : box.size;
        if (limit <= 0 || profile::FitsMaxLength(content, limit) ||
            std::find(numbers.begin(), numbers.end(), content) == numbers.end())
            continue;
        SetContent(row, QString());
        m_rows.SetProposalNote(
            row, Texts::tr("电话号码“%1”放不进这几个框：这个框不填").arg(FromProfileText(content)));
    }
}

bool Groups::SplitTelephoneAt(int start, int count)
{
    const auto group = Group(start, count);
    if (!profile::IsSplitTelephone(group))
        return false;
    const std::vector<std::string> numbers = Contents(
        start, count, [this](const std::string& content) { return ReadsAsTelephone(content); });
    if (numbers.empty())
        return false;
    for (const std::string& number : numbers)
        if (const auto parts = profile::SplitTelephone(number, group, m_profile.tables)) {
            ApplyParts(start, *parts,
                       Texts::tr("电话号码“%1”分成几段填写").arg(FromProfileText(number)));
            return true;
        }
    LeaveOutWholeNumbers(start, count, numbers);
    return true;
}

bool Groups::SplitDateAt(int start, int count)
{
    std::vector<std::string> dates =
        Contents(start, count, [this](const std::string& content) { return ReadsAsDate(content); });
    if (dates.empty() && SpeaksOfBirth(start, count))
        if (const auto birthday = KeyMatch(m_profile, BirthdayKey);
            birthday && !birthday->content.empty())
            dates.push_back(birthday->content);
    for (const std::string& date : dates)
        if (const auto parts = profile::SplitDate(date, Group(start, count), m_profile.tables)) {
            ApplyParts(start, *parts, Texts::tr("日期“%1”分成几段填写").arg(FromProfileText(date)));
            return true;
        }
    return false;
}

// Tries a telephone number, then a date, over the rows from start on, the largest group first;
// gives the number of rows it took, 0 when none.
int Groups::SplitAt(int start)
{
    const int run = RunLength(start, LargestGroup);
    for (int count = run; count >= SmallestGroup; --count)
        if (SplitTelephoneAt(start, count) || SplitDateAt(start, count))
            return count;
    return 0;
}

void Groups::GiveNameBesideSurname()
{
    const auto full = KeyMatch(m_profile, FullNameKey);
    const auto surname = KeyMatch(m_profile, SurnameKey);
    const auto given = KeyMatch(m_profile, GivenNameKey);
    if (!full || !surname || !given || full->keyword.empty() ||
        profile::EqualsIgnoreCase(full->keyword, surname->keyword) ||
        profile::EqualsIgnoreCase(full->keyword, given->keyword))
        return;
    // A full-name box beside a surname box is the given name, beside a given-name box the
    // surname ("お名前" over 姓 and 名).
    GiveNamePart(*full, *surname, *given, Texts::tr("旁边的字段填姓：这里填名"));
    GiveNamePart(*full, *given, *surname, Texts::tr("旁边的字段填名：这里填姓"));
}

void Groups::GiveNamePart(const profile::FieldMatch& full, const profile::FieldMatch& beside,
                          const profile::FieldMatch& part, const QString& note)
{
    if (part.content.empty())
        return;
    const std::string fullKey = profile::CaseFoldKey(full.keyword);
    const std::string besideKey = profile::CaseFoldKey(beside.keyword);
    const std::string partKey = profile::CaseFoldKey(part.keyword);
    // Keys that two keywords share exactly when they are equal without regard to case.
    const auto hasKeyword = [this](int row, const std::string& keywordKey) {
        return row >= 0 && row < m_rows.RowCount() &&
               m_fields[static_cast<std::size_t>(row)] != nullptr && KeywordKey(row) == keywordKey;
    };
    // The forms that already ask for that part apart.
    std::vector<int> formsWithPart;
    for (int row = 0; row < m_rows.RowCount(); ++row)
        if (hasKeyword(row, partKey))
            formsWithPart.push_back(Field(row).locator.formIndex);
    for (int row = 0; row < m_rows.RowCount(); ++row) {
        if (!Splittable(row) || !hasKeyword(row, fullKey))
            continue;
        const bool besideIt =
            (hasKeyword(row - 1, besideKey) && Neighbours(Field(row - 1), Field(row))) ||
            (hasKeyword(row + 1, besideKey) && Neighbours(Field(row), Field(row + 1)));
        if (!besideIt || std::find(formsWithPart.begin(), formsWithPart.end(),
                                   Field(row).locator.formIndex) != formsWithPart.end())
            continue;
        m_rows.SetCell(row, FieldRowTable::LabelColumn, FromProfileText(part.label));
        m_rows.SetCell(row, FieldRowTable::KeywordColumn, FromProfileText(part.keyword));
        m_keywordKeys[static_cast<std::size_t>(row)].reset();
        SetContent(row, FromProfileText(part.content));
        m_rows.SetProposalNote(row, note);
    }
}

// A text box whose placeholder (else label) shows how it wants a date ("MM/DD/YYYY") gets the
// date written so.
void Groups::WriteDatesAsBoxesAsk()
{
    for (int row = 0; row < m_rows.RowCount(); ++row) {
        if (!Splittable(row) || Field(row).type != QLatin1String("text"))
            continue;
        const std::string content = Content(row);
        if (content.empty())
            continue;
        const profile::FieldFacts& facts = m_boxes[static_cast<std::size_t>(row)].facts;
        std::optional<std::string> written =
            profile::DateInPattern(content, facts.placeholder, m_profile.tables);
        if (!written)
            written = profile::DateInPattern(content, facts.label, m_profile.tables);
        if (!written || *written == content)
            continue;
        SetContent(row, FromProfileText(*written));
        m_rows.SetProposalNote(
            row, Texts::tr("日期按网页要求的格式写成“%1”").arg(FromProfileText(*written)));
    }
}

} // namespace

void SplitGroupedContents(FieldRowTable& rows, const GroupProfile& profile)
{
    Groups groups(rows, profile);
    groups.Split();
    groups.GiveNameBesideSurname();
    groups.WriteDatesAsBoxesAsk();
}

} // namespace morvane::fill
