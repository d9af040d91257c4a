#include "TelephoneSplit.h"

#include "BoxCases.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using morvane::profile::ChoiceOption;
using morvane::profile::FieldFacts;
using morvane::profile::FieldPart;
using morvane::profile::ReadTelephoneNumber;
using morvane::profile::SplitTelephone;
using morvane::profile::TelephoneNumber;

namespace {

using namespace morvane::test;

struct ReadCase : morvane::test::NamedCase
{
    std::string content;
    // The expected country code, without plus sign or zeros, then the digit groups and the
    // extension; nullopt when the content is no telephone number.
    std::optional<TelephoneNumber> number;
};

class ReadTelephoneNumberTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadTelephoneNumberTest, ReadsCodeGroupsAndExtension)
{
    const std::optional<TelephoneNumber> number =
        ReadTelephoneNumber(GetParam().content, ShippedTables());
    ASSERT_EQ(number.has_value(), GetParam().number.has_value());
    if (!number)
        return;
    EXPECT_EQ(number->countryCode, GetParam().number->countryCode);
    EXPECT_EQ(number->groups, GetParam().number->groups);
    EXPECT_EQ(number->extension, GetParam().number->extension);
}

// A run of digits is cut after the country code, so "+8613812345678" gives 86 and 13812345678. A
// leading 00 counts like the plus sign, and the leading 1 of "1-555-123-4567" is taken as the
// country code. The bracketed 0 of "+44 (0)20" is dropped, leaving the group 20. Two digits are
// too few and sixteen too many. A word before the digits, or an extension mark with no digits
// after it, makes the whole text no telephone number.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadTelephoneNumberTest,
    testing::Values(
        ReadCase{{"Chinese"}, "010-12345678", TelephoneNumber{"", {"010", "12345678"}, ""}},
        ReadCase{{"International"},
                 "+86 10 1234 5678",
                 TelephoneNumber{"86", {"10", "1234", "5678"}, ""}},
        ReadCase{
            {"CodeRunIntoTheNumber"}, "+8613812345678", TelephoneNumber{"86", {"13812345678"}, ""}},
        ReadCase{{"DoubleZeroPrefix"},
                 "0086 10 12345678",
                 TelephoneNumber{"86", {"10", "12345678"}, ""}},
        ReadCase{{"NorthAmericanWithOne"},
                 "1-555-123-4567",
                 TelephoneNumber{"1", {"555", "123", "4567"}, ""}},
        ReadCase{{"TrunkZeroInBrackets"},
                 "+44 (0)20 7946 0958",
                 TelephoneNumber{"44", {"20", "7946", "0958"}, ""}},
        ReadCase{{"Extension"},
                 "(555) 123-4567 ext. 89",
                 TelephoneNumber{"", {"555", "123", "4567"}, "89"}},
        ReadCase{{"ChineseExtension"},
                 "010-12345678转123",
                 TelephoneNumber{"", {"010", "12345678"}, "123"}},
        ReadCase{{"Words"}, "call 555 1234", std::nullopt},
        ReadCase{{"TooShort"}, "12", std::nullopt},
        ReadCase{{"TooLong"}, "1234567890123456", std::nullopt},
        ReadCase{{"ExtensionMarkWithoutDigits"}, "555-1234 ext", std::nullopt},
        ReadCase{{"Empty"}, "", std::nullopt}),
    morvane::test::CaseName());

struct SplitCase : morvane::test::NamedCase
{
    std::string content;
    Fields fields;
    // One part for each field, in the order of the fields, or nullopt when the content must not be
    // split over them.
    Parts parts;
};

class SplitTelephoneTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitTelephoneTest, GivesEachFieldItsPart)
{
    EXPECT_EQ(SplitTelephone(GetParam().content, Classified(GetParam().fields), ShippedTables()),
              GetParam().parts);
}

