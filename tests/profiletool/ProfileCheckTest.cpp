/*
 * Checks the findings that ProfileCheck reports for a key list and two information lists. For each
 * row of the table the lines are written to three files, loaded into lists and checked, and the
 * findings are reduced to file, line and kind before they are compared. The comparison is exact,
 * so a row fails for a missing finding, an extra one or a different order. A separate test builds
 * a very large key list in memory and plants a single duplicate in it.
 */
#include "ProfileCheck.h"
#include "NameValueList.h"
#include "NamedCase.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane::profiletool::test {
namespace {

using morvane::test::CaseName;
using morvane::test::NamedCase;

using Kind = CheckFindingKind;

// What a row says about a finding; the wording of the message is left out, so it can change
// without breaking the table.
struct Expected
{
    std::string fileName;
    // Counted from 1, with comment lines and empty lines included.
    std::size_t line;
    Kind kind;

    // Needed to compare whole vectors of findings with EXPECT_EQ.
    bool operator==(const Expected&) const = default;
};

// Found by GoogleTest through argument-dependent lookup, so it must stay in the namespace of
// Expected. A failure then shows, for example, the file name, a colon and the line.
void PrintTo(const Expected& expected, std::ostream* os)
{
    *os << expected.fileName << ':' << expected.line << " kind " << static_cast<int>(expected.kind);
}

struct CheckCase : NamedCase
{
    std::vector<std::string> key;
    std::vector<std::string> info;
    std::vector<std::string> infoEn;
    // In the order of the report: key.txt, info.txt, infoen.txt, and by line within a file. Empty
    // when nothing may be found.
    std::vector<Expected> findings;
};

// Ends each line with CR LF, the last one too; no lines give an empty file.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class ProfileCheckTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(ProfileCheckTest, FindsExactlyTheExpectedLines)
{
    const CheckCase& c = GetParam();
    TestFolder folder;
    folder.Write("key.txt", Lines(c.key));
    folder.Write("info.txt", Lines(c.info));
    folder.Write("infoen.txt", Lines(c.infoEn));
    profile::NameValueList key;
    profile::NameValueList info;
    profile::NameValueList infoEn;
    // Loading from real files makes the line numbers depend on how LoadFile counts comments and
    // empty lines, not just on Append.
    key.LoadFile(folder.Path() / "key.txt");
    info.LoadFile(folder.Path() / "info.txt");
    infoEn.LoadFile(folder.Path() / "infoen.txt");

    std::vector<Expected> found;
    for (const CheckFinding& finding : ProfileCheck(key, info, infoEn).Run()) {
        // The text itself is not compared, but a finding without one would tell the user nothing.
        EXPECT_FALSE(finding.message.empty());
        found.push_back({finding.fileName, finding.line, finding.kind});
    }
    EXPECT_EQ(found, c.findings);
}

// Gives the keyword "email" a content, so that rows about other mistakes do not also report a
// keyword without content.
const std::vector<std::string> EmailInfo{"email=li@example.com"};

// Alternatives count from 1 without a gap: k1 and k2 are reached, k4 and k5 are not, and an empty
// m1 cuts off m2. A name ending in a digit passes as alternative 1 to 200 of a base keyword in its
// own file: k1 beside k is fine, while k0, k01, k201 and, in infoen.txt, k200 without k are
// reported. An empty value is reported once for each later line it hides, hence two findings for
// "phone=". A keyword with content in one file is enough: tel passes, fax does not.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileCheckTest,
    ::testing::Values(CheckCase{"CleanProfile",
                                {"/ 注释=说明,无", "email=邮箱,email", "", "mail=email",
                                 "name=", "nothing"},
                                {"/ 信息", "email=li@example.com", "email1=a@example.com",
                                 "email2=b@example.com", "", "=empty name", "no equals sign"},
                                {"email=li@example.com", "Email1=c@example.com"},
                                {}},
                      CheckCase{"KeywordInNeitherFile",
                                {"email=邮箱,email", "fax=传真,fax", "tel=电话,tel"},
                                {"email=li@example.com", "fax="},
                                {"email=li@example.com", "tel=1"},
                                {{"key.txt", 2, Kind::KeywordWithoutContent}}},
                      // Listed with an empty value in both files: empty on purpose.
                      CheckCase{"KeywordEmptyInBothFiles",
                                {"card=卡号,cardnumber", "fax=传真,fax"},
                                {"cardnumber=", "fax="},
                                {"CARDNUMBER=", "email=li@example.com"},
                                {{"key.txt", 2, Kind::KeywordWithoutContent}}},
                      CheckCase{"KeywordOfEntryWithoutCommaAndEmptyKeyword",
                                {"mail=email", "x=nothing", "y=label,", "z=L, email"},
                                EmailInfo,
                                EmailInfo,
                                {{"key.txt", 2, Kind::KeywordWithoutContent},
                                 {"key.txt", 3, Kind::KeywordWithoutContent},
                                 {"key.txt", 4, Kind::KeywordWithoutContent},
                                 {"key.txt", 4, Kind::BlankAroundKeyword}}},
                      // Lines that lost their content to a slip of the keyboard; the program's
                      // own learned lines (" ,keyword") and blanks inside a name are fine.
                      CheckCase{"TypingMistakes",
                                {"email =邮箱,email", "mail=邮箱,email ", "tel\uFF1D电话,email",
                                 "phone: 电话,email", "手机：电话,email", "learned= ,email",
                                 "e mail=邮箱,email", "memo=备注: 写点什么,email"},
                                {"email=li@example.com", "email\u3000=x", "city\uFF1D北京",
                                 "qq: 123", "note=a: b"},
                                {"email=li@example.com", "name :x"},
                                {{"key.txt", 1, Kind::BlankBeforeEquals},
                                 {"key.txt", 2, Kind::KeywordWithoutContent},
                                 {"key.txt", 2, Kind::BlankAroundKeyword},
                                 {"key.txt", 3, Kind::FullWidthEquals},
                                 {"key.txt", 4, Kind::ColonInsteadOfEquals},
                                 {"key.txt", 5, Kind::ColonInsteadOfEquals},
                                 {"info.txt", 2, Kind::BlankBeforeEquals},
                                 {"info.txt", 3, Kind::FullWidthEquals},
                                 {"info.txt", 4, Kind::ColonInsteadOfEquals},
                                 {"infoen.txt", 2, Kind::ColonInsteadOfEquals}}},
                      CheckCase{"BaseKeywordsEndingInDigit",
                                {},
                                {"line2=C", "k=base", "k1=one", "k0=zero", "k01=lead", "k201=far",
                                 "123=digits", "K2=two"},
                                {"k200=x"},
                                {{"info.txt", 1, Kind::BaseKeywordEndsInDigit},
                                 {"info.txt", 4, Kind::BaseKeywordEndsInDigit},
                                 {"info.txt", 5, Kind::BaseKeywordEndsInDigit},
                                 {"info.txt", 6, Kind::BaseKeywordEndsInDigit},
                                 {"info.txt", 7, Kind::BaseKeywordEndsInDigit},
                                 {"infoen.txt", 1, Kind::BaseKeywordEndsInDigit}}},
                      CheckCase{"DuplicateNamesInEveryFile",
                                {"email=邮箱,email", "EMAIL=邮件,email", "Email=,email"},
                                {"email=a", "email=b"},
                                {"É=1", "é=2", "email=a"},
                                {{"key.txt", 2, Kind::UnreachableDuplicate},
                                 {"key.txt", 3, Kind::UnreachableDuplicate},
                                 {"info.txt", 2, Kind::UnreachableDuplicate},
                                 {"infoen.txt", 2, Kind::UnreachableDuplicate}}},
                      // The Kelvin sign folds to "k", the long s to "s".
                      CheckCase{"DuplicatesAcrossScripts",
                                {"姓名=姓名,email", "k=L,email", "\u212A=L,email", "姓名=x,email",
                                 "姓名x=y,email"},
                                {"\u017Fex=1", "SEX=2", "email=3"},
                                {"email=a"},
                                {{"key.txt", 3, Kind::UnreachableDuplicate},
                                 {"key.txt", 4, Kind::UnreachableDuplicate},
                                 {"info.txt", 2, Kind::UnreachableDuplicate}}},
                      CheckCase{"EmptyValueHidesLaterLines",
                                {"name=", "x=L,email", "NAME=姓名,email"},
                                {"email=li@example.com", "phone=", "phone=1", "phone=2"},
                                EmailInfo,
                                {{"key.txt", 1, Kind::EmptyValueHidesLine},
                                 {"info.txt", 2, Kind::EmptyValueHidesLine},
                                 {"info.txt", 2, Kind::EmptyValueHidesLine}}},
                      CheckCase{"AlternativesAfterGap",
                                {},
                                {"k=a", "k1=b", "k2=c", "k4=d", "k5=e", "m=x", "m1=", "m2=y"},
                                {"p=a", "P2=b"},
                                {{"info.txt", 4, Kind::AlternativeAfterGap},
                                 {"info.txt", 5, Kind::AlternativeAfterGap},
                                 {"info.txt", 8, Kind::AlternativeAfterGap},
                                 {"infoen.txt", 2, Kind::AlternativeAfterGap}}},
                      CheckCase{"CommentsAndLinesWithoutNameAreNotLookedAt",
                                {"/ a=b,c", "/ a=b,c", "plain text"},
                                {"/ x2=1", "/ x2=1", "//=", "text"},
                                {"/k5=x"},
                                {}},
                      CheckCase{"FindingsOfOneFileInLineOrder",
                                {},
                                {"k=a", "k3=c", "k=dup", "line2=x"},
                                {},
                                {{"info.txt", 2, Kind::AlternativeAfterGap},
                                 {"info.txt", 3, Kind::UnreachableDuplicate},
                                 {"info.txt", 4, Kind::BaseKeywordEndsInDigit}}}),
    CaseName());

