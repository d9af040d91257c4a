#include "FieldWords.h"

#include "CaseFold.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <utility>

namespace morvane::profile {

namespace {

enum class CharKind
{
    Other,
    Lower,
    Upper,
    Caseless, // letters without case, such as Chinese characters
    Digit,
};

struct CodePoint
{
    std::size_t begin;
    std::size_t end;
    UChar32 value; // negative for a byte that is not valid UTF-8
};

std::vector<CodePoint> CodePoints(std::string_view text)
{
    std::vector<CodePoint> points;
    points.reserve(text.size());
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t begin = i;
        UChar32 c;
        // U8_NEXT moves i past the sequence it reads, malformed or not, so the loop ends and the
        // stored ranges cover the text without gaps.
        U8_NEXT(data, i, length, c);
        points.push_back({static_cast<std::size_t>(begin), static_cast<std::size_t>(i), c});
    }
    return points;
}

CharKind KindOf(UChar32 c)
{
    if (c < 0)
        return CharKind::Other;
    if (c < 0x80) {
        if (c >= 'a' && c <= 'z')
            return CharKind::Lower;
        if (c >= 'A' && c <= 'Z')
            return CharKind::Upper;
        if (c >= '0' && c <= '9')
            return CharKind::Digit;
        return CharKind::Other;
    }
    if (u_isdigit(c))
        return CharKind::Digit;
    if (!u_hasBinaryProperty(c, UCHAR_ALPHABETIC))
        return CharKind::Other;
    if (u_islower(c))
        return CharKind::Lower;
    // Titlecase letters count as upper case, so one that follows a lower-case letter starts a new
    // word.
    if (u_isupper(c) || u_istitle(c))
        return CharKind::Upper;
    return CharKind::Caseless;
}

// Accepts ASCII digits only, although KindOf also knows other scripts' digits; an empty text
// passes.
bool IsDigits(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSingleCharacter(std::string_view text)
{
    // Without this test the macro below would read a first byte that is not there.
    if (text.empty())
        return true;
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    int32_t i = 0;
    U8_FWD_1(data, i, static_cast<int32_t>(text.size()));
    return static_cast<std::size_t>(i) == text.size();
}

bool IsWhiteSpace(UChar32 c)
{
    if (c < 0)
        return false;
    if (c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r');
    return u_isUWhiteSpace(c) != 0;
}

} // namespace

std::vector<std::string> FieldWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    CharKind previous = CharKind::Other;
    // Whether the letter before the previous one was a capital of the same word.
    bool capitalsBefore = false;
    std::size_t previousBytes = 0;
    for (const CodePoint& point : CodePoints(text)) {
        const CharKind kind = KindOf(point.value);
        const bool cased = kind == CharKind::Lower || kind == CharKind::Upper;
        const bool previousCased = previous == CharKind::Lower || previous == CharKind::Upper;
        // Cut where the kind changes, except between the letters of a cased word (Email).
        const bool cut = kind == CharKind::Other ||
                         (kind != previous && !(cased && previousCased)) ||
                         (kind == CharKind::Upper && previous == CharKind::Lower);
        if (cut && !word.empty()) {
            words.push_back(FoldAsciiLower(std::exchange(word, std::string())));
        } else if (kind == CharKind::Lower && previous == CharKind::Upper && capitalsBefore) {
            // The last capital of a run of capitals begins the next word: HTMLName.
            words.push_back(FoldAsciiLower(word.substr(0, word.size() - previousBytes)));
            word.erase(0, word.size() - previousBytes);
        }
        capitalsBefore = !cut && previous == CharKind::Upper && kind == CharKind::Upper;
        if (kind != CharKind::Other)
            word.append(text.substr(point.begin, point.end - point.begin));
        previous = kind;
        previousBytes = point.end - point.begin;
    }
    if (!word.empty())
        words.push_back(FoldAsciiLower(word));
    return words;
}

std::vector<std::vector<std::string>> FieldWordParts(std::string_view text)
{
    std::vector<std::vector<std::string>> parts;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && PartSeparators.find(text[i]) == std::string_view::npos)
            continue;
        std::vector<std::string> words = FieldWords(text.substr(begin, i - begin));
        if (!words.empty())
            parts.push_back(std::move(words));
        begin = i + 1;
    }
    return parts;
}

