#include "DownloadPolicy.h"

#include "PersonInput.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>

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

DownloadPolicy::DownloadPolicy(PersonInput& input, QObject* parent)
    : QObject(parent), m_input(input)
{
}

bool DownloadPolicy::Decide(QWebEngineDownloadRequest* download)
{
    if (!PersonStarted(*download)) {
        download->cancel();
        emit StatusText(tr("已阻止网页自行开始的下载"));
        return false;
    }
    return Save(download);
}

bool DownloadPolicy::PersonStarted(const QWebEngineDownloadRequest& download)
{
    if (download.isSavePageDownload())
        return true;
    // One download for each time the person asked for the address.
    return m_input.TakeAskedAddress(download.url()) || m_input.DrawOnInput();
}

bool DownloadPolicy::Save(QWebEngineDownloadRequest* download)
{
    const QString folderPath = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
        download->cancel();
        emit StatusText(tr("下载失败：没有可以保存下载的文件夹"));
        return false;
    }
    const QString fileName =
        FreeFileName(folder, QFileInfo(download->downloadFileName()).fileName());
    download->setDownloadDirectory(folder.absolutePath());
    download->setDownloadFileName(fileName);
    Follow(download);
    download->accept();
    emit StatusText(tr("正在下载到 %1").arg(folder.absoluteFilePath(fileName)));
    return true;
}

void DownloadPolicy::Follow(QWebEngineDownloadRequest* download)
{
    const QString path =
        QDir(download->downloadDirectory()).absoluteFilePath(download->downloadFileName());
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, path] {
        if (!download->isFinished())
            return;
        if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
            emit StatusText(tr("已下载到 %1").arg(path));
        else
            emit StatusText(tr("下载失败：%1").arg(download->interruptReasonString()));
    });
}

} // namespace morvane::page
