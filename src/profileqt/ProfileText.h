#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace morvane::profileqt {

// The profile library keeps its texts as UTF-8 in standard strings; these are the one way between
// them and Qt's texts.
inline std::string ToProfileText(const QString& text)
{
    return text.toStdString();
}

inline QString FromProfileText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace morvane::profileqt
