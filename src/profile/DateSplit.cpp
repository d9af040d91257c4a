#include "DateSplit.h"

#include "CaseFold.h"
#include "ChoiceTables.h"
#include "FieldRoles.h"
#include "OptionChoice.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace morvane::profile {

namespace {

// Unknown means that a clue says nothing or contradicts itself, so the next clue may still decide.
enum class DatePart
{
    Unknown,
    Year,
    Month,
    Day,
};

struct DateToken
{
    bool number = false;
    std::string text;
    // For a number: the part that a following 年, 月 or 日 says it is.
    DatePart marked = DatePart::Unknown;
};

DatePart PartOfRole(std::string_view role)
{
    if (role == "year")
        return DatePart::Year;
    if (role == "month")
        return DatePart::Month;
    if (role == "day")
        return DatePart::Day;
    return DatePart::Unknown;
}

// The part that a word of the roles year, month and day names.
DatePart PartOfWord(std::string_view word, const ChoiceTables& tables)
{
    const std::optional<std::string_view> role = tables.RoleOf(word);
    return role ? PartOfRole(*role) : DatePart::Unknown;
}

// The part that a unit written after a number says it is: a word of those roles that is one
// character beyond ASCII ("年", "月", "日", "号"). Words such as "Year" never follow the number.
DatePart MarkOf(std::string_view word, const ChoiceTables& tables)
{
    word = TrimBlanks(word);
    if (word.empty() || static_cast<unsigned char>(word.front()) < 0x80)
        return DatePart::Unknown;
    const auto* data = reinterpret_cast<const std::uint8_t*>(word.data());
    const auto length = static_cast<std::int32_t>(word.size());
    std::int32_t end = 0;
    U8_FWD_1(data, end, length);
    return end == length ? PartOfWord(word, tables) : DatePart::Unknown;
}

// The runs of digits and of letters; everything else separates them. Sets dots when a full stop
// stands between two numbers ("18.06.1985").
std::vector<DateToken> DateTokens(std::string_view text, const ChoiceTables& tables, bool& dots)
{
    std::vector<DateToken> tokens;
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    bool separated = true;
    bool dotSeen = false;
    bool previousIdeograph = false;
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t begin = i;
        UChar32 c;
        U8_NEXT(data, i, length, c);
        const bool digit = c >= '0' && c <= '9';
        // A Chinese character is a word of its own: 年, 月 and 日 mark the number before them.
        const bool ideograph = c >= 0 && u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC);
        const bool letter = !digit && c >= 0 && u_isalpha(c);
        if (!digit && !letter) {
            separated = true;
            dotSeen = dotSeen || c == '.';
            continue;
        }
        const std::string_view piece =
            text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(i - begin));
        // Chinese characters join one another (六月), but not one after a mark (1985年六月).
        const bool joins =
            !separated && !tokens.empty() && tokens.back().number == digit &&
            (!ideograph ||
             (previousIdeograph && MarkOf(tokens.back().text, tables) == DatePart::Unknown));
        if (joins) {
            tokens.back().text += piece;
        } else {
            if (digit && dotSeen && !tokens.empty() && tokens.back().number)
                dots = true;
            tokens.push_back({digit, std::string(piece)});
        }
        dotSeen = false;
        separated = false;
        previousIdeograph = ideograph;
    }
    return tokens;
}

