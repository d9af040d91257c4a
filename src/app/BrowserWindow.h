#pragma once

#include "AddressHistory.h"
#include "BrowserEnvironment.h"
#include "FillShortcuts.h"

#include <QKeySequence>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QToolButton;

namespace morvane::page {
class PageEngine;
}

namespace morvane::fill {
struct FormFillSetup;
enum class QuickFill;
} // namespace morvane::fill

namespace morvane::app {

class AddressBox;
class FindBar;
enum class ToolbarImage;

// The browser window: a tool bar, the address box with its history, the page engine's view in
// the "网页" frame and a status bar with three panels. Each window owns its page engine, its
// address history (read from addr.txt when the window is created, written back when it is
// closed), and deletes itself when closed. Its language flag shows and switches the program's
// fill language, which all windows share.
class BrowserWindow : public QWidget
{
    Q_OBJECT
public:
    // Builds the window with an engine from the environment and loads the address history.
    explicit BrowserWindow(std::shared_ptr<const BrowserEnvironment> environment);
    ~BrowserWindow() override;

    page::PageEngine& Engine() const { return *m_engine; }
    AddressBox* AddressBoxWidget() const { return m_addressBox; }
    // Whether the fill takes its contents from the English information file.
    bool EnglishMode() const;
    const BrowserEnvironment& Environment() const { return *m_environment; }

    // The address that the first show loads instead of a home page (the command line's).
    void SetStartAddress(const QString& address) { m_startAddress = address; }
    // Loads the start page now rather than at the first show, so that the engine fetches it
    // while the rest of the program is made; the first show then loads nothing more.
    void LoadStartPageNow();

    // Status panel 0 shows the page's status (a hovered link) while there is one, else the
    // window's last report (what a fill did, why an address was not loaded) until the person
    // loads another page from the window, else the idle status. Its tool tip holds its whole text.
    QString StatusPanelText(int panel) const;
    // What status panel 0 shows while there is neither a page status nor a report (a lasting
    // warning).
    void SetIdleStatus(const QString& text);
    // A text for panel 0 is a report.
    void SetStatusPanelText(int panel, const QString& text);

    // The tool bar's commands; each shows an error that leaves it in the error box.
    void GoBack();
    void GoForward();
    void Refresh();
    void StopLoading();
    // Opens a fill dialog for this window's page (the fill button, Ctrl+D, F2).
    void OpenFillDialog();
    // Fills the page at once with the proposals, without a dialog (Ctrl+Alt+D, F3).
    void FillAtOnce();
    // Fills the page at once and submits its first form (F4).
    void FillAndSubmitAtOnce();
    // Puts back what the fields of the page held before its last fill, and says how many in the
    // status bar (the tool bar's undo button, Ctrl+Alt+Z).
    void UndoLastFill();
    // Has the active window fill, when it is a fill dialog (Ctrl+Enter).
    void FillActiveWindow();
    void RunFillShortcut(FillShortcut shortcut);
    // The address box takes the keyboard with its text selected (Ctrl+L, F6, Alt+D).
    void FocusAddressBox();
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    // Ctrl+W; closing the main window ends the program.
    void CloseWindow();
    // Ctrl+F: the find bar under the address box.
    void OpenFindBar();
    // A notice, then the information file of the fill language and key.txt in the desktop's
    // editor.
    void OpenProfileFiles();
    void ToggleFillLanguage();
    void OpenMoreSoftware();
    void OpenFavourites();
    void RepostExpiredListings();

    // What the window does with the reports and questions of its engine.
    void OnStatusTextChange(const QString& text);
    void OnProgressChange(int progress, int progressMax);
    // Every navigation, of the page itself (mainFrame) or of a frame inside it; false refuses it.
    bool OnBeforeNavigate(const QString& url, bool mainFrame);
    // A page asks for a new window: a new browser window is made and shown, and its engine
    // loads the page.
    page::PageEngine* OnNewWindow();
    // The history takes the address of every document loaded, except the answers to forms that
    // carry what the form held in their address.
    void OnDocumentComplete(const QString& url, bool formAnswer);
    void OnUrlChanged(const QString& url);
    // The site at url could not prove its identity: the status and an error box say why.
    void OnCertificateRefused(const QString& url, const QString& reason);

    // What the window does with the address box.
    void OnAddressEntered();
    void OnAddressChosen();
    // The person typed: the list shows the earlier addresses that contain the text.
    void OnAddressEdited(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Runs one command; an error that leaves it is shown in the error box.
    void Run(const std::function<void()>& command);
    void BuildLayout();
    void PlaceWidgets();
    QToolButton* AddToolButton(const char* objectName, ToolbarImage image, const QString& hint,
                               const QString& caption, void (BrowserWindow::*command)());
    void AddToolSeparator();
    QAction* AddShortcut(const QList<QKeySequence>& keys, void (BrowserWindow::*command)());
    fill::FormFillSetup FillSetup();
    // A fill without review.
    void StartFill(fill::QuickFill kind);
    void ShowError(const QString& message);
    // What a fill did, in the status bar.
    void ShowFillReport(const QString& text);
    void ConnectEngine();
    void ShowStatus();
    // The person loads another page from the window: the report of the page before goes.
    void ClearReport();
    // The flag shows the fill language and says which information file fills.
    void ShowFillLanguage();
    // Loads the address box's text, or says in the status bar why it is not an address; false
    // then.
    bool NavigateToBoxText();
    void StepThroughHistory(void (page::PageEngine::*step)());
    void LoadHistory();
    void LoadStartPage();
    void SaveHistory();

    std::shared_ptr<const BrowserEnvironment> m_environment;
    QWidget* m_toolBar = nullptr;
    QToolButton* m_languageButton = nullptr;
    QLabel* m_addressLabel = nullptr;
    AddressBox* m_addressBox = nullptr;
    QGroupBox* m_pageFrame = nullptr;
    FindBar* m_findBar = nullptr;
    QWidget* m_statusBar = nullptr;
    QLabel* m_statusPanels[3] = {};
    std::unique_ptr<page::PageEngine> m_engine;
    // Esc stops a load only while one is under way; otherwise it goes to the page.
    QAction* m_stopAction = nullptr;

    bool m_startLoaded = false;
    QString m_startAddress;
    QString m_idleStatus;
    QString m_pageStatus;
    QString m_report;
    // The addresses of the form answers this window loaded, kept out of the history also when
    // they come back (back, forward).
    QSet<QString> m_formAnswers;
    AddressHistory m_history;
};

// The first browser window: the program's main window (object name "Form1"), whose closing ends
// the program. Set once at start-up; cleared when that window is destroyed.
BrowserWindow* MainBrowserWindow();
void SetMainBrowserWindow(BrowserWindow* window);

// A visit of a favourite: a new browser window of environment, shown, which starts loading its
// home page, then is stopped and sent to the address.
void OpenInNewBrowserWindow(std::shared_ptr<const BrowserEnvironment> environment,
                            const QString& address);

} // namespace morvane::app
