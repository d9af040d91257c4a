#pragma once

#include "PageEngine.h"

#include <QJsonValue>
#include <QPointer>
#include <chrono>

class FilteringWebPage;
class QWebEngineView;
class QWebEnginePage;

// The page engine over Qt WebEngine. Every document query runs one script from the resources
// in the isolated application world (the page's own scripts can neither see nor change it),
// with its arguments passed as JSON, and waits for the answer in a local event loop that
// delivers no user input, for at most ScriptTimeout().
class WebEnginePageEngine final : public PageEngine
{
    Q_OBJECT
public:
    explicit WebEnginePageEngine(QWidget* parent);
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
    FilteringWebPage* LivePage() const;

    QPointer<QWebEngineView> m_view;
    QPointer<FilteringWebPage> m_page;
    std::function<bool(const QString&)> m_navigationFilter;
    std::function<PageEngine*()> m_newWindowHandler;
    std::chrono::milliseconds m_scriptTimeout{5000};
};