std::optional<int> Number(std::string_view digits)
{
    // A number too large for int gives nothing instead of a wrong value.
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// Words a written date may hold besides the month: ordinal endings and small joining words.
bool IsFillerWord(std::string_view word, const ChoiceTables& tables)
{
    return tables.RoleOf(word) == "datefiller";
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the array; Valid checks that before it calls
    // here.
    return month == 2 && IsLeapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

std::optional<CalendarDate> Valid(int year, int month, int day)
{
    // Day 0 passes on purpose, as the sign of a date without a day. Callers for which a written
    // zero would be an error must refuse it themselves beforehand. A year of fewer than four
    // digits fails here.
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 0 ||
        day > DaysInMonth(year, month))
        return std::nullopt;
    return CalendarDate{year, month, day};
}

// The digit count is kept because the value loses leading zeros: "06" is value 6 with 2 digits.
// ReadDate tells years from days and months by this count.
struct DateNumber
{
    int value = 0;
    std::size_t digits = 0;
    DatePart marked = DatePart::Unknown;
};

std::optional<CalendarDate> FromMarks(const std::vector<DateNumber>& numbers)
{
    CalendarDate date;
    for (const DateNumber& number : numbers) {
        int* slot = number.marked == DatePart::Year    ? &date.year
                    : number.marked == DatePart::Month ? &date.month
                                                       : &date.day;
        // A part already filled means two numbers with the same mark, as in "6月7月", which is no
        // date.
        if (*slot != 0)
            return std::nullopt;
        *slot = number.value;
    }
    // Parts without a number are still 0: "1985年6月" passes without a day, while "6月18日" fails for
    // want of a year.
    return Valid(date.year, date.month, date.day);
}

// The part that the words of one source name; Unknown when they name none or more than one.
// Words are taken whole or as the end or beginning of a joined name (birthyear, expmonth; not
// birthday, which is a whole date); a Chinese label must be a part's word as a whole.
DatePart PartOfWords(const FieldRoles& roles, WordSource source)
{
    DatePart found = DatePart::Unknown;
    for (const std::string_view role :
         roles.RolesOf(source, {RoleMatch::Whole, RoleMatch::Ending, RoleMatch::Beginning})) {
        const DatePart part = PartOfRole(role);
        if (part == DatePart::Unknown)
            continue;
        if (found != DatePart::Unknown && found != part)
            return DatePart::Unknown;
        found = part;
    }
    return found;
}

// A placeholder made of one letter written once or more ("YYYY", "MM", "d"): its length, else 0.
std::size_t LetterRunLength(std::string_view placeholder)
{
    const std::string folded = FoldAsciiLower(TrimBlanks(placeholder));
    if (folded.empty() || folded.front() < 'a' || folded.front() > 'z')
        return 0;
    return std::all_of(folded.begin(), folded.end(), [&](char c) { return c == folded.front(); })
               ? folded.size()
               : 0;
}

// The number that a text begins with when no other digit follows ("18", "06", "18日", "1985年").
std::optional<int> LeadingNumber(std::string_view text)
{
    text = TrimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // Four digits are enough for a year; a longer run is some other number.
    if (end == 0 || end > 4)
        return std::nullopt;
    // A second number makes the text a range or a whole date, such as "2020/21", from which no
    // single part can be read.
    for (std::size_t i = end; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9')
            return std::nullopt;
    return Number(text.substr(0, end));
}

// An option that only names the list's part ("Month", "年", "YYYY") and is no choice.
DatePart HeadingOf(const ChoiceOption& option, const ChoiceTables& tables)
{
    return PartOfWord(TrimBlanks(option.text), tables);
}

bool IsChoice(const ChoiceOption& option, const ChoiceTables& tables)
{
    return !IsPlaceholderOption(option, tables) && HeadingOf(option, tables) == DatePart::Unknown;
}

// What a drop-down's options list: twelve months (by number or name), 28 to 31 days, or years;
// else what an option that only names the part says.
DatePart PartOfOptions(const std::vector<ChoiceOption>& options, const ChoiceTables& tables)
{
    int count = 0;
    int named = 0;
    int smallest = 10000;
    int largest = 0;
    DatePart heading = DatePart::Unknown;
    for (const ChoiceOption& option : options) {
        if (IsPlaceholderOption(option, tables))
            continue;
        if (const DatePart part = HeadingOf(option, tables); part != DatePart::Unknown) {
            heading = part;
            continue;
        }
        ++count;
        const std::optional<int> number = LeadingNumber(option.text);
        if (!number) {
            named += tables.MonthOf(option.text) ? 1 : 0;
            continue;
        }
        smallest = std::min(smallest, *number);
        largest = std::max(largest, *number);
    }
    if (count == 12 && (named == 12 || (smallest == 1 && largest == 12)))
        return DatePart::Month;
    if (named == 0 && count >= 28 && count <= 31 && smallest == 1 && largest == count)
        return DatePart::Day;
    if (named == 0 && count > 0 && smallest >= 1000 && largest <= 9999)
        return DatePart::Year;
    return heading;
}

// "YYYY", "MM", "年"; a letter written once stands for its part written twice ("M" as "MM").
DatePart PartOfPlaceholder(const ClassifiedBox& field, const ChoiceTables& tables)
{
    const std::string_view placeholder = TrimBlanks(field.facts.placeholder);
    if (LetterRunLength(placeholder) == 1)
        return PartOfWord(std::string(2, placeholder.front()), tables);
    return PartOfWords(field.roles, WordSource::Placeholder);
}

// The part a field takes by everything but its label.
DatePart PartOfField(const ClassifiedBox& field, const ChoiceTables& tables)
{
    const FieldFacts& facts = field.facts;
    for (const DatePart part :
         {PartOfRole(field.roles.AutocompleteRole()), PartOfWords(field.roles, WordSource::Name),
          PartOfWords(field.roles, WordSource::Id),
          facts.IsDropDown() ? PartOfOptions(facts.options, tables) : DatePart::Unknown,
          PartOfPlaceholder(field, tables)})
        if (part != DatePart::Unknown)
            return part;
    if (!facts.IsDropDown() && facts.maxLength == 4)
        return DatePart::Year;
    return DatePart::Unknown;
}

bool IsShortOrDropDown(const FieldFacts& field)
{
    const int limit = field.maxLength > 0 ? *field.maxLength : field.size;
    return field.IsDropDown() || (limit > 0 && limit <= 2);
}

// Each field's part, all different, or nothing.
std::optional<std::vector<DatePart>> PartsOfFields(std::span<const ClassifiedBox> fields,
                                                   const ChoiceTables& tables)
{
    std::vector<DatePart> parts;
    for (const ClassifiedBox& field : fields)
        parts.push_back(PartOfField(field, tables));
    const auto taken = [&parts](DatePart part) {
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    // A label counts only where nothing else tells, and only when no label names a part
    // already told: a label found by position may belong to the field before. "[ ]年[ ]月[ ]日"
    // gives the labels (anything, 年, 月), which are read one field to the left.
    std::vector<DatePart> labelled;
    for (const ClassifiedBox& field : fields)
        labelled.push_back(PartOfWords(field.roles, WordSource::Label));
    const auto isUnit = [&tables](const ClassifiedBox& field) {
        return MarkOf(TrimBlanks(field.facts.label), tables) != DatePart::Unknown;
    };
    bool shifted = !isUnit(fields.front());
    for (std::size_t i = 1; i < fields.size(); ++i)
        shifted = shifted && isUnit(fields[i]);
    if (shifted) {
        labelled.erase(labelled.begin());
        labelled.push_back(DatePart::Unknown);
        // The last unit ("日") follows the last field: that field takes the part left over.
        if (fields.size() == 3 && labelled[0] != labelled[1])
            for (const DatePart part : {DatePart::Year, DatePart::Month, DatePart::Day})
                if (part != labelled[0] && part != labelled[1])
                    labelled[2] = part;
    }
    std::vector<DatePart> withLabels = parts;
    bool consistent = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (withLabels[i] != DatePart::Unknown || labelled[i] == DatePart::Unknown)
            continue;
        consistent = consistent && std::find(withLabels.begin(), withLabels.end(), labelled[i]) ==
                                       withLabels.end();
        withLabels[i] = labelled[i];
    }
    if (consistent)
        parts = withLabels;
    // By position only short boxes and drop-downs, which may hold nothing but a number.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (parts[i] == DatePart::Unknown && !IsShortOrDropDown(fields[i].facts))
            return std::nullopt;
    const auto unknown = std::count(parts.begin(), parts.end(), DatePart::Unknown);
    if (fields.size() == 3 && unknown == 2 && parts[0] == DatePart::Year)
        parts = {DatePart::Year, DatePart::Month, DatePart::Day};
    if (fields.size() == 3 && unknown == 1)
        for (const DatePart part : {DatePart::Year, DatePart::Month, DatePart::Day})
            if (!taken(part))
                *std::find(parts.begin(), parts.end(), DatePart::Unknown) = part;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] == DatePart::Unknown || std::count(parts.begin(), parts.end(), parts[i]) > 1)
            return std::nullopt;
    return parts;
}

