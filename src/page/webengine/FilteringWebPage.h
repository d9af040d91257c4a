#pragma once

#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <functional>

namespace morvane::page {

// The engine's page: asks a navigation filter before every navigation and a new-window
// handler when the page asks for a new window. Both hooks are plain calls; nothing here runs
// page scripts. A hook that throws refuses (the navigation, the new window). A new window is
// only asked for when the request comes from the user's own action (a click, a key); other
// requests are refused and reported by PopupBlocked. Local pages cannot read other local files.
class FilteringWebPage final : public QWebEnginePage
{
    Q_OBJECT
public:
    using NavigationFilter = std::function<bool(const QUrl& url, bool mainFrame)>;
    using WindowFactory = std::function<QWebEnginePage*()>;

    // A page of the given profile; the default profile when profile is null.
    FilteringWebPage(QWebEngineProfile* profile, QObject* parent);

    void SetNavigationFilter(NavigationFilter filter);
    void SetWindowFactory(WindowFactory factory);
    // True while one of the hooks runs.
    bool InHook() const { return m_hookDepth > 0; }

signals:
    // A page asked for a new window without any action of the user; none was opened.
    void PopupBlocked(const QUrl& url);
    // This page is to load url itself, as the user would ask for it: a local page cannot hand a
    // local file to a new window, nor lead to one by a link or a form.
    void LoadWanted(const QUrl& url);
    // A navigation that the hooks let go on; a local file loaded anew for a local page's link or
    // form is reported with the type of that link or form.
    void NavigationAccepted(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void OnNewWindowRequested(QWebEngineNewWindowRequest& request);

    NavigationFilter m_navigationFilter;
    WindowFactory m_windowFactory;
    int m_hookDepth = 0;
    // A local file this page is loading anew for a link or form of a local page, and how the
    // page asked for it.
    QUrl m_reloadingLocally;
    NavigationType m_reloadingType = NavigationTypeOther;
};

} // namespace morvane::page
