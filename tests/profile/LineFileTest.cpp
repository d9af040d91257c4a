#include "LineFile.h"

#include "ProfileError.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using morvane::profile::IgnoreFileSizeSignal;
using morvane::profile::ProfileError;
using morvane::profile::WriteFileAtomically;

namespace {

std::size_t EntriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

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
    if (child == 0) {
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
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "a temporary file was left behind";
}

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
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was not reported as a write error";
    EXPECT_EQ(folder.Read("key.txt"), "old=1\r\n");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "a temporary file was left behind";
}

TEST(WriteFileAtomically, MissingFolderCannotBeCreated)
{
    TestFolder folder;
    const fs::path path = folder.Path() / "gone" / "key.txt";
    EXPECT_EQ(ErrorOf(path, "a\r\n"), "Cannot create file " + path.string());
}

TEST(WriteFileAtomically, KeepsPermissionBitsAndMakesNewFilesPrivate)
{
    TestFolder folder;
    folder.Write("shared.txt", "x");
    ::chmod(folder.File("shared.txt").c_str(), 0644);
    WriteFileAtomically(folder.File("shared.txt"), "y");
    WriteFileAtomically(folder.File("new.txt"), "z");

    struct stat info
    {
    };
    ASSERT_EQ(::stat(folder.File("shared.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    ASSERT_EQ(::stat(folder.File("new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(folder.Read("shared.txt"), "y");
    EXPECT_EQ(folder.Read("new.txt"), "z");
}

TEST(WriteFileAtomically, WritesThroughALink)
{
    TestFolder folder;
    folder.Write("real.txt", "old");
    fs::create_symlink(folder.File("real.txt"), folder.File("key.txt"));
    WriteFileAtomically(folder.File("key.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.File("key.txt")));
    EXPECT_EQ(folder.Read("real.txt"), "new");
}

} // namespace
