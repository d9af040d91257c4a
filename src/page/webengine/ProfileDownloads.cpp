#include "ProfileDownloads.h"

#include "DownloadPolicy.h"

#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtGlobal>

namespace morvane::page {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 2)
// Up to Qt 6.6.1, QWebEngineDownloadRequest::page() reads through a null pointer when the
// request has no page (the page that started it was destroyed before the engine asked about
// it), so whether it has one is read from the request's own members, which these mirror
// (QWebEngineDownloadRequestPrivate, the same from Qt 6.2 to 6.6.1).
struct RequestMembers
{
    bool downloadFinished;
    quint32 downloadId;
    qint64 startTime;
    QWebEngineDownloadRequest::DownloadState downloadState;
    QWebEngineDownloadRequest::SavePageFormat savePageFormat;
    QWebEngineDownloadRequest::DownloadInterruptReason interruptReason;
    QString downloadPath;
    QUrl downloadUrl;
    QString mimeType;
    bool downloadPaused;
    QString suggestedFileName;
    QString downloadDirectory;
    QString downloadFileName;
    bool isCustomFileName;
    qint64 totalBytes;
    qint64 receivedBytes;
    bool isSavePageDownload;
    const QWebEngineDownloadRequest* owner;
    QPointer<QObject> profileAdapter;
    const void* pageClient;
};

struct RequestPeek : QWebEngineDownloadRequest
{
    static const RequestMembers* Members(const QWebEngineDownloadRequest& request)
    {
        return reinterpret_cast<const RequestMembers*>((request.*(&RequestPeek::d_ptr)).data());
    }
};

bool HasPage(const QWebEngineDownloadRequest& request)
{
    const RequestMembers* members = RequestPeek::Members(request);
    // Members laid out otherwise than mirrored: no page is known, and the download is refused.
    if (members == nullptr || members->owner != &request || members->downloadId != request.id())
        return false;
    return members->pageClient != nullptr;
}
#endif

QWebEnginePage* PageOf(const QWebEngineDownloadRequest& request)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 2)
    if (!HasPage(request))
        return nullptr;
#endif
    return request.page();
}

} // namespace

ProfileDownloads& ProfileDownloads::Of(QWebEngineProfile* profile)
{
    if (auto* downloads =
            profile->findChild<ProfileDownloads*>(QString(), Qt::FindDirectChildrenOnly))
        return *downloads;
    return *new ProfileDownloads(profile);
}

ProfileDownloads::ProfileDownloads(QWebEngineProfile* profile) : QObject(profile)
{
    connect(profile, &QWebEngineProfile::downloadRequested, this, &ProfileDownloads::OnRequested);
}

void ProfileDownloads::Add(QWebEnginePage* page, DownloadPolicy* policy)
{
    m_owners.removeIf([](const Owner& owner) { return !owner.page || !owner.policy; });
    m_owners.append({page, policy});
}

void ProfileDownloads::OnRequested(QWebEngineDownloadRequest* download)
{
    if (download == nullptr)
        return;
    if (m_accepted.contains(download->id())) {
        Resume(download);
        return;
    }
    // Without a page, or with one no policy watches, nobody in an open window asked for it; left
    // unanswered, the engine refuses it.
    QWebEnginePage* page = PageOf(*download);
    if (page == nullptr)
        return;
    for (const Owner& owner : std::as_const(m_owners)) {
        if (owner.page == page && owner.policy) {
            if (owner.policy->Decide(download))
                NoteAccepted(download, owner.policy);
            return;
        }
    }
}

void ProfileDownloads::Resume(QWebEngineDownloadRequest* download)
{
    const Accepted accepted = m_accepted.value(download->id());
    download->setDownloadDirectory(accepted.folder);
    download->setDownloadFileName(accepted.fileName);
    if (accepted.policy)
        accepted.policy->Follow(download);
    NoteAccepted(download, accepted.policy);
    download->accept();
}

void ProfileDownloads::NoteAccepted(QWebEngineDownloadRequest* download, DownloadPolicy* policy)
{
    const quint32 id = download->id();
    m_accepted.insert(id, {download->downloadDirectory(), download->downloadFileName(), policy});
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, id] {
        if (download->isFinished())
            m_accepted.remove(id);
    });
}

} // namespace morvane::page
