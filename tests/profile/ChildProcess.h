#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::test {

struct ChildResult
{
    int exitStatus = -1; // -1 when the child did not exit normally in time
    std::string out;
    std::string err;
};

// Runs a program to its end (killed after a time limit) and collects what it wrote.
class ChildProcess
{
public:
    // program: full path; args: without the program name. The outputs pass through files in
    // scratchFolder.
    static ChildResult Run(const std::filesystem::path& program,
                           const std::vector<std::string>& args,
                           const std::filesystem::path& scratchFolder);
};

} // namespace morvane::test
