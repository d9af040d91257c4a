#include "OptionChoice.h"

#include "BoxCases.h"
#include "ChoiceTables.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using morvane::profile::ChoiceOption;
using morvane::profile::ChoiceTables;
using morvane::profile::ChooseOption;
using morvane::profile::IsPlaceholderOption;

namespace {

using morvane::test::ShippedTables;

using Options = std::vector<ChoiceOption>;

// Nigeria stands before Niger, so a search for contained text would stop at the wrong one: "niger"
// must give 2, not 1. The request to choose takes index 0, which puts China at 3.
const Options Countries{{"", "-- 请选择 --"},
                        {"NG", "Nigeria"},
                        {"NE", "Niger"},
                        {"CN", "China"},
                        {"US", "United States"},
                        {"GB", "United Kingdom"},
                        {"KR", "Korea, Republic of"}};
// The values are mere list numbers, so a country can be recognised here by its text alone. Niger
// is absent while Nigeria is present, as the row NigerNeverNigeria needs.
const Options ChineseCountries{
    {"0", "请选择国家"}, {"1", "美国"}, {"2", "中国"}, {"3", "尼日利亚"}};
const Options DialCodes{{"234", "Nigeria (+234)"}, {"86", "China (+86)"}, {"1", "USA (+1)"}};
// Jilin is listed as a province only, so the city name 吉林市 must find nothing.
const Options Provinces{{"", "省份"},
                        {"110000", "北京市"},
                        {"440000", "广东省"},
                        {"450000", "广西壮族自治区"},
                        {"220000", "吉林省"}};
const Options PinyinProvinces{{"BJ", "Beijing"}, {"GD", "Guangdong"}};
// The positions differ from the month numbers, so "06" giving 3 shows a match by month and not by
// index.
const Options NamedMonths{
    {"", "Month"}, {"1", "January"}, {"2", "February"}, {"6", "June"}, {"12", "December"}};
const Options PaddedMonths{{"-1", "--"}, {"01", "1月"}, {"06", "6月"}, {"10", "10月"}};
const Options Genders{{"", "Select..."}, {"m", "Male"}, {"f", "Female"}};
const Options Salutations{{"1", "先生"}, {"2", "女士"}};
// The request to choose has a value that is not empty, so here it can be told by its text alone.
const Options Cities{
    {"sel", "Select a city"}, {"1", "Shenzhen Nanshan"}, {"2", "Guangzhou Tianhe"}};

// The name belongs to the base, which is why a row starts with its own inner braces.
struct ChoiceCase : morvane::test::NamedCase
{
    std::string content;
    Options options;
    // Zero-based index into options, counting requests to choose; nullopt when no option may be
    // chosen.
    std::optional<std::size_t> chosen;
};

class ChooseOptionTest : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(ChooseOptionTest, ChoosesTheOptionTheContentMeans)
{
    EXPECT_EQ(ChooseOption(GetParam().content, GetParam().options, ShippedTables()),
              GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseOptionTest,
    testing::Values(
        ChoiceCase{{"ValueEqualIgnoringCaseAndBlanks"}, " cn ", Countries, 3},
        ChoiceCase{{"TextEqual"}, "niger", Countries, 2},
        ChoiceCase{{"ChineseNameToEnglishOption"}, "中国", Countries, 3},
        ChoiceCase{{"AlternateName"}, "USA", Countries, 4},
        ChoiceCase{{"LongAlternate"}, "United States of America", Countries, 4},
        ChoiceCase{{"Alpha3Code"}, "GBR", Countries, 5},
        ChoiceCase{{"ReversedIsoName"}, "South Korea", Countries, 6},
        ChoiceCase{{"EnglishNameToChineseOption"}, "China", ChineseCountries, 2},
        ChoiceCase{{"CodeToChineseOption"}, "US", ChineseCountries, 1},
        // A known country never falls back to a text that merely contains it.
        ChoiceCase{{"NigerNeverNigeria"}, "Niger", ChineseCountries, std::nullopt},
        ChoiceCase{{"TextWithoutBracketedAside"}, "中国", DialCodes, 1},
        ChoiceCase{{"ProvinceWithoutSuffix"}, "北京", Provinces, 1},
        ChoiceCase{{"ProvinceWithoutShengSuffix"}, "广东", Provinces, 2},
        ChoiceCase{{"AutonomousRegion"}, "广西", Provinces, 3},
        ChoiceCase{{"PinyinToChinese"}, "Guangdong", Provinces, 2},
        ChoiceCase{{"ChineseToPinyin"}, "北京市", PinyinProvinces, 0},
        // The city of Jilin is not the province.
        ChoiceCase{{"CityNotTheProvinceOfTheSameName"}, "吉林市", Provinces, std::nullopt},
        ChoiceCase{{"MonthNumberToName"}, "06", NamedMonths, 3},
        ChoiceCase{{"MonthNameToValue"}, "Dec", NamedMonths, 4},
        ChoiceCase{{"ChineseMonthToPaddedValue"}, "六月", PaddedMonths, 2},
        ChoiceCase{{"MonthNumberWithoutZero"}, "6", PaddedMonths, 2},
        ChoiceCase{{"OtherLanguageMonth"}, "Juni", NamedMonths, 3},
        ChoiceCase{{"GenderChineseToEnglish"}, "男", Genders, 1},
        ChoiceCase{{"GenderLetter"}, "F", Genders, 2},
        ChoiceCase{{"GenderToSalutation"}, "女", Salutations, 1},
        ChoiceCase{{"UnknownContentByContainedText"}, "guangzhou tianhe", Cities, 2},
        ChoiceCase{{"ContainsIgnoresCase"}, "NANSHAN", Cities, 1},
        ChoiceCase{{"NothingContainsIt"}, "Chengdu", Cities, std::nullopt},
        // "Select a city" contains "city" but asks to choose.
        ChoiceCase{{"PlaceholderNeverChosenByContains"}, "city", Cities, std::nullopt},
        ChoiceCase{{"PlaceholderNeverChosenByEquality"}, "-- 请选择 --", Countries, std::nullopt},
        ChoiceCase{{"EmptyContent"}, "  ", Countries, std::nullopt},
        ChoiceCase{{"NoOptions"}, "China", {}, std::nullopt}),
    morvane::test::CaseName());

struct PlaceholderCase : morvane::test::NamedCase
{
    ChoiceOption option;
    bool placeholder;
};

class PlaceholderOptionTest : public testing::TestWithParam<PlaceholderCase>
{
};

TEST_P(PlaceholderOptionTest, KnowsRequestsToChoose)
{
    EXPECT_EQ(IsPlaceholderOption(GetParam().option, ShippedTables()), GetParam().placeholder);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceholderOptionTest,
    testing::Values(PlaceholderCase{{"EmptyValue"}, {"", "China"}, true},
                    PlaceholderCase{{"BlankValue"}, {" ", "China"}, true},
                    PlaceholderCase{{"Dashes"}, {"0", "----"}, true},
                    PlaceholderCase{{"ChineseRequest"}, {"0", "--请选择省份--"}, true},
                    PlaceholderCase{{"SelectEllipsis"}, {"x", "Select..."}, true},
                    PlaceholderCase{{"PleaseChoose"}, {"x", "Please choose"}, true},
                    PlaceholderCase{{"GermanRequest"}, {"x", "Bitte wählen"}, true},
                    PlaceholderCase{{"RequestAsAWordOfItsOwn"}, {"x", "-- Please choose --"}, true},
                    PlaceholderCase{{"RequestBeginningAChineseWord"}, {"x", "请选择城市"}, true},
                    PlaceholderCase{{"ChineseWordBeginningOtherwise"}, {"x", "选项一"}, false},
                    PlaceholderCase{{"WordStartingLikeSelect"}, {"SGR", "Selangor"}, false},
                    PlaceholderCase{{"RealOption"}, {"CN", "中国"}, false},
                    PlaceholderCase{{"NumberOption"}, {"1", "1"}, false}),
    morvane::test::CaseName());

} // namespace
