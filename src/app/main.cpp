#include "BrowserEnvironment.h"
#include "BrowserWindow.h"
#include "ChoiceTables.h"
#include "CommandLine.h"
#include "DataFolders.h"
#include "EngineSandbox.h"
#include "ErrorBox.h"
#include "ErrorMessage.h"
#include "KeyboardRouter.h"
#include "LineFile.h"
#include "PageEngineFactory.h"
#include "ProfileError.h"
#include "ProgramLanguage.h"
#include "ProgramTranslation.h"
#include "ProgramWindows.h"
#include "ToolbarImages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>
#include <memory>
#include <unistd.h>

using namespace morvane::app;
namespace ui = morvane::ui;
namespace profileqt = morvane::profileqt;

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::app::main)
};

// The answers given without a window: the version, the usage text and a missing display. The
// application object only carries the program's translation; its own notices (a locale that is
// not UTF-8 draws one) are not part of the answer.
int AnswerWithoutWindow(int argc, char* argv[], const CommandLine& commandLine,
                        const QString& programName)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QCoreApplication application(argc, argv);
    QTranslator translator;
    if (LoadProgramTranslation(translator, SystemProgramLanguage()))
        QCoreApplication::installTranslator(&translator);
    if (commandLine.action == CommandLine::Action::ShowVersion) {
        QTextStream(stdout) << VersionText();
        return 0;
    }
    if (commandLine.action == CommandLine::Action::ShowUsage) {
        QTextStream out(commandLine.usageRequested ? stdout : stderr);
        if (commandLine.problem != CommandLine::Problem::None)
            out << programName << ": " << ProblemText(commandLine) << "\n";
        out << UsageText(programName);
        return commandLine.usageRequested ? 0 : 2;
    }
    QTextStream(stderr) << Texts::tr(
        "Morvane 需要图形界面，但是找不到显示器（没有设置 DISPLAY 或 WAYLAND_DISPLAY）。"
        "请在桌面会话中启动，或者用 xvfb-run 启动。\n");
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // A file size limit makes a save fail with an error instead of ending the program.
    morvane::profile::IgnoreFileSizeSignal();
    // The command line first: the usage text and its errors need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = ParseCommandLine(arguments, QDir::currentPath());
    if (commandLine.action != CommandLine::Action::Run || !DisplayAvailable())
        return AnswerWithoutWindow(argc, argv, commandLine,
                                   QFileInfo(arguments.value(0)).fileName());

    // The engine's own texts in the program's language rather than in the engine's English; its
    // flags are read when the application starts it.
    morvane::page::UseEngineLanguage(EngineLanguageName(SystemProgramLanguage()));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    const ProgramLanguage language = SystemProgramLanguage();
    QTranslator translator;
    if (LoadProgramTranslation(translator, language))
        QCoreApplication::installTranslator(&translator);
    // Closing the first browser window ends the program, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);

    // The page engine cannot start its sandbox as root and would abort with a bare log line,
    // unless the person who started the program turned the sandbox off.
    if (::geteuid() == 0 && !SandboxTurnedOff(qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX"),
                                              qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        const QString message =
            Texts::tr("Morvane 不能以 root 身份运行：以 root 身份运行时网页引擎的安全沙箱无法启动。"
                      "请以普通用户身份启动；一定要以 root 身份运行时，请自行设置环境变量 "
                      "QTWEBENGINE_DISABLE_SANDBOX=1 关闭沙箱（风险自负）");
        QTextStream(stderr) << message << "\n";
        return ui::ShowErrorBoxAndEnd(message);
    }

    // A build or a portable folder keeps the data files beside the program; an installed
    // program keeps them in the user's data folder, which a first start gives the sample profile.
    const morvane::profile::DataFolders folders = morvane::profile::ChooseDataFolders(
        QFile::encodeName(QApplication::applicationDirPath()).toStdString());
    try {
        morvane::profile::PrepareDataFolder(folders);
    } catch (const morvane::profile::ProfileError& error) {
        const QString message =
            Texts::tr("无法准备数据文件夹：%1").arg(profileqt::ProfileErrorMessage(error));
        QTextStream(stderr) << message << "\n";
        return ui::ShowErrorBoxAndEnd(message);
    }
    auto environment = std::make_shared<const BrowserEnvironment>(DefaultBrowserEnvironment(
        folders.data, folders.pages, morvane::profile::ChoiceTablesFolder(folders), language));

    morvane::page::UsePersistentBrowsingData(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        QStringLiteral("/browser"));

    KeyboardRouter keyboardRouter;
    application.installEventFilter(&keyboardRouter);

    auto* mainWindow = new BrowserWindow(environment);
    SetMainBrowserWindow(mainWindow);
    mainWindow->SetStartAddress(commandLine.startAddress);
    // The engine fetches the page while the rest is made and the window shown.
    mainWindow->LoadStartPageNow();
    QApplication::setWindowIcon(ToolbarIcon(ToolbarImage::Fill));
    // Hidden until a favourites button opens it; destroyed with the other windows at the end.
    CreateFavouritesWindow(environment, OpenInNewBrowserWindow);
    QObject::connect(mainWindow, &QObject::destroyed, &application,
                     [] { AfterErrorBoxes([] { QCoreApplication::quit(); }); });
    // Maximised before it is first shown, so that the window manager maximises it.
    mainWindow->showMaximized();
    if (::geteuid() == 0) {
        QStringList notices{Texts::tr("沙箱已关闭：以 root 身份运行")};
        if (!environment->startNotice.isEmpty())
            notices.append(environment->startNotice);
        mainWindow->SetIdleStatus(notices.size() == 1
                                      ? notices.front()
                                      : Texts::tr("%1；%2").arg(notices.front(), notices.back()));
    }

    const int result = QApplication::exec();

    // Windows still open are destroyed without their close step, before the engine goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> remaining;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->parentWidget() == nullptr)
            remaining.append(widget);
    for (const QPointer<QWidget>& widget : remaining)
        delete widget.data();
    return result;
}
