/*
 * Reads a telephone number out of free text and deals its digits to two to four neighbouring form
 * fields. SplitTelephone drives the work: it parses the content, gives each field a role from its
 * words and autocomplete token, checks that the roles stand in the order country code, number,
 * extension, and then cuts the digits and turns the pieces into texts or drop-down options. The
 * digit groups are kept as typed up to the cut, because they show where an area code ends. A step
 * that fails ends the split with no result, so no partly filled list comes back.
 */
#include "TelephoneSplit.h"

#include "CaseFold.h"
#include "ChoiceTables.h"
#include "FieldWords.h"
#include "OptionChoice.h"

#include <algorithm>
#include <array>
#include <numeric>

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

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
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

// Words after which the digits are an extension.
bool IsExtensionMark(std::string_view word)
{
    static constexpr std::array<std::string_view, 8> Marks{"ext",  "extn", "extension", "x",
                                                           "分机", "分機", "转",        "轉"};
    return std::find(Marks.begin(), Marks.end(), word) != Marks.end();
}

// A separator ends a digit group and is dropped. "+" is not one, so a plus after the first
// character is read as a word and refuses the content, as in "(+86) 10".
bool IsSeparator(char c)
{
    return c == ' ' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')' || c == '\t';
}

} // namespace

// One pass collects the runs of digits, then the first group decides whether there is a country
// code. "+44 (0)20 7946 0958 ext. 12" collects 44, 0, 20, 7946, 0958 and the extension 12; 44
// becomes the country code, the lone 0 is dropped, and three groups remain.
std::optional<TelephoneNumber> ReadTelephoneNumber(std::string_view content)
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
            // Before an extension mark a run of digits opens a new group; after one it is appended
            // to the single extension string, so "ext 1-2" gives "12".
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
            // The word stops at a digit, separator, colon or "#", so "x12" and "ext:12" both yield
            // a bare mark. The current byte is none of these, so the loop moves on by at least one
            // byte.
            while (end < content.size() && !IsDigit(content[end]) && !IsSeparator(content[end]) &&
                   content[end] != ':' && content[end] != '#')
                ++end;
            // A second mark is refused as well, since there is room for one extension only.
            if (inExtension || !IsExtensionMark(FoldAsciiLower(content.substr(i, end - i))))
                return std::nullopt;
            inExtension = true;
            i = end;
        }
    }
    if (inExtension && number.extension.empty())
        return std::nullopt;
    // Also guards the calls of front() below, for empty content or for an extension with no number
    // before it.
    if (groups.empty())
        return std::nullopt;

    // After "+", a first group of up to three digits is the whole country code; a longer one has
    // the number attached and is cut by zone. "+8613812345678" gives "86" and leaves "13812345678"
    // as the first group.
    if (plus) {
        std::string& first = groups.front();
        if (first.size() <= 3) {
            number.countryCode = first;
            groups.erase(groups.begin());
        } else {
            // The group has at least four digits here and the length is at most 3, so the erase
            // never empties it.
            const std::size_t length = CountryCodeLength(first);
            number.countryCode = first.substr(0, length);
            first.erase(0, length);
        }
    } else if (groups.front().starts_with("00") && groups.front().size() >= 3 &&
               groups.front().size() <= 5 && groups.size() > 1) {
        // The international prefix "00" followed by one to three digits, standing as a group of
        // its own: "0086 10 ..." gives "86".
        number.countryCode = groups.front().substr(2);
        groups.erase(groups.begin());
    } else if (groups.size() > 1 && groups.front() == "1" &&
               std::accumulate(groups.begin() + 1, groups.end(), std::size_t{0},
                               [](std::size_t n, const std::string& g) { return n + g.size(); }) ==
                   10) {
        // A leading "1" counts as a country code only when exactly ten digits follow it, as in
        // "1-555-123-4567".
        number.countryCode = "1";
        groups.erase(groups.begin());
    }
    // "+44 (0)20 ...": the trunk prefix written for callers at home.
    if (!number.countryCode.empty() && groups.size() > 1 && groups.front() == "0")
        groups.erase(groups.begin());

    std::size_t digits = number.countryCode.size();
    for (const std::string& group : groups)
        digits += group.size();
    // The groups can be empty although digits were read: "+86" alone turns its only group into the
    // country code.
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

