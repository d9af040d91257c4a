#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace morvane::page {

// An error raised by the page engine or by a form operation on the page. The message is UTF-8.
class PageError : public std::runtime_error
{
public:
    explicit PageError(const char* message);
    explicit PageError(const std::string& message);
    explicit PageError(const QString& message);

    QString Message() const;
};

} // namespace morvane::page
