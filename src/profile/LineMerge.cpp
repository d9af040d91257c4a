/*
 * Merges two edited copies of a list of lines against the base both came from. PairLines strips
 * the common beginning and end of two lists and hands the rest to PairMiddle. MergeLines pairs
 * base with each copy, then walks the three lists together, copying lines all three share and
 * settling each stretch between them as one chunk. The walk relies on pairs rising in both lists.
 */
#include "LineMerge.h"

#include <algorithm>
#include <map>
#include <string>

namespace morvane::profile {

namespace {

constexpr std::size_t None = std::string::npos;
constexpr std::ptrdiff_t MaxDifferences = 1000;

using Lines = std::vector<std::string_view>;

// Myers' difference algorithm on a[0, n) and b[0, m), offset by the common beginning; pairs the
// lines of a longest common subsequence into pairs. Leaves pairs as they are when the lists
// differ in more than MaxDifferences lines.
void PairMiddle(const std::string_view* a, std::ptrdiff_t n, const std::string_view* b,
                std::ptrdiff_t m, std::size_t offsetA, std::size_t offsetB,
                std::vector<std::size_t>& pairs)
{
    // n + m differences are enough for any two lists. The cap also bounds memory: rows 0 to 1000
    // of the trace hold 1001 * 1001 numbers.
    const std::ptrdiff_t limit = std::min(n + m, MaxDifferences);
    // trace[d][k + d]: the furthest x on diagonal k after d differences.
    std::vector<std::vector<std::ptrdiff_t>> trace;
    std::vector<std::ptrdiff_t> previous;
    for (std::ptrdiff_t d = 0; d <= limit; ++d) {
        std::vector<std::ptrdiff_t> current(static_cast<std::size_t>(2 * d + 1));
        // Diagonal k sits in slot k + depth, so the same diagonal has another slot in each row. At
        // depth 3, k = -3 is slot 0 and k = 3 is slot 6.
        const auto at = [&](const std::vector<std::ptrdiff_t>& v, std::ptrdiff_t k,
                            std::ptrdiff_t depth) {
            return v[static_cast<std::size_t>(k + depth)];
        };
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = 0;
            // Coming from k + 1 takes a line of b and keeps x; coming from k - 1 skips a line of
            // a. The outermost diagonals have one neighbour in the previous row, so the edge tests
            // must come before the reads.
            if (d == 0)
                x = 0;
            else if (k == -d || (k != d && at(previous, k - 1, d - 1) < at(previous, k + 1, d - 1)))
                x = at(previous, k + 1, d - 1);
            else
                x = at(previous, k - 1, d - 1) + 1;
            std::ptrdiff_t y = x - k;
            // A step can carry x past n or y past m, so both bounds are tested before the lines
            // are read.
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            current[static_cast<std::size_t>(k + d)] = x;
            if (x < n || y < m)
                continue;
            // Found: walk back through the trace, pairing the diagonal runs.
            trace.push_back(std::move(current));
            std::ptrdiff_t px = n;
            std::ptrdiff_t py = m;
            for (std::ptrdiff_t step = d; step > 0; --step) {
                const std::vector<std::ptrdiff_t>& before =
                    trace[static_cast<std::size_t>(step - 1)];
                const std::ptrdiff_t diagonal = px - py;
                // This must make the same choice as the forward search, ties included. For a = A,
                // B and b = B, C the end is reached at d = 2: step 2 goes back from (2, 2) to (2,
                // 1), and step 1 pairs a[1] with b[0] on its way to (0, 0).
                const bool down = diagonal == -step ||
                                  (diagonal != step && at(before, diagonal - 1, step - 1) <
                                                           at(before, diagonal + 1, step - 1));
                const std::ptrdiff_t previousDiagonal = down ? diagonal + 1 : diagonal - 1;
                const std::ptrdiff_t startX = at(before, previousDiagonal, step - 1);
                const std::ptrdiff_t startY = startX - previousDiagonal;
                while (px > startX && py > startY) {
                    --px;
                    --py;
                    pairs[offsetA + static_cast<std::size_t>(px)] =
                        offsetB + static_cast<std::size_t>(py);
                }
                px = startX;
                py = startY;
            }
            while (px > 0 && py > 0) {
                --px;
                --py;
                pairs[offsetA + static_cast<std::size_t>(px)] =
                    offsetB + static_cast<std::size_t>(py);
            }
            return;
        }
        trace.push_back(current);
        previous = std::move(current);
    }
}

// Counts of lines, for taking lines out of a chunk by their text.
class LineCounts
{
public:
    LineCounts(const Lines& lines, std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin; i < end; ++i)
            Add(lines[i]);
    }
    void Add(std::string_view line) { ++m_counts[line]; }
    // Uses up one occurrence: a line counted twice can be taken twice, and a third call fails.
    bool Take(std::string_view line)
    {
        const auto found = m_counts.find(line);
        if (found == m_counts.end() || found->second == 0)
            return false;
        --found->second;
        return true;
    }

private:
    std::map<std::string_view, std::size_t> m_counts;
};

