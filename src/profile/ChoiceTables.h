#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane::profile {

struct DataFolders;

// The kinds of lists whose answers are written in many ways: each kind has a table of groups of
// names that stand for the same thing ("China", "CN", "CHN" and "中国").
enum class ChoiceKind : std::uint8_t
{
    Country,
    Region,
    Month,
    Gender,
    // Not answers but the words of field names, ids and labels that say what a field takes
    // (fieldroles.txt): a group a role, named by its first name.
    FieldRole,
};

inline constexpr std::size_t ChoiceKindCount = 5;

// One group of one table: the thing that a name stands for.
struct ChoiceGroup
{
    ChoiceKind kind = ChoiceKind::Country;
    std::uint32_t index = 0;

    friend bool operator==(const ChoiceGroup&, const ChoiceGroup&) = default;
};

// The tables of equivalent names, read from their files once and kept: countries.txt,
// regions.txt, months.txt, genders.txt and fieldroles.txt. Each file holds one group a line, its
// names separated by "|"; lines beginning with "#" and empty lines are skipped, and so is a line
// that is not UTF-8, holds an empty name or fewer than two names (months.txt: whose first name is
// not a month number 1 to 12). A name written in two groups of one table stands for neither. A
// missing file leaves its kind without groups.
class ChoiceTables
{
public:
    static ChoiceTables Load(const std::filesystem::path& folder);

    // The groups of answers (every kind but FieldRole) that a text stands for, at most one of
    // each kind. Letter case and blanks around
    // the text do not count; a text not found is tried once more without a full stop at its end
    // ("Jan.").
    std::vector<ChoiceGroup> GroupsOf(std::string_view text) const;
    // Whether the text stands for something in any table.
    bool Knows(std::string_view text) const { return !GroupsOf(text).empty(); }

    // The month, 1 to 12, that a text names ("6", "06", "June", "Jun", "六月", "6月").
    std::optional<int> MonthOf(std::string_view text) const;

    // The role that one word of a field's name, id or label names: the first name of its line
    // in fieldroles.txt ("year" for "jahr", "年份"), with the same rules of case and blanks;
    // nothing when the word names none.
    std::optional<std::string_view> RoleOf(std::string_view word) const;

    std::size_t GroupCount(ChoiceKind kind) const
    {
        return m_groupCounts[static_cast<std::size_t>(kind)];
    }

private:
    void LoadFile(const std::filesystem::path& file, ChoiceKind kind);
    // The groups of each kind of a text; nullptr when no table names it.
    const std::array<std::uint32_t, ChoiceKindCount>* Find(std::string_view text) const;

    // Folded name -> its group of each kind; an index of AmbiguousName stands for none.
    std::unordered_map<std::string, std::array<std::uint32_t, ChoiceKindCount>> m_names;
    std::array<std::size_t, ChoiceKindCount> m_groupCounts{};
    // The month number of each group of the month table.
    std::vector<int> m_monthOfGroup;
    // The name of each group of the role table.
    std::vector<std::string> m_roleOfGroup;
};

// Where the tables are kept beside the bundled pages: "choices" in the same folder.
std::filesystem::path ChoiceTablesFolder(const DataFolders& folders);

} // namespace morvane::profile
