#include "OptionChoice.h"

#include "CaseFold.h"
#include "ChoiceTables.h"
#include "FieldWords.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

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

// Whether a text begins with a word that asks to choose (the role "choose"): its first word, or
// for a word of letters without case ("请选择省份"), the beginning of it.
bool AsksToChoose(std::string_view text, const ChoiceTables& tables)
{
    const std::vector<std::string> words = FieldWords(text);
    if (words.empty())
        return false;
    const std::string& first = words.front();
    if (tables.RoleOf(first) == "choose")
        return true;
    if (static_cast<unsigned char>(first.front()) < 0x80)
        return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(first.data());
    const auto length = static_cast<std::int32_t>(first.size());
    std::int32_t i = 0;
    while (i < length) {
        U8_FWD_1(data, i, length);
        if (tables.RoleOf(std::string_view(first).substr(0, static_cast<std::size_t>(i))) ==
            "choose")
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

bool IsPlaceholderOption(const ChoiceOption& option, const ChoiceTables& tables)
{
    if (TrimBlanks(option.value).empty())
        return true;
    const std::string_view words = FromFirstLetterOrDigit(option.text);
    return words.empty() || AsksToChoose(words, tables);
}

std::optional<std::size_t> ChooseOption(std::string_view content,
                                        const std::vector<ChoiceOption>& options,
                                        const ChoiceTables& tables)
{
    content = TrimBlanks(content);
    if (content.empty())
        return std::nullopt;
    std::vector<bool> choosable(options.size());
    for (std::size_t i = 0; i < options.size(); ++i)
        choosable[i] = !IsPlaceholderOption(options[i], tables);

    for (std::size_t i = 0; i < options.size(); ++i)
        if (choosable[i] && (EqualsIgnoreCase(TrimBlanks(options[i].value), content) ||
                             EqualsIgnoreCase(TrimBlanks(options[i].text), content)))
            return i;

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
    for (std::size_t i = 0; i < options.size(); ++i)
        if (choosable[i] && CaseFoldKey(options[i].text).find(key) != std::string::npos)
            return i;
    return std::nullopt;
}

} // namespace morvane::profile
