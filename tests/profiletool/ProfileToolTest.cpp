#include "ProfileTool.h"
#include "NamedCase.h"
#include "TestFolder.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace morvane::profiletool::test {
namespace {

using morvane::test::CaseName;
using morvane::test::NamedCase;

// Each line is name=label,keyword. The third entry has a name, user_name, that differs from its
// keyword, username, so the cases can show that the keyword after the comma picks the line of the
// info file.
constexpr const char* Key = "email=邮箱,email\r\n"
                            "phone=电话,phone\r\n"
                            "user_name=用户名,username\r\n"
                            "fax=传真,fax\r\n";
// The slash line and the blank line must not show up in the output of keywords. Nor must phone1
// and phone2: they are the numbered alternatives that choices lists after the current value.
constexpr const char* Info = "/ 中文信息\r\n"
                             "email=li@example.com\r\n"
                             "phone=010-1\r\n"
                             "phone1=010-2\r\n"
                             "phone2=010-3\r\n"
                             "\r\n"
                             "username=李明\r\n";
// Has phone1 but no phone2, so the English cases give other results than the Chinese ones: choices
// for phone lists one alternative here and two there.
constexpr const char* InfoEn = "email=li@example.com\r\n"
                               "phone=+86-10-1\r\n"
                               "phone1=+86-10-2\r\n"
                               "username=Li Ming\r\n";

// The same profile as written by an editor on Chinese Windows: GBK bytes, which are not UTF-8.
constexpr const char* GbKey = "\xD0\xD5\xC3\xFB=\xD0\xD5\xC3\xFB,realname\r\n" // 姓名=姓名,realname
                              "email=\xD3\xCA\xCF\xE4,email\r\n";              // email=邮箱,email
// Holds a line for each keyword of GbKey, so check has nothing to report until the test adds a
// duplicate.
constexpr const char* GbInfo = "realname=\xC0\xEE\xC3\xF7\r\n"                 // realname=李明
                               "email=li@example.com\r\n";

// What one run leaves behind, taken as plain strings so that a test can compare both streams after
// the tool object is gone.
struct RunResult
{
    // None of the statuses the tests expect (0, 1 and 2), so a result that was never filled in
    // cannot pass for a real one.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool with the folder as its program folder; "{dir}" in an argument stands for it.
RunResult RunTool(const std::filesystem::path& folder, std::vector<std::string> args)
{
    // The arguments are taken by value, so the substitution leaves the test parameters alone. Only
    // the first "{dir}" of each argument is replaced, and the 5 is the length of that marker:
    // "{dir}/none" becomes the folder's path followed by "/none".
    for (std::string& arg : args)
        if (const auto at = arg.find("{dir}"); at != std::string::npos)
            arg.replace(at, 5, folder.string());
    std::ostringstream out;
    std::ostringstream err;
    RunResult result;
    // This form of Run takes no input stream. The propose tests read standard input and therefore
    // call the form with four arguments themselves.
    result.status = ProfileTool(folder).Run(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A folder with all three profile files in place. It is the usual starting point; tests that need
// other contents or a missing file fill a TestFolder directly.
class ToolFolder
{
public:
    ToolFolder()
    {
        m_folder.Write("key.txt", Key);
        m_folder.Write("info.txt", Info);
        m_folder.Write("infoen.txt", InfoEn);
    }
    const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    // Owns the files, so the path from Path() is of use only while this object lives.
    TestFolder m_folder;
};

// A successful run and its exact output. The struct is an aggregate, so the first value in the
// braces of a case goes to the NamedCase base and the rest to the members in order.
struct OutputCase : NamedCase
{
    std::vector<std::string> args;
    std::string out;
};

// Empty on purpose: it ties the parameter type to a suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P share.
class ToolOutputTest : public ::testing::TestWithParam<OutputCase>
{
};

TEST_P(ToolOutputTest, WritesTheExpectedLines)
{
    const ToolFolder folder;
    const RunResult result = RunTool(folder.Path(), GetParam().args);
    // The error text is added to the failure message, since it tells why the tool refused the
    // arguments.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
}

// A text line of match is name, label, keyword and content, split by tabs, with the name as the
// user typed it. "phone2" finds the phone entry and shows the content of phone. "name" is found
// only inside "user_name", so the label column holds the whole text before the comma,
// "user_name=用户名". An entry without content keeps its last tab, while an unknown name gives "(no
// entry)" and still status 0. In choices the given current value comes first, or an empty line
// when none is given.
INSTANTIATE_TEST_SUITE_P(
    Commands, ToolOutputTest,
    ::testing::Values(
        OutputCase{
            "MatchExactIgnoresCase", {"match", "Email"}, "Email\t邮箱\temail\tli@example.com\n"},
        OutputCase{"MatchDigitsRemovedEnglish",
                   {"match", "--english", "phone2"},
                   "phone2\t电话\tphone\t+86-10-1\n"},
        OutputCase{"MatchOptionAfterName",
                   {"match", "phone", "--english"},
                   "phone\t电话\tphone\t+86-10-1\n"},
        OutputCase{"MatchScanHitShowsWholeLineBeforeComma",
                   {"match", "name"},
                   "name\tuser_name=用户名\tusername\t李明\n"},
        OutputCase{"MatchWithoutContent", {"match", "fax"}, "fax\t传真\tfax\t\n"},
        OutputCase{"MatchNoEntry", {"match", "zzz"}, "zzz\t(no entry)\n"},
        OutputCase{
            "MatchSeveralInOrder",
            {"match", "zzz", "phone", "EMAIL"},
            "zzz\t(no entry)\nphone\t电话\tphone\t010-1\nEMAIL\t邮箱\temail\tli@example.com\n"},
        OutputCase{"MatchDashNameAfterDoubleDash",
                   {"match", "--", "-phone"},
                   "-phone\t电话\tphone\t010-1\n"},
        OutputCase{"MatchOptionLookingNameAfterDoubleDash",
                   {"match", "--", "--json", "--"},
                   "--json\t(no entry)\n--\t(no entry)\n"},
        OutputCase{"MatchFolderOption",
                   {"match", "--folder", "{dir}", "email"},
                   "email\t邮箱\temail\tli@example.com\n"},
        OutputCase{"MatchFolderOptionWithEquals",
                   {"--folder={dir}", "match", "email"},
                   "email\t邮箱\temail\tli@example.com\n"},
        OutputCase{"Keywords", {"keywords"}, "email=li@example.com\nphone=010-1\nusername=李明\n"},
        OutputCase{"KeywordsEnglish",
                   {"keywords", "--english"},
                   "email=li@example.com\nphone=+86-10-1\nusername=Li Ming\n"},
        OutputCase{"ChoicesCurrentFirst", {"choices", "phone", "010-9"}, "010-9\n010-2\n010-3\n"},
        OutputCase{"ChoicesEmptyCurrentByDefault", {"choices", "PHONE"}, "\n010-2\n010-3\n"},
        OutputCase{"ChoicesEnglish", {"choices", "--english", "phone"}, "\n+86-10-2\n"},
        OutputCase{"ChoicesWithoutAlternatives", {"choices", "email", "x"}, "x\n"},
        OutputCase{"ChoicesDashKeyword", {"choices", "--", "-k", "-c"}, "-c\n"}),
    CaseName());

// Like OutputCase, but the expected text is compared as parsed JSON, so its line breaks and
// spacing do not matter.
struct JsonCase : NamedCase
{
    std::vector<std::string> args;
    std::string json;
};

class ToolJsonTest : public ::testing::TestWithParam<JsonCase>
{
};

TEST_P(ToolJsonTest, WritesOneJsonDocumentWithFieldsInOrder)
{
    const ToolFolder folder;
    const RunResult result = RunTool(folder.Path(), GetParam().args);
    // These two checks must stop the test, because parse throws on text that is not valid JSON.
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_TRUE(nlohmann::ordered_json::accept(result.out)) << result.out;
    // Dumping the ordered form compares the order of the members as well.
    EXPECT_EQ(nlohmann::ordered_json::parse(result.out).dump(),
              nlohmann::ordered_json::parse(GetParam().json).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ToolJsonTest,
    ::testing::Values(
        JsonCase{"Match",
                 {"match", "--json", "EMAIL", "zzz", "fax"},
                 R"([{"name": "EMAIL", "found": true, "label": "邮箱", "keyword": "email",
                      "content": "li@example.com"},
                     {"name": "zzz", "found": false},
                     {"name": "fax", "found": true, "label": "传真", "keyword": "fax",
                      "content": ""}])"},
        JsonCase{"MatchNameThatIsNotUtf8",
                 {"match", "--json", "\xFF"},
                 R"([{"name": "\ufffd", "found": false}])"},
        JsonCase{"Keywords",
                 {"keywords", "--json", "--english"},
                 R"(["email=li@example.com", "phone=+86-10-1", "username=Li Ming"])"},
        JsonCase{"Choices", {"choices", "--json", "phone"}, R"(["", "010-2", "010-3"])"}),
    CaseName());

// A run that must fail. Only a part of the message is given, so the text around it may change
// without breaking the case.
struct ErrorCase : NamedCase
{
    std::vector<std::string> args;
    std::string message; // part of what goes to standard error
};

class ToolErrorTest : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(ToolErrorTest, FailsWithStatusTwoAndAMessage)
{
    const ToolFolder folder;
    const RunResult result = RunTool(folder.Path(), GetParam().args);
    EXPECT_EQ(result.status, 2);
    // A failing run must leave standard output empty, so that a caller reading it never takes half
    // a result for a whole one.
    EXPECT_EQ(result.out, "");
    // Copied because GetParam() returns a const reference and the marker has to be replaced.
    std::string message = GetParam().message;
    // Only the cases about missing files carry the marker, so its absence is normal here.
    if (const auto at = message.find("{dir}"); at != std::string::npos)
        message.replace(at, 5, folder.Path().string());
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
}

// The cases go from a missing command through wrong options and operands to missing files.
// "--folder" as the last argument and "--folder=" with nothing after it have separate messages. In
// a folder without any files, match must name key.txt, keywords info.txt and choices --english
// infoen.txt, which pins down the file each command reports first.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ToolErrorTest,
    ::testing::Values(
        ErrorCase{"NoCommand", {}, "缺少子命令"},
        ErrorCase{"UnknownCommand", {"frobnicate"}, "未知的子命令：frobnicate"},
        ErrorCase{"DashNameWithoutDoubleDash", {"match", "-phone"}, "未知的选项：-phone"},
        ErrorCase{"MatchWithoutName", {"match", "--json"}, "match 需要至少一个字段名"},
        ErrorCase{"KeywordsWithOperand", {"keywords", "x"}, "keywords 不接受参数：x"},
        ErrorCase{"ChoicesWithoutKeyword", {"choices"}, "choices 需要一个关键字"},
        ErrorCase{"ChoicesTooMany", {"choices", "a", "b", "c"}, "多出了：c"},
        ErrorCase{"CheckWithOperand", {"check", "x"}, "check 不接受参数：x"},
        ErrorCase{"CheckWithJson", {"check", "--json"}, "check 不支持 --json"},
        ErrorCase{"CheckWithEnglish", {"check", "--english"}, "不接受 --english"},
        ErrorCase{"FolderWithoutValue", {"match", "email", "--folder"}, "--folder 后面缺少文件夹"},
        ErrorCase{"FolderEmpty", {"match", "--folder=", "email"}, "文件夹不能为空"},
        ErrorCase{"MissingKeyFile",
                  {"match", "--folder", "{dir}/none", "email"},
                  "Cannot open file {dir}/none/key.txt"},
        ErrorCase{"MissingInfoFileForKeywords",
                  {"keywords", "--folder", "{dir}/none"},
                  "Cannot open file {dir}/none/info.txt"},
        ErrorCase{"MissingEnglishInfoFileForChoices",
                  {"choices", "--english", "--folder", "{dir}/none", "k"},
                  "Cannot open file {dir}/none/infoen.txt"}),
    CaseName());

// One run of propose with its input. The expected output is read as JSON if it starts with "[" and
// as plain text otherwise.
struct ProposeCase : NamedCase
{
    std::vector<std::string> args;
    std::string input; // standard input
    std::string out;
};

class ProposeTest : public ::testing::TestWithParam<ProposeCase>
{
};

// propose reads field descriptions from a file or standard input and writes one line (or one
// JSON object) a field, in the order of the input.
TEST_P(ProposeTest, WritesAProposalAndItsSourceForEveryField)
{
    const ToolFolder folder;
    // A second folder keeps fields.json out of the profile folder, so the tool can find it only
    // through the path in the arguments.
    TestFolder input;
    input.Write("fields.json", GetParam().input);
    std::vector<std::string> args = GetParam().args;
    // Unlike RunTool, this replaces an argument only when the marker is the whole of it.
    for (std::string& arg : args)
        if (arg == "{fields}")
            arg = input.File("fields.json").string();
        else if (arg == "{dir}")
            arg = folder.Path().string();
    // The stream is filled in every case; the ones with no file argument or with "-" depend on it.
    std::istringstream in(GetParam().input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ProfileTool(folder.Path()).Run(args, in, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // A text case whose output began with "[" would end up in the JSON branch, so such a case
    // needs another way to choose.
    if (GetParam().out.starts_with("[")) {
        ASSERT_TRUE(nlohmann::ordered_json::accept(out.str())) << out.str();
        EXPECT_EQ(nlohmann::ordered_json::parse(out.str()).dump(),
                  nlohmann::ordered_json::parse(GetParam().out).dump());
    } else {
        EXPECT_EQ(out.str(), GetParam().out);
    }
}

// Each line tries one rule. On the first the name wins over the label, giving email and not fax.
// The blank line yields no output. On the third the name finds nothing, so the label "Phone:"
// decides and the evidence is "phone"; its CRLF ending does no harm. On the fourth the tab inside
// the name is printed as a space, as it would otherwise add a column, and the unknown member is
// ignored. On the last a null name counts as missing.
constexpr const char* FieldLines =
    "{\"name\": \"email\", \"label\": \"Your fax\"}\n"
    "\n"
    "{\"name\": \"zzq\", \"type\": \"tel\", \"label\": \"Phone:\"}\r\n"
    "{\"name\": \"f\\tx\", \"label\": \"Fax\", \"extra\": 1}\n"
    "{\"id\": \"zzq\", \"name\": null}\n";

// Text lines have two more columns than those of match: the member that decided and the words that
// matched. In "billing email" only "email" is the evidence. The case without a file also starts
// with a UTF-8 byte order mark, which must be skipped. In the JSON case the id "ser_na" matches
// inside "user_name" and comes from id because the name "zzq" finds nothing. Blank input and an
// empty array are both valid and describe no fields.
INSTANTIATE_TEST_SUITE_P(
    Commands, ProposeTest,
    ::testing::Values(ProposeCase{"TextFromFile",
                                  {"propose", "{fields}"},
                                  FieldLines,
                                  "email\t邮箱\temail\tli@example.com\tname\temail\n"
                                  "zzq\t电话\tphone\t010-1\tlabel\tphone\n"
                                  "f x\t传真\tfax\t\tlabel\tfax\n"
                                  "\t(no entry)\n"},
                      ProposeCase{"TextFromStandardInputEnglish",
                                  {"propose", "--english", "-"},
                                  "{\"name\": \"zzq\", \"label\": \"Phone\"}",
                                  "zzq\t电话\tphone\t+86-10-1\tlabel\tphone\n"},
                      ProposeCase{"StandardInputWithoutFile",
                                  {"propose", "--folder", "{dir}"},
                                  "\xEF\xBB\xBF{\"autocomplete\": \"billing email\"}\n",
                                  "\t邮箱\temail\tli@example.com\tautocomplete\temail\n"},
                      ProposeCase{"NoFields", {"propose"}, " \n\n", ""},
                      ProposeCase{
                          "JsonArray",
                          {"propose", "--json", "{fields}"},
                          R"([{"name": "EMAIL"}, {"id": "ser_na", "name": "zzq"}, {}])",
                          R"([{"name": "EMAIL", "found": true, "label": "邮箱", "keyword": "email",
                         "content": "li@example.com", "source": "name", "evidence": "EMAIL"},
                        {"name": "zzq", "found": true, "label": "user_name=用户名",
                         "keyword": "username", "content": "李明", "source": "id",
                         "evidence": "ser_na"},
                        {"name": "", "found": false}])"},
                      ProposeCase{"JsonOfNothing", {"propose", "--json"}, "[]", "[]"}),
    CaseName());

// A propose run that must fail, with the input that causes it.
struct ProposeErrorCase : NamedCase
{
    std::vector<std::string> args;
    std::string input;
    std::string message; // part of what goes to standard error
};

class ProposeErrorTest : public ::testing::TestWithParam<ProposeErrorCase>
{
};

TEST_P(ProposeErrorTest, FailsWithStatusTwoAndSaysWhere)
{
    const ToolFolder folder;
    std::vector<std::string> args = GetParam().args;
    // Replaces the marker inside an argument too, as "{dir}/none.json" needs.
    for (std::string& arg : args)
        if (const auto at = arg.find("{dir}"); at != std::string::npos)
            arg.replace(at, 5, folder.Path().string());
    std::istringstream in(GetParam().input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ProfileTool(folder.Path()).Run(args, in, out, err), 2);
    // Holds for the NotJson case as well, whose first line is valid: nothing may be written for it
    // before the second line has been found wrong.
    EXPECT_EQ(out.str(), "");
    std::string message = GetParam().message;
    if (const auto at = message.find("{dir}"); at != std::string::npos)
        message.replace(at, 5, folder.Path().string());
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
}

// The wording follows the form of the input. Line input is counted in lines (第 2 行) and an array
// in items (第 2 项), both from 1. An array that is never closed has no item to blame, so its
// message gives no position.
INSTANTIATE_TEST_SUITE_P(
    Input, ProposeErrorTest,
    ::testing::Values(
        ProposeErrorCase{"NotJson",
                         {"propose"},
                         "{\"name\": \"a\"}\nname=b\n",
                         "字段说明的第 2 行不是有效的 JSON"},
        ProposeErrorCase{
            "ArrayOfTexts", {"propose"}, "[\"a\"]\n", "字段说明的第 1 项不是 JSON 对象"},
        ProposeErrorCase{
            "ArrayItemNotAnObject", {"propose"}, "[{}, 3]", "字段说明的第 2 项不是 JSON 对象"},
        ProposeErrorCase{
            "LineHoldsAnArray", {"propose"}, "{}\n[]\n", "字段说明的第 2 行不是 JSON 对象"},
        ProposeErrorCase{
            "MemberNotText", {"propose"}, "{\"label\": 5}", "字段说明的第 1 行的“label”不是文本"},
        ProposeErrorCase{"ArrayNotClosed", {"propose"}, "[{}", "字段说明不是有效的 JSON"},
        ProposeErrorCase{
            "MissingFile", {"propose", "{dir}/none.json"}, "", "Cannot open file {dir}/none.json"},
        ProposeErrorCase{
            "TwoFiles", {"propose", "a", "b"}, "", "propose 最多接受一个文件，多出了：b"},
        ProposeErrorCase{"MissingKeyFile",
                         {"propose", "--folder", "{dir}/none"},
                         "{}",
                         "Cannot open file {dir}/none/key.txt"}),
    CaseName());

TEST(ProfileToolTest, HelpGoesToStandardOutput)
{
    // Only the first list spells out its type; the element type of the loop is deduced from it,
    // and the bare braces after it could not supply one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"help"}, {"match", "-h"}}) {
        std::ostringstream out;
        std::ostringstream err;
        // Help must work without a program folder, and "match -h" must succeed although match has
        // no name to look up.
        EXPECT_EQ(ProfileTool(std::nullopt).Run(args, out, err), 0);
        EXPECT_NE(out.str().find("morvane-profile check"), std::string::npos);
        EXPECT_NE(out.str().find("morvane-profile propose"), std::string::npos);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(ProfileToolTest, VersionGoesToStandardOutput)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ProfileTool(std::nullopt).Run({"--version"}, out, err), 0);
    EXPECT_TRUE(out.str().starts_with("morvane-profile ")) << out.str();
    EXPECT_EQ(out.str().back(), '\n');
    EXPECT_EQ(err.str(), "");
}

// With no program folder and no option there is nowhere to read from, so the error has to point
// the user to --folder.
TEST(ProfileToolTest, WithoutProgramFolderNeedsFolderOption)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ProfileTool(std::nullopt).Run({"keywords"}, out, err), 2);
    EXPECT_NE(err.str().find("--folder"), std::string::npos);
}

