/*
 * Holds the message as UTF-8 in std::runtime_error; the QString constructor encodes it and Message
 * decodes it, so text survives the round trip.
 */
#include "PageError.h"

namespace morvane::page {

PageError::PageError(const char* message) : std::runtime_error(message) {}

PageError::PageError(const std::string& message) : std::runtime_error(message) {}

PageError::PageError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString PageError::Message() const
{
    return QString::fromUtf8(what());
}

} // namespace morvane::page
