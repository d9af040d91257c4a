#include "FilteringWebPage.h"

#include <QTimer>
#include <QWebEngineSettings>
#include <utility>

namespace morvane::page {

namespace {

class HookScope
{
public:
    explicit HookScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~HookScope() { --m_depth; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

private:
    int& m_depth;
};

} // namespace

FilteringWebPage::FilteringWebPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile != nullptr ? profile : QWebEngineProfile::defaultProfile(), parent)
{
    // A local page (a file opened in the browser) must not read the profile files or any other
    // local file and hand them on; it can still show its own pictures and style sheets.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    connect(this, &QWebEnginePage::newWindowRequested, this,
            &FilteringWebPage::OnNewWindowRequested);
}

void FilteringWebPage::SetNavigationFilter(NavigationFilter filter)
{
    m_navigationFilter = std::move(filter);
}

void FilteringWebPage::SetWindowFactory(WindowFactory factory)
{
    m_windowFactory = std::move(factory);
}

bool FilteringWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                               bool isMainFrame)
{
    if (m_navigationFilter) {
        HookScope scope(m_hookDepth);
        // An exception must not unwind into the engine; a filter that fails refuses.
        try {
            if (!m_navigationFilter(url, isMainFrame))
                return false;
        } catch (...) {
            return false;
        }
    }
    // Local pages cannot read local files, and the engine then also denies them a link or a form
    // that leads to another local file. Such a move of the whole page is loaded anew as if the
    // user had asked for it, which the engine allows.
    const bool fromPage = type == NavigationTypeLinkClicked ||
                          type == NavigationTypeFormSubmitted || type == NavigationTypeOther;
    if (isMainFrame && fromPage && url.isLocalFile() && this->url().isLocalFile() &&
        url != m_reloadingLocally) {
        QTimer::singleShot(0, this, [this, url, type] {
            m_reloadingLocally = url;
            m_reloadingType = type;
            emit LoadWanted(url);
        });
        return false;
    }
    const NavigationType asked = isMainFrame && url == m_reloadingLocally ? m_reloadingType : type;
    m_reloadingLocally.clear();
    emit NavigationAccepted(url, asked, isMainFrame);
    return true;
}

// The engine first asks createWindow, which is left to give no page, then sends this request.
void FilteringWebPage::OnNewWindowRequested(QWebEngineNewWindowRequest& request)
{
    if (!request.isUserInitiated()) {
        emit PopupBlocked(request.requestedUrl());
        return;
    }
    if (!m_windowFactory)
        return;
    QWebEnginePage* page = nullptr;
    {
        HookScope scope(m_hookDepth);
        try {
            page = m_windowFactory();
        } catch (...) {
            page = nullptr;
        }
    }
    if (page == nullptr)
        return;
    if (request.requestedUrl().isLocalFile()) {
        if (auto* filtering = qobject_cast<FilteringWebPage*>(page))
            emit filtering->LoadWanted(request.requestedUrl());
        return;
    }
    request.openIn(page);
}

} // namespace morvane::page
