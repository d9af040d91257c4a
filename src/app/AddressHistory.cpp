#include "AddressHistory.h"

#include "ProfileError.h"
#include "ProfileText.h"

#include <system_error>
#include <utility>

namespace morvane::app {

AddressHistory::AddressHistory(std::filesystem::path path) : m_path(std::move(path)) {}

QStringList AddressHistory::Load()
{
    std::error_code error;
    if (!std::filesystem::exists(m_path, error) && !error)
        return {};
    try {
        m_file.LoadFile(m_path);
    } catch (const profile::ProfileError&) {
        m_unreadable = true;
        throw;
    }
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(m_file.Count()));
    for (std::size_t i = 0; i < m_file.Count(); ++i)
        entries.append(profileqt::FromProfileText(m_file.Line(i)));
    return entries;
}

void AddressHistory::Save(const QStringList& entries)
{
    if (m_unreadable)
        return;
    m_file.Clear();
    for (const QString& entry : entries)
        m_file.Append(profileqt::ToProfileText(entry));
    m_file.MergeAndSave(m_path);
}

} // namespace morvane::app