// A word that gives a field its role. The order of the table matters: ReadField takes the role of
// the first entry that matches.
struct WordRole
{
    std::string_view word;
    TelephoneRole role;
    // Whether the word alone says that a telephone is meant.
    bool telephone;
};

// ASCII words are matched whole (or two neighbouring words joined: area_code); the others as part
// of a word, since a Chinese label is one word ("联系电话").
constexpr std::array<WordRole, 54> RoleWords{{
    {"countrycode", TelephoneRole::Country, true},
    {"dialcode", TelephoneRole::Country, true},
    {"dialingcode", TelephoneRole::Country, true},
    {"callingcode", TelephoneRole::Country, true},
    {"idd", TelephoneRole::Country, true},
    {"intl", TelephoneRole::Country, false},
    {"country", TelephoneRole::Country, false},
    {"cc", TelephoneRole::Country, false},
    {"国家代码", TelephoneRole::Country, true},
    {"国际区号", TelephoneRole::Country, true},
    {"国家区号", TelephoneRole::Country, true},
    {"國際區號", TelephoneRole::Country, true},
    {"国家码", TelephoneRole::Country, true},
    {"areacode", TelephoneRole::Area, true},
    {"citycode", TelephoneRole::Area, true},
    {"area", TelephoneRole::Area, false},
    {"vorwahl", TelephoneRole::Area, true},
    {"prefijo", TelephoneRole::Area, true},
    {"区号", TelephoneRole::Area, true},
    {"區號", TelephoneRole::Area, true},
    {"prefix", TelephoneRole::Exchange, false},
    {"exchange", TelephoneRole::Exchange, false},
    {"extension", TelephoneRole::Extension, false},
    {"ext", TelephoneRole::Extension, false},
    {"extn", TelephoneRole::Extension, false},
    {"durchwahl", TelephoneRole::Extension, true},
    {"分机", TelephoneRole::Extension, true},
    {"分機", TelephoneRole::Extension, true},
    {"number", TelephoneRole::Number, false},
    {"num", TelephoneRole::Number, false},
    {"no", TelephoneRole::Number, false},
    {"local", TelephoneRole::Number, false},
    {"line", TelephoneRole::Number, false},
    {"suffix", TelephoneRole::Number, false},
    {"号码", TelephoneRole::Number, false},
    {"號碼", TelephoneRole::Number, false},
    {"telephone", TelephoneRole::Number, true},
    {"phone", TelephoneRole::Number, true},
    {"tel", TelephoneRole::Number, true},
    {"telno", TelephoneRole::Number, true},
    {"ph", TelephoneRole::Number, true},
    {"mobile", TelephoneRole::Number, true},
    {"cell", TelephoneRole::Number, true},
    {"fax", TelephoneRole::Number, true},
    {"handy", TelephoneRole::Number, true},
    {"telefon", TelephoneRole::Number, true},
    {"telefono", TelephoneRole::Number, true},
    {"teléfono", TelephoneRole::Number, true},
    {"téléphone", TelephoneRole::Number, true},
    {"电话", TelephoneRole::Number, true},
    {"電話", TelephoneRole::Number, true},
    {"手机", TelephoneRole::Number, true},
    {"手機", TelephoneRole::Number, true},
    {"传真", TelephoneRole::Number, true},
}};

// Words that say nothing of what a field holds.
bool IsPlainWord(std::string_view word)
{
    static constexpr std::array<std::string_view, 10> Plain{
        "txt", "text", "input", "field", "ctl", "tb", "box", "part", "frm", "form"};
    // The size is in bytes, so a single Chinese character is not plain.
    if (word.size() == 1 || AllDigits(word))
        return true;
    if (std::all_of(word.begin(), word.end(), [](char c) { return c == 'x'; }))
        return true; // a placeholder such as XXXX
    return std::find(Plain.begin(), Plain.end(), word) != Plain.end();
}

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

