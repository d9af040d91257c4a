#include "LineFile.h"

#include "ProfileError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace morvane::profile {

namespace fs = std::filesystem;

namespace {

std::string FullPath(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).string();
}

// Closes a descriptor and removes a temporary file unless released. The file's lock (flock) is
// held through a second descriptor until then, so that the file is never taken for the remains of
// an interrupted save, not even after its first descriptor is closed.
class TemporaryFile
{
public:
    TemporaryFile(int fd, std::string path) : m_fd(fd), m_lockFd(::dup(fd)), m_path(std::move(path))
    {
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.empty())
            ::unlink(m_path.c_str());
        if (m_lockFd >= 0)
            ::close(m_lockFd);
    }

    int Fd() const { return m_fd; }
    const std::string& Path() const { return m_path; }
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }
    void Keep() { m_path.clear(); }

private:
    int m_fd;
    int m_lockFd;
    std::string m_path;
};

// Creates a new file under pattern with its last six characters ("XXXXXX") made unique, as mkstemp
// does, but with the given mode less the umask (mkstemp's is 0600). -1 when it cannot be made.
int CreateUniqueFile(std::string& path, const std::string& pattern, mode_t mode)
{
    static constexpr std::string_view characters =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = pattern;
        for (std::size_t i = path.size() - 6; i < path.size(); ++i)
            path[i] = characters[pick(generator)];
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Creates the temporary file beside a file and locks it; -1 when it cannot be made.
int CreateLockedTemporaryFile(std::string& path, const std::string& pattern, mode_t mode)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = CreateUniqueFile(path, pattern, mode);
        if (fd < 0)
            return -1;
        // Another save may have taken the new file for a stale one before it was locked; it is
        // then gone, and another is made. (Without locks on this file system, no save removes
        // a file it cannot lock.)
        struct stat info = {};
        if (::flock(fd, LOCK_EX) != 0 || (::fstat(fd, &info) == 0 && info.st_nlink > 0))
            return fd;
        ::close(fd);
    }
    return -1;
}

// Removes what interrupted saves of a file left in its folder: hidden temporary files named
// ".<name>." and six letters or digits, regular files of the current user only. A file
// that another save holds locked is still being written and stays.
void RemoveStaleTemporaryFiles(const fs::path& folder, const std::string& fileName)
{
    const std::string prefix = "." + fileName + ".";
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR* const entries = ::fdopendir(folderFd);
    if (entries == nullptr) {
        ::close(folderFd);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix) || name == fileName ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) {
                             return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                    (c >= 'a' && c <= 'z');
                         }))
            continue;
        const int fd = ::openat(folderFd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info = {};
        struct stat now = {};
        // Removed only while locked here and still the file under that name.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folderFd, entry->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == info.st_dev && now.st_ino == info.st_ino)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(entries);
}

bool WriteAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

std::vector<LineBytes> SplitLineBytes(std::string_view bytes, TextEncoding encoding)
{
    const std::size_t unit = CodeUnitSize(encoding);
    const auto unitAt = [&](std::size_t at) {
        return unit == 1 ? static_cast<unsigned char>(bytes[at]) : CodeUnitAt(bytes, at, encoding);
    };
    std::vector<LineBytes> lines;
    std::size_t start = 0;
    std::size_t nul = std::string_view::npos;
    const auto endLine = [&](std::size_t end) {
        const std::string_view line = bytes.substr(start, end - start);
        lines.push_back({line, nul == std::string_view::npos ? line : line.substr(0, nul - start)});
        nul = std::string_view::npos;
    };
    std::size_t i = 0;
    while (i + unit <= bytes.size()) {
        const std::uint32_t c = unitAt(i);
        if (c != '\r' && c != '\n') {
            if (c == 0 && nul == std::string_view::npos)
                nul = i;
            i += unit;
            continue;
        }
        endLine(i);
        i += unit;
        if (c == '\r' && i + unit <= bytes.size() && unitAt(i) == '\n')
            i += unit;
        start = i;
    }
    if (start < bytes.size())
        endLine(bytes.size());
    return lines;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (const LineBytes& line : SplitLineBytes(text, TextEncoding::Utf8))
        lines.push_back(line.text);
    return lines;
}

std::string ReadWholeFile(const fs::path& path)
{
    const auto fail = [&]() {
        return ProfileError(ProfileError::Problem::CannotOpenFile, FullPath(path));
    };
    // Without O_NONBLOCK opening a FIFO would wait for a writer; only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw fail();
    std::string bytes;
    struct stat info = {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (ok) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            ok = false;
        else if (count == 0)
            break;
        else
            bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (!ok)
        throw fail();
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    using Reason = ProfileError::Reason;
    const std::string fullPath = FullPath(path);
    const ProfileError createError(ProfileError::Problem::CannotCreateFile, fullPath);
    const ProfileError writeError(ProfileError::Problem::CannotWriteFile, fullPath);
    const auto refuse = [&](Reason reason) {
        return ProfileError(ProfileError::Problem::CannotCreateFile, fullPath, reason);
    };

    // Replace the file a link points to, not the link. A link that leads nowhere stays as it is:
    // writing a file in its place would cut the link the user made.
    fs::path target = path;
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        const fs::path resolved = fs::canonical(path, error);
        if (error == std::errc::no_such_file_or_directory)
            throw refuse(Reason::LinkLeadsNowhere);
        if (error == std::errc::too_many_symbolic_link_levels)
            throw refuse(Reason::LinkLoops);
        if (error)
            throw refuse(Reason::LinkCannotBeFollowed);
        target = resolved;
    }

    // A file that nobody may write was made read-only on purpose; a rename would replace it all
    // the same (and root is never stopped by permission bits), so the bits are looked at here.
    struct stat old = {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && (old.st_mode & 0222) == 0)
        throw refuse(Reason::ReadOnly);

    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // Interrupted saves (a killed program) leave copies of personal data behind; they go first,
    // so that they cannot fill the disk this save needs.
    const std::string fileName = target.filename().string();
    RemoveStaleTemporaryFiles(folder, fileName);

    // Built step by step: GCC 12 warns falsely (-Wrestrict) on a chain of string additions.
    std::string name = ".";
    name += fileName;
    name += ".XXXXXX";
    std::string temporaryPath;
    // A new file has the ordinary mode (0666 less the umask), as the files of other programs:
    // mode 0600 would keep it from the other users of a shared folder. The copy of a file that
    // exists is private until it has that file's permission bits.
    const int fd =
        CreateLockedTemporaryFile(temporaryPath, (folder / name).string(), exists ? 0600 : 0666);
    if (fd < 0)
        throw createError;
    TemporaryFile temporary(fd, temporaryPath);

    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
        throw createError;

    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0 || !temporary.Close())
        throw writeError;
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0)
        throw createError;
    temporary.Keep();

    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

FolderSaveLock::FolderSaveLock(const fs::path& file)
{
    fs::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    // A save takes milliseconds; one that holds the lock for seconds is stuck, and waiting for it
    // would hang the program.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FolderSaveLock::~FolderSaveLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void IgnoreFileSizeSignal()
{
    // Ignored, the signal leaves the write to fail with EFBIG, which WriteAll reports.
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace morvane::profile
