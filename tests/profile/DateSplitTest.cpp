/*
 * Checks how a written date is read, how it is divided over the fields of a form, and how it is
 * rewritten after a pattern such as "MM/DD/YYYY". Three tables of cases each feed one
 * parameterised test, which runs the input against the shipped word tables and compares the
 * result. Where an input leaves a doubt, the expected result is std::nullopt rather than a guess.
 * Small builders make the option lists of drop-downs, and their order decides the option numbers
 * the split cases expect. The last test loads a word table of its own.
 */
#include "DateSplit.h"

#include "BoxCases.h"
#include "ChoiceTables.h"
#include "NamedCase.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using morvane::profile::CalendarDate;
using morvane::profile::ChoiceOption;
using morvane::profile::ChoiceTables;
using morvane::profile::DateInPattern;
using morvane::profile::FieldFacts;
using morvane::profile::FieldPart;
using morvane::profile::ReadDate;
using morvane::profile::SplitDate;

namespace {

using namespace morvane::test;

struct ReadCase : morvane::test::NamedCase
{
    std::string content;
    // Empty when the content must not be read as a date. A day of 0 stands for a date without a
    // day: "1985年6月" gives 1985, 6, 0, while a day written as zero, "1985-06-00", is refused.
    std::optional<CalendarDate> date;
};

// GoogleTest takes the parameter type from the fixture, so each kind of case needs its own class,
// even an empty one.
class ReadDateTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadDateTest, ReadsYearMonthAndDay)
{
    EXPECT_EQ(ReadDate(GetParam().content, ShippedTables()), GetParam().date);
}

// With the year last, values or separators settle the order: "18/06/1985" and "06/18/1985" both
// give 18 June because no month is 18, "08.06.1985" is read day first, and "06/07/1985" fits both
// orders and is refused. The day must exist in that year: 2000 has a 29 February, while 1900,
// divisible by 100 but not by 400, has none.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadDateTest,
    testing::Values(
        ReadCase{{"Iso"}, "1985-06-18", CalendarDate{1985, 6, 18}},
        ReadCase{{"SlashesWithoutZeros"}, "1985/6/18", CalendarDate{1985, 6, 18}},
        ReadCase{{"Compact"}, "19850618", CalendarDate{1985, 6, 18}},
        ReadCase{{"Chinese"}, "1985年6月18日", CalendarDate{1985, 6, 18}},
        ReadCase{{"ChineseWithBlanks"}, " 1985 年 06 月 18 号 ", CalendarDate{1985, 6, 18}},
        ReadCase{{"ChineseYearMonth"}, "1985年6月", CalendarDate{1985, 6, 0}},
        ReadCase{{"DotsDayFirst"}, "08.06.1985", CalendarDate{1985, 6, 8}},
        ReadCase{{"DayOver12First"}, "18/06/1985", CalendarDate{1985, 6, 18}},
        ReadCase{{"DayOver12Second"}, "06/18/1985", CalendarDate{1985, 6, 18}},
        ReadCase{{"EnglishWords"}, "June 18, 1985", CalendarDate{1985, 6, 18}},
        ReadCase{{"Ordinal"}, "18th Jun. 1985", CalendarDate{1985, 6, 18}},
        ReadCase{{"Spanish"}, "18 de junio de 1985", CalendarDate{1985, 6, 18}},
        ReadCase{{"ChineseMonthName"}, "1985 六月 18", CalendarDate{1985, 6, 18}},
        ReadCase{{"ChineseMonthNameAfterMark"}, "1985年六月18日", CalendarDate{1985, 6, 18}},
        ReadCase{{"YearMonth"}, "2025-06", CalendarDate{2025, 6, 0}},
        ReadCase{{"MonthYear"}, "06/2025", CalendarDate{2025, 6, 0}},
        ReadCase{{"LeapDay"}, "2000-02-29", CalendarDate{2000, 2, 29}},
        ReadCase{{"NoLeapDay"}, "1900-02-29", std::nullopt},
        ReadCase{{"EitherWayRound"}, "06/07/1985", std::nullopt},
        ReadCase{{"TwoDigitYear"}, "18/06/85", std::nullopt},
        ReadCase{{"Month13"}, "1985-13-01", std::nullopt},
        ReadCase{{"DayZero"}, "1985-06-00", std::nullopt},
        ReadCase{{"OtherWords"}, "Room 12, Floor 3, 1985", std::nullopt},
        ReadCase{{"Telephone"}, "010-12345678", std::nullopt},
        ReadCase{{"Empty"}, "", std::nullopt}),
    morvane::test::CaseName());

