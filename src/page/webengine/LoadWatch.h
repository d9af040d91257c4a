#pragma once

#include "DocumentReadyState.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QTimer;

namespace morvane::page {

class FilteringWebPage;
class PageScriptRunner;

// The state of the page's loads, reported as the engine's progress, address and completion. The
// engine can commit a document requested while another load was finishing without ever
// reporting its load; such a document is watched until it is complete and then reported as
// DocumentComplete like any other.
class LoadWatch final : public QObject
{
    Q_OBJECT
public:
    LoadWatch(FilteringWebPage* page, PageScriptRunner& scripts, QObject* parent);

    // A navigation to url was asked of the page (typed, refreshed, a link loaded anew).
    void Requested(const QUrl& url);
    // What the page as a whole is in, given the state of the document shown: while a load is on
    // its way the old document, still shown, is complete, but the page is loading until the new
    // document takes its place.
    DocumentReadyState PageState(DocumentReadyState documentState) const;

signals:
    // As PageEngine's signals of the same names.
    void ProgressChange(int progress, int progressMax);
    void DocumentComplete(const QString& url, bool formAnswer);
    void UrlChanged(const QString& url);

private:
    // True from Requested until the engine reports the start of that load or the commit of its
    // address, for a short while at most.
    bool NavigationRequested() const;
    void WatchUnreportedDocument(const QUrl& url);
    void CheckUnreportedDocument();

    QPointer<FilteringWebPage> m_page;
    PageScriptRunner& m_scripts;
    // Between the engine's load started and load finished reports.
    bool m_loading = false;
    QElapsedTimer m_navigationRequested;
    QUrl m_requestedUrl;
    QTimer* m_unreportedWatch = nullptr;
    QUrl m_unreportedUrl;
    QElapsedTimer m_unreportedSince;
    // The last main-frame navigation submitted a form with its contents in the address (its
    // redirects keep that).
    bool m_formAnswer = false;
};

} // namespace morvane::page
