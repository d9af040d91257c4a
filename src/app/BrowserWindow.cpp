#include "BrowserWindow.h"

#include "AddressBox.h"
#include "ErrorBox.h"
#include "FavouritesWindow.h"
#include "FillDialog.h"
#include "FillUndo.h"
#include "FindBar.h"
#include "MaximisedHold.h"
#include "PageEngine.h"
#include "PageError.h"
#include "ProfileFolder.h"
#include "ProgramWindows.h"
#include "ProgressText.h"
#include "RepostRun.h"
#include "StandInFonts.h"
#include "ToolbarImages.h"
#include "TypedAddress.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSizeGrip>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace morvane::app {

namespace {

// Client area of the window at its layout size, and the places that follow its edges.
constexpr int LayoutWidth = 720;
constexpr int LayoutHeight = 566;
constexpr QPoint LayoutPosition(192, 107);
constexpr int ToolBarHeight = 34;
constexpr int AddressBoxLeft = 48;
constexpr int RightMargin = 15; // between the address box and the frame and the right edge
constexpr int FrameTop = 72;
constexpr int FrameBottomGap = 21; // between the frame and the bottom edge
constexpr int StatusBarHeight = 19;
constexpr int StatusPanelGap = 2;
constexpr int FindBarHeight = 26;

QString PathText(const std::filesystem::path& path)
{
    return QFile::decodeName(path.string().c_str());
}

QPointer<BrowserWindow>& MainWindowReference()
{
    static QPointer<BrowserWindow> window;
    return window;
}

} // namespace

BrowserWindow* MainBrowserWindow()
{
    return MainWindowReference().data();
}

void SetMainBrowserWindow(BrowserWindow* window)
{
    MainWindowReference() = window;
    if (window != nullptr) {
        // The name the program's checks and tests find the main window by.
        window->setObjectName(QStringLiteral("Form1"));
        // Said once, in the first window, for as long as the page shows no status of its own.
        if (!window->Environment().startNotice.isEmpty())
            window->SetIdleStatus(window->Environment().startNotice);
    }
}

void OpenInNewBrowserWindow(std::shared_ptr<const BrowserEnvironment> environment,
                            const QString& address)
{
    auto* window = new BrowserWindow(std::move(environment));
    window->show();
    window->Engine().Stop();
    window->Engine().Navigate(address);
}

// The history path is read through m_environment because the parameter has already been moved
// from. This works only while m_environment is declared before m_history in the class, since
// members are initialised in the order of declaration.
BrowserWindow::BrowserWindow(std::shared_ptr<const BrowserEnvironment> environment)
    : m_environment(std::move(environment)), m_history(m_environment->dataFolder / "addr.txt")
{
    // The window deletes itself once it has closed, so it must be created with new and no caller
    // may delete it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morvane"));
    setFont(ui::SongTiFont(13));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    BuildLayout();
    // This only fills the box; nothing is loaded until the first show, when LoadStartPage sets the
    // text again.
    m_addressBox->SetBoxText(m_environment->homePage1);
    // Qt delivers the resize event of a hidden widget before it is shown, so PlaceWidgets has run
    // by the time the window appears.
    resize(LayoutWidth, LayoutHeight);
    move(LayoutPosition);
    // This needs the address box from BuildLayout. Going through Run keeps a failed read from
    // throwing out of the constructor.
    Run([this] { LoadHistory(); });
}

BrowserWindow::~BrowserWindow()
{
    // The engine goes before the frame that holds its view.
    m_engine.reset();
}

// Qt does not support exceptions passing out of a slot, so anything that may throw while handling
// a signal or event belongs inside this call.
void BrowserWindow::Run(const std::function<void()>& command)
{
    ui::RunHandler(m_environment->presentError, this, command);
}

void BrowserWindow::ShowError(const QString& message)
{
    ui::ReportError(m_environment->presentError, this, message);
}

// Panel 0 is also where page status goes, so a report stays only until the engine's next status
// text replaces it.
void BrowserWindow::ShowFillReport(const QString& text)
{
    SetStatusPanelText(0, text);
}

