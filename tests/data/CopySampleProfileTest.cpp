#include "ChildProcess.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The build puts the sample profile beside the program, but never over a file the user edited.
TEST(CopySampleProfileTest, CopiesOnlyMissingFiles)
{
    TestFolder target;
    target.Write("key.txt", "mine=我的,mine\r\n");
    TestFolder scratch;

    const ChildResult result = ChildProcess::Run(MORVANE_CMAKE_COMMAND,
                                                 {"-DSOURCE_DIR=" MORVANE_SAMPLE_PROFILE_DIR,
                                                  "-DTARGET_DIR=" + target.Path().string(), "-P",
                                                  MORVANE_COPY_SAMPLE_SCRIPT},
                                                 scratch.Path());
    ASSERT_EQ(result.exitStatus, 0) << result.err;

    EXPECT_EQ(ReadFile(target.Path() / "key.txt"), "mine=我的,mine\r\n");
    const fs::path sample = MORVANE_SAMPLE_PROFILE_DIR;
    for (const char* name : {"info.txt", "infoen.txt"}) {
        EXPECT_EQ(ReadFile(target.Path() / name), ReadFile(sample / name)) << name;
        // As readable as the sample: the other users of a shared build folder can read them.
        EXPECT_EQ(fs::status(target.Path() / name).permissions() & fs::perms::all,
                  fs::status(sample / name).permissions() & fs::perms::all)
            << name;
    }
}

} // namespace
} // namespace morvane::test
