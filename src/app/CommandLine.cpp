#include "CommandLine.h"

#include <QUrl>

namespace morvane::app {

CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    CommandLine result;
    if (arguments.size() <= 1)
        return result;
    const QString& argument = arguments.at(1);
    if (arguments.size() == 2 && argument == QLatin1String("--version")) {
        result.action = CommandLine::Action::ShowVersion;
        return result;
    }
    if (arguments.size() > 2 || argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) {
        result.action = CommandLine::Action::ShowUsage;
        result.usageRequested = arguments.size() == 2 && (argument == QLatin1String("-h") ||
                                                          argument == QLatin1String("--help"));
        if (result.usageRequested)
            return result;
        if (arguments.size() > 2)
            result.problem = QStringLiteral("参数太多：只能给一个网址");
        else if (argument.isEmpty())
            result.problem = QStringLiteral("网址是空的");
        else
            result.problem = QStringLiteral("不认识的选项：%1").arg(argument);
        return result;
    }
    const QUrl url = QUrl::fromUserInput(argument, currentFolder);
    if (!url.isValid()) {
        result.action = CommandLine::Action::ShowUsage;
        result.problem = QStringLiteral("无法识别的网址：%1").arg(argument);
        return result;
    }
    result.startAddress = url.toString();
    return result;
}

QString UsageText(const QString& programName)
{
    return QStringLiteral("Usage: %1 [URL]\n"
                          "Starts the Morvane form-filling browser on its home page, or on URL "
                          "(a web address or a local file).\n"
                          "       %1 --version\n")
        .arg(programName);
}

QString VersionText()
{
    return QStringLiteral("morvane %1\n").arg(QLatin1String(MORVANE_VERSION));
}

} // namespace morvane::app