// Both ends are included and an empty choice comes first, so number n has index n - from + 1: 1985
// is option 46 in a list from 1940 and option 6 in one from 1980.
std::vector<ChoiceOption> Numbers(int from, int to, bool zeros, std::string unit = {})
{
    std::vector<ChoiceOption> options{{"", "--"}};
    for (int i = from; i <= to; ++i) {
        std::string text = std::to_string(i);
        // Only single digits get a zero: 6 becomes "06", 18 stays. The padded text is the value
        // too, so a padded list expects "06" back.
        if (zeros && text.size() == 1)
            text = "0" + text;
        // The unit goes on the display text alone: the option showing "1985年" has the value
        // "1985", and the split must return that value.
        options.push_back({text, text + unit});
    }
    return options;
}

// The options with the first replaced by one that names the list's part and has a value.
std::vector<ChoiceOption> WithHeading(std::string heading, std::vector<ChoiceOption> options)
{
    // Replacing the first entry instead of inserting one keeps the indexes, so June is still
    // option 6. The list must not be empty, or front() has nothing to refer to.
    options.front() = {"0", std::move(heading)};
    return options;
}

// Value, text and index all differ here: June has the value "5", shows "Jun" and is option 6.
// Matching the month number against the values would pick "6", which is Jul.
std::vector<ChoiceOption> MonthNames()
{
    std::vector<ChoiceOption> options{{"", "Month"}};
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Values counted from 0, as scripts often do.
    for (int i = 0; i < 12; ++i)
        options.push_back({std::to_string(i), names[i]});
    return options;
}

struct SplitCase : morvane::test::NamedCase
{
    std::string content;
    Fields fields;
    // One part for each field, in the order of the fields and not of year, month and day. A
    // drop-down's part holds the option's value and index.
    Parts parts;
};

class SplitDateTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitDateTest, GivesEachFieldItsPart)
{
    EXPECT_EQ(SplitDate(GetParam().content, Classified(GetParam().fields), ShippedTables()),
              GetParam().parts);
}