// The roles of the words of a field, the most specific first: a country code before an area
// code ("国际区号" holds "区号"), an area code before the number ("area_code_phone").
TelephoneField ReadField(const BoxFacts& field)
{
    TelephoneField result;
    result.limit = field.maxLength > 0 ? field.maxLength : std::max(field.size, 0);

    std::vector<std::string> words;
    for (const std::string* text : {&field.name, &field.id, &field.label, &field.placeholder}) {
        std::vector<std::string> own = FieldWords(*text);
        // Taken before the joined pairs are appended, so that pairs are built from the original
        // words only: "phone area code" adds "phonearea" and "areacode". Pairs stay within one
        // text and never join a name to an id.
        const std::size_t count = own.size();
        for (std::size_t i = 0; i + 1 < count; ++i)
            own.push_back(own[i] + own[i + 1]);
        words.insert(words.end(), own.begin(), own.end());
    }
    // The specific tokens are tested first because each of them also contains "tel". They settle
    // the role at once, whereas a bare "tel" sets the flag and leaves the role to the words.
    const std::string autocomplete = FoldAsciiLower(field.autocomplete);
    if (autocomplete.find("tel-country-code") != std::string::npos)
        return {TelephoneRole::Country, true, result.limit};
    if (autocomplete.find("tel-area-code") != std::string::npos)
        return {TelephoneRole::Area, true, result.limit};
    if (autocomplete.find("tel-extension") != std::string::npos)
        return {TelephoneRole::Extension, true, result.limit};
    if (autocomplete.find("tel") != std::string::npos)
        result.telephone = true;

    // The first hit fixes the role, but the loop runs on, because a later entry may still say that
    // a telephone is meant: "phone_ext" gets Extension from "ext" and the flag from "phone".
    auto found = RoleWords.end();
    for (auto entry = RoleWords.begin(); entry != RoleWords.end(); ++entry) {
        // Whole-word matching keeps a short entry such as "no" from being found inside "notes".
        const bool ascii = IsAscii(entry->word);
        const bool hit = std::any_of(words.begin(), words.end(), [&](const std::string& word) {
            return ascii ? word == entry->word : word.find(entry->word) != std::string::npos;
        });
        if (!hit)
            continue;
        result.telephone = result.telephone || entry->telephone;
        if (found == RoleWords.end())
            found = entry;
    }
    if (found != RoleWords.end()) {
        result.role = found->role;
        return result;
    }
    // Only an autocomplete token can have said "telephone" here.
    const bool plain = std::all_of(words.begin(), words.end(),
                                   [](const std::string& word) { return IsPlainWord(word); });
    // No table word matched. A field without words counts as plain, since all_of is true for an
    // empty list, and becomes Unnamed; a word such as "street" makes it Other.
    result.role = result.telephone ? TelephoneRole::Number
                  : plain          ? TelephoneRole::Unnamed
                                   : TelephoneRole::Other;
    return result;
}

// A limit of 0 means that the length is unknown, which does not count as short.
bool IsShort(const TelephoneField& field)
{
    return field.limit > 0 && field.limit <= ShortField;
}

