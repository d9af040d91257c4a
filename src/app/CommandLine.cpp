#include "CommandLine.h"

#include <QCoreApplication>
#include <QUrl>

namespace morvane::app {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::app::CommandLine)
};

} // namespace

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
            result.problem = CommandLine::Problem::TooManyArguments;
        else if (argument.isEmpty())
            result.problem = CommandLine::Problem::EmptyAddress;
        else
            result.problem = CommandLine::Problem::UnknownOption;
        result.problemArgument = argument;
        return result;
    }
    const QUrl url = QUrl::fromUserInput(argument, currentFolder);
    if (!url.isValid()) {
        result.action = CommandLine::Action::ShowUsage;
        result.problem = CommandLine::Problem::UnreadableAddress;
        result.problemArgument = argument;
        return result;
    }
    result.startAddress = url.toString();
    return result;
}

QString ProblemText(const CommandLine& commandLine)
{
    using Problem = CommandLine::Problem;
    switch (commandLine.problem) {
    case Problem::None:
        break;
    case Problem::TooManyArguments:
        return Texts::tr("参数太多：只能给一个网址");
    case Problem::EmptyAddress:
        return Texts::tr("网址是空的");
    case Problem::UnknownOption:
        return Texts::tr("不认识的选项：%1").arg(commandLine.problemArgument);
    case Problem::UnreadableAddress:
        return Texts::tr("无法识别的网址：%1").arg(commandLine.problemArgument);
    }
    return QString();
}

QString UsageText(const QString& programName)
{
    return Texts::tr("用法：%1 [网址]\n"
                     "在主页上启动 Morvane 填表浏览器，或者打开网址"
                     "（网页地址或本地文件）。\n"
                     "      %1 --version\n")
        .arg(programName);
}

QString VersionText()
{
    return QStringLiteral("morvane %1\n").arg(QLatin1String(MORVANE_VERSION));
}

} // namespace morvane::app
