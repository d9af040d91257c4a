#include "AddressBox.h"

#include "CaseFold.h"
#include "WidgetTree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <algorithm>

namespace morvane::app {

namespace {

constexpr int VisibleListRows = 8;

} // namespace

AddressBox::AddressBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    lineEdit()->installEventFilter(this);

    // A tool tip window is shown without being activated and never gets the keyboard focus, so
    // the edit field keeps it while the list is open.
    m_list = new QListView(this);
    m_list->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    m_list->setAttribute(Qt::WA_ShowWithoutActivating);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->setFocusPolicy(Qt::NoFocus);
    m_list->setMouseTracking(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(true);
    m_list->setModel(model());
    m_list->hide();
    connect(
        m_list, &QListView::clicked, this,
        [this](const QModelIndex& index) { ChooseRow(index.row()); });
    connect(m_list, &QListView::entered, this,
            [this](const QModelIndex& index) { m_list->setCurrentIndex(index); });
}

AddressBox::~AddressBox()
{
    qApp->removeEventFilter(this);
}

QStringList AddressBox::Entries() const
{
    QStringList entries;
    entries.reserve(count());
    for (int i = 0; i < count(); ++i)
        entries.append(itemText(i));
    return entries;
}

void AddressBox::SetEntries(const QStringList& entries)
{
    const QString text = currentText();
    const int cursor = lineEdit()->cursorPosition();
    clear();
    addItems(entries);
    KeepBoxText(text, cursor);
}

bool AddressBox::ContainsEntry(const QString& text) const
{
    const QByteArray wanted = text.toUtf8();
    for (int i = 0; i < count(); ++i) {
        const QByteArray entry = itemText(i).toUtf8();
        if (profile::EqualsIgnoreCase(
                {entry.constData(), static_cast<std::size_t>(entry.size())},
                {wanted.constData(), static_cast<std::size_t>(wanted.size())}))
            return true;
    }
    return false;
}

void AddressBox::SetBoxText(const QString& text)
{
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

void AddressBox::InsertEntryAtTop(const QString& text)
{
    const QString boxText = currentText();
    const int cursor = lineEdit()->cursorPosition();
    const bool noEntryChosen = currentIndex() == -1;
    insertItem(0, text);
    if (noEntryChosen)
        KeepBoxText(boxText, cursor);
    if (IsListOpen()) {
        ApplyFilter();
        PlaceList();
    }
}

// QComboBox chooses the first item of an empty list as soon as one arrives, which would
// replace the box text; the list and the box text are separate here. An entry the user chose
// stays chosen (an entry above it only moves it down).
void AddressBox::KeepBoxText(const QString& text, int cursorPosition)
{
    if (currentIndex() != -1)
        setCurrentIndex(-1);
    if (lineEdit()->text() != text) {
        setEditText(text);
        lineEdit()->setCursorPosition(cursorPosition);
    }
}

bool AddressBox::IsListOpen() const
{
    return m_list->isVisible();
}

void AddressBox::showPopup()
{
    IsListOpen() ? CloseList() : OpenList();
}

void AddressBox::hidePopup()
{
    CloseList();
}

void AddressBox::OpenList()
{
    m_filter.clear();
    ApplyFilter();
    ShowList();
}

void AddressBox::ShowList()
{
    if (IsListOpen()) {
        PlaceList();
        return;
    }
    // A window of its own does not take the box's font by itself.
    m_list->setFont(font());
    m_list->setCurrentIndex(model()->index(currentIndex(), 0));
    PlaceList();
    m_list->show();
    m_list->raise();
    qApp->installEventFilter(this);
}

void AddressBox::OpenListOfEntriesContaining(const QString& text)
{
    m_filter = text;
    ApplyFilter();
    if (ListedRowCount() == 0) {
        CloseList();
        return;
    }
    ShowList();
}

void AddressBox::CloseList()
{
    qApp->removeEventFilter(this);
    m_list->hide();
    if (!m_filter.isEmpty()) {
        m_filter.clear();
        ApplyFilter();
    }
}

void AddressBox::ApplyFilter()
{
    for (int row = 0; row < count(); ++row)
        m_list->setRowHidden(row, !m_filter.isEmpty() &&
                                      !itemText(row).contains(m_filter, Qt::CaseInsensitive));
}

int AddressBox::ListedRowCount() const
{
    int listed = 0;
    for (int row = 0; row < count(); ++row)
        if (!m_list->isRowHidden(row))
            ++listed;
    return listed;
}

int AddressBox::NextListedRow(int row, int step) const
{
    for (int next = row + step; next >= 0 && next < count(); next += step)
        if (!m_list->isRowHidden(next))
            return next;
    return -1;
}

void AddressBox::PlaceList()
{
    const int rowHeight = count() > 0 ? m_list->sizeHintForRow(0) : fontMetrics().height() + 4;
    const int rows = std::clamp(ListedRowCount(), 1, VisibleListRows);
    const int frame = 2 * m_list->frameWidth();
    QRect area(mapToGlobal(QPoint(0, height())), QSize(width(), rows * rowHeight + frame));
    // Above the box when there is no room below it.
    if (const QScreen* screen = this->screen()) {
        if (area.bottom() > screen->availableGeometry().bottom())
            area.moveBottom(mapToGlobal(QPoint(0, 0)).y() - 1);
    }
    m_list->setGeometry(area);
}

void AddressBox::ChooseRow(int row)
{
    if (row < 0 || row >= count())
        return;
    CloseList();
    setCurrentIndex(row);
    SetBoxText(itemText(row));
    emit EntryChosen();
}

// The box has the keyboard focus and hands keys on to its edit field; keys sent to the edit field
// directly pass the same way through this filter.
bool AddressBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()) {
        if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::FocusOut)
            CloseList();
        return QComboBox::eventFilter(watched, event);
    }
    // While the list is open: a press anywhere but in the list or on the box's own button
    // closes it, as does the window losing activation.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType() && !ui::IsWithin(watched, m_list) && watched != this)
            CloseList();
        break;
    case QEvent::WindowDeactivate:
        if (watched == window())
            CloseList();
        break;
    default:
        break;
    }
    return QComboBox::eventFilter(watched, event);
}

