#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace morvane::profile {

// Where one run of the programs keeps its files.
struct DataFolders
{
    // The five data files (key.txt, info.txt, infoen.txt, addr.txt, shou.txt).
    std::filesystem::path data;
    // The bundled pages.
    std::filesystem::path pages;
    // The sample profile that a new data folder is given; none for a build or a portable folder.
    std::optional<std::filesystem::path> sample;
};

// Looks up an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment.
std::optional<std::string> ProcessEnvironment(const char* name);

// Decides where the programs keep their files, from the folder of the running executable:
// - a build or a portable folder (the executable's folder holds key.txt or pages/): that folder
//   holds everything, as it always has;
// - an installed program (its executable in a "bin" folder with ../share/morvane beside it): the
//   data files go to the user's own data folder ($XDG_DATA_HOME/Morvane, by default
//   ~/.local/share/Morvane), whoever runs it; the pages and the sample profile are read from
//   ../share/morvane;
// - anything else: the executable's folder.
DataFolders ChooseDataFolders(const std::filesystem::path& executableFolder,
                              const EnvironmentLookup& environment = ProcessEnvironment);

// Gives the data folder the files of the sample profile when it holds none of the three profile
// files (key.txt, info.txt, infoen.txt): a new data folder is created (0700, as the desktop's
// data folders are) with them in it; a folder that exists without a profile (the page engine's
// browsing data made it) receives them beside what it holds. A folder that holds any of the
// three is never touched, so a file the person removed from it stays removed. Nothing to do
// without a sample. Throws ProfileError when the folder cannot be created or a file cannot be
// copied.
void PrepareDataFolder(const DataFolders& folders);

} // namespace morvane::profile