TEST(ProfileToolTest, FailedOutputIsAnError)
{
    const ToolFolder folder;
    std::ostringstream out;
    // Set before the run, so every write to the stream fails. The tool can notice this only by
    // testing the stream's state, and must then return 2 instead of 0.
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(ProfileTool(folder.Path()).Run({"keywords"}, out, err), 2);
    EXPECT_NE(err.str().find("Stream write error"), std::string::npos);
}

// The same commands on files in the legacy encoding: names given in UTF-8 must match, and the
// output must be UTF-8 again.
TEST(ProfileToolTest, ReadsGb18030FilesAndWritesUtf8)
{
    TestFolder folder;
    folder.Write("key.txt", GbKey);
    folder.Write("info.txt", GbInfo);
    // Plain ASCII, which has the same bytes in both encodings, so one folder can mix the two.
    folder.Write("infoen.txt", "realname=Li Ming\r\nemail=li@example.com\r\n");

    // The last name is the romanized form of the first and must not match: there is no lookup by
    // sound.
    RunResult result = RunTool(folder.Path(), {"match", "姓名", "EMAIL", "xingming"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "姓名\t姓名\trealname\t李明\n"
                          "EMAIL\t邮箱\temail\tli@example.com\n"
                          "xingming\t(no entry)\n");

    result = RunTool(folder.Path(), {"match", "--json", "--english", "姓名"});
    EXPECT_EQ(nlohmann::ordered_json::parse(result.out).dump(),
              nlohmann::ordered_json::parse(R"([{"name": "姓名", "found": true, "label": "姓名",
                                                  "keyword": "realname", "content": "Li Ming"}])")
                  .dump());

    result = RunTool(folder.Path(), {"keywords"});
    EXPECT_EQ(result.out, "realname=李明\nemail=li@example.com\n");

    result = RunTool(folder.Path(), {"check"});
    EXPECT_EQ(result.status, 0) << result.out;

    // A duplicate in the legacy file is reported with its line number.
    folder.Write("key.txt", std::string(GbKey) + "\xD0\xD5\xC3\xFB=x,email\r\n");
    result = RunTool(folder.Path(), {"check"});
    EXPECT_EQ(result.status, 1);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(result.out.rfind((folder.Path() / "key.txt").string() + ":3: ", 0), 0u) << result.out;
}

