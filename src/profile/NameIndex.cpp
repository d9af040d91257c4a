#include "NameIndex.h"

#include "CaseFold.h"
#include "NameValueList.h"
#include "ProfileRules.h"
#include "TextEncoding.h"

#include <unicode/utf8.h>

namespace morvane::profile {

namespace {

// A key that two names share whenever they are equal without regard to case (Unicode simple case
// folding maps one letter to one letter, and never touches digits, punctuation or Chinese
// characters): every letter, and every character that might be one, becomes one placeholder;
// ASCII non-letters and CJK characters stay as they are. Only for valid UTF-8.
std::string CaseBlindKey(std::string_view name)
{
    constexpr char Placeholder = '\x01';
    const auto* data = reinterpret_cast<const uint8_t*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    std::string key;
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c < 0x80) {
            const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
            key += letter ? Placeholder : static_cast<char>(c);
            continue;
        }
        const bool caseless = (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) ||
                              (c >= 0x4E00 && c <= 0x9FFF);
        if (caseless) {
            key.append(
                name.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        } else {
            key += Placeholder;
        }
    }
    return key;
}

} // namespace

NameIndex::NameIndex(const NameValueList& list)
{
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const std::string& line = list.Line(i);
        if (IsCommentLine(line))
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const NamedLine named{i, std::string_view(line).substr(0, equals),
                              std::string_view(line).substr(equals + 1)};
        const std::size_t position = m_lines.size();
        m_lines.push_back(named);
        if (IsAscii(named.name)) {
            m_firstAscii.try_emplace(FoldAsciiLower(named.name), position);
            m_asciiBuckets[CaseBlindKey(named.name)].push_back(position);
        } else if (IsValidUtf8(named.name)) {
            m_nonAsciiBuckets[CaseBlindKey(named.name)].push_back(position);
        } else {
            m_invalid.push_back(position);
        }
    }
}

std::optional<std::size_t> NameIndex::First(std::string_view name) const
{
    std::optional<std::size_t> found;
    const auto consider = [&](const std::vector<std::size_t>& candidates) {
        for (const std::size_t candidate : candidates) {
            if (found && candidate >= *found)
                return;
            if (EqualsIgnoreCase(m_lines[candidate].name, name)) {
                found = candidate;
                return;
            }
        }
    };
    if (!IsValidUtf8(name)) {
        std::vector<std::size_t> all(m_lines.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        consider(all);
        return found;
    }
    const std::string key = CaseBlindKey(name);
    if (IsAscii(name)) {
        if (const auto it = m_firstAscii.find(FoldAsciiLower(name)); it != m_firstAscii.end())
            found = it->second;
    } else if (const auto it = m_asciiBuckets.find(key); it != m_asciiBuckets.end()) {
        consider(it->second);
    }
    if (const auto it = m_nonAsciiBuckets.find(key); it != m_nonAsciiBuckets.end())
        consider(it->second);
    consider(m_invalid);
    return found;
}

} // namespace morvane::profile