// A part takes the shape its field asks for: a year box of length 2 gets "27" for 2027, and the
// placeholder "M" gets "6" where "MM" gets "06". A form may leave out the day, but the split is
// all or nothing: a day box with "2027-03", a year 1975 missing from the options, two boxes of
// length 2 with nothing to tell month from day, or two year boxes give std::nullopt for the whole
// form.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitDateTest,
    testing::Values(
        // An option that only names the part, with a value of its own, is no choice.
        SplitCase{{"OptionsNamingTheirPart"},
                  "1985-06-18",
                  {DropDown("s1", WithHeading("Month", Numbers(1, 12, true))),
                   DropDown("s2", WithHeading("日", Numbers(1, 31, false))),
                   DropDown("s3", WithHeading("YYYY", Numbers(1940, 2010, false)))},
                  {{FieldPart{"06", 6}, FieldPart{"18", 18}, FieldPart{"1985", 46}}}},
        SplitCase{{"JoinedNames"},
                  "1985-06-18",
                  {Box("dobday", 0), Box("dobmonth", 0), Box("geburtsjahr", 0)},
                  {{Typed("18"), Typed("06"), Typed("1985")}}},
        SplitCase{{"NamedBoxes"},
                  "1985/6/18",
                  {Box("birth_year", 4), Box("birth_month", 2), Box("birth_day", 2)},
                  {{Typed("1985"), Typed("06"), Typed("18")}}},
        SplitCase{{"DayMonthYearOrder"},
                  "1985-06-18",
                  {Box("dob_day", 2), Box("dob_month", 2), Box("dob_year", 4)},
                  {{Typed("18"), Typed("06"), Typed("1985")}}},
        SplitCase{{"GermanIds"},
                  "18.06.1985",
                  {Box("Tag", 2), Box("Monat", 2), Box("Jahr", 4)},
                  {{Typed("18"), Typed("06"), Typed("1985")}}},
        SplitCase{{"FrenchLabels"},
                  "1985-06-18",
                  {Box("d1", 2, "Jour"), Box("d2", 2, "Mois"), Box("d3", 4, "Année")},
                  {{Typed("18"), Typed("06"), Typed("1985")}}},
        SplitCase{{"Placeholders"},
                  "1985-06-08",
                  {Box("a", 0, "", "MM"), Box("b", 0, "", "DD"), Box("c", 0, "", "YYYY")},
                  {{Typed("06"), Typed("08"), Typed("1985")}}},
        SplitCase{{"PlaceholderWithoutZero"},
                  "1985-06-08",
                  {Box("a", 0, "", "M"), Box("b", 0, "", "D"), Box("c", 0, "", "YYYY")},
                  {{Typed("6"), Typed("8"), Typed("1985")}}},
        // The labels of "[ ]年[ ]月[ ]日" come from the text before each box.
        SplitCase{{"YearByLengthThenMonthAndDay"},
                  "1985年6月18日",
                  {Box("t1", 4, "出生日期"), Box("t2", 2, "年"), Box("t3", 2, "月")},
                  {{Typed("1985"), Typed("06"), Typed("18")}}},
        SplitCase{{"WordLabelsAreNoUnits"},
                  "1985-06-18",
                  {Box("t1", 4, "Date of birth"), Box("t2", 2, "Day"), Box("t3", 2, "Month")},
                  {{Typed("1985"), Typed("18"), Typed("06")}}},
        SplitCase{{"ChineseUnitLabelsReadOneToTheLeft"},
                  "1985-06-18",
                  {Box("t1", 0, "出生日期"), Box("t2", 0, "年"), Box("t3", 0, "月")},
                  {{Typed("1985"), Typed("06"), Typed("18")}}},
        SplitCase{{"DropDownsByOptions"},
                  "1985-06-18",
                  {DropDown("s1", Numbers(1940, 2010, false, "年")),
                   DropDown("s2", Numbers(1, 12, false, "月")),
                   DropDown("s3", Numbers(1, 31, false, "日"))},
                  {{FieldPart{"1985", 46}, FieldPart{"6", 6}, FieldPart{"18", 18}}}},
        SplitCase{{"ZeroPaddedOptions"},
                  "1985/6/8",
                  {DropDown("year", Numbers(1985, 1990, false)),
                   DropDown("month", Numbers(1, 12, true)), DropDown("day", Numbers(1, 31, true))},
                  {{FieldPart{"1985", 1}, FieldPart{"06", 6}, FieldPart{"08", 8}}}},
        SplitCase{{"MonthNamesCountedFromZero"},
                  "June 18, 1985",
                  {DropDown("bmonth", MonthNames()), DropDown("bday", Numbers(1, 31, false)),
                   DropDown("byear", Numbers(1980, 1990, false))},
                  {{FieldPart{"5", 6}, FieldPart{"18", 18}, FieldPart{"1985", 6}}}},
        SplitCase{{"ExpiryMonthYear"},
                  "2027-03",
                  {Box("exp_month", 2), Box("exp_year", 2)},
                  {{Typed("03"), Typed("27")}}},
        SplitCase{{"YearMonthDropDowns"},
                  "1985-06-18",
                  {DropDown("y", Numbers(1980, 1990, false)), DropDown("m", Numbers(1, 12, false))},
                  {{FieldPart{"1985", 6}, FieldPart{"6", 6}}}},
        SplitCase{{"DayMissingFromContent"},
                  "2027-03",
                  {Box("year", 4), Box("month", 2), Box("day", 2)},
                  std::nullopt},
        SplitCase{{"YearNotListed"},
                  "1975-06-18",
                  {DropDown("y", Numbers(1980, 1990, false)), DropDown("m", Numbers(1, 12, false))},
                  std::nullopt},
        SplitCase{{"MonthOrDayUnsure"},
                  "1985-06-18",
                  {Box("a", 2), Box("b", 2), Box("c", 4)},
                  std::nullopt},
        SplitCase{{"TwoYears"}, "1985-06-18", {Box("year", 4), Box("yyyy", 4)}, std::nullopt},
        SplitCase{{"NotDateFields"},
                  "1985-06-18",
                  {Box("zip", 4), Box("city", 0), Box("street", 0)},
                  std::nullopt},
        SplitCase{{"NotADate"},
                  "Beijing",
                  {Box("year", 4), Box("month", 2), Box("day", 2)},
                  std::nullopt},
        SplitCase{{"OneField"}, "1985-06-18", {Box("birthday", 10)}, std::nullopt}),
    morvane::test::CaseName());

