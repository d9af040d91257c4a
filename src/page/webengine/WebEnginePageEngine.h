#pragma once

#include "PageEngine.h"
#include "PageScriptRunner.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <chrono>
#include <functional>

class QWebEnginePage;
class QWebEngineView;
class QWebEngineProfile;

namespace morvane::page {

class FilteringWebPage;
class LoadWatch;
class PageContextMenu;
class PersonInput;

// The page engine over Qt WebEngine: navigation and the form questions here, each question one
// script of the resources through PageScriptRunner; the state of the loads (LoadWatch), the
// person's input (PersonInput), the downloads (DownloadPolicy), the refused certificates
// (CertificateRefusal) and the context menu (PageContextMenu) in classes of their own.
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
    double ZoomFactor() const override;
    void SetZoomFactor(double factor) override;
    void FindText(const QString& text, bool backward) override;
    QString Title() const override;
    QString Url() const override;

    void ReadyState(QObject* context, PageCallback<DocumentReadyState> done) override;
    void ScanForms(QObject* context, PageCallback<FormScanResult> done) override;
    void WriteFieldValues(const QString& documentToken, const QList<FieldValue>& values,
                          QObject* context, PageCallback<FieldWriteReport> done) override;
    void UndoLastFill(QObject* context, PageCallback<FillUndoReport> done) override;
    void SubmitFormAt(int formIndex, QObject* context, PageCallback<SubmitOutcome> done) override;
    void CountForms(QObject* context, PageCallback<int> done) override;
    void FindLinkContaining(const QString& text, QObject* context,
                            PageCallback<QString> done) override;
    void ClickSubmitInputs(QObject* context, PageCallback<int> done) override;

    void
    SetNavigationFilter(std::function<bool(const QString& url, bool mainFrame)> filter) override;
    void SetNewWindowHandler(std::function<PageEngine*()> handler) override;
    void SetContextMenuActions(const QList<QAction*>& actions) override;

    // The underlying page, handed to the engine when this engine serves a new window.
    QWebEnginePage* Page() const;

    std::chrono::milliseconds ScriptTimeout() const { return m_scripts.Timeout(); }
    void SetScriptTimeout(std::chrono::milliseconds timeout) { m_scripts.SetTimeout(timeout); }

private:
    FilteringWebPage* LivePage() const;
    // Loads target; when the person asked for it, a download it turns into is saved.
    void Load(const QUrl& target, bool personAsked);
    // Starts load now, or once the renderer being ended for a hung page is gone (the engine
    // would lose it before then); a later load takes the place of one still waiting.
    void StartLoad(std::function<void(FilteringWebPage* page)> load);

    QPointer<QWebEngineView> m_view;
    QPointer<FilteringWebPage> m_page;
    PageScriptRunner m_scripts;
    PersonInput* m_input = nullptr;
    PageContextMenu* m_contextMenu = nullptr;
    LoadWatch* m_loads = nullptr;
    std::function<bool(const QString&, bool)> m_navigationFilter;
    std::function<PageEngine*()> m_newWindowHandler;
    std::function<void(FilteringWebPage*)> m_heldLoad;
};

} // namespace morvane::page
