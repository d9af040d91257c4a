#pragma once

#include "DocumentReadyState.h"
#include "FieldValue.h"
#include "FieldWriteFailure.h"
#include "FormScanResult.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace morvane::page {

// The embedded web page engine of one browser window. Document queries run as one batched
// script round trip each, wait at most a few seconds and raise PageError on failure.
class PageEngine : public QObject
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
    // The page's zoom, 1 for its own size.
    virtual double ZoomFactor() const = 0;
    // Sets the zoom, kept between 0.25 and 5.
    virtual void SetZoomFactor(double factor) = 0;
    // The folder a download of the page is saved into, under a name no file there has yet; the
    // status text says where it went, or why it failed. The user's download folder by default.
    virtual void SetDownloadFolder(const QString& folder) = 0;
    // Highlights the next (or previous) place of text on the page; an empty text ends the search.
    virtual void FindText(const QString& text, bool backward) = 0;
    // The page title.
    virtual QString Title() const = 0;
    // The page address.
    virtual QString Url() const = 0;

    // While a load is on its way, the page as a whole counts as loading, even when the old
    // document that is still shown is complete.
    virtual DocumentReadyState ReadyState() = 0;
    // Number of FORM elements of the page's own document.
    virtual int FormCount() = 0;
    // Address of the first link (in page order) whose address contains text, letter case
    // counting; empty when there is none.
    virtual QString FindLinkContaining(const QString& text) = 0;
    // Clicks every INPUT element of type submit in page order; returns how many were clicked.
    virtual int ClickSubmitInputs() = 0;

    // Walks every form of the page's own document in one round trip, listing the fields that
    // take typed text and the drop-down lists of single choice, with their facts (ScannedField).
    // A failure before the walk raises PageError; a failure while one element is examined ends
    // the walk quietly.
    virtual FormScanResult ScanForms() = 0;
    // Writes all values in order in one round trip. A drop-down list gets the option the content
    // chooses (its value or text equal to the content, letter case and surrounding blanks
    // ignored, else the first whose text contains it); an empty content leaves it alone, and a
    // content that no option fits fails with NoSuchOption, the list unchanged. The first value
    // that cannot be written ends the write and is returned; the values before it stay written.
    // A value is written only into an element that has its expected name, and, with a
    // documentToken from ScanForms (empty: any document), only while the page shows the document
    // of that scan. A write that cannot finish within the engine's time for an answer stops by
    // itself and names the first value it left. PageError when the page cannot be asked at all.
    virtual std::optional<FieldWriteFailure> WriteFieldValues(const QString& documentToken,
                                                              const QList<FieldValue>& values) = 0;
    // Submits the form with index formIndex as its own submit button would.
    virtual void SubmitFormAt(int formIndex) = 0;

    // Called before every navigation (main frame and sub frames); return false to refuse it.
    virtual void SetNavigationFilter(std::function<bool(const QString& url)> filter) = 0;
    // Called when a page asks for a new window by an action of the user (a click, a key); returns
    // the engine of a new browser window that has already been created and shown, or nullptr to
    // refuse. The requested page is then loaded into that engine. Requests without such an
    // action are refused without asking.
    virtual void SetNewWindowHandler(std::function<PageEngine*()> handler) = 0;

signals:
    // Hovered link or status text ("已阻止弹出窗口" when a popup that no action of the user asked
    // for was refused); an empty text empties the status.
    void StatusTextChange(const QString& text);
    // Load progress on a scale of ProgressMax, (0, ProgressMax) when a load starts; a finished
    // load reports (-1, ProgressMax).
    void ProgressChange(int progress, int progressMax);
    // A page finished loading successfully.
    void DocumentComplete(const QString& url);
    void TitleChanged(const QString& title);
};

} // namespace morvane::page
