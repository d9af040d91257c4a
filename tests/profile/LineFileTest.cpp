#include "LineFile.h"

#include "NamedCase.h"
#include "ProfileError.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using morvane::profile::IgnoreFileSizeSignal;
using morvane::profile::ProfileError;
using morvane::profile::WriteFileAtomically;
using morvane::test::CaseName;
using morvane::test::NamedCase;

namespace {

std::size_t EntriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Turns the outcome into text, so that a save that unexpectedly succeeds shows up as "no error" in
// a comparison.
std::string ErrorOf(const fs::path& path, std::string_view bytes)
{
    try {
        WriteFileAtomically(path, bytes);
    } catch (const ProfileError& error) {
        return error.what();
    }
    return "no error";
}

TEST(WriteFileAtomically, FullDiskReportsAWriteErrorAndKeepsTheOldFile)
{
    TestFolder folder;
    folder.Write("key.txt", "old=1\r\n");

    // The child may write at most 64 bytes per file: the save of 4 KiB runs out of space.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The limit applies to a whole process, so it is set in a child and the test runner stays
    // unaffected. The child leaves through _exit, which skips destructors and exit handlers that
    // belong to the parent, and returns 0 only for the expected message.
    if (child == 0) {
        // Going over the limit raises SIGXFSZ, which by default kills the process. Ignored, it
        // lets the write fail with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string message = ErrorOf(folder.File("key.txt"), std::string(4096, 'x'));
        ::_exit(message == "Stream write error" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was not reported as a write error";
    EXPECT_EQ(folder.Read("key.txt"), "old=1\r\n");
    // Just key.txt may be left; hidden files count here as well.
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "a temporary file was left behind";
}

// Differs from the test above in who silences the signal: here it is the library's own function,
// and without its effect the child would die instead of reporting an error.
TEST(WriteFileAtomically, FileSizeLimitIsAWriteErrorOnceTheSignalIsIgnored)
{
    TestFolder folder;
    folder.Write("key.txt", "old=1\r\n");

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        IgnoreFileSizeSignal();
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string message = ErrorOf(folder.File("key.txt"), std::string(4096, 'x'));
        ::_exit(message == "Stream write error" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Asked first, so that a death by signal is reported with its number and not merely as a
    // missing exit status.
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was not reported as a write error";
    EXPECT_EQ(folder.Read("key.txt"), "old=1\r\n");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "a temporary file was left behind";
}

std::set<std::string> EntryNames(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Interrupted saves leave hidden temporary files ".<name>.XXXXXX" behind, which the next save of
// that name removes; everything else stays.
TEST(WriteFileAtomically, RemovesTheTemporaryFilesOfInterruptedSaves)
{
    TestFolder folder;
    folder.Write("key.txt", "old\r\n");
    for (const char* stale : {".key.txt.AbC123", ".key.txt.000000"})
        folder.Write(stale, "personal data");
    std::set<std::string> kept{"key.txt"};
    // Each name misses the pattern in one way: three or seven characters instead of six, a "-"
    // among them, no leading dot, the prefix of another file, or no suffix at all. A looser match
    // would delete files that are not leftovers of "key.txt".
    for (const char* name : {".key.txt.abc", ".key.txt.abcdefg", ".key.txt.ABCDE-",
                             "key.txt.ABCDEF", ".info.txt.ABCDEF", ".key.txt"}) {
        folder.Write(name, "x");
        kept.insert(name);
    }
    // These two names do fit the pattern, but a folder and a link are not regular files and have
    // to stay.
    fs::create_directory(folder.File(".key.txt.FOLDER"));
    fs::create_symlink("key.txt", folder.File(".key.txt.LINK00"));
    kept.insert({".key.txt.FOLDER", ".key.txt.LINK00"});
    // Giving a file to another user takes root, so this part is skipped otherwise. It shows that a
    // matching file of a different owner is left alone.
    if (::geteuid() == 0) {
        folder.Write(".key.txt.NOTMIN", "x");
        ASSERT_EQ(::chown(folder.File(".key.txt.NOTMIN").c_str(), 65534, 65534), 0);
        kept.insert(".key.txt.NOTMIN");
    }
    // A save in progress holds its temporary file locked.
    folder.Write(".key.txt.BUSY00", "x");
    // A flock lock belongs to the open file description, not to the process. The save opens the
    // file anew and so meets this lock as a foreign one, even though the same process holds it.
    // The descriptor must stay open until the save has returned, as closing it releases the lock.
    const int busy = ::open(folder.File(".key.txt.BUSY00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    kept.insert(".key.txt.BUSY00");

    WriteFileAtomically(folder.File("key.txt"), "new\r\n");
    ::close(busy);
    EXPECT_EQ(EntryNames(folder.Path()), kept);
    EXPECT_EQ(folder.Read("key.txt"), "new\r\n");
}

TEST(WriteFileAtomically, MissingFolderCannotBeCreated)
{
    TestFolder folder;
    const fs::path path = folder.Path() / "gone" / "key.txt";
    // The message names the requested path, not a temporary one, and carries no reason after it,
    // unlike the refusals tested further down.
    EXPECT_EQ(ErrorOf(path, "a\r\n"), "Cannot create file " + path.string());
}

// A new file gets the ordinary mode, 0666 less the umask, so that the other users of a shared
// folder can read it unless the umask says otherwise.
TEST(WriteFileAtomically, KeepsPermissionBitsAndGivesNewFilesTheOrdinaryMode)
{
    const mode_t before = ::umask(0);
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
        ::umask(mask);
        TestFolder folder;
        folder.Write("shared.txt", "x");
        ::chmod(folder.File("shared.txt").c_str(), 0640);
        WriteFileAtomically(folder.File("shared.txt"), "y");
        WriteFileAtomically(folder.File("new.txt"), "z");

        struct stat info
        {
        };
        ASSERT_EQ(::stat(folder.File("shared.txt").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u) << mask;
        ASSERT_EQ(::stat(folder.File("new.txt").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask) << mask;
        EXPECT_EQ(folder.Read("shared.txt"), "y");
        EXPECT_EQ(folder.Read("new.txt"), "z");
    }
    ::umask(before);
}

// Renaming a finished file onto the link's own path would turn the link into a regular file and
// leave real.txt old. The link has to be resolved first and its target replaced.
TEST(WriteFileAtomically, WritesThroughALink)
{
    TestFolder folder;
    folder.Write("real.txt", "old");
    fs::create_symlink(folder.File("real.txt"), folder.File("key.txt"));
    WriteFileAtomically(folder.File("key.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.File("key.txt")));
    EXPECT_EQ(folder.Read("real.txt"), "new");
}

// Every entry of a folder with what it holds: a link's target, a file's mode and bytes.
std::set<std::string> FolderState(const fs::path& folder)
{
    std::set<std::string> state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Has to come first: stat and the stream below follow links, and for a dangling or looping
        // link there is nothing at the end to read.
        if (entry.is_symlink()) {
            state.insert(name + " -> " + fs::read_symlink(entry.path()).string());
            continue;
        }
        struct stat info
        {
        };
        ::stat(entry.path().c_str(), &info);
        std::ifstream file(entry.path(), std::ios::binary);
        // The mode is printed in decimal, so a file with 0444 appears as "key.txt 292 old" and its
        // line end. That is enough for comparing two states.
        state.insert(name + " " + std::to_string(info.st_mode & 07777) + " " +
                     std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return state;
}

// Saves that are refused with a reason and leave the folder as it was. The tests run as root,
// whom permission bits never stop, so a read-only file is one without any write bit.
struct RefusedCase : NamedCase
{
    std::function<void(const TestFolder&)> setUp; // makes "key.txt"
    // The part of the message after the path and ": ".
    std::string reason;
};

class RefusedSaveTest : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedSaveTest, ReportsWhyAndChangesNothing)
{
    TestFolder folder;
    GetParam().setUp(folder);
    // Taken after setUp, so the links and modes made there count as the state to preserve. A
    // leftover temporary file would show up as an additional entry.
    const auto before = FolderState(folder.Path());
    const fs::path path = folder.File("key.txt");
    EXPECT_EQ(ErrorOf(path, "new\r\n"),
              "Cannot create file " + path.string() + ": " + GetParam().reason);
    EXPECT_EQ(FolderState(folder.Path()), before);
}

void ReadOnlyFile(const TestFolder& folder, const char* name)
{
    folder.Write(name, "old\r\n");
    ::chmod(folder.File(name).c_str(), 0444);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSaveTest,
    testing::Values(RefusedCase{{"DanglingLink"},
                                [](const TestFolder& f) {
                                    // A relative target is resolved from the folder of the link,
                                    // not from the working directory, so it points to a missing
                                    // neighbour of key.txt.
                                    fs::create_symlink("missing.txt", f.File("key.txt"));
                                },
                                "the link points to a file that does not exist"},
                    RefusedCase{{"LinkIntoMissingFolder"},
                                [](const TestFolder& f) {
                                    // Here the folder of the target is missing as well, and the
                                    // reason must still speak of the link.
                                    fs::create_symlink(f.File("gone") / "key.txt",
                                                       f.File("key.txt"));
                                },
                                "the link points to a file that does not exist"},
                    RefusedCase{{"LinkToItself"},
                                [](const TestFolder& f) {
                                    fs::create_symlink("key.txt", f.File("key.txt"));
                                },
                                "the link leads round in a loop"},
                    RefusedCase{{"LinksInALoop"},
                                [](const TestFolder& f) {
                                    // A loop over two links, which a comparison of a link with its
                                    // own target alone would miss.
                                    fs::create_symlink("other.txt", f.File("key.txt"));
                                    fs::create_symlink("key.txt", f.File("other.txt"));
                                },
                                "the link leads round in a loop"},
                    RefusedCase{{"ReadOnlyFile"},
                                [](const TestFolder& f) { ReadOnlyFile(f, "key.txt"); },
                                "the file is read-only"},
                    RefusedCase{{"LinkToReadOnlyFile"},
                                [](const TestFolder& f) {
                                    ReadOnlyFile(f, "real.txt");
                                    // The link is resolved before the check, so it is the mode of
                                    // real.txt that refuses the save.
                                    fs::create_symlink("real.txt", f.File("key.txt"));
                                },
                                "the file is read-only"}),
    CaseName());

} // namespace
