#pragma once

#include <QObject>
#include <QPointer>

class QWebEngineDownloadRequest;

namespace morvane::page {

class FilteringWebPage;
class PersonInput;

// The downloads of one page: those the person started (the page's "save", an address they asked
// for, or what a click or key in the page started a moment before, PersonInput) are saved into
// the user's download folder under a name no file there has yet; the others are refused. Each
// step is told as a status text.
class DownloadPolicy final : public QObject
{
    Q_OBJECT
public:
    DownloadPolicy(FilteringWebPage* page, PersonInput& input, QObject* parent);

signals:
    void StatusText(const QString& text);

private:
    bool PersonStarted(const QWebEngineDownloadRequest& download);
    void Save(QWebEngineDownloadRequest* download);

    QPointer<FilteringWebPage> m_page;
    PersonInput& m_input;
};

} // namespace morvane::page
