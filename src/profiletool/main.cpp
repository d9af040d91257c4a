#include "LineFile.h"
#include "ProfileTool.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The profile files live beside the program, wherever it was started from.
std::optional<std::filesystem::path> ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return std::nullopt;
    return executable.parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    // Output beyond a file size limit is then reported as a write error.
    morvane::profile::IgnoreFileSizeSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return morvane::profiletool::ProfileTool(ExecutableFolder())
        .Run(args, std::cin, std::cout, std::cerr);
}
