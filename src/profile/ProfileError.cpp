/*
 * Words a profile error in English from its problem and reason, and keeps the parts beside the
 * message for callers that word it themselves.
 */
#include "ProfileError.h"

#include <utility>

namespace morvane::profile {

namespace {

std::string EnglishMessage(ProfileError::Problem problem, const std::string& path,
                           ProfileError::Reason reason, const std::string& systemReason)
{
    std::string message;
    switch (problem) {
    // The first two problems return at once and so ignore the reason; the other two go on to have
    // it added.
    case ProfileError::Problem::CannotOpenFile:
        return "Cannot open file " + path;
    case ProfileError::Problem::CannotWriteFile:
        return "Stream write error";
    case ProfileError::Problem::CannotCreateFile:
        message = "Cannot create file " + path;
        break;
    case ProfileError::Problem::CannotCreateFolder:
        message = "Cannot create folder " + path;
        break;
    }
    // Unknown adds nothing, so the message ends with the path.
    switch (reason) {
    case ProfileError::Reason::Unknown:
        return message;
    case ProfileError::Reason::LinkLeadsNowhere:
        return message + ": the link points to a file that does not exist";
    case ProfileError::Reason::LinkLoops:
        return message + ": the link leads round in a loop";
    case ProfileError::Reason::LinkCannotBeFollowed:
        return message + ": the link cannot be followed";
    case ProfileError::Reason::ReadOnly:
        return message + ": the file is read-only";
    case ProfileError::Reason::System:
        return message + ": " + systemReason;
    }
    return message;
}

} // namespace

// The base class is initialised before the members, so the message is built while path and
// systemReason are still whole; only then are they moved into their fields.
ProfileError::ProfileError(Problem problem, std::string path, Reason reason,
                           std::string systemReason)
    : std::runtime_error(EnglishMessage(problem, path, reason, systemReason)), m_problem(problem),
      m_path(std::move(path)), m_reason(reason), m_systemReason(std::move(systemReason))
{
}

} // namespace morvane::profile
