#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvane::profiletool {

// The command line tool for people who maintain their key and information files: runs the field
// matcher and the field proposal, lists the keyword catalogue and the content choices, and checks
// the three files.
// It reads the files only and never changes them.
class ProfileTool
{
    Q_DECLARE_TR_FUNCTIONS(morvane::profiletool::ProfileTool)

public:
    // defaultFolder: the folder read when no --folder is given (the program's data folder); none
    // when it could not be found. prepareDefaultFolder, when given, runs before that folder is
    // first read (it gives a new data folder the sample profile) and may throw ProfileError.
    // choicesFolder: the program's tables of equivalent names and field roles (ChoiceTables),
    // which "propose" reads; none leaves the proposal without field roles.
    explicit ProfileTool(std::optional<std::filesystem::path> defaultFolder,
                         std::function<void()> prepareDefaultFolder = {},
                         std::optional<std::filesystem::path> choicesFolder = {});

    // args: the command line without the program name; in: what "propose -" (or propose without
    // a file) reads. Returns the exit status: 0 success, 1 when check found something, 2 on any
    // error (told on err).
    int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) const;
    // The same with nothing to read as standard input.
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

    static void PrintUsage(std::ostream& stream);

private:
    struct Options
    {
        std::string command;
        std::vector<std::string> operands;
        std::optional<std::filesystem::path> folder;
        bool english = false;
        bool json = false;
        bool help = false;
        bool version = false;
    };

    static Options ParseArguments(const std::vector<std::string>& args);
    static void ValidateOptions(const Options& options);
    std::filesystem::path Folder(const Options& options) const;

    int Match(const Options& options, std::ostream& out) const;
    int Propose(const Options& options, std::istream& in, std::ostream& out) const;
    int Keywords(const Options& options, std::ostream& out) const;
    int Choices(const Options& options, std::ostream& out) const;
    int Check(const Options& options, std::ostream& out) const;

    std::optional<std::filesystem::path> m_defaultFolder;
    std::function<void()> m_prepareDefaultFolder;
    std::optional<std::filesystem::path> m_choicesFolder;
};

} // namespace morvane::profiletool