// Another language's words are a change of the tables only.
struct PatternCase : morvane::test::NamedCase
{
    std::string content;
    std::string pattern;
    std::optional<std::string> written;
};

class DateInPatternTest : public testing::TestWithParam<PatternCase>
{
};

TEST_P(DateInPatternTest, WritesTheDateAsThePatternAsks)
{
    EXPECT_EQ(DateInPattern(GetParam().content, GetParam().pattern, ShippedTables()),
              GetParam().written);
}

// The number of letters decides the form: "M/D/YYYY" writes 6/8/1985, "dd-mm-yy" ends in 85. A
// letter alone does not settle its part: J is the day in "JJ/MM/AAAA" but the year in
// "TT.MM.JJJJ". Differing separators, a pattern without a month group, or content without a day
// give std::nullopt.
INSTANTIATE_TEST_SUITE_P(
    Table, DateInPatternTest,
    testing::Values(
        PatternCase{{"MonthFirst"}, "1985-06-18", "MM/DD/YYYY", "06/18/1985"},
        PatternCase{{"French"}, "1985-06-18", "JJ/MM/AAAA", "18/06/1985"},
        PatternCase{{"GermanInALabel"}, "1985年6月18日", "Geburtsdatum (TT.MM.JJJJ)", "18.06.1985"},
        PatternCase{{"Russian"}, "1985-06-18", "ДД.ММ.ГГГГ", "18.06.1985"},
        PatternCase{{"LowerCase"}, "18 juin 1985", "dd/mm/aaaa", "18/06/1985"},
        PatternCase{{"OneLetterNoZero"}, "1985-06-08", "M/D/YYYY", "6/8/1985"},
        PatternCase{{"TwoDigitYear"}, "1985-06-18", "dd-mm-yy", "18-06-85"},
        PatternCase{{"YearFirst"}, "18.06.1985", "YYYY-MM-DD", "1985-06-18"},
        PatternCase{{"NoPattern"}, "1985-06-18", "Date of birth", std::nullopt},
        PatternCase{{"MixedSeparators"}, "1985-06-18", "MM/DD-YYYY", std::nullopt},
        PatternCase{{"NoMonthGroup"}, "1985-06-18", "AA/BB/CCCC", std::nullopt},
        PatternCase{{"NoWholeDate"}, "1985-06", "MM/DD/YYYY", std::nullopt},
        PatternCase{{"NotADate"}, "13800001234", "MM/DD/YYYY", std::nullopt}));

TEST(DateWordsTest, ComeFromTheRoleTable)
{
    TestFolder folder;
    // Each line starts with the role, and the words for it follow, separated by "|".
    folder.Write("fieldroles.txt", "year|년|연도\nmonth|월\nday|일\n");
    const ChoiceTables tables = ChoiceTables::Load(folder.Path());
    // The extra parentheses keep the commas inside the braces from separating macro arguments.
    EXPECT_EQ(ReadDate("1985년 6월 18일", tables), (CalendarDate{1985, 6, 18}));
    // The same tables go to both calls. The month is known from the placeholder "월", the year from
    // the label "연도"; no box asks for the day, so it is dropped.
    EXPECT_EQ(SplitDate("1985-06-18",
                        Classified({Box("a", 2, "", "월"), Box("b", 0, "연도")}, tables), tables),
              (std::vector<FieldPart>{Typed("06"), Typed("1985")}));
}

} // namespace
