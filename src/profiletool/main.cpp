#include "ChoiceTables.h"
#include "DataFolders.h"
#include "LineFile.h"
#include "ProfileTool.h"
#include "ProgramLanguage.h"
#include "ProgramTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::optional<std::filesystem::path> ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return std::nullopt;
    return executable.parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    // Output beyond a file size limit is then reported as a write error.
    morvane::profile::IgnoreFileSizeSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The tool speaks the program's language, by the locale. Qt's own notices (a locale that is
    // not UTF-8 draws one) are no part of its output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QCoreApplication application(argc, argv);
    QTranslator translator;
    if (morvane::app::LoadProgramTranslation(translator, morvane::app::SystemProgramLanguage()))
        QCoreApplication::installTranslator(&translator);
    // The program's own rule for its data folder: beside a build or portable program, the
    // user's data folder for an installed one.
    const auto executableFolder = ExecutableFolder();
    if (!executableFolder)
        return morvane::profiletool::ProfileTool(std::nullopt)
            .Run(args, std::cin, std::cout, std::cerr);
    const auto folders = morvane::profile::ChooseDataFolders(*executableFolder);
    return morvane::profiletool::ProfileTool(
               folders.data, [folders] { morvane::profile::PrepareDataFolder(folders); },
               morvane::profile::ChoiceTablesFolder(folders))
        .Run(args, std::cin, std::cout, std::cerr);
}
