#include "LoadWatch.h"

#include "FilteringWebPage.h"
#include "PageEngine.h"
#include "PageError.h"
#include "PageScriptRunner.h"
#include "ScriptAnswers.h"
#include "ScriptRequests.h"

#include <QTimer>

namespace morvane::page {

namespace {

// A requested navigation that has shown neither the start of its load nor the commit of its
// address after this long never will (an address the engine cannot load, a redirect of a request
// made while another load was on its way).
constexpr int NavigationRequestLimitMs = 2000;
constexpr int UnreportedDocumentPollMs = 50;
constexpr int UnreportedDocumentLimitMs = 60000;

} // namespace

LoadWatch::LoadWatch(FilteringWebPage* page, PageScriptRunner& scripts, QObject* parent)
    : QObject(parent), m_page(page), m_scripts(scripts), m_unreportedWatch(new QTimer(this))
{
    m_unreportedWatch->setInterval(UnreportedDocumentPollMs);
    connect(m_unreportedWatch, &QTimer::timeout, this, &LoadWatch::CheckUnreportedDocument);
    connect(
        page, &QWebEnginePage::loadStarted, this,
        [this]() {
            m_loading = true;
            m_unreportedWatch->stop();
            m_navigationRequested.invalidate();
            emit ProgressChange(0, PageEngine::ProgressMax);
        });
    connect(page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        emit ProgressChange(progress * (PageEngine::ProgressMax / 100), PageEngine::ProgressMax);
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // A request made while this load was on its way is still pending: it goes on until its
        // own document is committed.
        m_loading = false;
        emit ProgressChange(-1, PageEngine::ProgressMax);
        if (!m_page)
            return;
        // The engine moves its address only when a document commits: a load that brought
        // none leaves the page's own.
        emit UrlChanged(m_page->url().toString());
        if (ok)
            emit DocumentComplete(m_page->url().toString(), m_formAnswer);
    });
    connect(
        page, &FilteringWebPage::NavigationAccepted, this,
        [this](const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            if (!isMainFrame)
                return;
            if (type == QWebEnginePage::NavigationTypeFormSubmitted)
                m_formAnswer = url.hasQuery();
            else if (type != QWebEnginePage::NavigationTypeRedirect)
                m_formAnswer = false;
        });
    connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        emit UrlChanged(url.toString());
        if (!m_navigationRequested.isValid() ||
            !url.matches(m_requestedUrl, QUrl::RemoveFragment)) {
            return;
        }
        m_navigationRequested.invalidate();
        if (!m_loading) {
            WatchUnreportedDocument(url);
        }
    });
}

void LoadWatch::Requested(const QUrl& url)
{
    m_requestedUrl = url;
    m_navigationRequested.start();
}

bool LoadWatch::NavigationRequested() const
{
    // A request ends when the engine reports the start of its load or the commit of its
    // address, usually within milliseconds.
    return m_navigationRequested.isValid() &&
           m_navigationRequested.elapsed() < NavigationRequestLimitMs;
}

DocumentReadyState LoadWatch::PageState(DocumentReadyState documentState) const
{
    if (documentState == DocumentReadyState::Complete && (m_loading || NavigationRequested()))
        return DocumentReadyState::Loading;
    return documentState;
}

void LoadWatch::WatchUnreportedDocument(const QUrl& url)
{
    m_unreportedUrl = url;
    m_unreportedSince.start();
    m_unreportedWatch->start();
}

void LoadWatch::CheckUnreportedDocument()
{
    if (!m_page || m_unreportedSince.elapsed() > UnreportedDocumentLimitMs ||
        !m_page->url().matches(m_unreportedUrl, QUrl::None)) {
        m_unreportedWatch->stop();
        return;
    }
    // Asked without waiting: the answer comes back through the event loop.
    QPointer<LoadWatch> self(this);
    const QUrl url = m_unreportedUrl;
    m_scripts.RunAsync(QStringLiteral("readystate.js"), NoRequest(),
                       [self, url](std::optional<QJsonValue> answer) {
                           if (!self || !self->m_unreportedWatch->isActive() ||
                               self->m_unreportedUrl != url || !self->m_page)
                               return;
                           if (!answer)
                               return;
                           try {
                               if (ReadReadyStateAnswer(*answer) != DocumentReadyState::Complete)
                                   return;
                           } catch (const PageError&) {
                               return;
                           }
                           self->m_unreportedWatch->stop();
                           emit self->ProgressChange(-1, PageEngine::ProgressMax);
                           emit self->DocumentComplete(self->m_page->url().toString(),
                                                       self->m_formAnswer);
                       });
}

} // namespace morvane::page
