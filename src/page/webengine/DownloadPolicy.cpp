#include "DownloadPolicy.h"

#include "FilteringWebPage.h"
#include "PersonInput.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace morvane::page {

namespace {

// name, or "name (1).ext", "name (2).ext", ... : the first that no file in folder has.
QString FreeFileName(const QDir& folder, const QString& name)
{
    const QFileInfo info(name.isEmpty() ? QStringLiteral("download") : name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = info.fileName();
    for (int i = 1; folder.exists(candidate); ++i)
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(i).arg(suffix);
    return candidate;
}

} // namespace

DownloadPolicy::DownloadPolicy(FilteringWebPage* page, PersonInput& input, QObject* parent)
    : QObject(parent), m_page(page), m_input(input)
{
    // The profile serves every page of it; each engine saves the downloads of its own page.
    connect(page->profile(), &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest* download) {
                if (download == nullptr || !m_page || download->page() != m_page.data())
                    return;
                if (!PersonStarted(*download)) {
                    download->cancel();
                    emit StatusText(tr("已阻止网页自行开始的下载"));
                    return;
                }
                Save(download);
            });
}

bool DownloadPolicy::PersonStarted(const QWebEngineDownloadRequest& download)
{
    if (download.isSavePageDownload())
        return true;
    // One download for each time the person asked for the address.
    return m_input.TakeAskedAddress(download.url()) || m_input.DrawOnInput();
}

void DownloadPolicy::Save(QWebEngineDownloadRequest* download)
{
    const QString folderPath = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
        download->cancel();
        emit StatusText(tr("下载失败：没有可以保存下载的文件夹"));
        return;
    }
    const QString fileName =
        FreeFileName(folder, QFileInfo(download->downloadFileName()).fileName());
    download->setDownloadDirectory(folder.absolutePath());
    download->setDownloadFileName(fileName);
    const QString path = folder.absoluteFilePath(fileName);
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, path] {
        if (!download->isFinished())
            return;
        if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
            emit StatusText(tr("已下载到 %1").arg(path));
        else
            emit StatusText(tr("下载失败：%1").arg(download->interruptReasonString()));
    });
    download->accept();
    emit StatusText(tr("正在下载到 %1").arg(path));
}

} // namespace morvane::page
