#include "ProfileCheck.h"

#include "CaseFold.h"
#include "NameValueList.h"
#include "ProfileChoices.h"
#include "ProfileFolder.h"
#include "ProfileRules.h"
#include "TextEncoding.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace morvane::profiletool {

using profile::NameValueList;

namespace {

struct NamedLine
{
    std::size_t index = 0; // from 0
    std::string_view name;
    std::string_view value;
};

std::string Quoted(std::string_view text)
{
    return "“" + std::string(text) + "”";
}

// A key that two names share whenever they are equal without regard to case (Unicode simple case
// folding maps one letter to one letter, and never touches digits, punctuation or Chinese
// characters): every letter, and every character that might be one, becomes one placeholder;
// ASCII non-letters and CJK characters stay as they are. Only for valid UTF-8.
std::string CaseBlindKey(std::string_view name)
{
    constexpr char Placeholder = '\x01';
    std::string key;
    std::size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead < 0x80) {
            const bool letter = (lead | 0x20) >= 'a' && (lead | 0x20) <= 'z';
            key += letter ? Placeholder : static_cast<char>(lead);
        } else {
            char32_t codePoint = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            for (std::size_t k = 1; k < length && i + k < name.size(); ++k)
                codePoint = (codePoint << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
            const bool caseless = (codePoint >= 0x3000 && codePoint <= 0x303F) ||
                                  (codePoint >= 0x3400 && codePoint <= 0x4DBF) ||
                                  (codePoint >= 0x4E00 && codePoint <= 0x9FFF);
            if (caseless)
                key.append(name.substr(i, length));
            else
                key += Placeholder;
        }
        i += length;
    }
    return key;
}

// The named lines of a list that a lookup can find, with a case-insensitive "first line of this
// name" that stays fast on large files: ASCII names through a map of their folded form, names
// outside ASCII through buckets of CaseBlindKey, since they may equal a differently spelt name.
class NameIndex
{
public:
    explicit NameIndex(const NameValueList& list)
    {
        for (std::size_t i = 0; i < list.Count(); ++i) {
            const std::string& line = list.Line(i);
            if (profile::IsCommentLine(line))
                continue;
            const auto equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            const NamedLine named{i, std::string_view(line).substr(0, equals),
                                  std::string_view(line).substr(equals + 1)};
            const std::size_t position = m_lines.size();
            m_lines.push_back(named);
            if (profile::IsAscii(named.name)) {
                m_firstAscii.try_emplace(profile::FoldAsciiLower(named.name), position);
                m_asciiBuckets[CaseBlindKey(named.name)].push_back(position);
            } else if (profile::IsValidUtf8(named.name)) {
                m_nonAsciiBuckets[CaseBlindKey(named.name)].push_back(position);
            } else {
                m_invalid.push_back(position);
            }
        }
    }

    const std::vector<NamedLine>& Lines() const { return m_lines; }

    // Position in Lines() of the first line whose name matches.
    std::optional<std::size_t> First(std::string_view name) const
    {
        std::optional<std::size_t> found;
        const auto consider = [&](const std::vector<std::size_t>& candidates) {
            for (const std::size_t candidate : candidates) {
                if (found && candidate >= *found)
                    return;
                if (profile::EqualsIgnoreCase(m_lines[candidate].name, name)) {
                    found = candidate;
                    return;
                }
            }
        };
        if (!profile::IsValidUtf8(name)) {
            std::vector<std::size_t> all(m_lines.size());
            for (std::size_t i = 0; i < all.size(); ++i)
                all[i] = i;
            consider(all);
            return found;
        }
        const std::string key = CaseBlindKey(name);
        if (profile::IsAscii(name)) {
            if (const auto it = m_firstAscii.find(profile::FoldAsciiLower(name));
                it != m_firstAscii.end())
                found = it->second;
        } else if (const auto it = m_asciiBuckets.find(key); it != m_asciiBuckets.end()) {
            consider(it->second);
        }
        if (const auto it = m_nonAsciiBuckets.find(key); it != m_nonAsciiBuckets.end())
            consider(it->second);
        consider(m_invalid);
        return found;
    }

private:
    std::vector<NamedLine> m_lines;
    // Each holds positions in m_lines in ascending order.
    std::unordered_map<std::string, std::size_t> m_firstAscii;
    std::unordered_map<std::string, std::vector<std::size_t>> m_asciiBuckets;
    std::unordered_map<std::string, std::vector<std::size_t>> m_nonAsciiBuckets;
    std::vector<std::size_t> m_invalid;
};

struct FileCheck
{
    const char* fileName;
    const NameValueList& list;
    NameIndex names;
    std::vector<bool> shadowed; // by position in names.Lines()
};

void AddFinding(std::vector<CheckFinding>& findings, const FileCheck& file, std::size_t index,
                CheckFindingKind kind, std::string message)
{
    findings.push_back({file.fileName, index + 1, kind, std::move(message)});
}

