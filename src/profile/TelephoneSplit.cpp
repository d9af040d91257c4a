#include "TelephoneSplit.h"

#include "CaseFold.h"
#include "ChoiceTables.h"
#include "FieldRoles.h"
#include "OptionChoice.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace morvane::profile {

namespace {

// Applies to the country code and the number's groups together; the digits of an extension are not
// counted.
constexpr std::size_t MaxDigits = 15;
constexpr int ShortField = 5;

// ASCII digits only: the bytes of a multi-byte UTF-8 character, a full-width digit included, fail
// both comparisons.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// How many digits a country calling code starting with these digits has (ITU-T E.164 zones).
std::size_t CountryCodeLength(std::string_view digits)
{
    // These two zones are settled by the first digit, so "7495..." gives 1 without a look at the
    // table.
    if (digits.starts_with('1') || digits.starts_with('7'))
        return 1;
    static constexpr std::array<std::string_view, 44> TwoDigitCodes{
        "20", "27", "30", "31", "32", "33", "34", "36", "39", "40", "41", "43", "44", "45", "46",
        "47", "48", "49", "51", "52", "53", "54", "55", "56", "57", "58", "60", "61", "62", "63",
        "64", "65", "66", "81", "82", "84", "86", "90", "91", "92", "93", "94", "95", "98"};
    // Two digits decide the rest: "8613..." has the head "86" and gives 2, while "8862..." has
    // "88", which is not listed, and falls through to 3.
    const std::string_view head = digits.substr(0, 2);
    return std::find(TwoDigitCodes.begin(), TwoDigitCodes.end(), head) != TwoDigitCodes.end() ? 2
                                                                                              : 3;
}

// Countries where an area code is dialled at home with a leading 0 that callers from abroad
// leave out.
bool DialsTrunkZero(std::string_view countryCode)
{
    // Compared as whole codes, so "886" needs its own entry beside "86".
    static constexpr std::array<std::string_view, 24> Codes{
        "86", "44", "49", "33", "81", "82", "61", "64", "91", "31", "32", "41",
        "43", "46", "90", "62", "66", "27", "20", "60", "63", "84", "92", "886"};
    return std::find(Codes.begin(), Codes.end(), countryCode) != Codes.end();
}

// Words after which the digits are an extension: those of the extension roles and marks.
bool IsExtensionMark(std::string_view word, const ChoiceTables& tables)
{
    const std::optional<std::string_view> role = tables.RoleOf(word);
    return role == "extensionmark" || role == "extensionpart" || role == "telextension";
}

// A separator ends a digit group and is dropped. "+" is not one, so a plus after the first
// character is read as a word and refuses the content, as in "(+86) 10".
bool IsSeparator(char c)
{
    return c == ' ' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')' || c == '\t';
}

} // namespace