void BrowserWindow::BuildLayout()
{
    // The widgets' object names are those the program's checks and tests look for.
    m_toolBar = new QWidget(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    auto* toolLayout = new QHBoxLayout(m_toolBar);
    toolLayout->setContentsMargins(0, 2, 0, 2);
    toolLayout->setSpacing(0);
    AddToolButton("ToolButton1", ToolbarImage::Back, tr("后退"), tr("后退"),
                  &BrowserWindow::GoBack);
    AddToolButton("ToolButton2", ToolbarImage::Forward, tr("前进"), tr("前进"),
                  &BrowserWindow::GoForward);
    AddToolSeparator();
    AddToolButton("ToolButton4", ToolbarImage::Refresh, tr("刷新"), tr("刷新"),
                  &BrowserWindow::Refresh);
    AddToolButton("ToolButton5", ToolbarImage::Stop, tr("停止"), tr("停止"),
                  &BrowserWindow::StopLoading);
    AddToolSeparator();
    AddToolButton("ToolButton7", ToolbarImage::Fill, tr("填表  CTRL + D 或者 F2"), tr("填表"),
                  &BrowserWindow::OpenFillDialog);
    AddToolButton("UndoFillButton", ToolbarImage::UndoFill,
                  tr("撤销填表：恢复填表以前的内容  CTRL + ALT + Z"), tr("撤销填表"),
                  &BrowserWindow::UndoLastFill);
    AddToolSeparator();
    AddToolButton("ToolButton9", ToolbarImage::Settings, tr("设置填表关键字"), tr("设置"),
                  &BrowserWindow::OpenProfileFiles);
    AddToolSeparator();
    m_languageButton = AddToolButton("ToolButton11", ToolbarImage::Language, QString(), QString(),
                                     &BrowserWindow::ToggleFillLanguage);
    m_languageButton->setCheckable(true);
    connect(m_environment->fillLanguage.get(), &FillLanguageChoice::Changed, this,
            &BrowserWindow::ShowFillLanguage);
    ShowFillLanguage();
    AddToolSeparator();
    AddToolButton("ToolButton13", ToolbarImage::MoreSoftware, tr("更多软件"), QString(),
                  &BrowserWindow::OpenMoreSoftware);
    AddToolSeparator();
    AddToolButton("ToolButton15", ToolbarImage::Favourites, tr("收藏夹"), QString(),
                  &BrowserWindow::OpenFavourites);
    AddToolSeparator();
    AddToolButton("ToolButton16", ToolbarImage::Repost,
                  tr("阿里巴巴过期信息重发，按esc键停止重发。"), QString(),
                  &BrowserWindow::RepostExpiredListings);
    toolLayout->addStretch(1);

    m_addressLabel = new QLabel(tr("网址："), this);
    m_addressLabel->setObjectName(QStringLiteral("Label1"));
    m_addressLabel->setFont(ui::SongTiFont(16));

    m_addressBox = new AddressBox(this);
    m_addressBox->setObjectName(QStringLiteral("ComboBox1"));
    m_addressBox->setToolTip(tr("快捷键: CTRL+D选择填表,CTRL+ALT+D,直接用默认值填表"));
    connect(m_addressBox, &AddressBox::EnterPressed, this, &BrowserWindow::OnAddressEntered);
    connect(m_addressBox, &AddressBox::EntryChosen, this, &BrowserWindow::OnAddressChosen);
    connect(m_addressBox->lineEdit(), &QLineEdit::textEdited, this,
            &BrowserWindow::OnAddressEdited);

    m_findBar = new FindBar(this);
    connect(m_findBar, &FindBar::FindRequested, this, [this](const QString& text, bool backward) {
        Run([this, text, backward] { m_engine->FindText(text, backward); });
        if (!m_findBar->isVisible())
            PlaceWidgets();
    });

    m_pageFrame = new QGroupBox(tr("网页"), this);
    m_pageFrame->setObjectName(QStringLiteral("GroupBox1"));
    auto* frameLayout = new QVBoxLayout(m_pageFrame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    m_engine = m_environment->createEngine(m_pageFrame);
    QWidget* view = m_engine->View();
    view->setObjectName(QStringLiteral("WebBrowser1"));
    frameLayout->addWidget(view);
    ConnectEngine();

    // A bar of our own rather than QStatusBar, which keeps a strip above its widgets and would
    // leave the panels too low for their text in a bar 19 pixels high.
    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    auto* statusLayout = new QHBoxLayout(m_statusBar);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(StatusPanelGap);
    // The first panel takes the room the others leave, whatever the length of its text.
    const int panelWidths[3] = {100, 100, 50};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(m_statusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Status texts come from pages (hovered link addresses): never read as rich text.
        panel->setTextFormat(Qt::PlainText);
        panel->setMinimumWidth(panelWidths[i]);
        if (i == 0)
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        else if (i == 1)
            panel->setFixedWidth(panelWidths[i]);
        statusLayout->addWidget(panel, i == 0 ? 1 : 0);
        m_statusPanels[i] = panel;
    }
    // Hides itself while the window is maximised.
    statusLayout->addWidget(new QSizeGrip(m_statusBar), 0, Qt::AlignBottom);

    // Tab order: the tool bar (its buttons take no focus), the frame with the page, the address
    // box.
    setTabOrder(view, m_addressBox);

    // The fill commands of the keyboard act wherever the focus is in this window; those that
    // fill this window's page are offered in the page's context menu too, with their keys.
    QList<QAction*> pageMenuActions;
    for (const FillShortcutKeys& entry : FillShortcutTable()) {
        auto* action = new QAction(this);
        action->setShortcuts(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const FillShortcut command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { RunFillShortcut(command); });
        addAction(action);
        switch (command) {
        case FillShortcut::OpenDialog:
            action->setText(tr("填表"));
            break;
        case FillShortcut::FillAtOnce:
            action->setText(tr("直接填表"));
            break;
        case FillShortcut::FillAndSubmit:
            action->setText(tr("直接填表并提交"));
            break;
        case FillShortcut::FillActiveWindow:
            break;
        case FillShortcut::UndoFill:
            action->setText(tr("撤销填表"));
            break;
        }
        if (!action->text().isEmpty())
            pageMenuActions.append(action);
    }
    m_engine->SetContextMenuActions(pageMenuActions);

    // The keys every browser has.
    AddShortcut({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)},
                &BrowserWindow::Refresh);
    m_stopAction = AddShortcut({QKeySequence(Qt::Key_Escape)}, &BrowserWindow::StopLoading);
    m_stopAction->setEnabled(false);
    AddShortcut({QKeySequence(Qt::ALT | Qt::Key_Left)}, &BrowserWindow::GoBack);
    AddShortcut({QKeySequence(Qt::ALT | Qt::Key_Right)}, &BrowserWindow::GoForward);
    AddShortcut({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F6),
                 QKeySequence(Qt::ALT | Qt::Key_D)},
                &BrowserWindow::FocusAddressBox);
    AddShortcut({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                &BrowserWindow::ZoomIn);
    AddShortcut({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &BrowserWindow::ZoomOut);
    AddShortcut({QKeySequence(Qt::CTRL | Qt::Key_0)}, &BrowserWindow::ResetZoom);
    AddShortcut({QKeySequence(Qt::CTRL | Qt::Key_W)}, &BrowserWindow::CloseWindow);
    AddShortcut({QKeySequence(Qt::CTRL | Qt::Key_F)}, &BrowserWindow::OpenFindBar);
}

// An action's shortcut works only once the action has been added to a widget; making the window
// its parent is not enough, hence addAction. The action is returned for callers that need to
// switch it on and off later.
QAction* BrowserWindow::AddShortcut(const QList<QKeySequence>& keys,
                                    void (BrowserWindow::*command)())
{
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
    return action;
}

void BrowserWindow::FocusAddressBox()
{
    m_addressBox->setFocus(Qt::ShortcutFocusReason);
    m_addressBox->lineEdit()->selectAll();
}

// Steps are a tenth of the normal size, not of the current one: 1.0, 1.1, 1.2.
void BrowserWindow::ZoomIn()
{
    Run([this] { m_engine->SetZoomFactor(m_engine->ZoomFactor() + 0.1); });
}

void BrowserWindow::ZoomOut()
{
    Run([this] { m_engine->SetZoomFactor(m_engine->ZoomFactor() - 0.1); });
}

void BrowserWindow::ResetZoom()
{
    Run([this] { m_engine->SetZoomFactor(1.0); });
}

// AddShortcut takes members that return void, while QWidget::close returns bool, hence this
// wrapper. Closing this way still runs closeEvent, so the history is saved.
void BrowserWindow::CloseWindow()
{
    close();
}

// The caption is not painted, since the style is icon only; the user sees the hint as a tooltip.
// Without a focus policy a click leaves the keyboard focus where it was, for instance in a field
// of the page.
QToolButton* BrowserWindow::AddToolButton(const char* objectName, ToolbarImage image,
                                          const QString& hint, const QString& caption,
                                          void (BrowserWindow::*command)())
{
    auto* button = new QToolButton(m_toolBar);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(ToolbarIcon(image));
    button->setIconSize(QSize(ToolbarImageSize, ToolbarImageSize));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFixedSize(31, 30);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, command);
    m_toolBar->layout()->addWidget(button);
    return button;
}

void BrowserWindow::AddToolSeparator()
{
    auto* separator = new QFrame(m_toolBar);
    separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    separator->setFixedWidth(8);
    m_toolBar->layout()->addWidget(separator);
}

void BrowserWindow::ConnectEngine()
{
    page::PageEngine* engine = m_engine.get();
    connect(engine, &page::PageEngine::StatusTextChange, this, &BrowserWindow::OnStatusTextChange);
    connect(engine, &page::PageEngine::ProgressChange, this, &BrowserWindow::OnProgressChange);
    connect(engine, &page::PageEngine::DocumentComplete, this, &BrowserWindow::OnDocumentComplete);
    connect(engine, &page::PageEngine::UrlChanged, this, &BrowserWindow::OnUrlChanged);
    connect(engine, &page::PageEngine::CertificateRefused, this,
            &BrowserWindow::OnCertificateRefused);
    engine->SetNavigationFilter(
        [this](const QString& url, bool mainFrame) { return OnBeforeNavigate(url, mainFrame); });
    engine->SetNewWindowHandler([this] { return OnNewWindow(); });
}

// An index outside 0 to 2 gives an empty string here and is ignored by SetStatusPanelText.
QString BrowserWindow::StatusPanelText(int panel) const
{
    return panel >= 0 && panel < 3 ? m_statusPanels[panel]->text() : QString();
}

void BrowserWindow::SetStatusPanelText(int panel, const QString& text)
{
    if (panel == 0) {
        m_report = text;
        ShowStatus();
    } else if (panel > 0 && panel < 3) {
        m_statusPanels[panel]->setText(text);
    }
}

void BrowserWindow::ShowStatus()
{
    const QString& text = !m_pageStatus.isEmpty() ? m_pageStatus
                          : !m_report.isEmpty()   ? m_report
                                                  : m_idleStatus;
    m_statusPanels[0]->setText(text);
    m_statusPanels[0]->setToolTip(text);
}

void BrowserWindow::ClearReport()
{
    m_report.clear();
    ShowStatus();
}

void BrowserWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceWidgets();
    m_addressBox->CloseList();
}

