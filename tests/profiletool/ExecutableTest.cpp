#include "ChildProcess.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvane::profiletool::test {
namespace {

namespace fs = std::filesystem;
using morvane::test::ChildProcess;
using morvane::test::ChildResult;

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
    TestFolder programFolder;
    const fs::path program = programFolder.Path() / "morvane-profile";
    fs::copy_file(Executable, program);

    TestFolder scratch;
    ChildResult result = ChildProcess::Run(program, {"check"}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("Cannot open file " + (programFolder.Path() / "key.txt").string()),
              std::string::npos)
        << result.err;

    for (const char* name : {"key.txt", "info.txt", "infoen.txt"})
        fs::copy_file(SampleFolder / name, programFolder.Path() / name);
    result = ChildProcess::Run(program, {"check"}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;

    result = ChildProcess::Run(program, {"match", "--english", "--", "-email-"}, scratch.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out.rfind("-email-\t", 0), 0u) << result.out;
    EXPECT_EQ(result.out.find("(no entry)"), std::string::npos) << result.out;
}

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
