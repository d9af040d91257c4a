#pragma once

#include <stdexcept>
#include <string>

namespace morvane::profile {

// An error of a profile or line file operation. what() words it in English for the command-line
// tool; a program with its own language words it from Kind(), Path() and Cause().
class ProfileError : public std::runtime_error
{
public:
    enum class Problem
    {
        CannotOpenFile,
        CannotCreateFile,
        CannotWriteFile,
        CannotCreateFolder,
    };
    // Why a file could not be created, when the program knows more than that it failed.
    enum class Reason
    {
        Unknown,
        LinkLeadsNowhere,
        LinkLoops,
        LinkCannotBeFollowed,
        ReadOnly,
        System, // SystemReason() says it, as the system words it
    };

    ProfileError(Problem problem, std::string path, Reason reason = Reason::Unknown,
                 std::string systemReason = {});

    Problem Kind() const { return m_problem; }
    const std::string& Path() const { return m_path; }
    Reason Cause() const { return m_reason; }
    const std::string& SystemReason() const { return m_systemReason; }

private:
    Problem m_problem;
    std::string m_path;
    Reason m_reason;
    std::string m_systemReason;
};

} // namespace morvane::profile
