#include "PageError.h"

#include <utility>

namespace morvane::page {

PageError::PageError(const char* message) : std::runtime_error(message) {}

PageError::PageError(const std::string& message) : std::runtime_error(message) {}

PageError::PageError(const QString& message) : std::runtime_error(message.toStdString()) {}

PageError::PageError(const QString& message, QString detail)
    : std::runtime_error(message.toStdString()), m_detail(std::move(detail))
{
}

QString PageError::Message() const
{
    return QString::fromUtf8(what());
}

} // namespace morvane::page
