#include "DataFolders.h"

#include "LineFile.h"
#include "ProfileError.h"
#include "ProfileFolder.h"

#include <cstdlib>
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
    std::error_code error;
    if (!fs::is_directory(folders.data, error)) {
        fs::create_directories(folders.data, error);
        if (error)
            throw ProfileError("Cannot create folder " + folders.data.string() + ": " +
                               error.message());
        ::chmod(folders.data.c_str(), S_IRWXU);
    }
    for (const char* name : {KeyFileName, ChineseInfoFileName, EnglishInfoFileName}) {
        const fs::path target = folders.data / name;
        if (fs::symlink_status(target, error).type() != fs::file_type::not_found)
            continue;
        const fs::path source = *folders.sample / name;
        if (!Exists(source))
            continue;
        WriteFileAtomically(target, ReadWholeFile(source));
    }
}

} // namespace morvane::profile