std::optional<TelephoneNumber> ReadTelephoneNumber(std::string_view content,
                                                   const ChoiceTables& tables)
{
    content = TrimBlanks(content);
    TelephoneNumber number;
    bool plus = false;
    bool inExtension = false;
    std::vector<std::string> groups;
    std::size_t i = 0;
    if (content.starts_with('+')) {
        plus = true;
        ++i;
    }
    while (i < content.size()) {
        const char c = content[i];
        if (IsDigit(c)) {
            std::size_t end = i;
            while (end < content.size() && IsDigit(content[end]))
                ++end;
            (inExtension ? number.extension : groups.emplace_back()) += content.substr(i, end - i);
            i = end;
        } else if (IsSeparator(c) || c == ':') {
            ++i;
        } else if (c == '#') {
            inExtension = true;
            ++i;
        } else {
            // A word: only an extension mark may stand in a telephone number.
            std::size_t end = i;
            while (end < content.size() && !IsDigit(content[end]) && !IsSeparator(content[end]) &&
                   content[end] != ':' && content[end] != '#')
                ++end;
            if (inExtension || !IsExtensionMark(content.substr(i, end - i), tables))
                return std::nullopt;
            inExtension = true;
            i = end;
        }
    }
    if (inExtension && number.extension.empty())
        return std::nullopt;
    if (groups.empty())
        return std::nullopt;

    if (plus) {
        std::string& first = groups.front();
        if (first.size() <= 3) {
            number.countryCode = first;
            groups.erase(groups.begin());
        } else {
            const std::size_t length = CountryCodeLength(first);
            number.countryCode = first.substr(0, length);
            first.erase(0, length);
        }
    } else if (groups.front().starts_with("00") && groups.front().size() >= 3 &&
               groups.front().size() <= 5 && groups.size() > 1) {
        number.countryCode = groups.front().substr(2);
        groups.erase(groups.begin());
    } else if (groups.size() > 1 && groups.front() == "1" &&
               std::accumulate(groups.begin() + 1, groups.end(), std::size_t{0},
                               [](std::size_t n, const std::string& g) { return n + g.size(); }) ==
                   10) {
        number.countryCode = "1";
        groups.erase(groups.begin());
    }
    // "+44 (0)20 ...": the trunk prefix written for callers at home.
    if (!number.countryCode.empty() && groups.size() > 1 && groups.front() == "0")
        groups.erase(groups.begin());

    std::size_t digits = number.countryCode.size();
    for (const std::string& group : groups)
        digits += group.size();
    if (groups.empty() || digits < 3 || digits > MaxDigits)
        return std::nullopt;
    number.groups = std::move(groups);
    return number;
}