bool AddressBox::HandleKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the Enter that types a line break; Ctrl+Enter and Alt+Enter belong to others.
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        CloseList();
        emit EnterPressed();
        return true;
    case Qt::Key_Escape:
        if (!IsListOpen())
            return false;
        CloseList();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (modifiers & Qt::ControlModifier)
            return false;
        if (modifiers & Qt::AltModifier) {
            showPopup();
        } else {
            const int row = NextListedRow(currentIndex(), event->key() == Qt::Key_Down ? 1 : -1);
            if (row >= 0)
                ChooseRow(row);
        }
        return true;
    default:
        return false;
    }
}

void AddressBox::keyPressEvent(QKeyEvent* event)
{
    if (HandleKey(event)) {
        event->accept();
        return;
    }
    // Everything else goes to the edit field as QComboBox hands it on, but without QComboBox's
    // own handling, which would change the entry on Page Up and Page Down.
    // F4 belongs to the window's fill command: QComboBox would open the list on it.
    switch (event->key()) {
    case Qt::Key_F4:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->ignore();
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

// Taking the keyboard by a key, or at the window's start, selects the address, so that what is
// typed next replaces it; a click places the caret where it falls.
void AddressBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool firstTime = !m_hadFocus;
    m_hadFocus = true;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason ||
        (reason == Qt::ActiveWindowFocusReason && firstTime))
        lineEdit()->selectAll();
}

void AddressBox::focusOutEvent(QFocusEvent* event)
{
    CloseList();
    QComboBox::focusOutEvent(event);
}

void AddressBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace morvane::app