// A key.txt saved as UTF-16 with a byte order mark and an info.txt with a NUL in line 2 are read
// whole (every keyword has its content, the one after the NUL too), and check says both.
TEST(ProfileToolTest, CheckReportsAUtf16FileAndANul)
{
    TestFolder folder;
    folder.Write("key.txt",
                 "\xFF\xFE" + profile::EncodeFromUtf8("email=邮箱,email\r\nphone=电话,phone\r\n",
                                                      profile::TextEncoding::Utf16Le));
    folder.Write("info.txt",
                 std::string("/ 中文信息\r\nemail=li@example.com\0 x\r\nphone=010-1\r\n", 54));
    folder.Write("infoen.txt", InfoEn);
    const RunResult result = RunTool(folder.Path(), {"check"});
    EXPECT_EQ(result.status, 1);
    const std::string dir = folder.Path().string();
    EXPECT_EQ(
        result.out,
        dir +
            "/key.txt:1: 文件是 UTF-16LE 编码的（带字节顺序标记）：程序按 UTF-16LE 读取，"
            "保存时也按 UTF-16LE 写回；只认 UTF-8 的程序和工具会读错它，可以把它另存为 UTF-8\n" +
            dir +
            "/info.txt:2: 这一行有空字符（NUL 字节）：程序只读到它前面的"
            "“email=li@example.com”为止，同一行空字符后面的内容不会被用到（保存时原样保留）；"
            "请用文本编辑器删掉这个空字符\n"
            "发现 2 处问题。\n");
    EXPECT_EQ(RunTool(folder.Path(), {"match", "phone"}).out, "phone\t电话\tphone\t010-1\n");
}

