/*
 * Builds a browser window with a tool bar, an address box, a page frame and a status bar, and
 * joins them to a page engine. Button and address box handlers that call the engine do so inside
 * RunHandler, so an exception ends in the error box. In return the engine's signals and callbacks
 * bring status text, progress, addresses and requests for new windows. The address history is
 * loaded from addr.txt in the constructor, kept in the address box while the window lives, and
 * written back when it closes.
 */
#include "TForm1.h"

#include "AddressBox.h"
#include "ErrorBox.h"
#include "PageEngine.h"
#include "PageEngineFactory.h"
#include "PageError.h"
#include "ProfileError.h"
#include "ProfileFolder.h"
#include "ProgramWindows.h"
#include "ProgressText.h"
#include "StandInFonts.h"
#include "ToolbarImages.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>
#include <system_error>

namespace morvane::app {

namespace {

// Client area of the window at its layout size, and the places that follow its edges.
constexpr int LayoutWidth = 720;
constexpr int LayoutHeight = 566;
constexpr QPoint LayoutPosition(192, 107);
constexpr int ToolBarHeight = 34;
constexpr int RightMargin = 15; // between the address box and the frame and the right edge
constexpr int FrameTop = 72;
// At the layout height of 566 the frame ends at 545 and the status bar starts at 547, which leaves
// 2 pixels between them.
constexpr int FrameBottomGap = 21; // between the frame and the bottom edge
constexpr int StatusBarHeight = 19;
constexpr int StatusPanelGap = 2;

// Shown until the first click on the language button; after that ToolButton11Click uses only the
// two hints below.
const QString InitialLanguageHint = QStringLiteral("当前中文,点击切换到英文填表状态");
const QString ChineseLanguageHint = QStringLiteral("当前中文填表,点击切换到英文");
const QString EnglishLanguageHint = QStringLiteral("当前英文填表,点击切换到中文");
const QString SettingsNotice =
    QStringLiteral("将会打开两个文本文件,分别是对应关键字和对应信息.中文填表状态打开中文对应信息,"
                   "英文填表状态打开英文对应信息.修改文本内容并保存后有效.");

QString PathText(const std::filesystem::path& path)
{
    return QFile::decodeName(path.string().c_str());
}

} // namespace

TForm1::TForm1(std::shared_ptr<const BrowserEnvironment> environment)
    : m_environment(std::move(environment))
{
    // Windows made by WebBrowser1NewWindow2 have no parent, so closing is what frees them.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morvane"));
    setFont(SongTiFont(13));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Must come before anything that touches the child widgets, such as the next line and
    // resizeEvent.
    BuildLayout();
    m_comboBox1->SetBoxText(m_environment->homePage1);
    resize(LayoutWidth, LayoutHeight);
    move(LayoutPosition);
    RunHandler(this, [this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // The engine goes before the frame that holds its view.
    m_webBrowser1.reset();
}

// Creates the child widgets and connects them. Layouts arrange only what is inside the tool bar,
// the frame and the status bar; resizeEvent places those parts, the label and the address box.
void TForm1::BuildLayout()
{
    m_toolBar1 = new QWidget(this);
    m_toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* toolLayout = new QHBoxLayout(m_toolBar1);
    toolLayout->setContentsMargins(0, 2, 0, 2);
    toolLayout->setSpacing(0);
    AddToolButton("ToolButton1", 0, QStringLiteral("后退"), QStringLiteral("后退"),
                  &TForm1::ToolButton1Click);
    AddToolButton("ToolButton2", 1, QStringLiteral("前进"), QStringLiteral("前进"),
                  &TForm1::ToolButton2Click);
    AddToolSeparator();
    AddToolButton("ToolButton4", 2, QStringLiteral("刷新"), QStringLiteral("刷新"),
                  &TForm1::ToolButton4Click);
    AddToolButton("ToolButton5", 3, QStringLiteral("停止"), QStringLiteral("停止"),
                  &TForm1::ToolButton5Click);
    AddToolSeparator();
    AddToolButton("ToolButton7", 4, QStringLiteral("填表  CTRL + D 或者 F2"),
                  QStringLiteral("填表"), &TForm1::ToolButton7Click);
    AddToolSeparator();
    AddToolButton("ToolButton9", 5, QStringLiteral("设置填表关键字"), QStringLiteral("设置"),
                  &TForm1::ToolButton9Click);
    AddToolSeparator();
    m_toolButton11 = AddToolButton("ToolButton11", 6, InitialLanguageHint, QString(),
                                   &TForm1::ToolButton11Click);
    m_toolButton11->setCheckable(true);
    AddToolSeparator();
    AddToolButton("ToolButton13", 7, QStringLiteral("更多软件"), QString(),
                  &TForm1::ToolButton13Click);
    AddToolSeparator();
    AddToolButton("ToolButton15", 8, QStringLiteral("收藏夹"), QString(),
                  &TForm1::ToolButton15Click);
    AddToolSeparator();
    AddToolButton("ToolButton16", 9, QStringLiteral("阿里巴巴过期信息重发，按esc键停止重发。"),
                  QString(), &TForm1::ToolButton16Click);
    toolLayout->addStretch(1);

    m_label1 = new QLabel(QStringLiteral("网址："), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(SongTiFont(16));

    m_comboBox1 = new AddressBox(this);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->setToolTip(QStringLiteral("快捷键: CTRL+D选择填表,CTRL+ALT+D,直接用默认值填表"));
    connect(m_comboBox1, &AddressBox::EnterPressed, this, &TForm1::ComboBox1KeyPress);
    connect(m_comboBox1, &AddressBox::EntryChosen, this, &TForm1::ComboBox1Select);
    // textEdited is emitted for the user's typing but not for setText, so text set by code does
    // not open the list through it.
    connect(m_comboBox1->lineEdit(), &QLineEdit::textEdited, this, &TForm1::ComboBox1Change);

    m_groupBox1 = new QGroupBox(QStringLiteral("网页"), this);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* frameLayout = new QVBoxLayout(m_groupBox1);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    m_webBrowser1 = CreateWebPageEngine(m_groupBox1);
    QWidget* view = m_webBrowser1->View();
    view->setObjectName(QStringLiteral("WebBrowser1"));
    frameLayout->addWidget(view);
    ConnectEngine();

    // A bar of our own rather than QStatusBar, which keeps a strip above its widgets and would
    // leave the panels too low for their text in a bar 19 pixels high.
    m_statusBar1 = new QWidget(this);
    m_statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* statusLayout = new QHBoxLayout(m_statusBar1);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(StatusPanelGap);
    const int panelWidths[3] = {500, 100, 50};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(m_statusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Status texts come from pages (hovered link addresses): never read as rich text.
        panel->setTextFormat(Qt::PlainText);
        panel->setMinimumWidth(panelWidths[i]);
        // The first two panels stay at 500 and 100 pixels; the third has a minimum of 50 and
        // stretch 1, so it takes the width that is left.
        if (i < 2) {
            panel->setFixedWidth(panelWidths[i]);
        }
        statusLayout->addWidget(panel, i == 2 ? 1 : 0);
        m_statusPanels[i] = panel;
    }
    // Hides itself while the window is maximised.
    statusLayout->addWidget(new QSizeGrip(m_statusBar1), 0, Qt::AlignBottom);

    // Tab order: the tool bar (its buttons take no focus), the frame with the page, the address
    // box.
    setTabOrder(view, m_comboBox1);
}

// Appends to the tool bar's layout, which must exist already, so the order of calls in BuildLayout
// is the order on screen. The caption is not seen, because the button shows only its icon.
QToolButton* TForm1::AddToolButton(const char* name, int image, const QString& hint,
                                   const QString& caption, void (TForm1::*handler)())
{
    auto* button = new QToolButton(m_toolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(ToolbarImage(image));
    button->setIconSize(QSize(ToolbarImageSize, ToolbarImageSize));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFixedSize(31, 30);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, handler);
    m_toolBar1->layout()->addWidget(button);
    return button;
}

void TForm1::AddToolSeparator()
{
    auto* separator = new QFrame(m_toolBar1);
    separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    separator->setFixedWidth(8);
    m_toolBar1->layout()->addWidget(separator);
}

// Signals carry reports that need no answer; the two callbacks return one: whether a navigation
// may go on, and which engine serves a new window. Both capture this, which stays valid because
// the destructor resets the engine first.
void TForm1::ConnectEngine()
{
    PageEngine* engine = m_webBrowser1.get();
    connect(engine, &PageEngine::StatusTextChange, this, &TForm1::WebBrowser1StatusTextChange);
    connect(engine, &PageEngine::ProgressChange, this, &TForm1::ProgressChange);
    connect(engine, &PageEngine::DocumentComplete, this, &TForm1::WebBrowser1DocumentComplete);
    engine->SetNavigationFilter(
        [this](const QString& url) { return WebBrowser1BeforeNavigate2(url); });
    engine->SetNewWindowHandler([this] { return WebBrowser1NewWindow2(); });
}

QString TForm1::StatusPanelText(int panel) const
{
    return panel >= 0 && panel < 3 ? m_statusPanels[panel]->text() : QString();
}

void TForm1::SetStatusPanelText(int panel, const QString& text)
{
    if (panel >= 0 && panel < 3) {
        m_statusPanels[panel]->setText(text);
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_toolBar1->setGeometry(0, 0, w, ToolBarHeight);
    m_label1->setGeometry(0, 40, 48, 16);
    // At width 720 the box gets 720 - 48 - 15 = 657 pixels; max keeps a very narrow window from
    // giving a negative width.
    m_comboBox1->setGeometry(48, 40, std::max(0, w - 48 - RightMargin), 21);
    m_groupBox1->setGeometry(0, FrameTop, std::max(0, w - RightMargin),
                             std::max(0, h - FrameTop - FrameBottomGap));
    m_statusBar1->setGeometry(0, h - StatusBarHeight, w, StatusBarHeight);
    m_comboBox1->CloseList();
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_comboBox1->CloseList();
}

std::filesystem::path TForm1::HistoryPath() const
{
    return m_environment->programFolder / "addr.txt";
}

// Creation step: the address history. A missing file gives an empty list without a word.
void TForm1::FormCreate()
{
    const std::filesystem::path path = HistoryPath();
    std::error_code error;
    // Returns only when the file is known to be absent. If the check itself fails, error is set
    // and LoadFile is tried.
    if (!std::filesystem::exists(path, error) && !error) {
        return;
    }
    try {
        m_historyFile.LoadFile(path);
    } catch (const profile::ProfileError&) {
        // Keeps FormClose from writing an incomplete list over a file that could not be read; the
        // rethrown error is shown by RunHandler in the constructor.
        m_historyUnreadable = true;
        throw;
    }
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(m_historyFile.Count()));
    for (std::size_t i = 0; i < m_historyFile.Count(); ++i) {
        entries.append(QString::fromStdString(m_historyFile.Line(i)));
    }
    m_comboBox1->SetEntries(entries);
}

void TForm1::showEvent(QShowEvent* event)
{
    // Show events from the window system, such as restoring a minimised window, are spontaneous
    // and do not count as the first show.
    if (!m_shown && !event->spontaneous()) {
        // Set before FormShow, so a show event that arrives while it runs cannot start it twice.
        m_shown = true;
        RunHandler(this, [this] { FormShow(); });
    }
    QWidget::showEvent(event);
}

void TForm1::FormShow()
{
    if (Form1() == this) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // A start address wins. Otherwise the lowest bit of the tick count chooses: 1001 is odd and
    // gives homePage2, 1000 gives homePage1.
    if (!m_startAddress.isEmpty()) {
        m_comboBox1->SetBoxText(m_startAddress);
    } else if (m_environment->tickCount() & 1u) {
        m_comboBox1->SetBoxText(m_environment->homePage2);
    } else {
        m_comboBox1->SetBoxText(m_environment->homePage1);
    }
    m_webBrowser1->Navigate(m_comboBox1->currentText());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The close step always lets the window go: a history that cannot be written is reported,
    // but the user can still leave.
    RunHandler(this, [this] { FormClose(); });
    event->accept();
    // Closing this window takes the others with it. They get no close event, so their FormClose
    // does not run and does not write the history.
    if (Form1() == this) {
        DestroyOtherWindows(this);
    }
}

void TForm1::FormClose()
{
    m_comboBox1->CloseList();
    if (m_historyUnreadable) {
        return;
    }
    // Rebuilt in full from the box's list, which already holds the loaded lines; appending alone
    // would double them.
    m_historyFile.Clear();
    for (const QString& entry : m_comboBox1->Entries()) {
        m_historyFile.Append(entry.toStdString());
    }
    m_historyFile.SaveFile(HistoryPath());
}

void TForm1::ToolButton1Click()
{
    RunHandler(this, [this] {
        // A PageError from GoBack is answered by stopping the page and shows no box; other
        // exceptions still reach RunHandler.
        try {
            m_webBrowser1->GoBack();
        } catch (const PageError&) {
            m_webBrowser1->Stop();
        }
    });
}

void TForm1::ToolButton2Click()
{
    RunHandler(this, [this] {
        try {
            m_webBrowser1->GoForward();
        } catch (const PageError&) {
            m_webBrowser1->Stop();
        }
    });
}

void TForm1::ToolButton4Click()
{
    RunHandler(this, [this] { m_webBrowser1->Refresh(); });
}

void TForm1::ToolButton5Click()
{
    RunHandler(this, [this] { m_webBrowser1->Stop(); });
}

void TForm1::ToolButton7Click() {}

void TForm1::ToolButton9Click()
{
    RunHandler(this, [this] {
        m_environment->showNotice(this, SettingsNotice);
        // The mode chosen with ToolButton11 decides which info file opens, while the key file is
        // the same for both. An exception from the first openFile leaves the key file unopened.
        const profile::FillLanguage language =
            m_englishMode ? profile::FillLanguage::English : profile::FillLanguage::Chinese;
        m_environment->openFile(
            PathText(profile::InfoFilePath(m_environment->programFolder, language)));
        m_environment->openFile(PathText(profile::KeyFilePath(m_environment->programFolder)));
    });
}

void TForm1::ToolButton11Click()
{
    // m_englishMode is the state that ToolButton9Click reads; the button's look and hint are set
    // from it, so they cannot drift apart.
    m_englishMode = !m_englishMode;
    m_toolButton11->setChecked(m_englishMode);
    m_toolButton11->setToolTip(m_englishMode ? EnglishLanguageHint : ChineseLanguageHint);
}

void TForm1::ToolButton13Click()
{
    RunHandler(this, [this] { m_webBrowser1->Navigate(m_environment->moreSoftwareAddress); });
}

void TForm1::ToolButton15Click() {}

void TForm1::ToolButton16Click() {}

void TForm1::WebBrowser1StatusTextChange(const QString& text)
{
    m_statusPanels[0]->setText(text);
}

void TForm1::ProgressChange(int progress, int progressMax)
{
    // No value, for a progressMax of 0, leaves the panel as it is, while an empty text clears it:
    // 0 of 200 clears, 50 of 200 shows "25%".
    if (const std::optional<QString> text = ProgressText(progress, progressMax)) {
        m_statusPanels[1]->setText(*text);
    }
}

// Every navigation, of the page or of a frame inside it: an address containing "3721" is
// refused and the address box keeps its text; any other address goes into the address box.
bool TForm1::WebBrowser1BeforeNavigate2(const QString& url)
{
    if (url.contains(QLatin1String("3721"))) {
        return false;
    }
    m_comboBox1->SetBoxText(url);
    return true;
}

PageEngine* TForm1::WebBrowser1NewWindow2()
{
    auto* window = new TForm1(m_environment);
    // show() runs FormShow at once, so this window has already been sent to its first address when
    // its engine is returned to the caller.
    window->show();
    return &window->WebBrowser1();
}

void TForm1::WebBrowser1DocumentComplete(const QString& url)
{
    // An address already listed keeps its place, so repeat visits neither add nor move entries.
    if (!m_comboBox1->ContainsEntry(url)) {
        m_comboBox1->InsertEntryAtTop(url);
    }
}

void TForm1::ComboBox1KeyPress()
{
    RunHandler(this, [this] {
        m_webBrowser1->Navigate(m_comboBox1->currentText());
        // Read again after Navigate, because WebBrowser1BeforeNavigate2 may have put another text
        // in the box by then. If Navigate throws, nothing is entered.
        const QString text = m_comboBox1->currentText();
        if (!m_comboBox1->ContainsEntry(text)) {
            m_comboBox1->InsertEntryAtTop(text);
        }
    });
}

void TForm1::ComboBox1Select()
{
    RunHandler(this, [this] {
        m_webBrowser1->Navigate(m_comboBox1->currentText());
        // After a choice from the list the keyboard goes to the page; ComboBox1KeyPress does not
        // move it.
        m_webBrowser1->View()->setFocus(Qt::OtherFocusReason);
    });
}

void TForm1::ComboBox1Change()
{
    m_comboBox1->OpenList();
}

} // namespace morvane::app
