/*
 * Checks that Utf8Prefix shortens a text to a number of bytes without cutting a UTF-8 character in
 * two. One table covers texts that fit, plain ASCII cuts and limits that fall inside characters of
 * three and four bytes.
 */
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::profile {
namespace {

struct PrefixCase
{
    const char* name;
    std::string text;
    // A limit in bytes, not characters: two characters of three bytes with a limit of 4 leave one
    // character, 3 bytes long.
    std::size_t maxBytes;
    std::string expected;
};

class Utf8PrefixTest : public testing::TestWithParam<PrefixCase>
{
};

// The result may be shorter than the limit, down to empty when even the first character does not
// fit.
TEST_P(Utf8PrefixTest, CutsOnWholeCharacters)
{
    EXPECT_EQ(Utf8Prefix(GetParam().text, GetParam().maxBytes), GetParam().expected);
}

// "中" is three bytes, "😀" four.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8PrefixTest,
                         testing::Values(PrefixCase{"short_text_stays", "abc", 512, "abc"},
                                         PrefixCase{"exact_length", "abc", 3, "abc"},
                                         PrefixCase{"ascii_cut", "abcdef", 4, "abcd"},
                                         PrefixCase{"cut_after_whole_character", "中中", 3, "中"},
                                         PrefixCase{"cut_inside_second_byte", "中中", 4, "中"},
                                         PrefixCase{"cut_inside_last_byte", "中中", 5, "中"},
                                         PrefixCase{"cut_inside_first_character", "中", 2, ""},
                                         PrefixCase{"four_byte_character", "a😀", 4, "a"},
                                         PrefixCase{"nothing_allowed", "abc", 0, ""}),
                         [](const testing::TestParamInfo<PrefixCase>& info) {
                             // The case names hold only letters and underscores, as GoogleTest
                             // does not accept blanks or hyphens in a test name.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace morvane::profile
