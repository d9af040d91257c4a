#include "FieldFacts.h"

#include <gtest/gtest.h>

using morvane::profile::FitsMaxLength;
using morvane::profile::Utf16Length;

namespace {

TEST(FieldFactsTest, CountsUtf16CodeUnits)
{
    EXPECT_EQ(Utf16Length(""), 0U);
    EXPECT_EQ(Utf16Length("010"), 3U);
    EXPECT_EQ(Utf16Length("北京市"), 3U);
    // U+20BB7, beyond the basic plane: two UTF-16 units, four UTF-8 bytes.
    EXPECT_EQ(Utf16Length("\xF0\xA0\xAE\xB7"), 2U);
    EXPECT_EQ(Utf16Length("a\xFF"), 2U);
}

TEST(FieldFactsTest, FitsMaxLength)
{
    EXPECT_TRUE(FitsMaxLength("北京市", 3));
    EXPECT_FALSE(FitsMaxLength("北京市海淀区", 3));
    EXPECT_FALSE(FitsMaxLength("\xF0\xA0\xAE\xB7", 1));
    EXPECT_TRUE(FitsMaxLength("anything at all", std::nullopt));
    // maxlength="0": the field takes nothing.
    EXPECT_TRUE(FitsMaxLength("", 0));
    EXPECT_FALSE(FitsMaxLength("a", 0));
}

} // namespace
