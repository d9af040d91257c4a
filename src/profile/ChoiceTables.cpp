#include "ChoiceTables.h"

#include "CaseFold.h"
#include "DataFolders.h"
#include "LineFile.h"
#include "ProfileError.h"
#include "TextEncoding.h"

#include <charconv>
#include <limits>

namespace morvane::profile {

namespace {

// These two marks share the number range of real group indexes, so a table must hold fewer than
// AmbiguousName groups.
constexpr std::uint32_t NoGroup = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t AmbiguousName = NoGroup - 1;

constexpr std::array<ChoiceKind, ChoiceKindCount> AllKinds{ChoiceKind::Country, ChoiceKind::Region,
                                                           ChoiceKind::Month, ChoiceKind::Gender,
                                                           ChoiceKind::FieldRole};

constexpr const char* FileNameOf(ChoiceKind kind)
{
    switch (kind) {
    case ChoiceKind::Country:
        return "countries.txt";
    case ChoiceKind::Region:
        return "regions.txt";
    case ChoiceKind::Month:
        return "months.txt";
    case ChoiceKind::Gender:
        return "genders.txt";
    case ChoiceKind::FieldRole:
        return "fieldroles.txt";
    }
    return "";
}

std::vector<std::string_view> SplitNames(std::string_view line)
{
    std::vector<std::string_view> names;
    std::size_t begin = 0;
    while (true) {
        const std::size_t bar = line.find('|', begin);
        // Without another bar, bar - begin exceeds what is left and substr stops at the end of the
        // line. A bar at the end of the line yields an empty last name.
        names.push_back(TrimBlanks(line.substr(begin, bar - begin)));
        if (bar == std::string_view::npos)
            return names;
        begin = bar + 1;
    }
}

std::optional<int> MonthNumber(std::string_view text)
{
    // The whole text must be the number: "06" gives 6, while "6月", "13" and an empty text give
    // nothing.
    int month = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), month);
    if (error != std::errc() || end != text.data() + text.size() || month < 1 || month > 12)
        return std::nullopt;
    return month;
}

} // namespace

ChoiceTables ChoiceTables::Load(const std::filesystem::path& folder)
{
    ChoiceTables tables;
    for (const ChoiceKind kind : AllKinds)
        tables.LoadFile(folder / FileNameOf(kind), kind);
    return tables;
}

void ChoiceTables::LoadFile(const std::filesystem::path& file, ChoiceKind kind)
{
    std::string bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const ProfileError&) {
        return;
    }
    const auto kindIndex = static_cast<std::size_t>(kind);
    std::size_t& groupCount = m_groupCounts[kindIndex];
    for (const std::string_view line : SplitLines(bytes)) {
        if (line.empty() || line.front() == '#' || !IsValidUtf8(line))
            continue;
        const std::vector<std::string_view> names = SplitNames(line);
        if (names.size() < 2)
            continue;
        bool emptyName = false;
        for (const std::string_view name : names)
            emptyName = emptyName || name.empty();
        if (emptyName)
            continue;
        std::optional<int> month;
        if (kind == ChoiceKind::Month && !(month = MonthNumber(names.front())))
            continue;

        const auto group = static_cast<std::uint32_t>(groupCount++);
        if (month)
            m_monthOfGroup.push_back(*month);
        if (kind == ChoiceKind::FieldRole)
            m_roleOfGroup.emplace_back(names.front());
        for (const std::string_view name : names) {
            auto [entry, added] = m_names.try_emplace(CaseFoldKey(name));
            if (added)
                entry->second.fill(NoGroup);
            std::uint32_t& slot = entry->second[kindIndex];
            if (slot == NoGroup)
                slot = group;
            else if (slot != group)
                slot = AmbiguousName;
        }
    }
}

const std::array<std::uint32_t, ChoiceKindCount>* ChoiceTables::Find(std::string_view text) const
{
    text = TrimBlanks(text);
    auto found = m_names.find(CaseFoldKey(text));
    if (found == m_names.end() && text.size() > 1 && text.back() == '.')
        found = m_names.find(CaseFoldKey(TrimBlanks(text.substr(0, text.size() - 1))));
    return found == m_names.end() ? nullptr : &found->second;
}

std::vector<ChoiceGroup> ChoiceTables::GroupsOf(std::string_view text) const
{
    std::vector<ChoiceGroup> groups;
    const auto* found = Find(text);
    if (found == nullptr)
        return groups;
    for (const ChoiceKind kind : AllKinds) {
        if (kind == ChoiceKind::FieldRole)
            continue;
        const std::uint32_t group = (*found)[static_cast<std::size_t>(kind)];
        if (group != NoGroup && group != AmbiguousName)
            groups.push_back({kind, group});
    }
    return groups;
}

std::optional<int> ChoiceTables::MonthOf(std::string_view text) const
{
    for (const ChoiceGroup& group : GroupsOf(text))
        if (group.kind == ChoiceKind::Month)
            return m_monthOfGroup[group.index];
    return std::nullopt;
}

std::optional<std::string_view> ChoiceTables::RoleOf(std::string_view word) const
{
    const auto* found = Find(word);
    if (found == nullptr)
        return std::nullopt;
    const std::uint32_t group = (*found)[static_cast<std::size_t>(ChoiceKind::FieldRole)];
    if (group == NoGroup || group == AmbiguousName)
        return std::nullopt;
    return m_roleOfGroup[group];
}

std::filesystem::path ChoiceTablesFolder(const DataFolders& folders)
{
    return folders.pages.parent_path() / "choices";
}

} // namespace morvane::profile
