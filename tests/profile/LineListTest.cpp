#include "LineList.h"

#include "ProfileError.h"
#include "TestFolder.h"
#include "UnreadableFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

using morvane::profile::ByteOrderMarkOf;
using morvane::profile::EncodeFromUtf8;
using morvane::profile::LineList;
using morvane::profile::ProfileError;
using morvane::profile::TextEncoding;

namespace {

using Lines = std::vector<std::string>;

// The text in a UTF-16 or UTF-32 encoding, with its byte order mark unless told otherwise.
std::string Wide(std::string_view text, TextEncoding encoding, bool byteOrderMark = true)
{
    return std::string(byteOrderMark ? ByteOrderMarkOf(encoding) : "") +
           EncodeFromUtf8(text, encoding);
}

// The two files of a broken profile: one NUL byte in line 2, and UTF-16 as Windows editors save
// "Unicode".
const std::string NulInLineTwo("a=1\r\nb=2\0c=3\r\nd=4\r\n", 19);
const std::string Utf16LeFile = Wide("a=1\r\n姓名=张三\r\n", TextEncoding::Utf16Le);

Lines LinesOf(const LineList& list)
{
    Lines lines;
    for (std::size_t i = 0; i < list.Count(); ++i)
        lines.push_back(list.Line(i));
    return lines;
}

// Leaves lines.txt in the folder after loading it. Tests go on to save under that name or let a
// second list load it, so the name is part of what callers rely on.
LineList Loaded(const TestFolder& folder, std::string_view bytes)
{
    folder.Write("lines.txt", bytes);
    LineList list;
    list.LoadFile(folder.File("lines.txt"));
    return list;
}

// Loading cuts the file into lines; saving writes every line back with CR LF.
struct LineCase
{
    // Becomes part of the test's name, where GoogleTest accepts just letters, digits and
    // underscores and needs each name to be unique.
    const char* name;
    std::string file;
    // Text as Line returns it, without line breaks and without the byte order mark.
    std::vector<std::string> lines;
    std::string saved;
};

class LoadSaveTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(LoadSaveTest, ReadsLinesAndWritesThemWithCrLf)
{
    TestFolder folder;
    folder.Write("key.txt", GetParam().file);
    LineList list;
    list.LoadFile(folder.File("key.txt"));
    EXPECT_EQ(LinesOf(list), GetParam().lines);
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadSaveTest,
    testing::Values(
        LineCase{"CrLf", "a=1\r\nb=2\r\n", Lines{"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
        LineCase{"LastLineWithoutBreak", "a=1\nb=2", Lines{"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
        LineCase{"MixedBreaks", "a\rb\nc\r\nd", Lines{"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"},
        LineCase{"LfCrIsTwoBreaks", "a\n\rb", Lines{"a", "", "b"}, "a\r\n\r\nb\r\n"},
        LineCase{"BlankLinesKept", "a\r\n\r\n\r\nb\r\n", Lines{"a", "", "", "b"},
                 "a\r\n\r\n\r\nb\r\n"},
        LineCase{"EmptyFile", "", Lines{}, ""}, LineCase{"OnlyABreak", "\r\n", Lines{""}, "\r\n"},
        // The text of a line ends at a NUL; the rest of the line and the lines after it stay.
        LineCase{"NulEndsTheTextOfItsLine", NulInLineTwo, Lines{"a=1", "b=2", "d=4"}, NulInLineTwo},
        // A NUL inside "名" of UTF-8 "姓名=x" cuts the character, not the file's encoding.
        LineCase{"NulInsideACharacter", std::string("a\r\n\xE5\xA7\x93\xE5\0\x90\x8D=x\r\n", 14),
                 Lines{"a", "\xE5\xA7\x93"},
                 std::string("a\r\n\xE5\xA7\x93\xE5\0\x90\x8D=x\r\n", 14)},
        LineCase{"ZeroPaddingIsOneMoreLine", std::string("a=1\r\nb=22\r\n\0\0\0\0\0", 16),
                 Lines{"a=1", "b=22", ""}, std::string("a=1\r\nb=22\r\n\0\0\0\0\0\r\n", 18)},
        LineCase{"Utf16LeWithByteOrderMark", Utf16LeFile, Lines{"a=1", "姓名=张三"}, Utf16LeFile},
        LineCase{"Utf16BeWithByteOrderMark", Wide("a=1\r\n姓名=张三\r\n", TextEncoding::Utf16Be),
                 Lines{"a=1", "姓名=张三"}, Wide("a=1\r\n姓名=张三\r\n", TextEncoding::Utf16Be)},
        LineCase{"Utf32LeWithByteOrderMark", Wide("a=1\n😀=2", TextEncoding::Utf32Le),
                 Lines{"a=1", "😀=2"}, Wide("a=1\r\n😀=2\r\n", TextEncoding::Utf32Le)},
        LineCase{"Utf16LeByItsShape", Wide("email=邮箱,email\r\n", TextEncoding::Utf16Le, false),
                 Lines{"email=邮箱,email"},
                 Wide("email=邮箱,email\r\n", TextEncoding::Utf16Le, false)},
        LineCase{"Utf32BeByItsShape", Wide("a=1\rb=2", TextEncoding::Utf32Be, false),
                 Lines{"a=1", "b=2"}, Wide("a=1\r\nb=2\r\n", TextEncoding::Utf32Be, false)},
        LineCase{"Utf16WithNulInALine",
                 Wide(std::string("a=1\0x\r\nb=2\r\n", 12), TextEncoding::Utf16Le),
                 Lines{"a=1", "b=2"},
                 Wide(std::string("a=1\0x\r\nb=2\r\n", 12), TextEncoding::Utf16Le)},
        LineCase{"NothingTrimmed", " a = 1 \t\r\n", Lines{" a = 1 \t"}, " a = 1 \t\r\n"},
        LineCase{"Utf8Chinese", "\xE5\xA7\x93\xE5\x90\x8D=\xE5\xBC\xA0\xE4\xB8\x89\n",
                 Lines{"\xE5\xA7\x93\xE5\x90\x8D=\xE5\xBC\xA0\xE4\xB8\x89"},
                 "\xE5\xA7\x93\xE5\x90\x8D=\xE5\xBC\xA0\xE4\xB8\x89\r\n"},
        LineCase{"ByteOrderMarkIsKept",
                 "\xEF\xBB\xBF"
                 "a=1\nb=2",
                 Lines{"a=1", "b=2"},
                 "\xEF\xBB\xBF"
                 "a=1\r\nb=2\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// 0x81 starts a multi-byte character that the CR cannot complete, and 0xFF starts none. The file
// still comes back byte for byte, so an untouched line has to be written from the bytes it was
// loaded with and not from its decoded text.
TEST(LineList, UndecodableBytesSurviveASave)
{
    TestFolder folder;
    const std::string file = "a=\x81\r\nb=\xFF\xFF\r\n";
    folder.Write("key.txt", file);
    LineList list;
    list.LoadFile(folder.File("key.txt"));
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), file);
}

TEST(LineList, OnlyRegularFilesAreRead)
{
    TestFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("key.txt").c_str(), 0600), 0);
    LineList list;
    // A FIFO without a writer would block a plain read for ever.
    EXPECT_THROW(list.LoadFile(folder.File("key.txt")), ProfileError);
    // Opening a directory read-only succeeds on POSIX systems, so a successful open alone does not
    // show that there is a file to read.
    EXPECT_THROW(list.LoadFile(folder.Path()), ProfileError);
}

class UnreadableFileTest : public testing::TestWithParam<UnreadableKind>
{
};

// A file that cannot be read is reported at once (a FIFO does not wait for a writer) and is not
// written over by a save.
TEST_P(UnreadableFileTest, IsReportedAndLeftAsItIs)
{
    TestFolder folder;
    const PermissionBitsApply permissionBits;
    const auto path = folder.File("key.txt");
    const bool made = MakeUnreadable(path, GetParam());
    if (!made && GetParam() == UnreadableKind::NoPermission)
        GTEST_SKIP() << "permission bits do not stop this user";
    ASSERT_TRUE(made);
    const auto type = std::filesystem::symlink_status(path).type();
    LineList list;
    list.Append("a=1");
    EXPECT_THROW(list.LoadFile(path), ProfileError);
    EXPECT_THROW(list.MergeAndSave(path), ProfileError);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
    EXPECT_EQ(LinesOf(list), Lines{"a=1"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableFileTest, testing::ValuesIn(UnreadableKinds),
                         [](const auto& info) {
                             std::string name = UnreadableKindName(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

// "/注释" and "姓名=张三" in GBK, the code page of files written on Chinese Windows.
const std::string GbkLines = "/\xD7\xA2\xCA\xCD\r\n\xD0\xD5\xC3\xFB=\xD5\xC5\xC8\xFD\r\n";

// Lines are text only: a "=" makes no name, so equal names neither merge nor replace each other.
struct ReplaceCase
{
    const char* name;
    std::string file;
    std::size_t index;
    // Given as UTF-8 whatever the encoding of the file; the save converts it.
    std::string line;
    std::string saved;
};

class ReplaceTest : public testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceTest, WritesTheNewLineAndKeepsTheOthers)
{
    TestFolder folder;
    LineList list = Loaded(folder, GetParam().file);
    list.Replace(GetParam().index, GetParam().line);
    EXPECT_EQ(list.Line(GetParam().index), GetParam().line);
    list.SaveFile(folder.File("lines.txt"));
    EXPECT_EQ(folder.Read("lines.txt"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceTest,
    testing::Values(
        ReplaceCase{"Utf8", "a=1\r\nA=2\r\na=3\r\n", 1, "a=1", "a=1\r\na=1\r\na=3\r\n"},
        ReplaceCase{"ByteOrderMarkStays", "\xEF\xBB\xBFx\r\n", 0, "y", "\xEF\xBB\xBFy\r\n"},
        ReplaceCase{"LegacyLineIsEncodedOthersKeepTheirBytes", GbkLines, 0,
                    "/\xE7\x94\xB5\xE8\xAF\x9D", // 电话
                    "/\xB5\xE7\xBB\xB0\r\n\xD0\xD5\xC3\xFB=\xD5\xC5\xC8\xFD\r\n"},
        ReplaceCase{"NulLineReplacedWhole", NulInLineTwo, 1, "b=5", "a=1\r\nb=5\r\nd=4\r\n"},
        ReplaceCase{"Utf16LineIsEncoded", Utf16LeFile, 0, "电话=1",
                    Wide("电话=1\r\n姓名=张三\r\n", TextEncoding::Utf16Le)},
        // Without its mark the file would read as UTF-8 once no ASCII is left.
        ReplaceCase{"Utf16ByShapeGetsAMarkWhenItWouldLoseIt",
                    Wide("a=1\r\n", TextEncoding::Utf16Le, false), 0, "姓名张三电话地址",
                    Wide("姓名张三电话地址\r\n", TextEncoding::Utf16Le)}),
    [](const auto& info) { return std::string(info.param.name); });

// The only line that is no UTF-8 ("/注释") is replaced; the bytes of GBK "路" alone are valid
// UTF-8 (U+00B7 "·").
TEST(LineList, Gb18030ListWhoseBytesReadAsUtf8LoadsBackTheSame)
{
    TestFolder folder;
    LineList list = Loaded(folder, "/\xD7\xA2\xCA\xCD\r\n\xC2\xB7=1\r\n");
    // The test means something only if the first line forces GB18030. It does, because 0xCA needs
    // a continuation byte after it in UTF-8 and 0xCD is none.
    ASSERT_EQ(list.Encoding(), TextEncoding::Gb18030);
    // What is left, "/x" and C2 B7 "=1", is all valid UTF-8. Saved with its old bytes, the second
    // line would be read as "·=1" on the next load instead of "路=1".
    list.Replace(0, "/x");
    list.SaveFile(folder.File("lines.txt"));
    EXPECT_EQ(LinesOf(Loaded(folder, folder.Read("lines.txt"))),
              (Lines{"/x", "\xE8\xB7\xAF=1"})); // 路=1
}

// Random files in every encoding, changed at random, saved and loaded again give back the lines
// they held. Chinese characters are taken from some whose GBK bytes read as UTF-8 (路, 址) and
// some whose do not (张, 姓, 中); GB18030 files also hold bytes that do not decode, and lines
// read from a file hold a NUL now and then.
TEST(LineList, SavedListLoadsBackAsTheSameLines)
{
    const std::vector<std::string> ascii{"a", "Tel=", " x/", "1"};
    const std::vector<std::string> chinese{"\xE8\xB7\xAF", "\xE5\x9D\x80", "\xE5\xBC\xA0",
                                           "\xE5\xA7\x93", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"};
    const std::vector<std::string> undecodable{"\x81", "\xFF", "\x81\x30", "\xFE"};
    const std::vector<TextEncoding> wide{TextEncoding::Utf16Le, TextEncoding::Utf16Be,
                                         TextEncoding::Utf32Le, TextEncoding::Utf32Be};
    std::mt19937 random(20240603);
    const auto pick = [&random](const auto& pieces) { return pieces[random() % pieces.size()]; };
    // UTF-8 text, or with gbBytes the bytes of a GB18030 file; a line of a file may hold a NUL.
    const auto line = [&](bool gbBytes, bool inFile) {
        std::string text;
        for (auto n = random() % 4; n > 0; --n) {
            const auto kind = random() % 3;
            if (inFile && random() % 8 == 0)
                text += std::string(1, '\0') + pick(ascii);
            else if (kind == 0)
                text += pick(ascii);
            else if (kind == 1 || !gbBytes)
                text +=
                    gbBytes ? EncodeFromUtf8(pick(chinese), TextEncoding::Gb18030) : pick(chinese);
            else
                text += pick(undecodable);
        }
        return text;
    };

    TestFolder folder;
    int writtenAsUtf8 = 0; // GB18030 lists that the save had to write as UTF-8
    for (int i = 0; i < 2000; ++i) {
        const bool gb = i % 2 == 1;
        const auto encoding = !gb && random() % 2 == 0 ? pick(wide) : TextEncoding::Utf8;
        std::string text;
        for (auto n = random() % 5; n > 0; --n)
            text += line(gb, true) + "\r\n";
        std::string file = encoding != TextEncoding::Utf8 ? Wide(text, encoding)
                           : random() % 4 == 0            ? "\xEF\xBB\xBF" + text
                                                          : text;
        LineList list = Loaded(folder, file);
        for (std::size_t index = 0; index < list.Count(); ++index)
            if (random() % 3 == 0)
                list.Replace(index, line(false, false));
        for (auto n = random() % 3; n > 0; --n)
            list.Append(line(false, false));

        const Lines saved = LinesOf(list);
        list.SaveFile(folder.File("lines.txt"));
        LineList loaded;
        loaded.LoadFile(folder.File("lines.txt"));
        writtenAsUtf8 += list.Encoding() != loaded.Encoding() ? 1 : 0;
        ASSERT_EQ(LinesOf(loaded), saved)
            << "case " << i << ", file " << testing::PrintToString(file);
        // A file in UTF-16 or UTF-32 stays in it.
        ASSERT_TRUE(encoding == TextEncoding::Utf8 || loaded.Encoding() == encoding)
            << "case " << i;
    }
    EXPECT_GT(writtenAsUtf8, 20);
}

TEST(LineList, ReplacedLineLosesItsBytesEvenWithTheSameText)
{
    TestFolder folder;
    LineList list = Loaded(folder, "a=\x81\r\nb=\xFF\xFF\r\n");
    const std::string text = list.Line(0);
    list.Replace(0, text);
    list.SaveFile(folder.File("lines.txt"));
    EXPECT_EQ(folder.Read("lines.txt"),
              EncodeFromUtf8(text, TextEncoding::Gb18030) + "\r\nb=\xFF\xFF\r\n");
}

TEST(LineList, AppendKeepsEveryLineAsItIs)
{
    LineList list;
    for (const char* line : {"a=1", "A=2", "=", "a=1"})
        list.Append(line);
    EXPECT_EQ(LinesOf(list), (Lines{"a=1", "A=2", "=", "a=1"}));
}

TEST(LineList, ClearKeepsTheEncodingAndByteOrderMarkOfTheFile)
{
    TestFolder folder;
    LineList list = Loaded(folder, "\xEF\xBB\xBF" + GbkLines);
    // Drops the lines only. The line appended next is given as UTF-8 but written as GBK bytes
    // behind the old mark.
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Encoding(), TextEncoding::Gb18030);
    EXPECT_TRUE(list.HasByteOrderMark());
    list.Append("\xE5\xA7\x93\xE5\x90\x8D=\xE5\xBC\xA0\xE4\xB8\x89"); // 姓名=张三
    list.SaveFile(folder.File("lines.txt"));
    EXPECT_EQ(folder.Read("lines.txt"), "\xEF\xBB\xBF\xD0\xD5\xC3\xFB=\xD5\xC5\xC8\xFD\r\n");
}

// A list rebuilt from scratch with the lines it had (as the address history saves) writes them
// with the bytes they were loaded from: what follows a NUL, undecodable bytes.
TEST(LineList, RebuiltListKeepsTheBytesOfItsLines)
{
    TestFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {NulInLineTwo, "new\r\n" + NulInLineTwo},
        {"a=\x81\r\nb=2\r\n", "new\r\na=\x81\r\nb=2\r\n"},
        {Utf16LeFile, Wide("new\r\na=1\r\n姓名=张三\r\n", TextEncoding::Utf16Le)}};
    for (const auto& [file, saved] : cases) {
        LineList list = Loaded(folder, file);
        const Lines lines = LinesOf(list);
        list.Clear();
        list.Append("new");
        for (const std::string& line : lines)
            list.Append(line);
        list.SaveFile(folder.File("lines.txt"));
        EXPECT_EQ(folder.Read("lines.txt"), saved);
    }
}

TEST(LineList, LoadingAnotherFileTakesItsEncoding)
{
    TestFolder folder;
    LineList list = Loaded(folder, "\xEF\xBB\xBF" + GbkLines);
    // Plain ASCII without a mark, so nothing of the first file's GB18030 state may remain after
    // the load.
    folder.Write("other.txt", "x\r\n");
    list.LoadFile(folder.File("other.txt"));
    EXPECT_EQ(list.Encoding(), TextEncoding::Utf8);
    EXPECT_FALSE(list.HasByteOrderMark());
    EXPECT_EQ(LinesOf(list), Lines{"x"});
}

// A load that throws has to leave the old state in place, so lines and encoding may be exchanged
// only once the new file has been read.
TEST(LineList, FailedLoadKeepsLinesAndEncoding)
{
    TestFolder folder;
    LineList list = Loaded(folder, GbkLines);
    EXPECT_THROW(list.LoadFile(folder.File("missing.txt")), ProfileError);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Encoding(), TextEncoding::Gb18030);
}

// Two windows or instances that loaded the same file save it in turn: neither loses the other's
// lines, and the list that saved last holds them all.
TEST(LineListMergeAndSave, TwoListsSavingInTurnKeepBothAdditions)
{
    TestFolder folder;
    const auto path = folder.File("lines.txt");
    LineList first = Loaded(folder, "f1\r\n");
    LineList second;
    second.LoadFile(path);
    first.Append("first");
    // False means there was nothing to merge: the file is still as this list loaded it.
    EXPECT_FALSE(first.MergeAndSave(path));
    second.Append("second");
    // The file now holds "first", which this list has not seen. It is taken in ahead of the list's
    // own addition, and the result is true.
    EXPECT_TRUE(second.MergeAndSave(path));
    EXPECT_EQ(folder.Read("lines.txt"), "f1\r\nfirst\r\nsecond\r\n");
    EXPECT_EQ(LinesOf(second), (Lines{"f1", "first", "second"}));
    // Merged once, the second list saves plainly again.
    second.Append("again");
    EXPECT_FALSE(second.MergeAndSave(path));
    // This list last saw "f1" and "first", so it has "second" and "again" to take in; its own
    // earlier addition must not appear twice.
    first.Append("more");
    first.MergeAndSave(path);
    EXPECT_EQ(folder.Read("lines.txt"), "f1\r\nfirst\r\nsecond\r\nagain\r\nmore\r\n");
}

// The merged file takes the encoding the file has now; its lines keep their bytes.
TEST(LineListMergeAndSave, MergedListIsWrittenInTheEncodingOfTheFile)
{
    TestFolder folder;
    const auto path = folder.File("lines.txt");
    LineList list = Loaded(folder, GbkLines);
    list.Append("\xE5\xA7\x93\xE5\x90\x8D");           // 姓名
    const std::string theirs = GbkLines + "t\x81\r\n"; // an undecodable byte
    // Changes the file after the list has loaded it. The added line ends in 0x81, which has to
    // pass through the merge as a raw byte, and the list's own line follows as D0 D5 C3 FB.
    folder.Write("lines.txt", theirs);
    list.MergeAndSave(path);
    EXPECT_EQ(folder.Read("lines.txt"), theirs + "\xD0\xD5\xC3\xFB\r\n");
    EXPECT_EQ(list.Encoding(), TextEncoding::Gb18030);
}

TEST(LineListMergeAndSave, UnreadableFileIsNotWrittenOver)
{
    TestFolder folder;
    const auto path = folder.File("lines.txt");
    LineList list = Loaded(folder, "a\r\n");
    list.Append("b");
    std::filesystem::remove(path);
    // A directory under the file's name makes reading fail although the path exists. The call has
    // to throw before it writes, and the list keeps its unsaved "b".
    std::filesystem::create_directory(path);
    EXPECT_THROW(list.MergeAndSave(path), ProfileError);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
}

// Processes that load, add a line and save at the same time take turns: every line is kept.
TEST(LineListMergeAndSave, ProcessesSavingAtOnceLoseNothing)
{
    TestFolder folder;
    const auto path = folder.File("lines.txt");
    folder.Write("lines.txt", "");
    constexpr int Rounds = 40;
    std::vector<pid_t> children;
    for (const char* name : {"a", "b", "c"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit on both paths, so it neither returns into GoogleTest nor
        // destroys its copy of the TestFolder. An exception becomes exit status 1, which the
        // parent checks.
        if (child == 0) {
            try {
                for (int i = 0; i < Rounds; ++i) {
                    // Starts from the file again in each round. Another child may write between
                    // this load and the save, and MergeAndSave has to notice that.
                    LineList list;
                    list.LoadFile(path);
                    list.Append(std::string(name).append(std::to_string(i)));
                    list.MergeAndSave(path);
                }
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    LineList saved;
    saved.LoadFile(path);
    // The added lines run from "a0" to "c39" and all differ, so one lost line would show as 119
    // instead of 120.
    EXPECT_EQ(saved.Count(), 3u * Rounds);
}

} // namespace
