#pragma once

#include "TextEncoding.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

// One line of a file as it is read: every byte of it up to its line break, and the part of them
// that is its text, which ends at the line's first NUL character. What follows a NUL on its
// line is not read, but stays in the file.
struct LineBytes
{
    std::string_view bytes;
    std::string_view text;
};

// The line rules shared by every data file, on the code units of the encoding: a line ends at
// CR, LF or CR LF, its text at a NUL, a last line without a break counts, a break at the very
// end adds no empty line. Bytes after the last whole code unit belong to the last line.
std::vector<LineBytes> SplitLineBytes(std::string_view bytes, TextEncoding encoding);

// The texts of the lines of a UTF-8 or GB18030 text by the same rules.
std::vector<std::string_view> SplitLines(std::string_view text);

// Reads a whole file. Throws ProfileError "Cannot open file <path>" when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces a file by the given bytes so that a failure never leaves it half written: the bytes go
// to a temporary file in the same folder, which is flushed, synced and then renamed over the old
// one. Keeps the old file's permission bits; a new file gets 0666 less the umask, as the files of
// other programs do. A link is followed and the file it points to replaced. The temporary file is
// ".<name>." and six letters or digits; first the ones an interrupted save left there (regular
// files of the current user that no save holds locked) are removed.
// Throws ProfileError "Cannot create file <path>" or "Stream write error"; "Cannot create file
// <path>: <reason>" when the path is a link to no file or in a loop, or the file is read-only
// (no write permission bit at all), all of which are left as they are.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Holds an exclusive lock (flock) on the folder of a file for as long as it lives, so that saves
// that read, merge and write files of that folder, in this process or another, take turns. A
// folder that cannot be locked within a few seconds (another program holds it, or the file system
// has no locks) is not locked: the save goes on without.
class FolderSaveLock
{
public:
    explicit FolderSaveLock(const std::filesystem::path& file);
    FolderSaveLock(const FolderSaveLock&) = delete;
    FolderSaveLock& operator=(const FolderSaveLock&) = delete;
    ~FolderSaveLock();

private:
    int m_fd = -1;
};

// Lets a write beyond the file size limit (RLIMIT_FSIZE) fail, so that a save reports
// "Stream write error" and keeps the old file, where the signal SIGXFSZ would otherwise kill the
// process. Sets the disposition of that signal for the whole process (and the programs it
// starts), so a program's main calls it once at start.
void IgnoreFileSizeSignal();

} // namespace morvane::profile
