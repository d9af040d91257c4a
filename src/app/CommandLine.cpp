/*
 * Turns the program's arguments into a decision to start, to show the version or to show the
 * usage, and supplies the texts for the latter two. Parsing prints nothing and keeps a problem as
 * an untranslated literal, so it needs no translator; ProblemText translates it later.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QUrl>

namespace morvane::app {

CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    CommandLine result;
    // The first argument is the program's name, so a single one means a plain start without an
    // address.
    if (arguments.size() <= 1)
        return result;
    const QString& argument = arguments.at(1);
    if (arguments.size() == 2 && argument == QLatin1String("--version")) {
        result.action = CommandLine::Action::ShowVersion;
        return result;
    }
    if (arguments.size() > 2 || argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) {
        result.action = CommandLine::Action::ShowUsage;
        // Help that was asked for carries no problem text, which sets it apart from a usage error.
        result.usageRequested = arguments.size() == 2 && (argument == QLatin1String("-h") ||
                                                          argument == QLatin1String("--help"));
        if (result.usageRequested)
            return result;
        if (arguments.size() > 2)
            result.problem =
                QT_TRANSLATE_NOOP("morvane::app::CommandLine", "参数太多：只能给一个网址");
        else if (argument.isEmpty())
            result.problem = QT_TRANSLATE_NOOP("morvane::app::CommandLine", "网址是空的");
        else
            result.problem = QT_TRANSLATE_NOOP("morvane::app::CommandLine", "不认识的选项：%1");
        result.problemArgument = argument;
        return result;
    }
    const QUrl url = QUrl::fromUserInput(argument, currentFolder);
    if (!url.isValid()) {
        result.action = CommandLine::Action::ShowUsage;
        result.problem = QT_TRANSLATE_NOOP("morvane::app::CommandLine", "无法识别的网址：%1");
        result.problemArgument = argument;
        return result;
    }
    result.startAddress = url.toString();
    return result;
}

QString ProblemText(const CommandLine& commandLine)
{
    if (commandLine.problem == nullptr)
        return QString();
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or no translation is found.
    QString text = QCoreApplication::translate("morvane::app::CommandLine", commandLine.problem);
    // Only some messages have a placeholder, and Qt warns when arg finds none.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(commandLine.problemArgument);
    return text;
}

QString UsageText(const QString& programName)
{
    // One arg call fills both occurrences of %1.
    return QCoreApplication::translate("morvane::app::CommandLine",
                                       "用法：%1 [网址]\n"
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
