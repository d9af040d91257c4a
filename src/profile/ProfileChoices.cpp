/*
 * Collects the texts offered as choices from an information list, either the numbered alternatives
 * of one keyword or the lines that are not such alternatives.
 */
#include "ProfileChoices.h"

#include "NameValueList.h"
#include "ProfileRules.h"

namespace morvane::profile {

std::vector<std::string> LoadContentChoices(const NameValueList& infoList, std::string_view keyword,
                                            std::string_view currentContent)
{
    std::vector<std::string> choices{std::string(currentContent)};
    for (int i = 1; i <= MaxAlternatives; ++i) {
        std::string value = infoList.ValueOf(AlternativeName(keyword, i));
        // A gap ends the search: with keyword1 and keyword3 filled but keyword2 empty, only
        // keyword1 is added.
        if (value.empty())
            break;
        choices.push_back(std::move(value));
    }
    return choices;
}

std::vector<std::string> LoadKeywordChoices(const NameValueList& infoList)
{
    std::vector<std::string> choices;
    for (std::size_t i = 0; i < infoList.Count(); ++i) {
        const std::string& line = infoList.Line(i);
        if (line.empty() || IsCommentLine(line))
            continue;
        const std::size_t equals = line.find('=');
        // "tel2=555" is left out and "tel=555" stays. A line without "=" stays even when it ends
        // in a digit.
        if (equals != std::string::npos && IsNumberedName(std::string_view(line).substr(0, equals)))
            continue;
        choices.push_back(line);
    }
    return choices;
}

} // namespace morvane::profile