std::string TwoDigits(int value)
{
    // 1985 gives "85", 2005 gives "05" and 6 gives "06".
    std::string text = std::to_string(value % 100);
    return text.size() == 1 ? "0" + text : text;
}

std::optional<FieldPart> OptionPart(const FieldFacts& field, DatePart part, int value,
                                    const ChoiceTables& tables)
{
    const auto& options = field.options;
    const auto matches = [&](std::string_view text) {
        const std::optional<int> number = LeadingNumber(text);
        if (part == DatePart::Year)
            return number &&
                   (*number == value || (TrimBlanks(text).size() == 2 && *number == value % 100));
        if (number)
            return *number == value;
        return part == DatePart::Month && tables.MonthOf(text) == value;
    };
    // The shown text first: a month list may number its values from 0.
    for (const bool byText : {true, false})
        for (std::size_t i = 0; i < options.size(); ++i)
            if (IsChoice(options[i], tables) &&
                matches(byText ? options[i].text : options[i].value))
                return FieldPart{options[i].value, i};
    return std::nullopt;
}

// A box gets the number with a leading zero, a year with four digits, unless its length or a
// placeholder of one letter ("YY", "M") asks for fewer.
std::optional<FieldPart> BoxPart(const FieldFacts& field, DatePart part, int value)
{
    const std::size_t letters = LetterRunLength(field.placeholder);
    std::string text;
    if (part == DatePart::Year)
        text = field.maxLength == 2 || letters == 2 ? TwoDigits(value) : std::to_string(value);
    else if (field.maxLength == 1 || letters == 1)
        text = std::to_string(value);
    else
        text = TwoDigits(value);
    if (!FitsMaxLength(text, field.maxLength))
        return std::nullopt;
    return FieldPart{text, std::nullopt};
}

} // namespace