// The find bar, while it is open, lies under the address box and pushes the page down.
void BrowserWindow::PlaceWidgets()
{
    const int w = width();
    const int h = height();
    m_toolBar->setGeometry(0, 0, w, ToolBarHeight);
    // The label takes the room of its text, the box the rest of the line.
    const int boxLeft = std::max(AddressBoxLeft, m_addressLabel->sizeHint().width());
    m_addressLabel->setGeometry(0, 40, boxLeft, 16);
    m_addressBox->setGeometry(boxLeft, 40, std::max(0, w - boxLeft - RightMargin), 21);
    const int frameTop = m_findBar->isVisible() ? FrameTop + FindBarHeight : FrameTop;
    m_findBar->setGeometry(boxLeft, FrameTop - 4, std::max(0, w - boxLeft - RightMargin),
                           FindBarHeight);
    m_pageFrame->setGeometry(0, frameTop, std::max(0, w - RightMargin),
                             std::max(0, h - frameTop - FrameBottomGap));
    m_statusBar->setGeometry(0, h - StatusBarHeight, w, StatusBarHeight);
}

void BrowserWindow::OpenFindBar()
{
    // The bar has to be opened first, because PlaceWidgets decides by its visibility whether to
    // make room for it.
    m_findBar->Open();
    PlaceWidgets();
}

void BrowserWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_addressBox->CloseList();
}

void BrowserWindow::LoadHistory()
{
    m_addressBox->SetEntries(m_history.Load());
}

void BrowserWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        LoadStartPageNow();
    QWidget::showEvent(event);
}

void BrowserWindow::LoadStartPageNow()
{
    if (m_startLoaded)
        return;
    m_startLoaded = true;
    Run([this] { LoadStartPage(); });
}

// At the first show or before: the main window is maximised; the page is the command line's
// address or one of the two home pages, by the clock.
void BrowserWindow::LoadStartPage()
{
    if (MainBrowserWindow() == this)
        new MaximisedHold(this);
    if (!m_startAddress.isEmpty())
        m_addressBox->SetBoxText(m_startAddress);
    else if (m_environment->tickCount() & 1u)
        m_addressBox->SetBoxText(m_environment->homePage2);
    else
        m_addressBox->SetBoxText(m_environment->homePage1);
    m_engine->Navigate(m_addressBox->currentText());
    // As in every browser, the keyboard goes to the page (and its autofocus field), not the box.
    m_engine->View()->setFocus(Qt::OtherFocusReason);
}

void BrowserWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (MainBrowserWindow() == this)
        DestroyOtherWindows(this);
    // Closing always lets the window go: a history that cannot be written is reported, but the
    // user can still leave. The box has no window of its own, as this one goes; after the main
    // window the program waits for it to be closed before it ends.
    ui::RunHandler(m_environment->presentError, nullptr, [this] { SaveHistory(); });
}

