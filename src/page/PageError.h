#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace morvane::page {

// An error raised by the page engine or by a form operation on the page. The message is UTF-8;
// beside it a detail for the program's developers may say what exactly went wrong, untranslated
// and never shown to the person.
class PageError : public std::runtime_error
{
public:
    explicit PageError(const char* message);
    explicit PageError(const std::string& message);
    explicit PageError(const QString& message);
    PageError(const QString& message, QString detail);

    QString Message() const;
    const QString& Detail() const { return m_detail; }

private:
    QString m_detail;
};

} // namespace morvane::page