// The number given to Box is the length that decides what fits: 010-12345678 fills these two
// fields, while the nine digits of 010-123456789 make the split fail.
const Fields AreaNumber{Box("areacode", 4), Box("tel", 8)};
const Fields NorthAmerican{Box("phone1", 3), Box("phone2", 3), Box("phone3", 4)};
// With length 4 the country field gets "+86". The row with length 3 expects "86", although the
// three characters of "+86" would just fit.
const Fields CountryAreaNumber{Box("countrycode", 4), Box("areacode", 4), Box("tel", 8)};
// The code is found in the list and given with its index: 86 is at 2, counting the request to
// choose. 44 is not listed, so that split is refused.
const std::vector<ChoiceOption> CallingCodes{
    {"", "请选择"}, {"234", "Nigeria +234"}, {"86", "中国 +86"}, {"1", "USA +1"}};

INSTANTIATE_TEST_SUITE_P(
    Table, SplitTelephoneTest,
    testing::Values(
        SplitCase{
            {"AreaAndNumber"}, "010-12345678", AreaNumber, {{Typed("010"), Typed("12345678")}}},
        SplitCase{{"TrunkZeroBackAfterCountryCode"},
                  "+86 10 1234 5678",
                  AreaNumber,
                  {{Typed("010"), Typed("12345678")}}},
        SplitCase{{"NoRoomForTrunkZero"},
                  "+86 10 1234 5678",
                  {Box("areacode", 2), Box("tel", 8)},
                  {{Typed("10"), Typed("12345678")}}},
        SplitCase{{"ChineseLabelsPlainNames"},
                  "0755 8888 6666",
                  {Box("t1", 4, "区号"), Box("t2", 8, "电话号码")},
                  {{Typed("0755"), Typed("88886666")}}},
        SplitCase{{"NorthAmericanBrackets"},
                  "(555) 123-4567",
                  NorthAmerican,
                  {{Typed("555"), Typed("123"), Typed("4567")}}},
        SplitCase{{"NorthAmericanDots"},
                  "555.123.4567",
                  NorthAmerican,
                  {{Typed("555"), Typed("123"), Typed("4567")}}},
        SplitCase{{"DigitsCutByLengths"},
                  "5551234567",
                  NorthAmerican,
                  {{Typed("555"), Typed("123"), Typed("4567")}}},
        SplitCase{{"NorthAmericanNoTrunkZero"},
                  "+1 555 123 4567",
                  {Box("phone_area", 4), Box("phone_prefix", 3), Box("phone_line", 4)},
                  {{Typed("555"), Typed("123"), Typed("4567")}}},
        SplitCase{{"SizesCutTheDigits"},
                  "5551234567",
                  {Sized("phone1", 3, "Phone"), Sized("phone2", 3), Sized("phone3", 4)},
                  {{Typed("555"), Typed("123"), Typed("4567")}}},
        // Names such as t1 and t2 say nothing; the label before the first box says telephone.
        SplitCase{{"NumberedNamesSayNothing"},
                  "010-12345678",
                  {Sized("t1", 4, "联系电话"), Sized("t2", 8, "-")},
                  {{Typed("010"), Typed("12345678")}}},
        SplitCase{{"JoinedTelephoneName"},
                  "010-12345678",
                  {Box("areacode", 4), Box("homephone", 8)},
                  {{Typed("010"), Typed("12345678")}}},
        SplitCase{{"AreaCodeLongerThanItsSizedBox"},
                  "0755 8888 6666",
                  {Sized("tel_a", 2, "电话"), Sized("tel_b", 8)},
                  std::nullopt},
        SplitCase{{"SizedBoxesTheNumberDoesNotFit"},
                  "010-12345678",
                  {Sized("phone_a", 3, "Phone"), Sized("phone_b", 3), Sized("phone_c", 4)},
                  std::nullopt},
        // Boxes of one length larger than the pieces: the last group is shared evenly.
        SplitCase{{"EqualBoxesShareTheNumber"},
                  "010-12345678",
                  {Box("tel_1", 5), Box("tel_2", 5), Box("tel_3", 5)},
                  {{Typed("010"), Typed("1234"), Typed("5678")}}},
        SplitCase{{"EqualBoxesShareAMobile"},
                  "13800001234",
                  {Box("tel01", 5), Box("tel02", 5), Box("tel03", 5)},
                  {{Typed("138"), Typed("0000"), Typed("1234")}}},
        SplitCase{{"SharedPiecesTooLongForTheBoxes"},
                  "13800001234",
                  {Box("tel01", 3), Box("tel02", 3), Box("tel03", 3)},
                  std::nullopt},
        SplitCase{{"CountryAreaNumber"},
                  "+86 10 1234 5678",
                  CountryAreaNumber,
                  {{Typed("+86"), Typed("010"), Typed("12345678")}}},
        SplitCase{{"CountryCodeWithoutRoomForPlus"},
                  "+86 10 1234 5678",
                  {Box("countrycode", 3), Box("areacode", 4), Box("tel", 8)},
                  {{Typed("86"), Typed("010"), Typed("12345678")}}},
        SplitCase{{"CountryCodeLeftAloneWhenNotGiven"},
                  "010-12345678",
                  CountryAreaNumber,
                  {{FieldPart{}, Typed("010"), Typed("12345678")}}},
        SplitCase{{"CallingCodeDropDown"},
                  "+86 13812345678",
                  {DropDown("phone_cc", CallingCodes), Box("mobile", 11)},
                  {{FieldPart{"86", 2}, Typed("13812345678")}}},
        SplitCase{{"CallingCodeNotListed"},
                  "+44 20 7946 0958",
                  {DropDown("phone_cc", CallingCodes), Box("mobile", 11)},
                  std::nullopt},
        SplitCase{{"MobileThreeFourFour"},
                  "13812345678",
                  {Box("mobile1", 3), Box("mobile2", 4), Box("mobile3", 4)},
                  {{Typed("138"), Typed("1234"), Typed("5678")}}},
        SplitCase{{"ExtensionField"},
                  "010-12345678 ext. 123",
                  {Box("areacode", 4), Box("tel", 8), Box("ext", 6)},
                  {{Typed("010"), Typed("12345678"), Typed("123")}}},
        SplitCase{{"ExtensionFieldLeftAlone"},
                  "010-12345678",
                  {Box("areacode", 4), Box("tel", 8), Box("tel_ext", 6)},
                  {{Typed("010"), Typed("12345678"), FieldPart{}}}},
        SplitCase{{"TrunkZeroInBrackets"},
                  "+44 (0)20 7946 0958",
                  {Box("areacode", 5), Box("phone", 10)},
                  {{Typed("020"), Typed("79460958")}}},
        // A mobile number has no area code.
        SplitCase{{"MobileIntoAreaAndNumber"}, "13812345678", AreaNumber, std::nullopt},
        SplitCase{{"NumberTooLongForItsField"}, "010-123456789", AreaNumber, std::nullopt},
        SplitCase{{"NotATelephone"}, "Beijing", AreaNumber, std::nullopt},
        SplitCase{
            {"PhoneThenEmail"}, "010-12345678", {Box("phone", 20), Box("email", 50)}, std::nullopt},
        SplitCase{{"TwoWholeNumbers"},
                  "010-12345678",
                  {Box("phone", 20), Box("mobile", 20)},
                  std::nullopt},
        SplitCase{{"DistrictBeforePhone"},
                  "010-12345678",
                  {Box("area", 0, "所在地区"), Box("phone", 20)},
                  std::nullopt},
        SplitCase{{"NothingSaysTelephone"},
                  "555-123-4567",
                  {Box("f1", 3), Box("f2", 3), Box("f3", 4)},
                  std::nullopt},
        SplitCase{
            {"AddressCountryList"},
            "+86 10 1234 5678",
            {DropDown("country", {{"CN", "China"}, {"US", "United States"}}), Box("phone", 20)},
            std::nullopt},
        SplitCase{{"OneField"}, "010-12345678", {Box("phone", 20)}, std::nullopt},
        SplitCase{{"FiveFields"},
                  "010-12345678",
                  {Box("cc", 3), Box("area", 4), Box("tel1", 4), Box("tel2", 4), Box("ext", 4)},
                  std::nullopt}),
    morvane::test::CaseName());

} // namespace