void BrowserWindow::SaveHistory()
{
    m_addressBox->CloseList();
    // m_history is not told of entries as they are added, so the box holds the current list and
    // the whole of it is handed over here.
    m_history.Save(m_addressBox->Entries());
}

// Back and forward with nowhere to go stop the page instead.
void BrowserWindow::StepThroughHistory(void (page::PageEngine::*step)())
{
    Run([this, step] {
        ClearReport();
        try {
            (m_engine.get()->*step)();
        } catch (const page::PageError&) {
            m_engine->Stop();
        }
    });
}

void BrowserWindow::GoBack()
{
    StepThroughHistory(&page::PageEngine::GoBack);
}

void BrowserWindow::GoForward()
{
    StepThroughHistory(&page::PageEngine::GoForward);
}

void BrowserWindow::Refresh()
{
    Run([this] {
        ClearReport();
        m_engine->Refresh();
    });
}

void BrowserWindow::StopLoading()
{
    Run([this] { m_engine->Stop(); });
}

fill::FormFillSetup BrowserWindow::FillSetup()
{
    fill::FormFillSetup setup;
    setup.page = m_engine.get();
    setup.pageOwner = m_engine.get();
    setup.profileFolder = m_environment->dataFolder;
    setup.choiceTables = m_environment->choiceTables;
    setup.language = m_environment->fillLanguage->Language();
    return setup;
}

void BrowserWindow::OpenFillDialog()
{
    fill::FillDialogSetup setup;
    setup.fill = FillSetup();
    setup.presentError = m_environment->presentError;
    auto* dialog = new fill::FillDialog(std::move(setup));
    // Connected before the dialog is shown, so that no report is missed. As this window is the
    // receiver, Qt drops the connection if the window goes first.
    connect(&dialog->Session(), &fill::FormFill::Reported, this, &BrowserWindow::ShowFillReport);
    dialog->show();
    dialog->activateWindow();
}

void BrowserWindow::FillAtOnce()
{
    StartFill(fill::QuickFill::Fill);
}

void BrowserWindow::FillAndSubmitAtOnce()
{
    StartFill(fill::QuickFill::FillAndSubmitFirstForm);
}

// A fill without review: it belongs to this window and ends with it.
void BrowserWindow::StartFill(fill::QuickFill kind)
{
    auto* fill = new fill::FormFill(FillSetup(), this);
    connect(fill, &fill::FormFill::Failed, this, &BrowserWindow::ShowError);
    connect(fill, &fill::FormFill::Reported, this, &BrowserWindow::ShowFillReport);
    connect(fill, &fill::FormFill::Ended, fill, &QObject::deleteLater);
    fill->FillAtOnce(kind);
}

void BrowserWindow::UndoLastFill()
{
    fill::UndoLastFill(
        *m_engine, this, [this](const QString& text) { ShowFillReport(text); },
        [this](const QString& message) { ShowError(message); });
}

