#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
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

std::string Encoded(std::string_view text, TextEncoding encoding, bool byteOrderMark)
{
    return std::string(byteOrderMark ? ByteOrderMarkOf(encoding) : "") +
           EncodeFromUtf8(text, encoding);
}

struct DetectCase
{
    const char* name;
    std::string bytes;
    std::optional<TextEncoding> encoding; // none: UTF-8 or GB18030
    bool byteOrderMark = false;
};

class DetectWideEncodingTest : public testing::TestWithParam<DetectCase>
{
};

TEST_P(DetectWideEncodingTest, TellsUtf16AndUtf32ByMarkOrShape)
{
    const auto detected = DetectWideEncoding(GetParam().bytes);
    ASSERT_EQ(detected.has_value(), GetParam().encoding.has_value());
    if (detected) {
        EXPECT_EQ(EncodingName(detected->encoding), EncodingName(*GetParam().encoding));
        EXPECT_EQ(detected->byteOrderMark, GetParam().byteOrderMark);
    }
}

constexpr std::string_view KeyLines = "email=邮箱,email\r\n姓名=姓名,realname\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, DetectWideEncodingTest,
    testing::Values(
        DetectCase{"Utf8", std::string(KeyLines), std::nullopt},
        DetectCase{"Utf8WithANul", std::string("a=1\r\nb=2\0c=3\r\nd=4\r\n", 19), std::nullopt},
        // Zero padding starts where the text ends, in any place of a code unit.
        DetectCase{"Utf8PaddedWithZeros", std::string("a=1\r\nb=22\r\n\0\0\0\0\0", 16),
                   std::nullopt},
        DetectCase{"ShortUtf8WithANul", std::string("a\nb\0c\n", 6), std::nullopt},
        DetectCase{"OnlyZeros", std::string(64, '\0'), std::nullopt},
        DetectCase{"Gb18030", EncodeFromUtf8(KeyLines, TextEncoding::Gb18030), std::nullopt},
        DetectCase{"Utf8MarkBeforeNuls",
                   std::string("\xEF\xBB\xBF"
                               "a\0b\0",
                               7),
                   std::nullopt},
        DetectCase{"Utf16LeMark", Encoded(KeyLines, TextEncoding::Utf16Le, true),
                   TextEncoding::Utf16Le, true},
        DetectCase{"Utf16BeMark", Encoded(KeyLines, TextEncoding::Utf16Be, true),
                   TextEncoding::Utf16Be, true},
        DetectCase{"Utf32LeMark", Encoded(KeyLines, TextEncoding::Utf32Le, true),
                   TextEncoding::Utf32Le, true},
        DetectCase{"Utf32BeMark", Encoded(KeyLines, TextEncoding::Utf32Be, true),
                   TextEncoding::Utf32Be, true},
        DetectCase{"Utf16LeMarkThenNul", std::string("\xFF\xFE\0\0a\0", 6), TextEncoding::Utf16Le,
                   true},
        DetectCase{"Utf16LeShape", Encoded(KeyLines, TextEncoding::Utf16Le, false),
                   TextEncoding::Utf16Le},
        DetectCase{"Utf16BeShape", Encoded(KeyLines, TextEncoding::Utf16Be, false),
                   TextEncoding::Utf16Be},
        DetectCase{"Utf32LeShape", Encoded(KeyLines, TextEncoding::Utf32Le, false),
                   TextEncoding::Utf32Le},
        DetectCase{"Utf32BeShape", Encoded(KeyLines, TextEncoding::Utf32Be, false),
                   TextEncoding::Utf32Be},
        DetectCase{"Utf16LeMostlyChinese",
                   Encoded("地址=北京市海淀区中关村\r\n电话=010\r\n", TextEncoding::Utf16Le, false),
                   TextEncoding::Utf16Le},
        DetectCase{"Utf16LePaddedWithZeros",
                   Encoded("a=1\r\n", TextEncoding::Utf16Le, false) + std::string(7, '\0'),
                   TextEncoding::Utf16Le}),
    [](const testing::TestParamInfo<DetectCase>& info) { return std::string(info.param.name); });

class WideRoundTripTest : public testing::TestWithParam<TextEncoding>
{
};

TEST_P(WideRoundTripTest, DecodesWhatItEncodes)
{
    const std::string text = "a=姓名😀\r\n";
    EXPECT_EQ(DecodeToUtf8(EncodeFromUtf8(text, GetParam()), GetParam()), text);
    // No byte order mark: the text starts with its first character.
    EXPECT_EQ(CodeUnitAt(EncodeFromUtf8(text, GetParam()), 0, GetParam()), std::uint32_t('a'));
}

INSTANTIATE_TEST_SUITE_P(Encodings, WideRoundTripTest,
                         testing::Values(TextEncoding::Utf16Le, TextEncoding::Utf16Be,
                                         TextEncoding::Utf32Le, TextEncoding::Utf32Be),
                         [](const testing::TestParamInfo<TextEncoding>& info) {
                             std::string name(EncodingName(info.param));
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace morvane::profile