bool SameLines(const Lines& a, std::size_t aBegin, std::size_t aEnd, const Lines& b,
               std::size_t bBegin, std::size_t bEnd)
{
    return aEnd - aBegin == bEnd - bBegin &&
           std::equal(a.begin() + static_cast<std::ptrdiff_t>(aBegin),
                      a.begin() + static_cast<std::ptrdiff_t>(aEnd),
                      b.begin() + static_cast<std::ptrdiff_t>(bBegin));
}

} // namespace

std::vector<std::size_t> PairLines(const Lines& a, const Lines& b)
{
    std::vector<std::size_t> pairs(a.size(), None);
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start]) {
        pairs[start] = start;
        ++start;
    }
    std::size_t endA = a.size();
    std::size_t endB = b.size();
    // Stopping at start keeps a line from being paired twice: with a = x, x and b = x, the
    // beginning has already used b[0].
    while (endA > start && endB > start && a[endA - 1] == b[endB - 1]) {
        --endA;
        --endB;
        pairs[endA] = endB;
    }
    if (endA > start && endB > start)
        PairMiddle(a.data() + start, static_cast<std::ptrdiff_t>(endA - start), b.data() + start,
                   static_cast<std::ptrdiff_t>(endB - start), start, start, pairs);
    return pairs;
}

std::vector<MergedLine> MergeLines(const Lines& base, const Lines& ours, const Lines& theirs)
{
    const std::vector<std::size_t> inOurs = PairLines(base, ours);
    const std::vector<std::size_t> inTheirs = PairLines(base, theirs);
    std::vector<MergedLine> merged;
    const auto take = [&](MergedLine::Side side, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            merged.push_back({side, i});
    };

    std::size_t b = 0;
    std::size_t o = 0;
    std::size_t t = 0;
    // A chunk ends where the next base line kept by both is paired in all three lists, so the
    // following turn copies at least that line and the loop moves on.
    for (;;) {
        // Lines that neither side changed.
        while (b < base.size() && inOurs[b] == o && inTheirs[b] == t) {
            merged.push_back({MergedLine::Side::Theirs, t});
            ++b;
            ++o;
            ++t;
        }
        if (b == base.size() && o == ours.size() && t == theirs.size())
            break;
        // A chunk up to the next base line that both sides kept.
        std::size_t next = b;
        while (next < base.size() && (inOurs[next] == None || inTheirs[next] == None))
            ++next;
        const std::size_t oursEnd = next < base.size() ? inOurs[next] : ours.size();
        const std::size_t theirsEnd = next < base.size() ? inTheirs[next] : theirs.size();

        // Two empty ranges count as the same, so a chunk where only theirs inserted lines is
        // settled here too.
        if (SameLines(base, b, next, ours, o, oursEnd) ||
            SameLines(ours, o, oursEnd, theirs, t, theirsEnd)) {
            take(MergedLine::Side::Theirs, t, theirsEnd);
        } else if (SameLines(base, b, next, theirs, t, theirsEnd)) {
            take(MergedLine::Side::Ours, o, oursEnd);
        } else if (b == next && next == base.size()) {
            // Both appended: theirs were saved first.
            take(MergedLine::Side::Theirs, t, theirsEnd);
            // Each saved line cancels one equal line of ours: theirs x, y and ours y, z give x, y,
            // z.
            LineCounts saved(theirs, t, theirsEnd);
            for (std::size_t i = o; i < oursEnd; ++i)
                if (!saved.Take(ours[i]))
                    merged.push_back({MergedLine::Side::Ours, i});
        } else {
            // Ours, without the base lines theirs removed; then the lines only theirs added.
            LineCounts removedByTheirs(base, b, next);
            // What stays counted are the base lines missing from theirs. With base p, q, ours p, r
            // and theirs q, s, the p is dropped from ours and r is kept; below, q is passed over
            // as a base line and s is added, giving r, s.
            for (std::size_t i = t; i < theirsEnd; ++i)
                removedByTheirs.Take(theirs[i]);
            LineCounts emittedOurs(ours, 0, 0);
            for (std::size_t i = o; i < oursEnd; ++i) {
                if (removedByTheirs.Take(ours[i]))
                    continue;
                emittedOurs.Add(ours[i]);
                merged.push_back({MergedLine::Side::Ours, i});
            }
            // Base is asked first, so a line found there does not use up one emitted from ours. A
            // base line that ours removed is passed over here and does not come back.
            LineCounts baseLines(base, b, next);
            for (std::size_t i = t; i < theirsEnd; ++i)
                if (!baseLines.Take(theirs[i]) && !emittedOurs.Take(theirs[i]))
                    merged.push_back({MergedLine::Side::Theirs, i});
        }
        b = next;
        o = oursEnd;
        t = theirsEnd;
    }
    return merged;
}

} // namespace morvane::profile