void BrowserWindow::FillActiveWindow()
{
    // The cast gives null both when no window is active and when the active one is of another
    // kind; nothing happens then.
    if (auto* dialog = qobject_cast<fill::FillDialog*>(QApplication::activeWindow()))
        dialog->Fill();
}

void BrowserWindow::RunFillShortcut(FillShortcut shortcut)
{
    switch (shortcut) {
    case FillShortcut::OpenDialog:
        OpenFillDialog();
        break;
    case FillShortcut::FillAtOnce:
        FillAtOnce();
        break;
    case FillShortcut::FillAndSubmit:
        FillAndSubmitAtOnce();
        break;
    case FillShortcut::FillActiveWindow:
        FillActiveWindow();
        break;
    case FillShortcut::UndoFill:
        UndoLastFill();
        break;
    }
}

void BrowserWindow::OpenProfileFiles()
{
    Run([this] {
        m_environment->showNotice(
            this, tr("将会打开两个文本文件,分别是对应关键字和对应信息.中文填表状态打开中文对应信息,"
                     "英文填表状态打开英文对应信息.修改文本内容并保存后有效."));
        const profile::FillLanguage language = m_environment->fillLanguage->Language();
        const QStringList paths{
            PathText(profile::InfoFilePath(m_environment->dataFolder, language)),
            PathText(profile::KeyFilePath(m_environment->dataFolder))};
        // Without a program for text files the desktop opens nothing: once both answers are in,
        // the person is told which files did not open and where they are, to open them in an
        // editor of their own.
        struct Answers
        {
            qsizetype pending = 0;
            QStringList unopened;
        };
        auto answers = std::make_shared<Answers>();
        answers->pending = paths.size();
        QPointer<BrowserWindow> window(this);
        const QString folder = PathText(m_environment->dataFolder);
        for (const QString& path : paths)
            m_environment->openFile(
                path,
                [window, answers, path, folder](bool opened) {
                    if (!opened)
                        answers->unopened.append(path);
                    if (--answers->pending > 0 || answers->unopened.isEmpty() || !window)
                        return;
                    window->ShowError(tr("没有找到可以打开文本文件的程序，这些文件没有打开：\n%1\n"
                                         "它们在文件夹 %2 里，请用文本编辑器打开并修改")
                                          .arg(answers->unopened.join(QLatin1Char('\n')), folder));
                });
    });
}

bool BrowserWindow::EnglishMode() const
{
    return m_environment->fillLanguage->English();
}

void BrowserWindow::ToggleFillLanguage()
{
    m_environment->fillLanguage->Toggle();
}

void BrowserWindow::ShowFillLanguage()
{
    const bool english = EnglishMode();
    m_languageButton->setChecked(english);
    const QString file =
        QString::fromLatin1(english ? profile::EnglishInfoFileName : profile::ChineseInfoFileName);
    m_languageButton->setToolTip(
        english ? tr("当前英文填表，内容取自 %1。点击切换到中文填表").arg(file)
                : tr("当前中文填表，内容取自 %1。点击切换到英文填表").arg(file));
}

void BrowserWindow::OpenMoreSoftware()
{
    Run([this] {
        ClearReport();
        m_engine->Navigate(m_environment->moreSoftwareAddress);
    });
}

void BrowserWindow::OpenFavourites()
{
    Run([this] {
        // Without a favourites window the command does nothing.
        if (favourites::FavouritesWindow* favourites = ProgramFavouritesWindow())
            favourites->Open(m_engine->Title(), m_engine->Url());
    });
}

// The run goes on after the press, in a machine that the window owns: closing the window ends it.
void BrowserWindow::RepostExpiredListings()
{
    Run([this] {
        repost::RepostSetup setup;
        setup.window = this;
        setup.engine = m_engine.get();
        setup.showCount = [this](const QString& text) {
            SetStatusPanelText(2, text);
            // repaint draws at once instead of waiting for the event loop, so the count is visible
            // even while the run keeps the program busy.
            m_statusBar->repaint();
        };
        setup.settings = m_environment->repostSettings;
        setup.presentMessage = m_environment->presentRepostMessage;
        setup.presentError = m_environment->presentError;
        setup.hooks = m_environment->repostHooks;
        repost::RepostRun::Press(std::move(setup));
    });
}

