#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace morvane::profile {

// One line of a merged list: a line of "ours" or of "theirs", by its index there.
struct MergedLine
{
    enum class Side
    {
        Ours,
        Theirs,
    };
    Side side;
    std::size_t index;

    bool operator==(const MergedLine&) const = default;
};

// For each line of a, the index of the line of b it is paired with in a longest common
// subsequence of the two lists, or npos. Lists that differ in more than a thousand lines (past
// their common beginning and end) are paired only at that beginning and end.
std::vector<std::size_t> PairLines(const std::vector<std::string_view>& a,
                                   const std::vector<std::string_view>& b);

// Merges two lists that were both made from base: "ours" (what a caller holds) and "theirs"
// (what is on disk now). Where only one side changed the base, its change is taken; where both
// changed the same lines, the caller's lines come first and the lines that only theirs added
// follow, except that lines both sides appended at the very end keep the order in which they
// were saved (theirs, then ours). A base line one side removed stays removed; a line both sides
// added is kept once.
std::vector<MergedLine> MergeLines(const std::vector<std::string_view>& base,
                                   const std::vector<std::string_view>& ours,
                                   const std::vector<std::string_view>& theirs);

} // namespace morvane::profile
