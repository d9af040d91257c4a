#include "DataFolders.h"

#include "LineFile.h"
#include "ProfileError.h"
#include "ProfileFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace morvane::profile {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

fs::path HomeFolder(const EnvironmentLookup& environment)
{
    if (const auto home = environment("HOME"); home && !home->empty())
        return *home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

// Where the desktop keeps a user's application data (the XDG base directory rules): a relative
// XDG_DATA_HOME is not valid and is ignored.
fs::path UserDataHome(const EnvironmentLookup& environment)
{
    if (const auto dataHome = environment("XDG_DATA_HOME");
        dataHome && fs::path(*dataHome).is_absolute())
        return *dataHome;
    return HomeFolder(environment) / ".local" / "share";
}

} // namespace

std::optional<std::string> ProcessEnvironment(const char* name)
{
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

DataFolders ChooseDataFolders(const fs::path& executableFolder,
                              const EnvironmentLookup& environment)
{
    const fs::path folder = executableFolder.lexically_normal();
    if (Exists(folder / KeyFileName) || Exists(folder / "pages"))
        return {folder, folder / "pages", std::nullopt};
    const fs::path shared = folder.parent_path() / "share" / "morvane";
    if (folder.filename() == "bin" && Exists(shared))
        return {UserDataHome(environment) / "Morvane", shared / "pages", shared / "sample"};
    return {folder, folder / "pages", std::nullopt};
}

void PrepareDataFolder(const DataFolders& folders)
{
    if (!folders.sample)
        return;
    constexpr const char* profileFiles[] = {KeyFileName, ChineseInfoFileName, EnglishInfoFileName};
    std::error_code error;
    const bool folderExists =
        fs::symlink_status(folders.data, error).type() != fs::file_type::not_found;
    if (folderExists) {
        // A folder that holds one of the profile files holds the person's profile, whatever they
        // removed from it; one that holds none (made by the page engine's browsing data, or by a
        // build run of the program) has no profile yet. Anything but a folder is left alone.
        if (!fs::is_directory(folders.data, error))
            return;
        for (const char* name : profileFiles)
            if (fs::symlink_status(folders.data / name, error).type() != fs::file_type::not_found)
                return;
    }
    const auto fail = [&](const std::string& reason) {
        return ProfileError(ProfileError::Problem::CannotCreateFolder, folders.data.string(),
                            ProfileError::Reason::System, reason);
    };
    const fs::path parent = folders.data.parent_path();
    fs::create_directories(parent, error);
    if (error)
        throw fail(error.message());

    // The sample goes into a hidden folder beside, which takes the data folder's name only once it
    // is complete: an interrupted first start leaves no half profile, and a second program
    // starting at the same time finds either no data folder or a whole one. Into a data folder
    // that exists, the files are moved one by one, never over a file of the same name.
    // Built step by step: GCC 12 warns falsely (-Wrestrict) on "." + std::string at -O3.
    std::string name = ".";
    name += folders.data.filename().string();
    name += ".XXXXXX";
    std::string pattern = (parent / name).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw fail(std::strerror(errno));
    const fs::path building = pattern;
    try {
        for (const char* file : profileFiles) {
            const fs::path source = *folders.sample / file;
            if (Exists(source))
                WriteFileAtomically(building / file, ReadWholeFile(source));
        }
    } catch (...) {
        fs::remove_all(building, error);
        throw;
    }
    if (!folderExists && ::rename(building.c_str(), folders.data.c_str()) == 0)
        return;
    const int reason = errno;
    // Another program made the data folder meanwhile, or it was there already.
    if (!folderExists && reason != EEXIST && reason != ENOTEMPTY) {
        fs::remove_all(building, error);
        throw fail(std::strerror(reason));
    }
    if (folderExists) {
        for (const char* file : profileFiles) {
            const fs::path from = building / file;
            const fs::path to = folders.data / file;
            if (!Exists(from))
                continue;
            // A link fails rather than replace a file; a file system without links gets a
            // rename, when the name is still free.
            if (::link(from.c_str(), to.c_str()) != 0 && errno != EEXIST &&
                fs::symlink_status(to, error).type() == fs::file_type::not_found &&
                ::rename(from.c_str(), to.c_str()) != 0) {
                const int moveReason = errno;
                fs::remove_all(building, error);
                throw fail(std::strerror(moveReason));
            }
        }
    }
    fs::remove_all(building, error);
}

} // namespace morvane::profile