// Later lines of a name that an earlier line always answers for.
void CheckDuplicates(FileCheck& file, std::vector<CheckFinding>& findings)
{
    const auto& lines = file.names.Lines();
    file.shadowed.assign(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto first = file.names.First(lines[i].name);
        if (!first || *first == i)
            continue;
        file.shadowed[i] = true;
        const NamedLine& earlier = lines[*first];
        if (earlier.value.empty()) {
            AddFinding(findings, file, earlier.index, CheckFindingKind::EmptyValueHidesLine,
                       "空值的" + Quoted(std::string(earlier.name) + "=") + "挡住了第 " +
                           std::to_string(lines[i].index + 1) +
                           " 行的同名条目：按名称查找时停在这一行，得到的是“没有内容”");
        } else {
            AddFinding(findings, file, lines[i].index, CheckFindingKind::UnreachableDuplicate,
                       "名称" + Quoted(lines[i].name) + "在第 " +
                           std::to_string(earlier.index + 1) +
                           " 行已经出现过，按名称查找总是先找到那一行，这一行永远不会被用到");
        }
    }
}

void CheckKeywords(const FileCheck& key, const NameValueList& chineseInfo,
                   const NameValueList& englishInfo, std::vector<CheckFinding>& findings)
{
    const auto& lines = key.names.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty value is no entry at all; a shadowed line is reported already.
        if (key.shadowed[i] || lines[i].value.empty())
            continue;
        const std::string_view value = lines[i].value;
        const auto comma = value.find(',');
        const std::string_view keyword =
            comma == std::string_view::npos ? value : value.substr(comma + 1);
        if (!chineseInfo.ValueOf(keyword).empty() || !englishInfo.ValueOf(keyword).empty())
            continue;
        AddFinding(findings, key, lines[i].index, CheckFindingKind::KeywordWithoutContent,
                   "关键字" + Quoted(keyword) + "在 " + profile::ChineseInfoFileName + " 和 " +
                       profile::EnglishInfoFileName + " 中都没有内容");
    }
}

// A name that ends in a digit is a numbered alternative when the name without its trailing
// digits is the name of another line and the digits are a valid alternative number; any other
// such name is a base keyword, which the keyword catalogue never offers. Alternatives are then
// only offered from 1 up to the first number without a value.
void CheckNumberedNames(const FileCheck& file, std::vector<CheckFinding>& findings)
{
    struct Alternative
    {
        std::size_t index;
        std::string_view name;
        int number;
    };
    // Keyed by the position of the base line, so alternatives spelt in another letter case
    // land with their base.
    std::map<std::size_t, std::vector<Alternative>> alternatives;

    const auto& lines = file.names.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view name = lines[i].name;
        if (file.shadowed[i] || !profile::IsNumberedName(name))
            continue;
        const auto [stem, digits] = profile::SplitNumberedName(name);
        const auto number = profile::AlternativeNumber(digits);
        const auto base = stem.empty() ? std::nullopt : file.names.First(stem);
        if (number && base) {
            alternatives[*base].push_back({lines[i].index, name, *number});
            continue;
        }
        AddFinding(
            findings, file, lines[i].index, CheckFindingKind::BaseKeywordEndsInDigit,
            "关键字" + Quoted(name) + "以数字结尾，又不是某个已有关键字的 1 到 " +
                std::to_string(profile::MaxAlternatives) +
                " 号备选内容，所以不会出现在关键字选择列表中；基本关键字的名称不要以数字结尾");
    }

    for (const auto& [base, group] : alternatives) {
        const std::string_view stem = lines[base].name;
        // The content choices offer the current content and then the alternatives up to the
        // first missing number, so their count is that number.
        const auto firstGap =
            static_cast<int>(profile::LoadContentChoices(file.list, stem, "").size());
        for (const Alternative& alternative : group) {
            if (alternative.number <= firstGap)
                continue;
            AddFinding(findings, file, alternative.index, CheckFindingKind::AlternativeAfterGap,
                       "备选内容" + Quoted(alternative.name) + "排在空缺之后：" +
                           Quoted(profile::AlternativeName(stem, firstGap)) +
                           "没有内容，备选内容只列到那里为止，这一行永远不会被列出");
        }
    }
}

} // namespace

ProfileCheck::ProfileCheck(const NameValueList& keyList, const NameValueList& chineseInfo,
                           const NameValueList& englishInfo)
    : m_keyList(keyList), m_chineseInfo(chineseInfo), m_englishInfo(englishInfo)
{
}

std::vector<CheckFinding> ProfileCheck::Run() const
{
    std::vector<CheckFinding> findings;

    const auto sortFrom = [&findings](std::size_t start) {
        // Stable, so that the findings of one line keep the order in which the rules ran.
        std::stable_sort(
            findings.begin() + static_cast<std::ptrdiff_t>(start), findings.end(),
            [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
    };

    FileCheck key{profile::KeyFileName, m_keyList, NameIndex(m_keyList), {}};
    CheckDuplicates(key, findings);
    CheckKeywords(key, m_chineseInfo, m_englishInfo, findings);
    sortFrom(0);

    for (const auto& [fileName, list] :
         {std::pair<const char*, const NameValueList&>{profile::ChineseInfoFileName, m_chineseInfo},
          std::pair<const char*, const NameValueList&>{profile::EnglishInfoFileName,
                                                       m_englishInfo}}) {
        const std::size_t start = findings.size();
        FileCheck info{fileName, list, NameIndex(list), {}};
        CheckDuplicates(info, findings);
        CheckNumberedNames(info, findings);
        sortFrom(start);
    }
    return findings;
}

} // namespace morvane::profiletool