void BrowserWindow::OnStatusTextChange(const QString& text)
{
    m_pageStatus = text;
    ShowStatus();
}

void BrowserWindow::SetIdleStatus(const QString& text)
{
    m_idleStatus = text;
    ShowStatus();
}

// Of 100, a progress of 0 enables the stop action, 50 leaves it as it is and -1 disables it. A
// maximum of zero or less does not touch it.
void BrowserWindow::OnProgressChange(int progress, int progressMax)
{
    // A load is under way from its start (0) until its end (-1).
    if (progressMax > 0 && (progress == 0 || progress == -1))
        m_stopAction->setEnabled(progress == 0);
    // No value means that the panel keeps its present text.
    if (const std::optional<QString> text = ProgressText(progress, progressMax))
        m_statusPanels[1]->setText(*text);
}

// An address containing "3721" is refused, in any frame, and the status bar says so. What is
// only asked for never goes into the address box: a page could name another site and stop (or be
// answered without content) and stay on screen under that site's address.
bool BrowserWindow::OnBeforeNavigate(const QString& url, bool /*mainFrame*/)
{
    if (!url.contains(QLatin1String("3721")))
        return true;
    SetStatusPanelText(0, tr("没有打开网址 %1：含有“3721”的网址一律不打开").arg(url));
    return false;
}

// The box shows the address of the document on screen, except while the person edits it. An
// address they entered stays while its load is under way and gives way when the load ends,
// with the new document's address or, when none came, the page's own.
void BrowserWindow::OnUrlChanged(const QString& url)
{
    if (m_addressBox->hasFocus() && m_addressBox->lineEdit()->isModified())
        return;
    if (m_addressBox->currentText() != url)
        m_addressBox->SetBoxText(url);
}

// No pointer to the window is kept, since it deletes itself on closing; the returned engine lives
// only as long as that window. show() runs the new window's LoadStartPage before the engine is
// handed back.
page::PageEngine* BrowserWindow::OnNewWindow()
{
    auto* window = new BrowserWindow(m_environment);
    window->show();
    return &window->Engine();
}

// The history takes the addresses of the documents the page loaded, never those only asked for.
void BrowserWindow::OnDocumentComplete(const QString& url, bool formAnswer)
{
    if (formAnswer)
        m_formAnswers.insert(url);
    if (m_formAnswers.contains(url))
        return;
    if (!m_addressBox->ContainsEntry(url))
        m_addressBox->InsertEntryAtTop(url);
}

bool BrowserWindow::NavigateToBoxText()
{
    const QString text = m_addressBox->currentText();
    if (!IsTypedAddress(text)) {
        if (!text.trimmed().isEmpty())
            SetStatusPanelText(0, tr("“%1”不是网址：网址中间不能有空格。"
                                     "请输入像 www.example.com 这样的网址")
                                      .arg(text.trimmed()));
        return false;
    }
    // Entered: from now on the box follows the page again.
    m_addressBox->lineEdit()->setModified(false);
    ClearReport();
    m_engine->Navigate(text);
    return true;
}

void BrowserWindow::OnAddressEntered()
{
    Run([this] {
        if (!NavigateToBoxText())
            return;
        m_engine->View()->setFocus(Qt::OtherFocusReason);
    });
}

// The focus moves to the page after a choice from the list, but only if a load was requested;
// otherwise it stays put so that the text can be corrected. Pressing Enter does not move the
// focus.
void BrowserWindow::OnAddressChosen()
{
    Run([this] {
        if (NavigateToBoxText())
            m_engine->View()->setFocus(Qt::OtherFocusReason);
    });
}

void BrowserWindow::OnAddressEdited(const QString& text)
{
    m_addressBox->OpenListOfEntriesContaining(text);
}

void BrowserWindow::OnCertificateRefused(const QString& url, const QString& reason)
{
    const QUrl address(url);
    const QString site = address.host().isEmpty() ? url : address.host();
    SetStatusPanelText(0, tr("无法确认网站 %1 的身份，网页没有打开").arg(site));
    ShowError(tr("无法确认网站 %1 的身份：%2。\n"
                 "为了保护您的信息，这个网页没有打开。按“后退”可以回到前一页")
                  .arg(site, reason));
}

} // namespace morvane::app