std::optional<CalendarDate> ReadDate(std::string_view content, const ChoiceTables& tables)
{
    bool dots = false;
    std::vector<DateNumber> numbers;
    std::optional<int> namedMonth;
    for (const DateToken& token : DateTokens(TrimBlanks(content), tables, dots)) {
        if (token.number) {
            const std::optional<int> value = Number(token.text);
            if (!value || token.text.size() > 8)
                return std::nullopt;
            numbers.push_back({*value, token.text.size()});
            continue;
        }
        if (const DatePart mark = MarkOf(token.text, tables); mark != DatePart::Unknown) {
            if (numbers.empty() || numbers.back().marked != DatePart::Unknown)
                return std::nullopt;
            numbers.back().marked = mark;
        } else if (const std::optional<int> month = tables.MonthOf(token.text)) {
            if (namedMonth)
                return std::nullopt;
            namedMonth = month;
        } else if (!IsFillerWord(token.text, tables)) {
            return std::nullopt;
        }
    }

    const bool marked = !numbers.empty() &&
                        std::all_of(numbers.begin(), numbers.end(), [](const DateNumber& number) {
                            return number.marked != DatePart::Unknown;
                        });
    if (marked && !namedMonth && numbers.size() >= 2)
        return FromMarks(numbers);

    if (namedMonth) {
        if (numbers.size() == 1 && numbers[0].digits == 4)
            return Valid(numbers[0].value, *namedMonth, 0);
        if (numbers.size() != 2)
            return std::nullopt;
        const bool firstIsYear = numbers[0].digits == 4;
        const bool secondIsYear = numbers[1].digits == 4;
        if (firstIsYear == secondIsYear)
            return std::nullopt;
        const DateNumber& year = firstIsYear ? numbers[0] : numbers[1];
        const DateNumber& day = firstIsYear ? numbers[1] : numbers[0];
        if (day.digits > 2 || day.value == 0)
            return std::nullopt;
        return Valid(year.value, *namedMonth, day.value);
    }

    if (numbers.size() == 1 && numbers[0].digits == 8) {
        const int value = numbers[0].value;
        return Valid(value / 10000, value / 100 % 100, value % 100 == 0 ? -1 : value % 100);
    }
    if (numbers.size() == 2) {
        if (numbers[0].digits == 4 && numbers[1].digits <= 2)
            return Valid(numbers[0].value, numbers[1].value, 0);
        if (numbers[1].digits == 4 && numbers[0].digits <= 2)
            return Valid(numbers[1].value, numbers[0].value, 0);
        return std::nullopt;
    }
    if (numbers.size() != 3)
        return std::nullopt;
    for (const DateNumber& number : numbers)
        if (number.value == 0)
            return std::nullopt;
    if (numbers[0].digits == 4 && numbers[1].digits <= 2 && numbers[2].digits <= 2)
        return Valid(numbers[0].value, numbers[1].value, numbers[2].value);
    if (numbers[2].digits != 4 || numbers[0].digits > 2 || numbers[1].digits > 2)
        return std::nullopt;
    const int first = numbers[0].value;
    const int second = numbers[1].value;
    const int year = numbers[2].value;
    if (first > 12 || first == second || dots)
        return Valid(year, second, first);
    if (second > 12)
        return Valid(year, first, second);
    return std::nullopt;
}

