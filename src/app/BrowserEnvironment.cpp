#include "BrowserEnvironment.h"

#include "ChoiceTables.h"

#include "PageEngineFactory.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>
#include <utility>

namespace morvane::app {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::app::BrowserEnvironment)
};

QString PageAddress(const std::filesystem::path& pagesFolder, const char* fileName)
{
    const std::filesystem::path path = pagesFolder / fileName;
    return QUrl::fromLocalFile(QFile::decodeName(path.string().c_str())).toString();
}

// A table without a group: its file is missing or holds nothing usable.
bool TablesMissing(const profile::ChoiceTables& tables)
{
    for (const auto kind :
         {profile::ChoiceKind::Country, profile::ChoiceKind::Region, profile::ChoiceKind::Month,
          profile::ChoiceKind::Gender, profile::ChoiceKind::FieldRole})
        if (tables.GroupCount(kind) == 0)
            return true;
    return false;
}

// The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days; its lowest bit
// still alternates each millisecond.
std::uint32_t SteadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void ShowNoticeBox(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Morvane"), text,
                                QMessageBox::Ok, parent);
    // open() returns at once, so the box must live on the heap and delete itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The desktop's opener, xdg-open, says by its exit status whether some program took the file; Qt
// only says whether the opener started. It may wait for the program it started, so it is not
// waited for here.
void OpenWithDesktop(const QString& filePath, std::function<void(bool opened)> done)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
        // Posted through the event loop so that done runs after this function has returned, not
        // inside the call.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [opened, done = std::move(done)] { done(opened); });
        return;
    }
    // Owned by the application, not by a window, so closing the window that asked does not end the
    // opener.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({filePath});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Both handlers share the one callback. Each empties it before calling it, so done runs at
    // most once.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    QObject::connect(process, &QProcess::finished, process,
                     [process, answer](int exitCode, QProcess::ExitStatus status) {
                         // The process is still emitting its signal here, so its deletion is
                         // deferred.
                         process->deleteLater();
                         if (*answer)
                             std::exchange(*answer,
                                           {})(status == QProcess::NormalExit && exitCode == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, answer](QProcess::ProcessError error) {
                         // A crash also arrives here, but finished follows it and reports false
                         // through CrashExit. After FailedToStart no finished comes, so this
                         // handler must answer.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         if (*answer)
                             std::exchange(*answer, {})(false);
                     });
    process->start();
}

} // namespace

BrowserEnvironment DefaultBrowserEnvironment(const std::filesystem::path& dataFolder,
                                             const std::filesystem::path& pagesFolder,
                                             const std::filesystem::path& choicesFolder,
                                             ProgramLanguage language)
{
    BrowserEnvironment environment;
    environment.dataFolder = dataFolder;
    environment.choiceTables =
        std::make_shared<const profile::ChoiceTables>(profile::ChoiceTables::Load(choicesFolder));
    if (TablesMissing(*environment.choiceTables))
        environment.startNotice =
            Texts::tr("缺少对照表（%1）：国家、地区、月份和性别的下拉列表不会被填写")
                .arg(QFile::decodeName(choicesFolder.string().c_str()));
    const char* welcomePage =
        language == ProgramLanguage::English ? "welcome-en.html" : "welcome-zh.html";
    environment.homePage1 = PageAddress(pagesFolder, welcomePage);
    environment.homePage2 = environment.homePage1;
    // The about page names the data folder it is given after "#folder=".
    QUrl about(PageAddress(pagesFolder, "about.html"));
    about.setFragment(QStringLiteral("folder=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(
                              QFile::decodeName(dataFolder.string().c_str()))),
                      QUrl::StrictMode);
    environment.moreSoftwareAddress = about.toString(QUrl::FullyEncoded);
    environment.fillLanguage = std::make_shared<FillLanguageChoice>(StartFillLanguage(language));
    environment.createEngine = page::CreateWebPageEngine;
    environment.tickCount = SteadyMilliseconds;
    environment.showNotice = ShowNoticeBox;
    environment.presentError = ui::PresentErrorBox;
    environment.openFile = OpenWithDesktop;
    environment.repostSettings = repost::RepostSettingsFromEnvironment();
    return environment;
}

} // namespace morvane::app
