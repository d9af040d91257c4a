#include "ChildProcess.h"
#include "NamedCase.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvane::profiletool::test {
namespace {

namespace fs = std::filesystem;
using morvane::test::ChildProcess;
using morvane::test::ChildResult;

// Both paths are macros that the build must define.
const fs::path Executable = MORVANE_PROFILE_EXECUTABLE;
const fs::path SampleFolder = MORVANE_SAMPLE_PROFILE_DIR;

TEST(ExecutableTest, ShippedSampleProfileChecksClean)
{
    TestFolder scratch;
    const ChildResult result =
        ChildProcess::Run(Executable, {"check", "--folder", SampleFolder.string()}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;
    EXPECT_EQ(result.err, "");
}

// Without --folder the program reads the files that lie beside it, wherever it is started from.
TEST(ExecutableTest, ReadsTheFolderOfTheExecutableByDefault)
{
    // The program is copied to a folder of its own, where at first no profile files lie. The first
    // run must therefore fail and name key.txt in that folder.
    TestFolder programFolder;
    const fs::path program = programFolder.Path() / "morvane-profile";
    fs::copy_file(Executable, program);

    TestFolder scratch;
    ChildResult result = ChildProcess::Run(program, {"check"}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("Cannot open file " + (programFolder.Path() / "key.txt").string()),
              std::string::npos)
        << result.err;

    // With the three files beside it, the same copy must now succeed.
    for (const char* name : {"key.txt", "info.txt", "infoen.txt"})
        fs::copy_file(SampleFolder / name, programFolder.Path() / name);
    result = ChildProcess::Run(program, {"check"}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;

    // The "--" ends the options; without it "-email-" would look like one.
    result = ChildProcess::Run(program, {"match", "--english", "--", "-email-"}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // rfind with position 0 tests whether the output starts with this text.
    EXPECT_EQ(result.out.rfind("-email-\t", 0), 0u) << result.out;
    EXPECT_EQ(result.out.find("(no entry)"), std::string::npos) << result.out;
}

// The tool speaks the program's language, by the locale settings as the program reads them: its
// usage, its complaints about the command line and its check report.
struct LocaleCase : morvane::test::NamedCase
{
    std::vector<std::string> environment;
    const char* usage;
    const char* complaint;
    const char* report;
};

class ExecutableLocaleTest : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(ExecutableLocaleTest, SpeaksTheLanguageOfTheLocale)
{
    const LocaleCase& locale = GetParam();
    TestFolder scratch;
    const auto run = [&](std::vector<std::string> args) {
        std::vector<std::string> command{"-u", "LANGUAGE",    "-u", "LC_ALL",
                                         "-u", "LC_MESSAGES", "-u", "LANG"};
        command.insert(command.end(), locale.environment.begin(), locale.environment.end());
        command.push_back(Executable.string());
        command.insert(command.end(), args.begin(), args.end());
        return ChildProcess::Run("/usr/bin/env", command, scratch.Path());
    };
    ChildResult result = run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out.rfind(locale.usage, 0), 0u) << result.out;
    result = run({"--bogus"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find(locale.complaint), std::string::npos) << result.err;
    result = run({"check", "--folder", SampleFolder.string()});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find(locale.report), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ExecutableLocaleTest,
    ::testing::Values(
        LocaleCase{{"English"},
                   {"LANG=en_US.UTF-8"},
                   "Usage:",
                   "unknown option: --bogus",
                   "no problem found"},
        LocaleCase{{"EnglishFirstInLanguage"},
                   {"LANGUAGE=en_GB:zh_CN", "LANG=zh_CN.UTF-8"},
                   "Usage:",
                   "unknown option: --bogus",
                   "no problem found"},
        LocaleCase{
            {"Chinese"}, {"LANG=zh_CN.UTF-8"}, "用法：", "未知的选项：--bogus", "没有发现问题"},
        LocaleCase{{"NoLocale"}, {}, "用法：", "未知的选项：--bogus", "没有发现问题"}),
    morvane::test::CaseName());

// Output to a file beyond the file size limit is a write error, not the end of the program by
// SIGXFSZ.
TEST(ExecutableTest, FileSizeLimitOnTheOutputIsAWriteError)
{
    TestFolder scratch;
    const fs::path outPath = scratch.Path() / "out";
    const fs::path errPath = scratch.Path() / "err";
    // The strings are made before the fork, so the child only has to pass on their pointers.
    const std::string program = Executable.string();
    const std::string folder = SampleFolder.string();
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child leaves by _exit: a plain return would go on running tests in a second process
        // and remove the scratch folder that the parent still reads.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(126);
        // The messages to standard error must fit: only the output runs out of room.
        const rlimit limit{200, 200};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execl(program.c_str(), program.c_str(), "keywords", "--folder", folder.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked before the exit status, which has a meaning only for a process that ended by itself.
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string err = scratch.Read("err");
    EXPECT_NE(err.find("Stream write error"), std::string::npos) << err;
}

// The message must name the unknown option and go to standard error, with nothing on standard
// output.
TEST(ExecutableTest, UsageErrorExitsNonZero)
{
    TestFolder scratch;
    const ChildResult result = ChildProcess::Run(Executable, {"match", "-x"}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("-x"), std::string::npos);
}

} // namespace
} // namespace morvane::profiletool::test
