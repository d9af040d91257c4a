/*
 * Starts a program with its output sent to two files, polls until it ends or the time limit
 * passes, then reads the files back into the result.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace morvane::test {

namespace {

constexpr auto TimeLimit = std::chrono::seconds(30);

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

ChildResult ChildProcess::Run(const std::filesystem::path& program,
                              const std::vector<std::string>& args,
                              const std::filesystem::path& scratchFolder)
{
    // The file names are fixed, so runs at the same time need scratch folders of their own.
    const std::filesystem::path outPath = scratchFolder / "child.out";
    const std::filesystem::path errPath = scratchFolder / "child.err";

    std::vector<std::string> argvStrings{program.string()};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    // These pointers lead into argvStrings, which must not change or go away before the spawn. The
    // list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : argvStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With files the child cannot block on a full pipe while this side only waits.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    // Takes the path as given, without a PATH search, and returns the error number instead of
    // setting errno.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program.string());

    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + TimeLimit;
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 at once while the child is still running.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A child ended by a signal has no exit status, so the result keeps its -1.
            if (WIFEXITED(status))
                result.exitStatus = WEXITSTATUS(status);
            break;
        }
        if (done < 0 && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child so that it does not stay behind as a zombie.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Also reached after a kill, so output written up to then is still reported.
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

} // namespace morvane::test