// Many names outside ASCII that all differ: only the one planted duplicate is found. The names
// are built of four Cyrillic letters in mixed case, so that they share length, script and letters.
TEST(ProfileCheck, ManyDistinctCyrillicNamesAreNoDuplicates)
{
    // Must stay below 32 to the power of 4, which is 1048576: up to there, four letters out of 32
    // give each number a name of its own.
    constexpr int Names = 40000;
    // Letter k of name i: а-я (U+0430-U+044F), in upper case А-Я (U+0410-U+042F) for every third.
    const auto name = [](int i, bool mixedCase) {
        std::string text;
        // Takes the number apart in base 32, lowest digit first, with one letter for each digit.
        // Number 33 has the digits 1, 1, 0, 0.
        for (int n = i, k = 0; k < 4; ++k, n /= 32) {
            const int codePoint = (mixedCase && (i + k) % 3 == 0 ? 0x410 : 0x430) + n % 32;
            // Writes the code point as two UTF-8 bytes, which suits the range U+0410 to U+044F
            // used here. U+0430 gives 0xC0 | 0x10 = 0xD0 and 0x80 | 0x30 = 0xB0.
            text += static_cast<char>(0xC0 | (codePoint >> 6));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        return text;
    };
    std::vector<std::string> key;
    for (int i = 0; i < Names; ++i)
        key.push_back(name(i, true) + "=L,email");
    // The planted duplicate: number 0 is four times the same letter, here in lower case, while the
    // first line has its first and last letters in upper case. The two are equal only when case is
    // ignored outside ASCII too.
    key.push_back(name(0, false) + "=again,email");
    profile::NameValueList keyList;
    for (const std::string& line : key)
        keyList.Append(line);
    profile::NameValueList info;
    // The one content line covers the keyword that all the key lines share; the list serves as
    // both information files below.
    info.Append(EmailInfo.front());

    const auto findings = ProfileCheck(keyList, info, info).Run();
    // An ASSERT, since the lines below read the first element.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, static_cast<std::size_t>(Names) + 1);
    EXPECT_EQ(findings[0].kind, Kind::UnreachableDuplicate);
}

} // namespace
} // namespace morvane::profiletool::test
