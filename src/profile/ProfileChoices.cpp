#include "ProfileChoices.h"

#include "NameValueList.h"

namespace morvane::profile {

namespace {

constexpr int MaxAlternatives = 200;

} // namespace

std::vector<std::string> LoadContentChoices(const NameValueList& infoList, std::string_view keyword,
                                            std::string_view currentContent)
{
    std::vector<std::string> choices{std::string(currentContent)};
    for (int i = 1; i <= MaxAlternatives; ++i) {
        std::string value = infoList.ValueOf(std::string(keyword) + std::to_string(i));
        if (value.empty()) {
            break;
        }
        choices.push_back(std::move(value));
    }
    return choices;
}

std::vector<std::string> LoadKeywordChoices(const NameValueList& infoList)
{
    std::vector<std::string> choices;
    for (std::size_t i = 0; i < infoList.Count(); ++i) {
        const std::string& line = infoList.Line(i);
        if (line.empty() || line.front() == '/') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0 && line[equals - 1] >= '0' &&
            line[equals - 1] <= '9') {
            continue;
        }
        choices.push_back(line);
    }
    return choices;
}

} // namespace morvane::profile
