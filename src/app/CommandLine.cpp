#include "CommandLine.h"

#include <QUrl>

namespace morvane::app {

CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    CommandLine result;
    if (arguments.size() <= 1)
        return result;
    const QString& argument = arguments.at(1);
    if (arguments.size() > 2 || argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) {
        result.action = CommandLine::Action::ShowUsage;
        result.usageRequested = arguments.size() == 2 && (argument == QLatin1String("-h") ||
                                                          argument == QLatin1String("--help"));
        return result;
    }
    const QUrl url = QUrl::fromUserInput(argument, currentFolder);
    if (!url.isValid()) {
        result.action = CommandLine::Action::ShowUsage;
        return result;
    }
    result.startAddress = url.toString();
    return result;
}

QString UsageText(const QString& programName)
{
    return QStringLiteral("Usage: %1 [URL]\n"
                          "Starts the Morvane form-filling browser on its home page, or on URL "
                          "(a web address or a local file).\n")
        .arg(programName);
}

} // namespace morvane::app
