#pragma once

#include "PageEngine.h"

#include <QElapsedTimer>
#include <QJsonValue>
#include <QPointer>
#include <QUrl>
#include <chrono>
#include <optional>

class FilteringWebPage;
class QTimer;
class QWebEngineView;
class QWebEnginePage;
class QWebEngineProfile;

// The page engine over Qt WebEngine. Every document query runs one script from the resources
// in the isolated application world (the page's own scripts can neither see nor change it),
// with its arguments passed as JSON, and waits for the answer in a local event loop that
// delivers no user input, for at most ScriptTimeout().
class WebEnginePageEngine final : public PageEngine
{
    Q_OBJECT
public:
    // The view is created as a child of parent; pages use profile, the default one when null.
    WebEnginePageEngine(QWidget* parent, QWebEngineProfile* profile = nullptr);
    ~WebEnginePageEngine() override;

    QWidget* View() const override;

    void Navigate(const QString& url) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    QString LocationName() const override;
    QString LocationURL() const override;

    int ReadyState() override;
    int FormCount() override;
    QString FindLinkContaining(const QString& text) override;
    int ClickSubmitInputs() override;

    FormScanResult ScanForms() override;
    void WriteFieldValues(const QList<FieldValue>& values) override;
    void SubmitFormAt(int formIndex) override;

    void SetNavigationFilter(std::function<bool(const QString& url)> filter) override;
    void SetNewWindowHandler(std::function<PageEngine*()> handler) override;

    // The underlying page, handed to the engine when this engine serves a new window.
    QWebEnginePage* Page() const;

    std::chrono::milliseconds ScriptTimeout() const { return m_scriptTimeout; }
    void SetScriptTimeout(std::chrono::milliseconds timeout) { m_scriptTimeout = timeout; }

private:
    // Runs the script stored in the resource file name (a function expression) with argument
    // and returns what the function returned. Raises PageError when the script fails, the
    // page does not answer in time or the page goes away meanwhile.
    QJsonValue RunPageScript(const QString& name, const QJsonValue& argument);
    // The same, but empty instead of an error when the document gave no answer because it
    // was replaced while the script was on its way.
    std::optional<QJsonValue> TryRunPageScript(const QString& name, const QJsonValue& argument);
    // True from a Navigate or Refresh until the engine reports the start of that load or the
    // commit of its address, for a short while at most.
    bool NavigationRequested() const;
    FilteringWebPage* LivePage() const;
    // The engine can commit a document requested while another load was finishing without
    // ever reporting its load; such a document is watched until it is complete and then
    // reported as DocumentComplete like any other.
    void WatchUnreportedDocument(const QUrl& url);
    void CheckUnreportedDocument();

    QPointer<QWebEngineView> m_view;
    QPointer<FilteringWebPage> m_page;
    std::function<bool(const QString&)> m_navigationFilter;
    std::function<PageEngine*()> m_newWindowHandler;
    std::chrono::milliseconds m_scriptTimeout{5000};
    // Between the engine's load started and load finished reports.
    bool m_loading = false;
    QElapsedTimer m_navigationRequested;
    QUrl m_requestedUrl;
    QTimer* m_unreportedWatch = nullptr;
    QUrl m_unreportedUrl;
    QElapsedTimer m_unreportedSince;
};
