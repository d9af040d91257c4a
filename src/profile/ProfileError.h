#pragma once

#include <stdexcept>
#include <string>

namespace morvane::profile {

// An error of a profile or line file operation; what() is the message shown to the user.
class ProfileError : public std::runtime_error
{
public:
    explicit ProfileError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace morvane::profile
