#include "FilteringWebPage.h"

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
}

void FilteringWebPage::SetNavigationFilter(NavigationFilter filter)
{
    m_navigationFilter = std::move(filter);
}

void FilteringWebPage::SetWindowFactory(WindowFactory factory)
{
    m_windowFactory = std::move(factory);
}

bool FilteringWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    if (!m_navigationFilter)
        return true;
    HookScope scope(m_hookDepth);
    // An exception must not unwind into the engine; a filter that fails refuses.
    try {
        return m_navigationFilter(url);
    } catch (...) {
        return false;
    }
}

QWebEnginePage* FilteringWebPage::createWindow(WebWindowType)
{
    if (!m_windowFactory)
        return nullptr;
    HookScope scope(m_hookDepth);
    try {
        return m_windowFactory();
    } catch (...) {
        return nullptr;
    }
}

} // namespace morvane::page