std::optional<std::vector<FieldPart>> SplitDate(std::string_view content,
                                                std::span<const ClassifiedBox> fields,
                                                const ChoiceTables& tables)
{
    if (fields.size() < 2 || fields.size() > 3)
        return std::nullopt;
    const std::optional<CalendarDate> date = ReadDate(content, tables);
    if (!date)
        return std::nullopt;
    const std::optional<std::vector<DatePart>> parts = PartsOfFields(fields, tables);
    if (!parts)
        return std::nullopt;
    std::vector<FieldPart> result;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const DatePart part = (*parts)[i];
        const int value = part == DatePart::Year    ? date->year
                          : part == DatePart::Month ? date->month
                                                    : date->day;
        if (value == 0)
            return std::nullopt;
        const FieldFacts& facts = fields[i].facts;
        const std::optional<FieldPart> fieldPart = facts.IsDropDown()
                                                       ? OptionPart(facts, part, value, tables)
                                                       : BoxPart(facts, part, value);
        if (!fieldPart)
            return std::nullopt;
        result.push_back(*fieldPart);
    }
    return result;
}

namespace {

// One group of a date pattern: its letter (the bytes of one character) and how often it stands.
struct PatternGroup
{
    std::string_view letter;
    int count = 0;
};

std::size_t CharacterLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

bool IsPatternLetter(std::string_view character)
{
    if (character.size() == 1)
        return (character[0] >= 'a' && character[0] <= 'z') ||
               (character[0] >= 'A' && character[0] <= 'Z');
    // Letters of other scripts (Cyrillic ДД.ММ.ГГГГ); not the ideographs of 年/月/日.
    return character.size() == 2;
}

struct DatePattern
{
    std::array<PatternGroup, 3> groups;
    char separator = 0;
};

// The first date pattern in text: three groups of one repeated letter each, joined by one and
// the same separator; nothing when there is none.
std::optional<DatePattern> FindPattern(std::string_view text)
{
    std::vector<PatternGroup> groups;
    char separator = 0;
    bool inGroup = false;
    const auto startOver = [&] {
        groups.clear();
        separator = 0;
        inGroup = false;
    };
    std::size_t at = 0;
    while (true) {
        const bool end = at >= text.size();
        const std::string_view character =
            end ? std::string_view()
                : text.substr(at, CharacterLength(static_cast<unsigned char>(text[at])));
        if (!end && IsPatternLetter(character)) {
            if (inGroup && FoldAsciiLower(groups.back().letter) == FoldAsciiLower(character)) {
                ++groups.back().count;
            } else {
                if (inGroup || groups.size() == 3)
                    startOver();
                groups.push_back({character, 1});
                inGroup = true;
            }
        } else if (!end && character.size() == 1 &&
                   std::string_view("/.-").find(character[0]) != std::string_view::npos &&
                   inGroup && groups.size() < 3 && (separator == 0 || separator == character[0])) {
            separator = character[0];
            inGroup = false;
        } else {
            if (inGroup && groups.size() == 3)
                return DatePattern{{groups[0], groups[1], groups[2]}, separator};
            startOver();
        }
        if (end)
            return std::nullopt;
        at += character.size();
    }
}

std::string Repeated(std::string_view letter, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += letter;
    return text;
}

std::string Padded(int number, int width)
{
    std::string digits = std::to_string(number);
    while (static_cast<int>(digits.size()) < width)
        digits.insert(digits.begin(), '0');
    return digits;
}

} // namespace

