#include "KeyListIndex.h"

#include "CaseFold.h"
#include "NameValueList.h"
#include "ProfileRules.h"

#include <unicode/utf8.h>

#include <unordered_set>

namespace morvane::profile {

namespace {

std::uint16_t StartOf(std::string_view text, std::size_t at)
{
    return static_cast<std::uint16_t>((static_cast<unsigned char>(text[at]) << 8) |
                                      static_cast<unsigned char>(text[at + 1]));
}

std::size_t CharacterCount(std::string_view text)
{
    // Counts code points, not bytes: 号 is three bytes but one character. U8_FWD_1 itself moves i
    // on.
    std::size_t count = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length; ++count)
        U8_FWD_1(data, i, length);
    return count;
}

} // namespace

KeyListIndex::KeyListIndex(const NameValueList& keyList) : m_keyList(keyList)
{
    std::unordered_set<std::string> texts;
    const auto addText = [this, &texts](std::string_view text, std::size_t line) {
        std::string folded = FoldAsciiLower(text);
        if (CharacterCount(folded) >= 2 && texts.insert(folded).second)
            m_texts.push_back({std::move(folded), line});
    };
    for (std::size_t i = 0; i < keyList.Count(); ++i) {
        const std::string_view line = keyList.Line(i);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, equals);
        // Lines come in order, so the first line of each name stays, as ValueOf finds it.
        m_firstLine.try_emplace(CaseFoldKey(name), i);

        const std::string_view value = line.substr(equals + 1);
        const std::size_t comma = value.find(',');
        if (IsCommentLine(line) || value.empty())
            continue;
        if (!IsAscii(name))
            addText(name, i);
        if (comma != std::string_view::npos)
            addText(value.substr(0, comma), i);
    }
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_textsByStart[StartOf(m_texts[i].text, 0)].push_back(i);
}

std::string_view KeyListIndex::ValueOf(std::string_view name) const
{
    const auto it = m_firstLine.find(CaseFoldKey(name));
    if (it == m_firstLine.end())
        return {};
    // Only lines with "=" were indexed, so find cannot fail here.
    const std::string_view line = m_keyList.Line(it->second);
    return line.substr(line.find('=') + 1);
}

std::optional<KeyListIndex::NamedWithin> KeyListIndex::LineNamedWithin(std::string_view text) const
{
    // The texts differ from each other, so the one that ends last, then the longest, is one.
    const LineText* best = nullptr;
    std::size_t bestEnd = 0;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto starting = m_textsByStart.find(StartOf(text, at));
        if (starting == m_textsByStart.end())
            continue;
        for (const std::size_t index : starting->second) {
            const LineText& candidate = m_texts[index];
            if (text.substr(at).starts_with(candidate.text)) {
                const std::size_t end = at + candidate.text.size();
                if (best == nullptr || end > bestEnd ||
                    (end == bestEnd && candidate.text.size() > best->text.size())) {
                    best = &candidate;
                    bestEnd = end;
                }
            }
        }
    }
    if (best == nullptr)
        return std::nullopt;
    return NamedWithin{best->line, best->text};
}

} // namespace morvane::profile
