#pragma once

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <functional>

namespace morvane::page {

// The engine's page: asks a navigation filter before every navigation and a new-window
// handler when the page asks for a new window. Both hooks are plain calls; nothing here runs
// page scripts. A hook that throws refuses (the navigation, the new window).
class FilteringWebPage final : public QWebEnginePage
{
    Q_OBJECT
public:
    using NavigationFilter = std::function<bool(const QUrl& url)>;
    using WindowFactory = std::function<QWebEnginePage*()>;

    // A page of the given profile; the default profile when profile is null.
    FilteringWebPage(QWebEngineProfile* profile, QObject* parent);

    void SetNavigationFilter(NavigationFilter filter);
    void SetWindowFactory(WindowFactory factory);
    // True while one of the hooks runs.
    bool InHook() const { return m_hookDepth > 0; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    NavigationFilter m_navigationFilter;
    WindowFactory m_windowFactory;
    int m_hookDepth = 0;
};

} // namespace morvane::page
