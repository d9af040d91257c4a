#pragma once

#include "PageEngine.h"
#include "PageScriptRunner.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <chrono>

class QTimer;
class QWebEngineView;
class QWebEngineProfile;
class QWebEngineDownloadRequest;
class QWebEngineCertificateError;

namespace morvane::page {

class FilteringWebPage;

// The page engine over Qt WebEngine: navigation and its state here, every document query one
// script of the resources through PageScriptRunner.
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

protected:
    // Notes the person's clicks and keys in the view and its menus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True from a Navigate or Refresh until the engine reports the start of that load or the
    // commit of its address, for a short while at most.
    bool NavigationRequested() const;
    FilteringWebPage* LivePage() const;
    // The engine can commit a document requested while another load was finishing without
    // ever reporting its load; such a document is watched until it is complete and then
    // reported as DocumentComplete like any other.
    void WatchUnreportedDocument(const QUrl& url);
    void CheckUnreportedDocument();
    void SaveDownload(QWebEngineDownloadRequest* download);
    // Whether the person started the download: the page's "save", an address they asked for, or
    // a click or key in the page a moment before (DrawOnInput).
    bool PersonStarted(const QWebEngineDownloadRequest& download);
    // A new click, key or touch of the person in the page.
    void NoteInput();
    // Whether a download or navigation starting now is one that the person's last input asked
    // for: the first soon after it, or one of the few right after that first one; each true
    // answer counts.
    bool DrawOnInput();
    // Loads target; when the person asked for it, a download it turns into is saved.
    void Load(const QUrl& target, bool personAsked);
    void NoteAskedAddress(const QUrl& url);
    void OnNavigationAccepted(const QUrl& url, QWebEnginePage::NavigationType type,
                              bool isMainFrame);
    void OnCertificateError(const QWebEngineCertificateError& error);
    void WatchInputOf(QObject* object);
    void ShowContextMenu(const QPoint& position);
    // Starts load now, or once the renderer being ended for a hung page is gone (the engine
    // would lose it before then); a later load takes the place of one still waiting.
    void StartLoad(std::function<void(FilteringWebPage* page)> load);
    DocumentReadyState PageReadyState(const std::optional<QJsonValue>& answer) const;
    QJsonObject ScanRequest() const;
    QJsonObject WriteRequest(const QString& documentToken, const QList<FieldValue>& values) const;

    QPointer<QWebEngineView> m_view;
    QPointer<FilteringWebPage> m_page;
    PageScriptRunner m_scripts;
    std::function<bool(const QString&, bool)> m_navigationFilter;
    std::function<PageEngine*()> m_newWindowHandler;
    // Between the engine's load started and load finished reports.
    bool m_loading = false;
    QElapsedTimer m_navigationRequested;
    QUrl m_requestedUrl;
    QTimer* m_unreportedWatch = nullptr;
    QUrl m_unreportedUrl;
    QElapsedTimer m_unreportedSince;
    std::function<void(FilteringWebPage*)> m_heldLoad;
    QList<QPointer<QAction>> m_contextMenuActions;
    // Since the person's last click or key in the view or its context menu.
    QElapsedTimer m_lastInput;
    // Since the first download or navigation drawn on that input, and how many were.
    QElapsedTimer m_inputBurst;
    int m_inputDraws = 0;
    // Addresses the person asked for (typed, or went to by a click): a download of one of them
    // is theirs.
    struct AskedAddress
    {
        QUrl url;
        QElapsedTimer since;
    };
    QList<AskedAddress> m_askedAddresses;
    // The last main-frame navigation was one the person asked for (its redirects are too).
    bool m_lastNavigationAsked = false;
    // The page's last navigation submitted a form with its contents in the address.
    bool m_formAnswer = false;
};

} // namespace morvane::page