namespace {

// The pattern of the first example date in text ("eg. 05/21/1970"): three groups of digits
// joined by one and the same separator, one of four digits (the year) and, of the others, one
// above 12 (the day): "MM/DD/YYYY". Nothing when there is none or it leaves day and month open.
std::optional<std::string> PatternOfExample(std::string_view text)
{
    const auto digits = [&text](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end - at;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (digits(at) == 0 || (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9'))
            continue;
        std::array<std::string_view, 3> groups;
        std::size_t next = at;
        char separator = 0;
        bool whole = true;
        for (std::size_t i = 0; i < 3 && whole; ++i) {
            const std::size_t length = digits(next);
            groups[i] = text.substr(next, length);
            whole = length >= 1 && length <= 4;
            next += length;
            if (i < 2 && whole) {
                whole = next < text.size() &&
                        (separator == 0
                             ? std::string_view("/.-").find(text[next]) != std::string_view::npos
                             : text[next] == separator);
                if (whole)
                    separator = text[next++];
            }
        }
        if (!whole || digits(next) != 0)
            continue;
        std::string pattern;
        int years = 0;
        int days = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            int number = 0;
            std::from_chars(groups[i].data(), groups[i].data() + groups[i].size(), number);
            char letter = 'M';
            if (groups[i].size() == 4) {
                letter = 'Y';
                ++years;
            } else if (number > 12 && number <= 31) {
                letter = 'D';
                ++days;
            } else if (number > 31 || number == 0) {
                return std::nullopt;
            }
            if (i > 0)
                pattern += separator;
            pattern += std::string(groups[i].size(), letter);
        }
        if (years != 1 || days != 1)
            return std::nullopt;
        return pattern;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DateInPattern(std::string_view content, std::string_view pattern,
                                         const ChoiceTables& tables)
{
    std::optional<DatePattern> found = FindPattern(pattern);
    const std::optional<std::string> example = found ? std::nullopt : PatternOfExample(pattern);
    if (example)
        found = FindPattern(*example);
    if (!found)
        return std::nullopt;
    const std::array<PatternGroup, 3>& groups = found->groups;
    const std::optional<CalendarDate> date = ReadDate(content, tables);
    if (!date || date->day == 0)
        return std::nullopt;
    int year = -1;
    int month = -1;
    for (int i = 0; i < 3; ++i) {
        const PatternGroup& group = groups[static_cast<std::size_t>(i)];
        if (group.count == 4 || (group.count == 2 && tables.RoleOf(Repeated(group.letter, 2)) ==
                                                         std::string_view("year"))) {
            if (year >= 0)
                return std::nullopt;
            year = i;
        } else if (group.count <= 2 &&
                   tables.RoleOf(Repeated(group.letter, 2)) == std::string_view("month")) {
            if (month >= 0)
                return std::nullopt;
            month = i;
        } else if (group.count > 2) {
            return std::nullopt;
        }
    }
    if (year < 0 || month < 0)
        return std::nullopt;
    std::string text;
    for (int i = 0; i < 3; ++i) {
        const int count = groups[static_cast<std::size_t>(i)].count;
        if (i > 0)
            text += found->separator;
        if (i == year)
            text += count == 4 ? Padded(date->year, 4) : Padded(date->year % 100, 2);
        else if (i == month)
            text += Padded(date->month, count);
        else
            text += Padded(date->day, count);
    }
    return text;
}

} // namespace morvane::profile
