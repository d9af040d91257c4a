#pragma once

#include <QObject>

class QWebEngineDownloadRequest;

namespace morvane::page {

class PersonInput;

// The downloads of one page: those the person started (the page's "save", an address they asked
// for, or what a click or key in the page started a moment before, PersonInput) are saved into
// the user's download folder under a name no file there has yet; the others are refused. Each
// step is told as a status text. The profile's downloads (ProfileDownloads) hand this policy the
// requests of its page.
class DownloadPolicy final : public QObject
{
    Q_OBJECT
public:
    DownloadPolicy(PersonInput& input, QObject* parent);

    // Saves or refuses a download the page started; true when it is saved.
    bool Decide(QWebEngineDownloadRequest* download);
    // Tells how download, accepted into its folder and file name, ends.
    void Follow(QWebEngineDownloadRequest* download);

signals:
    void StatusText(const QString& text);

private:
    bool PersonStarted(const QWebEngineDownloadRequest& download);
    bool Save(QWebEngineDownloadRequest* download);

    PersonInput& m_input;
};

} // namespace morvane::page
