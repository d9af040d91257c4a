/*
 * Keeps the favourites in memory between reading and writing their file, and remembers a failed
 * reading so that saving refuses until a later one succeeds.
 */
#include "FavouritesFile.h"

#include "ProfileText.h"

#include <system_error>
#include <utility>

namespace morvane::favourites {

FavouritesFile::FavouritesFile(std::filesystem::path path) : m_path(std::move(path)) {}

bool FavouritesFile::Exists() const
{
    std::error_code error;
    // The call returns false on an error, so the error itself has to count as presence.
    return std::filesystem::exists(m_path, error) || error;
}

void FavouritesFile::Load()
{
    try {
        m_lines.LoadFile(m_path);
    } catch (const profile::ProfileError& error) {
        m_readError = error;
        throw;
    }
    m_readError.reset();
}

QStringList FavouritesFile::Entries() const
{
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(m_lines.Count()));
    for (std::size_t i = 0; i < m_lines.Count(); ++i)
        entries.append(profileqt::FromProfileText(m_lines.Line(i)));
    return entries;
}

void FavouritesFile::Append(const QString& entry)
{
    m_lines.Append(profileqt::ToProfileText(entry));
}

void FavouritesFile::Save()
{
    // Entries appended since the failed reading stay in memory when this throws.
    if (m_readError)
        throw *m_readError;
    m_lines.MergeAndSave(m_path);
}

} // namespace morvane::favourites
