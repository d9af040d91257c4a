/*
 * Picks the drop-down option that fits a content, after ruling out options that merely ask for a
 * choice. ChooseOption runs up to three passes from strict to loose: equal text, a shared group in
 * the tables, then a substring. Each pass looks at all options before the next begins, so an exact
 * match late in the list wins over a looser one near its top.
 */
#include "OptionChoice.h"

#include "CaseFold.h"
#include "ChoiceTables.h"
#include "FieldWords.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

namespace morvane::profile {

namespace {

// The text from its first letter or digit on.
std::string_view FromFirstLetterOrDigit(std::string_view text)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        // U8_NEXT moves i past the character it reads, so its beginning is saved first. It gives a
        // negative c for ill-formed bytes, which are skipped. "-- Please choose --" comes back as
        // "Please choose --".
        const std::int32_t begin = i;
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c >= 0 && u_isalnum(c))
            return text.substr(static_cast<std::size_t>(begin));
    }
    return {};
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Words that ask the user to choose, folded. An ASCII word counts only as a whole word.
constexpr std::array<std::string_view, 15> ChooseRequests{
    "请选择",    "請選擇",       "选择",       "選擇",       "请选",
    "select",    "choose",       "pick",       "please",     "bitte",
    "auswählen", "sélectionnez", "choisissez", "seleccione", "selecciona"};

bool AsksToChoose(std::string_view folded)
{
    for (const std::string_view request : ChooseRequests) {
        if (!folded.starts_with(request))
            continue;
        // A request that begins with an ASCII letter must not run on into another one: "select..."
        // matches, while "pickering" does not match "pick". Other requests match as a plain
        // beginning, with no test of what follows.
        if (!IsAsciiLetter(request.front()) || folded.size() == request.size() ||
            !IsAsciiLetter(folded[request.size()]))
            return true;
    }
    return false;
}

bool SharesGroup(const std::vector<ChoiceGroup>& groups, std::string_view text,
                 const ChoiceTables& tables)
{
    for (const ChoiceGroup& group : tables.GroupsOf(text))
        if (std::find(groups.begin(), groups.end(), group) != groups.end())
            return true;
    return false;
}

} // namespace

bool IsPlaceholderOption(const ChoiceOption& option)
{
    if (TrimBlanks(option.value).empty())
        return true;
    const std::string_view words = FromFirstLetterOrDigit(option.text);
    // The requests are stored in lower case, so the text has to be folded before it is compared
    // with them.
    return words.empty() || AsksToChoose(CaseFoldKey(words));
}

std::optional<std::size_t> ChooseOption(std::string_view content,
                                        const std::vector<ChoiceOption>& options,
                                        const ChoiceTables& tables)
{
    content = TrimBlanks(content);
    // An empty content must leave here: the substring search at the end would find an empty key in
    // every text.
    if (content.empty())
        return std::nullopt;
    std::vector<bool> choosable(options.size());
    for (std::size_t i = 0; i < options.size(); ++i)
        choosable[i] = !IsPlaceholderOption(options[i]);

    for (std::size_t i = 0; i < options.size(); ++i)
        if (choosable[i] && (EqualsIgnoreCase(TrimBlanks(options[i].value), content) ||
                             EqualsIgnoreCase(TrimBlanks(options[i].text), content)))
            return i;

    // A content may belong to several groups; sharing one of them with an option is enough.
    const std::vector<ChoiceGroup> groups = tables.GroupsOf(content);
    if (!groups.empty()) {
        for (std::size_t i = 0; i < options.size(); ++i)
            if (choosable[i] && (SharesGroup(groups, options[i].value, tables) ||
                                 SharesGroup(groups, options[i].text, tables) ||
                                 SharesGroup(groups, WithoutBrackets(options[i].text), tables)))
                return i;
        return std::nullopt;
    }

    const std::string key = CaseFoldKey(content);
    // Only the text is searched in this pass, not the value.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (choosable[i] && CaseFoldKey(options[i].text).find(key) != std::string::npos)
            return i;
    return std::nullopt;
}

} // namespace morvane::profile
