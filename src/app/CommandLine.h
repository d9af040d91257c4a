#pragma once

#include <QString>
#include <QStringList>

namespace morvane::app {

// What the command line asks for: no arguments starts on a home page, one address starts on
// that address, --version prints the version; anything else gets the usage text.
struct CommandLine
{
    enum class Action
    {
        Run,
        ShowUsage,
        ShowVersion,
    };
    Action action = Action::Run;
    QString startAddress;        // empty: a home page
    bool usageRequested = false; // --help or -h: the usage text is the answer, not an error
    // What is wrong with a command line that gets the usage text; ProblemText words it in the
    // program's language once its translation is loaded.
    enum class Problem
    {
        None,
        TooManyArguments,
        EmptyAddress,
        UnknownOption,
        UnreadableAddress,
    };
    Problem problem = Problem::None;
    QString problemArgument;
};

// arguments as QCoreApplication::arguments() gives them, the program first. A relative name is
// a file of currentFolder when such a file exists, a web address otherwise.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder);

// What is wrong with the command line, in the program's language; empty when nothing is.
QString ProblemText(const CommandLine& commandLine);

// The short text printed for any other command line.
QString UsageText(const QString& programName);

// The answer to --version: the program's name and version, one line.
QString VersionText();

} // namespace morvane::app