namespace {

// What a field takes from the number. SplitTelephone accepts Country only in the first field and
// Extension only in the last.
enum class TelephoneRole
{
    Country,
    Area,
    Exchange, // the middle part of a 3-3-4 number
    // Also given to a field whose autocomplete token says telephone while no word names a part.
    Number,
    Extension,
    // Accepted as long as another field speaks of a telephone.
    Unnamed, // says nothing of what it holds
    // One such field makes SplitTelephone give up the whole row.
    Other,   // speaks of something else
};

struct RoleOfPart
{
    std::string_view role;
    TelephoneRole part;
    // Whether a word of the role alone says that a telephone is meant.
    bool telephone;
};

// The roles of fieldroles.txt that name the parts, the most specific first: a country code
// before an area code ("国际区号" holds "区号"), an area code before the number
// ("area_code_phone").
constexpr std::array<RoleOfPart, 9> PartRoles{{
    {"telcountry", TelephoneRole::Country, true},
    {"countrypart", TelephoneRole::Country, false},
    {"telarea", TelephoneRole::Area, true},
    {"areapart", TelephoneRole::Area, false},
    {"exchangepart", TelephoneRole::Exchange, false},
    {"telextension", TelephoneRole::Extension, true},
    {"extensionpart", TelephoneRole::Extension, false},
    {"numberpart", TelephoneRole::Number, false},
    {"telephone", TelephoneRole::Number, true},
}};

// What ReadField concludes about one field; SplitTelephone judges the row by these alone, apart
// from the options of a country drop-down.
struct TelephoneField
{
    TelephoneRole role = TelephoneRole::Unnamed;
    // Set by a table word or an autocomplete token. SplitTelephone needs it from one field of the
    // row, not from all of them.
    bool telephone = false;
    // The maxlength, else the size; 0 for none.
    int limit = 0;
};

// What a field takes of a telephone number, by its autocomplete token and by the roles its
// words name. The words of the roles that say a telephone count also as the end or beginning of
// a joined name (homephone, phonenumber); the others only as words, joined neighbours or within
// a Chinese word.
TelephoneField ReadField(const ClassifiedBox& field)
{
    TelephoneField result;
    const FieldFacts& facts = field.facts;
    result.limit = facts.maxLength > 0 ? *facts.maxLength : std::max(facts.size, 0);

    const std::string& token = field.roles.AutocompleteRole();
    for (const auto& [role, part] : {std::pair{"telcountry", TelephoneRole::Country},
                                     std::pair{"telarea", TelephoneRole::Area},
                                     std::pair{"exchangepart", TelephoneRole::Exchange},
                                     std::pair{"telextension", TelephoneRole::Extension}})
        if (token == role)
            return {part, true, result.limit};
    result.telephone = field.roles.AutocompleteTelephone();

    const RoleOfPart* found = nullptr;
    for (const RoleOfPart& entry : PartRoles) {
        const bool hit = std::any_of(
            field.roles.Hits().begin(), field.roles.Hits().end(), [&](const RoleHit& roleHit) {
                return roleHit.role == entry.role &&
                       (entry.telephone || (roleHit.match != RoleMatch::Ending &&
                                            roleHit.match != RoleMatch::Beginning));
            });
        if (!hit)
            continue;
        result.telephone = result.telephone || entry.telephone;
        if (found == nullptr)
            found = &entry;
    }
    if (found != nullptr) {
        result.role = found->part;
        return result;
    }
    // Only an autocomplete token can have said "telephone" here.
    result.role = result.telephone            ? TelephoneRole::Number
                  : field.roles.SaysNothing() ? TelephoneRole::Unnamed
                                              : TelephoneRole::Other;
    return result;
}

// A limit of 0 means that the length is unknown, which does not count as short.
bool IsShort(const TelephoneField& field)
{
    return field.limit > 0 && field.limit <= ShortField;
}

std::optional<FieldPart> PartFor(const FieldFacts& field, const std::string& text,
                                 const ChoiceTables& tables)
{
    if (field.IsDropDown()) {
        for (std::size_t i = 0; i < field.options.size(); ++i) {
            const ChoiceOption& option = field.options[i];
            if (!IsPlaceholderOption(option, tables) &&
                (TrimBlanks(option.value) == text || TrimBlanks(option.text) == text))
                return FieldPart{option.value, i};
        }
        return std::nullopt;
    }
    if (!FitsMaxLength(text, field.maxLength))
        return std::nullopt;
    return FieldPart{text, std::nullopt};
}

// The option of a drop-down of calling codes for a code: its value is the code (with "+" or
// "00" or not), or its text shows "+" and the code not followed by another digit ("中国 +86").
std::optional<FieldPart> CountryCodeOption(const FieldFacts& field, const std::string& code,
                                           const ChoiceTables& tables)
{
    for (std::size_t i = 0; i < field.options.size(); ++i) {
        const ChoiceOption& option = field.options[i];
        if (IsPlaceholderOption(option, tables))
            continue;
        std::string_view value = TrimBlanks(option.value);
        if (value.starts_with('+'))
            value.remove_prefix(1);
        else if (value.starts_with("00"))
            value.remove_prefix(2);
        if (value == code)
            return FieldPart{option.value, i};
        const std::string mark = "+" + code;
        for (std::size_t at = option.text.find(mark); at != std::string::npos;
             at = option.text.find(mark, at + 1)) {
            const std::size_t after = at + mark.size();
            if (after == option.text.size() || !IsDigit(option.text[after]))
                return FieldPart{option.value, i};
        }
    }
    return std::nullopt;
}

// Whether a drop-down offers calling codes: an option shows "+" and a digit.
bool ListsCallingCodes(const FieldFacts& field)
{
    return std::any_of(
        field.options.begin(), field.options.end(),
        [](const ChoiceOption& option) {
            const std::size_t plus = option.text.find('+');
            return plus != std::string::npos && plus + 1 < option.text.size() &&
                   IsDigit(option.text[plus + 1]);
        });
}

std::optional<FieldPart> CountryCodePart(const FieldFacts& field, const std::string& code,
                                         const ChoiceTables& tables)
{
    if (code.empty())
        return FieldPart{};
    if (field.IsDropDown())
        return CountryCodeOption(field, code, tables);
    const std::string withPlus = "+" + code;
    const bool wantsPlus = TrimBlanks(field.placeholder).starts_with('+') || field.maxLength <= 0 ||
                           field.maxLength >= 4;
    if (wantsPlus && FitsMaxLength(withPlus, field.maxLength))
        return FieldPart{withPlus, std::nullopt};
    return PartFor(field, code, tables);
}

std::string Joined(const std::vector<std::string>& groups, std::size_t from)
{
    std::string joined;
    for (std::size_t i = from; i < groups.size(); ++i)
        joined += groups[i];
    return joined;
}

// The maxlength of a box, else its size; 0 for neither.
int LimitOf(const FieldFacts& field)
{
    return field.maxLength > 0 ? *field.maxLength : std::max(field.size, 0);
}

// The parts of the number for the fields that take it (area code, pieces), or nothing.
std::optional<std::vector<std::string>> NumberParts(const TelephoneNumber& number,
                                                    const std::vector<const FieldFacts*>& fields,
                                                    bool hasCountryField)
{
    std::vector<std::string> groups = number.groups;
    // A Chinese mobile number has no area code: 11 digits beginning with 1.
    const std::string all = Joined(groups, 0);
    if ((number.countryCode.empty() || number.countryCode == "86") && all.size() == 11 &&
        all.starts_with('1') && !groups.front().starts_with('0'))
        groups = {all};

    const std::size_t count = fields.size();
    std::vector<std::string> parts;
    if (count == 1) {
        parts.push_back(all);
        return parts;
    }
    if (groups.size() >= count) {
        parts.assign(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(count - 1));
        parts.push_back(Joined(groups, count - 1));
        // The area code: with the trunk prefix when it was left out after the country code and
        // the field has room; without the one written at home when only that fits a form that
        // asks for the country code apart.
        std::string& area = parts.front();
        const int room = LimitOf(*fields.front());
        if (!number.countryCode.empty() && DialsTrunkZero(number.countryCode) &&
            !area.starts_with('0') && FitsMaxLength("0" + area, room))
            area.insert(0, "0");
        else if (hasCountryField && area.size() > 1 && area.starts_with('0') &&
                 !FitsMaxLength(area, room))
            area.erase(0, 1);
        return parts;
    }
    // Fewer groups than fields: the fields' lengths (maxlength, else size) cut the digits when
    // they add up exactly (5551234567 over 3-3-4).
    std::size_t total = 0;
    for (const FieldFacts* field : fields) {
        if (LimitOf(*field) <= 0)
            return std::nullopt;
        total += static_cast<std::size_t>(LimitOf(*field));
    }
    if (total == all.size()) {
        std::size_t at = 0;
        for (const FieldFacts* field : fields) {
            const auto length = static_cast<std::size_t>(LimitOf(*field));
            parts.push_back(all.substr(at, length));
            at += length;
        }
        return parts;
    }
    // Else the groups before the last take a field each, and the last group's digits are
    // shared by the fields left, as evenly as they go and the longer pieces last (010-12345678
    // over three boxes of five: 010, 1234, 5678; 13800001234: 138, 0000, 1234), when every
    // piece fits its field.
    parts.assign(groups.begin(), groups.end() - 1);
    const std::string& last = groups.back();
    const std::size_t shared = count - parts.size();
    if (last.size() < shared * 2)
        return std::nullopt;
    std::size_t at = 0;
    for (std::size_t i = 0; i < shared; ++i) {
        const std::size_t length = last.size() / shared + (i >= shared - last.size() % shared);
        parts.push_back(last.substr(at, length));
        at += length;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (!FitsMaxLength(parts[i], LimitOf(*fields[i])))
            return std::nullopt;
    return parts;
}

// How fields take one split number: a country code first, an extension last, the number's
// fields between them.
struct Layout
{
    bool hasCountryField = false;
    bool hasExtensionField = false;
    std::size_t first = 0;
    std::size_t end = 0;
};

std::optional<Layout> ReadLayout(std::span<const ClassifiedBox> fields)
{
    if (fields.size() < 2 || fields.size() > 4)
        return std::nullopt;
    std::vector<TelephoneField> read;
    bool telephone = false;
    for (const ClassifiedBox& field : fields) {
        read.push_back(ReadField(field));
        telephone = telephone || read.back().telephone;
        if (read.back().role == TelephoneRole::Other)
            return std::nullopt;
    }
    if (!telephone)
        return std::nullopt;

    Layout layout;
    layout.end = fields.size();
    layout.hasCountryField = read.front().role == TelephoneRole::Country;
    if (layout.hasCountryField) {
        if (!read.front().telephone && !IsShort(read.front()) &&
            !ListsCallingCodes(fields.front().facts))
            return std::nullopt;
        layout.first = 1;
    }
    layout.hasExtensionField = read.back().role == TelephoneRole::Extension;
    if (layout.hasExtensionField)
        layout.end = fields.size() - 1;
    if (layout.first >= layout.end || layout.end - layout.first > 3)
        return std::nullopt;
    for (std::size_t i = layout.first; i < layout.end; ++i) {
        const TelephoneRole role = read[i].role;
        if (role == TelephoneRole::Country || role == TelephoneRole::Extension)
            return std::nullopt;
        if (role == TelephoneRole::Area && i != layout.first)
            return std::nullopt;
        // "area" or "prefix" alone may mean other things (a district, Mr or Ms).
        const bool named =
            (role == TelephoneRole::Area || role == TelephoneRole::Exchange) && read[i].telephone;
        if (i + 1 < layout.end && !named && !IsShort(read[i]))
            return std::nullopt;
    }
    return layout;
}

// Whether a part fits its field: within its maxlength; a box before the last of the number that
// has only a size takes no more than that (an area code box of size 4 never gets 8 digits).
bool FitsPiece(const FieldFacts& field, const std::string& text, bool last)
{
    return last || field.IsDropDown() || field.maxLength > 0 || field.size <= 0 ||
           Utf16Length(text) <= static_cast<std::size_t>(field.size);
}

} // namespace

bool IsSplitTelephone(std::span<const ClassifiedBox> fields)
{
    return ReadLayout(fields).has_value();
}

std::optional<std::vector<FieldPart>> SplitTelephone(std::string_view content,
                                                     std::span<const ClassifiedBox> fields,
                                                     const ChoiceTables& tables)
{
    const std::optional<TelephoneNumber> number = ReadTelephoneNumber(content, tables);
    if (!number)
        return std::nullopt;
    const std::optional<Layout> layout = ReadLayout(fields);
    if (!layout)
        return std::nullopt;
    std::vector<const FieldFacts*> numberFields;
    for (std::size_t i = layout->first; i < layout->end; ++i)
        numberFields.push_back(&fields[i].facts);
    if (numberFields.size() == 1 && !layout->hasCountryField && number->extension.empty())
        return std::nullopt; // one field takes the whole number: nothing to split

    const std::optional<std::vector<std::string>> texts =
        NumberParts(*number, numberFields, layout->hasCountryField);
    if (!texts)
        return std::nullopt;

    std::vector<FieldPart> parts;
    if (layout->hasCountryField) {
        const std::optional<FieldPart> code =
            CountryCodePart(fields.front().facts, number->countryCode, tables);
        if (!code)
            return std::nullopt;
        parts.push_back(*code);
    }
    for (std::size_t i = 0; i < numberFields.size(); ++i) {
        const std::string& text = (*texts)[i];
        std::optional<FieldPart> part;
        if (!text.empty() && FitsPiece(*numberFields[i], text, i + 1 == numberFields.size()))
            part = PartFor(*numberFields[i], text, tables);
        if (!part)
            return std::nullopt;
        parts.push_back(*part);
    }
    if (layout->hasExtensionField) {
        std::optional<FieldPart> extension =
            number->extension.empty() ? FieldPart{}
                                      : PartFor(fields.back().facts, number->extension, tables);
        if (!extension)
            return std::nullopt;
        parts.push_back(*extension);
    }
    return parts;
}

} // namespace morvane::profile
