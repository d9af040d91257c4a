#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineProfile;

namespace morvane::page {

class DownloadPolicy;

// The one receiver of a profile's download requests. A request goes to the policy of the page
// that started it; a request whose page is gone (its window was closed before the answer came)
// is refused, and one that resumes a download accepted before (the engine starts an interrupted
// download again by itself) goes on into the file chosen then, whether its window is still open
// or not.
class ProfileDownloads final : public QObject
{
    Q_OBJECT
public:
    // The downloads of profile, made at the first call and living as long as the profile.
    static ProfileDownloads& Of(QWebEngineProfile* profile);

    // Sends the downloads of page to policy, for as long as both live.
    void Add(QWebEnginePage* page, DownloadPolicy* policy);

private:
    explicit ProfileDownloads(QWebEngineProfile* profile);

    void OnRequested(QWebEngineDownloadRequest* download);
    void Resume(QWebEngineDownloadRequest* download);
    void NoteAccepted(QWebEngineDownloadRequest* download, DownloadPolicy* policy);

    struct Owner
    {
        QPointer<QWebEnginePage> page;
        QPointer<DownloadPolicy> policy;
    };
    QList<Owner> m_owners;
    struct Accepted
    {
        QString folder;
        QString fileName;
        QPointer<DownloadPolicy> policy;
    };
    // By download id, until the download has finished.
    QHash<quint32, Accepted> m_accepted;
};

} // namespace morvane::page
