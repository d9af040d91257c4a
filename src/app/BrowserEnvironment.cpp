#include "BrowserEnvironment.h"

#include "ChoiceTables.h"

#include "PageEngineFactory.h"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QUrl>
#include <chrono>

namespace morvane::app {

namespace {

QString PageAddress(const std::filesystem::path& pagesFolder, const char* fileName)
{
    const std::filesystem::path path = pagesFolder / fileName;
    return QUrl::fromLocalFile(QFile::decodeName(path.string().c_str())).toString();
}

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
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void OpenWithDesktop(const QString& filePath)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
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
    const char* welcomePage =
        language == ProgramLanguage::English ? "welcome-en.html" : "welcome-zh.html";
    environment.homePage1 = PageAddress(pagesFolder, welcomePage);
    environment.homePage2 = environment.homePage1;
    environment.moreSoftwareAddress = PageAddress(pagesFolder, "about.html");
    environment.createEngine = page::CreateWebPageEngine;
    environment.tickCount = SteadyMilliseconds;
    environment.showNotice = ShowNoticeBox;
    environment.presentError = ui::PresentErrorBox;
    environment.openFile = OpenWithDesktop;
    environment.repostSettings = repost::RepostSettingsFromEnvironment();
    return environment;
}

} // namespace morvane::app
