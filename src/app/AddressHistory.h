#pragma once

#include "LineList.h"

#include <QStringList>
#include <filesystem>

namespace morvane::app {

// The address history file (addr.txt): one address a line, the newest first. It is written back
// in the encoding it was read in.
class AddressHistory
{
public:
    explicit AddressHistory(std::filesystem::path path);

    // The addresses of the file; none, without a word, when there is no file. A file that exists
    // but cannot be read raises ProfileError and is never written over by Save.
    QStringList Load();
    // Replaces the file's addresses by entries (nothing when the file could not be read), keeping
    // the addresses other windows or instances saved there since Load (LineList::MergeAndSave);
    // ProfileError when it cannot be written.
    void Save(const QStringList& entries);

private:
    std::filesystem::path m_path;
    profile::LineList m_file;
    bool m_unreadable = false;
};

} // namespace morvane::app