// One run of check with its own key and info files. Every firstLine must contain "{dir}", because
// the test replaces it without looking whether it is there.
struct CheckStatusCase : NamedCase
{
    std::string key;
    std::string info;
    bool writeEnglish;
    int status;
    std::string firstLine; // the start of the first output line; "{dir}" is the folder
};

class CheckStatusTest : public ::testing::TestWithParam<CheckStatusCase>
{
};

TEST_P(CheckStatusTest, ExitStatusAndReport)
{
    const CheckStatusCase& c = GetParam();
    TestFolder folder;
    folder.Write("key.txt", c.key);
    folder.Write("info.txt", c.info);
    // The English file gets the same contents, so it adds no differences of its own. Leaving it
    // out makes check fail, as it reads both info files.
    if (c.writeEnglish)
        folder.Write("infoen.txt", c.info);
    const RunResult result = RunTool(folder.Path(), {"check"});
    EXPECT_EQ(result.status, c.status);
    std::string firstLine = c.firstLine;
    firstLine.replace(firstLine.find("{dir}"), 5, folder.Path().string());
    // Findings are the result of check and go to standard output; only a run that could not finish
    // writes to standard error.
    const std::string& report = c.status == 2 ? result.err : result.out;
    EXPECT_EQ(report.rfind(firstLine, 0), 0u) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Check, CheckStatusTest,
    ::testing::Values(CheckStatusCase{"Clean", "email=邮箱,email\r\nphone=电话,phone\r\n", Info,
                                      true, 0, "检查了 {dir} 中的"},
                      CheckStatusCase{"Findings", "email=邮箱,email\r\nfax=传真,fax\r\n",
                                      "email=a\r\nemail2=b\r\n", true, 1,
                                      "{dir}/key.txt:2: 关键字“fax”"},
                      CheckStatusCase{"UnreadableFile", Key, Info, false, 2,
                                      "morvane-profile: Cannot open file {dir}/infoen.txt"}),
    CaseName());

} // namespace
} // namespace morvane::profiletool::test
