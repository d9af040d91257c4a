#include "FavouritesWindow.h"

#include "FavouriteLine.h"
#include "StandInFonts.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

namespace morvane::favourites {

namespace {

// The client area and the place of the frame on the screen; the controls keep their places when
// the window is resized.
constexpr int LayoutWidth = 551;
constexpr int LayoutHeight = 537;
constexpr QPoint LayoutPosition(192, 107);

} // namespace

FavouritesWindow::FavouritesWindow(FavouritesWindowSetup setup)
    : m_presentError(std::move(setup.presentError)), m_openAddress(std::move(setup.openAddress)),
      m_file(setup.dataFolder / "shou.txt")
{
    // A window of its own beside the browser windows, with its own task bar entry; closing it
    // hides it.
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("收藏"));
    setFont(ui::MsSansSerifFont(11));
    BuildLayout();
    resize(LayoutWidth, LayoutHeight);
    move(LayoutPosition);
}

FavouritesWindow::~FavouritesWindow() = default;

void FavouritesWindow::Run(const std::function<void()>& command)
{
    ui::RunHandler(m_presentError, this, command);
}

void FavouritesWindow::BuildLayout()
{
    // The widgets' object names are those the program's checks and tests look for.
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setGeometry(8, 8, 513, 385);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &FavouritesWindow::VisitSelected);

    m_addButton = new QPushButton(tr("添加"), this);
    m_addButton->setObjectName(QStringLiteral("Button1"));
    m_addButton->setGeometry(88, 480, 75, 25);
    connect(m_addButton, &QPushButton::clicked, this, &FavouritesWindow::AddPage);

    m_visitButton = new QPushButton(tr("访问"), this);
    m_visitButton->setObjectName(QStringLiteral("Button2"));
    m_visitButton->setGeometry(240, 480, 75, 25);
    connect(m_visitButton, &QPushButton::clicked, this, &FavouritesWindow::VisitSelected);

    m_titleEdit = new QLineEdit(this);
    m_titleEdit->setObjectName(QStringLiteral("Edit1"));
    m_titleEdit->setGeometry(8, 408, 273, 21);

    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("Edit2"));
    m_addressEdit->setGeometry(8, 432, 513, 21);

    // Esc closes the window, as its title bar does: it only hides.
    auto* closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    closeAction->setShortcutContext(Qt::WindowShortcut);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    setTabOrder(m_list, m_addButton);
    setTabOrder(m_addButton, m_visitButton);
    setTabOrder(m_visitButton, m_titleEdit);
    setTabOrder(m_titleEdit, m_addressEdit);
}

void FavouritesWindow::SetPage(const QString& title, const QString& address)
{
    m_pageTitle = title;
    m_pageAddress = address;
}

void FavouritesWindow::Open(const QString& title, const QString& address)
{
    SetPage(title, address);
    if (isVisible())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    else
        show();
    raise();
    activateWindow();
}

// Each time the window goes from hidden to shown: the edits take the offered page, and the list
// is read again from the file, when there is one.
void FavouritesWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_titleEdit->setText(m_pageTitle);
        m_addressEdit->setText(m_pageAddress);
        // An unreadable file is reported; the window opens all the same with the list it had.
        Run([this] {
            if (!m_file.Exists())
                return;
            m_file.Load();
            ShowEntries();
        });
    }
    QWidget::showEvent(event);
}

void FavouritesWindow::ShowEntries()
{
    m_list->clear();
    m_list->addItems(m_file.Entries());
    m_list->setCurrentRow(-1);
}

void FavouritesWindow::AddPage()
{
    Run([this] {
        const QString line = FavouriteLine(m_titleEdit->text(), m_addressEdit->text());
        m_file.Append(line);
        m_list->addItem(line);
        // A file that cannot be written leaves the window open, the new line in the list.
        m_file.Save();
        hide();
    });
}

void FavouritesWindow::VisitSelected()
{
    Run([this] {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (selected.isEmpty())
            return;
        const QString address = AddressOfFavourite(selected.first()->text());
        if (address.isEmpty())
            return;
        m_openAddress(address);
        hide();
    });
}

} // namespace morvane::favourites