std::vector<WordRun> WordRuns(const std::vector<std::string>& words, std::size_t endWords)
{
    const std::size_t first = words.size() > MaxLookupWords ? words.size() - MaxLookupWords : 0;
    std::vector<WordRun> runs;
    std::size_t letterEnds = 0;
    for (std::size_t end = words.size(); end > first && letterEnds < endWords; --end) {
        if (!IsDigits(words[end - 1]))
            ++letterEnds;
        const std::size_t longest = std::min(MaxJoinedWords, end - first);
        for (std::size_t count = longest; count > 0; --count) {
            std::string joined;
            for (std::size_t i = end - count; i < end; ++i)
                joined += words[i];
            if (!IsDigits(joined) && !IsSingleCharacter(joined))
                runs.push_back({end - count, end});
        }
    }
    return runs;
}

std::string JoinedRun(const std::vector<std::string>& words, WordRun run, std::string_view between)
{
    std::string joined;
    for (std::size_t i = run.begin; i < run.end; ++i)
        joined.append(i == run.begin ? std::string_view() : between).append(words[i]);
    return joined;
}

std::vector<std::string> WordLookups(const std::vector<std::string>& words, std::size_t endWords)
{
    std::vector<std::string> lookups;
    for (const WordRun run : WordRuns(words, endWords))
        for (const std::string_view between : {"", "_"}) {
            std::string lookup = JoinedRun(words, run, between);
            if (std::find(lookups.begin(), lookups.end(), lookup) == lookups.end())
                lookups.push_back(std::move(lookup));
        }
    return lookups;
}

std::string NormaliseLabel(std::string_view label)
{
    const std::vector<CodePoint> points = CodePoints(label);
    std::size_t begin = 0;
    std::size_t end = points.size();
    // Each removal can expose more to trim, so passes repeat until one changes nothing: "* Name :
    // *" becomes " Name : ", then "Name ", then "Name", and is returned as "name".
    for (bool trimmed = true; trimmed && begin < end;) {
        trimmed = false;
        while (begin < end && IsWhiteSpace(points[begin].value)) {
            ++begin;
            trimmed = true;
        }
        while (begin < end && IsWhiteSpace(points[end - 1].value)) {
            --end;
            trimmed = true;
        }
        if (begin < end && points[begin].value == '*') {
            ++begin;
            trimmed = true;
        }
        // The range is tested again because a label of just "*" has been used up by the step
        // above.
        if (begin < end) {
            const UChar32 last = points[end - 1].value;
            if (last == '*' || last == ':' || last == 0xFF1A) {
                --end;
                trimmed = true;
            }
        }
    }
    // A label made only of blanks and marks ends here, before points[begin] is read for a
    // character that is not part of the range.
    if (begin == end)
        return {};
    return FoldAsciiLower(
        label.substr(points[begin].begin, points[end - 1].end - points[begin].begin));
}

std::string WithoutBrackets(std::string_view text)
{
    std::string result;
    int depth = 0;
    // Text is kept only at depth 0, so nested brackets vanish whole and an unclosed one drops the
    // rest. A closing bracket without an opening one is kept. "Name (required)" gives "Name " with
    // its blank, which Propose trims by calling NormaliseLabel again.
    for (const CodePoint& point : CodePoints(text))
        if (point.value == '(' || point.value == 0xFF08)
            ++depth;
        else if ((point.value == ')' || point.value == 0xFF09) && depth > 0)
            --depth;
        else if (depth == 0)
            result.append(text.substr(point.begin, point.end - point.begin));
    return result;
}

} // namespace morvane::profile