// Turns a text into what the field can take: a drop-down needs an option equal to it, another
// field needs room for it. The index is set only for a drop-down.
std::optional<FieldPart> PartFor(const BoxFacts& field, const std::string& text)
{
    if (field.IsDropDown()) {
        for (std::size_t i = 0; i < field.options.size(); ++i) {
            const ChoiceOption& option = field.options[i];
            // Blanks are trimmed for the comparison only; the option's value is returned as it
            // stands. The first match wins.
            if (!IsPlaceholderOption(option) &&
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
std::optional<FieldPart> CountryCodeOption(const BoxFacts& field, const std::string& code)
{
    // The first matching option wins, so where two countries share a code the one listed first is
    // taken.
    for (std::size_t i = 0; i < field.options.size(); ++i) {
        const ChoiceOption& option = field.options[i];
        if (IsPlaceholderOption(option))
            continue;
        std::string_view value = TrimBlanks(option.value);
        // "+86", "0086" and "86" all compare equal to the code "86" after this.
        if (value.starts_with('+'))
            value.remove_prefix(1);
        else if (value.starts_with("00"))
            value.remove_prefix(2);
        if (value == code)
            return FieldPart{option.value, i};
        // Reached when the value is something else, such as a country's letters. The search goes
        // on past a mark that runs into another digit: for the code "1", "+1242" is passed over
        // and a later "+1" still counts.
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
bool ListsCallingCodes(const BoxFacts& field)
{
    return std::any_of(
        field.options.begin(), field.options.end(),
        [](const ChoiceOption& option) {
            // Looks at the first "+" of each option text only.
            const std::size_t plus = option.text.find('+');
            return plus != std::string::npos && plus + 1 < option.text.size() &&
                   IsDigit(option.text[plus + 1]);
        });
}

std::optional<FieldPart> CountryCodePart(const BoxFacts& field, const std::string& code)
{
    // A number without a country code gives this field an empty part rather than failing the
    // split.
    if (code.empty())
        return FieldPart{};
    if (field.IsDropDown())
        return CountryCodeOption(field, code);
    const std::string withPlus = "+" + code;
    // Room for four characters takes "+" and the longest code. For "86", a maxlength of 4 gives
    // "+86" and 3 gives "86", unless the placeholder starts with "+", in which case "+86" is used
    // at 3 too.
    const bool wantsPlus = TrimBlanks(field.placeholder).starts_with('+') || field.maxLength <= 0 ||
                           field.maxLength >= 4;
    if (wantsPlus && FitsMaxLength(withPlus, field.maxLength))
        return FieldPart{withPlus, std::nullopt};
    // Also the way back when the plus was wanted but does not fit: "+886" in three characters
    // becomes "886".
    return PartFor(field, code);
}

std::string Joined(const std::vector<std::string>& groups, std::size_t from)
{
    std::string joined;
    for (std::size_t i = from; i < groups.size(); ++i)
        joined += groups[i];
    return joined;
}

// The parts of the number for the fields that take it (area code, pieces), or nothing.
std::optional<std::vector<std::string>> NumberParts(const TelephoneNumber& number,
                                                    const std::vector<const BoxFacts*>& fields,
                                                    bool hasCountryField)
{
    std::vector<std::string> groups = number.groups;
    // A Chinese mobile number has no area code: 11 digits beginning with 1.
    const std::string all = Joined(groups, 0);
    // Joining the groups keeps "138 1234 5678" from being dealt out as an area code 138 and a
    // number. With several fields it then has fewer groups than fields, so only their maxlengths
    // can cut it.
    if ((number.countryCode.empty() || number.countryCode == "86") && all.size() == 11 &&
        all.starts_with('1') && !groups.front().starts_with('0'))
        groups = {all};

    const std::size_t count = fields.size();
    std::vector<std::string> parts;
    // A single field takes the digits as written, with no change to a trunk prefix.
    if (count == 1) {
        parts.push_back(all);
        return parts;
    }
    if (groups.size() >= count) {
        // One group for each field but the last, which takes all the rest: "+86 10 1234 5678" over
        // two fields gives "10" and "12345678".
        parts.assign(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(count - 1));
        parts.push_back(Joined(groups, count - 1));
        // The area code: with the trunk prefix when it was left out after the country code and
        // the field has room; without the one written at home when only that fits a form that
        // asks for the country code apart.
        std::string& area = parts.front();
        // The edits below go through a reference into parts, so they change the result. With "86"
        // the area "10" becomes "010" if three characters fit; "010" becomes "10" when a country
        // field is present and only two fit.
        const int room = fields.front()->maxLength;
        if (!number.countryCode.empty() && DialsTrunkZero(number.countryCode) &&
            !area.starts_with('0') && FitsMaxLength("0" + area, room))
            area.insert(0, "0");
        else if (hasCountryField && area.size() > 1 && area.starts_with('0') &&
                 !FitsMaxLength(area, room))
            area.erase(0, 1);
        return parts;
    }
    // Fewer groups than fields: the fields' lengths cut the digits when they add up exactly
    // (5551234567 over 3-3-4).
    std::size_t total = 0;
    for (const BoxFacts* field : fields) {
        // Without a maxlength the place of the cut is unknown; the size attribute is not used
        // instead.
        if (field->maxLength <= 0)
            return std::nullopt;
        total += static_cast<std::size_t>(field->maxLength);
    }
    // The sum must match exactly: 3, 3 and 4 take ten digits, cut at 0, 3 and 6, but refuse
    // eleven.
    if (total != all.size())
        return std::nullopt;
    std::size_t at = 0;
    for (const BoxFacts* field : fields) {
        const auto length = static_cast<std::size_t>(field->maxLength);
        parts.push_back(all.substr(at, length));
        at += length;
    }
    return parts;
}

} // namespace

// The result has one part for each field, in the order of the fields. The layout is checked in
// full before a digit is placed.
std::optional<std::vector<FieldPart>> SplitTelephone(std::string_view content,
                                                     const std::vector<BoxFacts>& fields)
{
    if (fields.size() < 2 || fields.size() > 4)
        return std::nullopt;
    const std::optional<TelephoneNumber> number = ReadTelephoneNumber(content);
    if (!number)
        return std::nullopt;

    std::vector<TelephoneField> read;
    bool telephone = false;
    for (const BoxFacts& field : fields) {
        read.push_back(ReadField(field));
        telephone = telephone || read.back().telephone;
        if (read.back().role == TelephoneRole::Other)
            return std::nullopt;
    }
    if (!telephone)
        return std::nullopt;

    // A country code first, an extension last, the number's fields between them.
    std::size_t first = 0;
    std::size_t end = fields.size();
    const bool hasCountryField = read.front().role == TelephoneRole::Country;
    if (hasCountryField) {
        // The word "country" alone may belong to a postal address. The field must also speak of a
        // telephone, be short or list calling codes.
        if (!read.front().telephone && !IsShort(read.front()) && !ListsCallingCodes(fields.front()))
            return std::nullopt;
        first = 1;
    }
    const bool hasExtensionField = read.back().role == TelephoneRole::Extension;
    if (hasExtensionField)
        end = fields.size() - 1;
    // The number itself needs one to three fields, so a country code beside an extension fails,
    // and so do four number fields.
    if (first >= end || end - first > 3)
        return std::nullopt;
    std::vector<const BoxFacts*> numberFields;
    for (std::size_t i = first; i < end; ++i) {
        const TelephoneRole role = read[i].role;
        if (role == TelephoneRole::Country || role == TelephoneRole::Extension)
            return std::nullopt;
        // An area code can only open the number.
        if (role == TelephoneRole::Area && i != first)
            return std::nullopt;
        // "area" or "prefix" alone may mean other things (a district, Mr or Ms).
        const bool named =
            (role == TelephoneRole::Area || role == TelephoneRole::Exchange) && read[i].telephone;
        // Long fields side by side are likely to be separate numbers, such as a phone and a
        // mobile. The last field may have any length, since it takes the rest.
        if (i + 1 < end && !named && !IsShort(read[i]))
            return std::nullopt;
        // Points into the caller's vector, which stays unchanged during the call.
        numberFields.push_back(&fields[i]);
    }
    // With at least two fields and no country field, the other one here is an extension field that
    // would stay empty.
    if (numberFields.size() == 1 && !hasCountryField && number->extension.empty())
        return std::nullopt; // one field takes the whole number: nothing to split

    const std::optional<std::vector<std::string>> texts =
        NumberParts(*number, numberFields, hasCountryField);
    if (!texts)
        return std::nullopt;

    // Filled in the order country code, number, extension, which is the order of the fields, so
    // positions match.
    std::vector<FieldPart> parts;
    if (hasCountryField) {
        const std::optional<FieldPart> code = CountryCodePart(fields.front(), number->countryCode);
        if (!code)
            return std::nullopt;
        parts.push_back(*code);
    }
    for (std::size_t i = 0; i < numberFields.size(); ++i) {
        const std::string& text = (*texts)[i];
        std::optional<FieldPart> part;
        // An empty piece leaves the part unset and fails the split, unlike a missing country code
        // or extension.
        if (!text.empty())
            part = PartFor(*numberFields[i], text);
        if (!part)
            return std::nullopt;
        parts.push_back(*part);
    }
    // A number without an extension leaves this field an empty part; one that does not fit fails
    // the split.
    if (hasExtensionField) {
        std::optional<FieldPart> extension =
            number->extension.empty() ? FieldPart{} : PartFor(fields.back(), number->extension);
        if (!extension)
            return std::nullopt;
        parts.push_back(*extension);
    }
    return parts;
}

} // namespace morvane::profile
