#pragma once

#include "DocumentReadyState.h"
#include "FieldValue.h"
#include "FieldWriteFailure.h"
#include "FormScanResult.h"
#include "PageAnswer.h"
#include "PageFindZoom.h"
#include "PageForms.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace morvane::page {

// The embedded web page engine of one browser window: navigation and the state of the page
// here, its forms (PageForms) and find and zoom (PageFindZoom) beside them. Questions to the page
// answer later, through a callback (PageAnswer). A download of the page is saved into the user's
// download folder, under a name no file there has yet; the status text says where it went, or
// why it failed. Only downloads the person started are saved: by asking for its address, or by a
// click or a key in the page shortly before, which asks for what its handler starts at once (a
// few downloads at most); others are refused and the status says so.
class PageEngine : public QObject, public PageForms, public PageFindZoom
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~PageEngine() override = default;

    static constexpr int ProgressMax = 10000;

    // The view widget to embed in a window.
    virtual QWidget* View() const = 0;

    // Starts loading url and returns at once.
    virtual void Navigate(const QString& url) = 0;
    // Raises PageError when there is no earlier page.
    virtual void GoBack() = 0;
    // Raises PageError when there is no later page.
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;
    // The page title.
    virtual QString Title() const = 0;
    // The page address.
    virtual QString Url() const = 0;

    // While a load is on its way, the page as a whole counts as loading, even when the old
    // document that is still shown is complete.
    virtual void ReadyState(QObject* context, PageCallback<DocumentReadyState> done) = 0;

    // Called before every navigation, of the page itself (mainFrame) and of its frames; return
    // false to refuse it.
    virtual void
    SetNavigationFilter(std::function<bool(const QString& url, bool mainFrame)> filter) = 0;
    // Called when a page asks for a new window by an action of the user (a click, a key); returns
    // the engine of a new browser window that has already been created and shown, or nullptr to
    // refuse. The requested page is then loaded into that engine. Requests without such an
    // action are refused without asking.
    virtual void SetNewWindowHandler(std::function<PageEngine*()> handler) = 0;
    // The page's context menu offers these actions after the engine's own entries; the engine
    // neither owns nor changes them.
    virtual void SetContextMenuActions(const QList<QAction*>& actions) = 0;

signals:
    // Hovered link or status text ("已阻止弹出窗口" when a popup that no action of the user asked
    // for was refused, "已阻止网页自行开始的下载" for a download that none asked for); an empty
    // text empties the status.
    void StatusTextChange(const QString& text);
    // Load progress on a scale of ProgressMax, (0, ProgressMax) when a load starts; a finished
    // load reports (-1, ProgressMax).
    void ProgressChange(int progress, int progressMax);
    // A page finished loading successfully. formAnswer: the document answers a form submitted
    // with its contents in the address (a query, as a GET form sends them), directly or through
    // redirects; its address carries what the form held.
    void DocumentComplete(const QString& url, bool formAnswer);
    // The address of the document on screen (Url()): reported when a document, or a move inside
    // it (an anchor, the page's own history entry), is committed, and again at the end of every
    // load, also of one that brought no document (stopped, answered without content, failed
    // before its commit, turned into a download). An address only asked for is never reported.
    void UrlChanged(const QString& url);
    void TitleChanged(const QString& title);
    // The site at url could not prove its identity (reason says why, in plain words); its page
    // was not loaded. Reported after the engine's call has returned.
    void CertificateRefused(const QString& url, const QString& reason);
};

} // namespace morvane::page
