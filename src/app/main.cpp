#include "BrowserEnvironment.h"
#include "BrowserWindow.h"
#include "CommandLine.h"
#include "EngineSandbox.h"
#include "ErrorBox.h"
#include "KeyboardRouter.h"
#include "LineFile.h"
#include "PageEngineFactory.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTextStream>
#include <memory>
#include <unistd.h>

using namespace morvane::app;
namespace ui = morvane::ui;

int main(int argc, char* argv[])
{
    // A file size limit makes a save fail with an error instead of ending the program.
    morvane::profile::IgnoreFileSizeSignal();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    // Closing the first browser window ends the program, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);

    const CommandLine commandLine =
        ParseCommandLine(QApplication::arguments(), QDir::currentPath());
    if (commandLine.action == CommandLine::Action::ShowUsage) {
        const QString text = UsageText(QFileInfo(QApplication::arguments().at(0)).fileName());
        QTextStream(commandLine.usageRequested ? stdout : stderr) << text;
        return commandLine.usageRequested ? 0 : 2;
    }

    // The page engine cannot start its sandbox as root and would abort with a bare log line,
    // unless the person who started the program turned the sandbox off.
    if (::geteuid() == 0 && !SandboxTurnedOff(qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX"),
                                              qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        const QString message = QStringLiteral(
            "Morvane 不能以 root 身份运行：网页引擎的安全沙箱不允许。请以普通用户身份启动，"
            "或者自行设置环境变量 QTWEBENGINE_DISABLE_SANDBOX=1（关闭沙箱，风险自负）");
        QTextStream(stderr) << message << "\n";
        ui::ShowErrorBox(nullptr, message);
        return 1;
    }

    // The folder of the program file holds the data files and the bundled pages.
    const std::filesystem::path programFolder(
        QFile::encodeName(QApplication::applicationDirPath()).toStdString());
    auto environment =
        std::make_shared<const BrowserEnvironment>(DefaultBrowserEnvironment(programFolder));

    morvane::page::UsePersistentBrowsingData(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        QStringLiteral("/browser"));

    KeyboardRouter keyboardRouter;
    application.installEventFilter(&keyboardRouter);

    auto* mainWindow = new BrowserWindow(environment);
    SetMainBrowserWindow(mainWindow);
    mainWindow->SetStartAddress(commandLine.startAddress);
    QObject::connect(mainWindow, &QObject::destroyed, &application, &QCoreApplication::quit);
    mainWindow->show();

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
