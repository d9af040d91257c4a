#pragma once

#include "LineList.h"
#include "ProfileError.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace morvane::favourites {

// The favourites file (shou.txt): one favourite a line, in the order they were added. It is
// written back whole, in the encoding it was read in; the lines read from it keep their bytes.
class FavouritesFile
{
public:
    explicit FavouritesFile(std::filesystem::path path);

    // Whether there is a file to read. One whose presence cannot even be checked counts as
    // there, so that reading it says what is wrong.
    bool Exists() const;
    // Replaces the favourites by the lines of the file. When it cannot be read: ProfileError, and
    // the favourites stay as they were.
    void Load();
    QStringList Entries() const;
    void Append(const QString& entry);
    // Writes every favourite to the file, keeping the favourites that another window or instance
    // saved there since it was read (LineList::MergeAndSave); ProfileError when it cannot be
    // written. A file whose last reading failed is never written over (its own lines would be
    // lost): Save raises the reading's error instead.
    void Save();

private:
    std::filesystem::path m_path;
    profile::LineList m_lines;
    std::optional<profile::ProfileError> m_readError;
};

} // namespace morvane::favourites
