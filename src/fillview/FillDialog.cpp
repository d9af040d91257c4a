#include "FillDialog.h"

#include "FieldRowModel.h"
#include "ProfileChoices.h"
#include "ProfileText.h"
#include "RowOfControls.h"
#include "StandInFonts.h"
#include "TextEncoding.h"
#include "WidgetTree.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

namespace morvane::fill {

namespace {

// The client area at its layout size; the grid follows every edge, the buttons, the label and
// the form number box the bottom edge.
constexpr int LayoutWidth = 759;
constexpr int LayoutHeight = 453;
constexpr QPoint LayoutPosition(182, 175);
// How far a dialog opens from one that stands at its place, down and to the right, so that the
// title bar of the one below stays in sight.
constexpr int CascadeStep = 32;
constexpr QRect GridPlace(8, 8, 745, 371);
// What the dialog has to say (fields it could not reach, keywords learned), under the grid.
constexpr QRect StatusPlace(8, 383, 745, 20);
constexpr int ColumnWidths[FieldRowTable::ColumnCount] = {128, 147, 201, 140, 79};
constexpr int RowHeight = 24;
constexpr int KeywordChooserWidth = 220;
// A chosen content is cut to this many bytes, never inside a character.
constexpr std::size_t MaxChosenContentBytes = 512;

using profileqt::FromProfileText;
using profileqt::ToProfileText;

// Where a dialog opens: its own place, or the first step of the cascade from it that no other open
// fill dialog stands at and that keeps it on the screen; its own place once the screen is full.
QPoint OpeningPosition(const QWidget* dialog)
{
    QList<QPoint> taken;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget != dialog && qobject_cast<const FillDialog*>(widget) != nullptr &&
            widget->isVisible())
            taken.append(widget->pos());
    const QRect screen = dialog->screen()->availableGeometry();
    // On a screen too small for the whole dialog, at least half of it in width and height.
    const QSize kept = screen.contains(QRect(LayoutPosition, dialog->size())) ? dialog->size()
                                                                              : dialog->size() / 2;
    for (int step = 0; step <= taken.size(); ++step) {
        const QPoint place = LayoutPosition + QPoint(step, step) * CascadeStep;
        if (step > 0 && !screen.contains(QRect(place, kept)))
            break;
        const bool free = std::none_of(taken.begin(), taken.end(), [&](const QPoint& other) {
            return (other - place).manhattanLength() < CascadeStep;
        });
        if (free)
            return place;
    }
    return LayoutPosition;
}

// A chooser's list as wide as its longest entry, so that no entry is cut short, and at most as
// wide as the screen.
void FitListToEntries(QAbstractItemView* list, const QWidget* owner)
{
    const int wanted = list->sizeHintForColumn(0) +
                       2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                       list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list->setMinimumWidth(std::min(wanted, owner->screen()->availableGeometry().width()));
}

} // namespace

FillDialog::FillDialog(FillDialogSetup setup)
    : m_presentError(std::move(setup.presentError)),
      m_fill(new FormFill(std::move(setup.fill), this)), m_rows(m_fill->Rows())
{
    // A window of its own, owned by no other window of the program.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(ui::MsSansSerifFont(11));

    connect(m_fill, &FormFill::RowsAboutToChange, this, &FillDialog::OnRowsAboutToChange);
    connect(m_fill, &FormFill::Prepared, this, &FillDialog::OnPrepared);
    connect(m_fill, &FormFill::Failed, this, &FillDialog::OnFailed);
    connect(m_fill, &FormFill::Filled, this, &QWidget::close);

    BuildLayout();
    resize(m_openingWidth, LayoutHeight);
    move(OpeningPosition(this));
    connect(qApp, &QApplication::focusChanged, this, &FillDialog::OnFocusChanged);
}

FillDialog::~FillDialog()
{
    // The grid and its model read the rows, which go with the fill.
    delete m_grid;
    delete m_model;
}

void FillDialog::BuildLayout()
{
    // The widgets' object names are those the program's checks and tests look for.
    m_model = new FieldRowModel(m_rows, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setModel(m_model);
    m_grid->setGeometry(GridPlace);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(RowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_grid->horizontalHeader()->setMinimumHeight(RowHeight);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // A heading gets the room of its text and the header's margins (and a pixel for each line).
    const int headerMargin =
        m_grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_grid->horizontalHeader());
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column) {
        const QString heading =
            m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        m_columnWidths[column] =
            std::max(ColumnWidths[column],
                     m_grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) +
                         2 * headerMargin + 2);
        m_grid->setColumnWidth(column, m_columnWidths[column]);
    }
    m_grid->setShowGrid(true);
    // Tab leaves the grid for the buttons; the arrows move from cell to cell.
    m_grid->setTabKeyNavigation(false);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentCellChanged(current); });

    m_fillButton = AddButton("Button1", tr("填表"), QRect(56, 416, 75, 25));
    m_fillButton->setToolTip(tr("快捷键 Ctrl + Enter"));
    connect(m_fillButton, &QPushButton::clicked, this, &FillDialog::Fill);
    m_closeButton = AddButton("Button2", tr("关闭"), QRect(176, 416, 75, 25));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    m_copyNamesButton = AddButton("Button3", tr("复制名称"), QRect(280, 416, 75, 25));
    connect(m_copyNamesButton, &QPushButton::clicked, this, &FillDialog::CopyNames);

    m_contentChooser = AddChooser("ComboBox1", QRect(288, 60, 201, 27));
    m_contentChooser->setEditText(QStringLiteral("ComboBox1"));
    connect(m_contentChooser, &QComboBox::activated, this,
            [this](int index) { OnContentEdited(m_contentChooser->itemText(index)); });
    connect(m_contentChooser->lineEdit(), &QLineEdit::textEdited, this,
            &FillDialog::OnContentEdited);

    m_fillAndSubmitButton = AddButton("Button4", tr("填表并提交"), QRect(504, 416, 75, 25));
    connect(m_fillAndSubmitButton, &QPushButton::clicked, this, &FillDialog::FillAndSubmit);

    m_formNumberLabel = new QLabel(tr("表单号:"), this);
    m_formNumberLabel->setObjectName(QStringLiteral("Label1"));
    m_formNumberLabel->setFont(ui::SongTiFont(13));
    m_formNumberLabel->setGeometry(384, 424, 46, 13);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setGeometry(StatusPlace);
    m_formNumberBox = new QComboBox(this);
    m_formNumberBox->setObjectName(QStringLiteral("ComboBox2"));
    m_formNumberBox->setGeometry(440, 416, 57, 21);
    connect(m_formNumberBox, &QComboBox::currentTextChanged, m_formNumberBox, &QWidget::setToolTip);

    m_keywordChooser = AddChooser("ComboBox3", QRect(488, 64, 145, 27));
    connect(m_keywordChooser, &QComboBox::activated, this, &FillDialog::OnKeywordChosen);
    // Typing narrows the catalogue to the lines that hold what was typed.
    auto* keywordFilter = new QCompleter(m_keywordChooser->model(), m_keywordChooser);
    keywordFilter->setCompletionMode(QCompleter::PopupCompletion);
    keywordFilter->setFilterMode(Qt::MatchContains);
    keywordFilter->setCaseSensitivity(Qt::CaseInsensitive);
    keywordFilter->setMaxVisibleItems(m_keywordChooser->maxVisibleItems());
    keywordFilter->popup()->setFont(m_grid->font());
    m_keywordChooser->setCompleter(keywordFilter);

    m_saveKeywordsButton = AddButton("Button5", tr("保存新关键字"), QRect(608, 416, 97, 25));
    m_saveKeywordsButton->setToolTip(tr("把新的关键字保存到关键字列表"));
    m_saveKeywordsButton->setEnabled(false);
    connect(m_saveKeywordsButton, &QPushButton::clicked, this, &FillDialog::SaveNewKeywords);

    // The bottom row gives each text its room; the dialog opens wide enough for the row.
    const int rowRight =
        ui::FitRowToTexts({m_fillButton, m_closeButton, m_copyNamesButton, m_formNumberLabel,
                           m_formNumberBox, m_fillAndSubmitButton, m_saveKeywordsButton});
    m_openingWidth = std::max(LayoutWidth, rowRight + GridPlace.left());

    setTabOrder(m_grid, m_fillButton);
    setTabOrder(m_fillButton, m_closeButton);
    setTabOrder(m_closeButton, m_copyNamesButton);
    setTabOrder(m_copyNamesButton, m_contentChooser);
    setTabOrder(m_contentChooser, m_fillAndSubmitButton);
    setTabOrder(m_fillAndSubmitButton, m_formNumberBox);
    setTabOrder(m_formNumberBox, m_keywordChooser);
    setTabOrder(m_keywordChooser, m_saveKeywordsButton);
}

QPushButton* FillDialog::AddButton(const char* objectName, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

QComboBox* FillDialog::AddChooser(const char* objectName, const QRect& place)
{
    auto* chooser = new QComboBox(this);
    chooser->setObjectName(QString::fromLatin1(objectName));
    chooser->setEditable(true);
    chooser->setInsertPolicy(QComboBox::NoInsert);
    chooser->setCompleter(nullptr);
    chooser->setDuplicatesEnabled(true);
    // The grid's font: a chooser stands for the cell it lies over.
    chooser->setFont(m_grid->font());
    chooser->setGeometry(place);
    chooser->hide();
    chooser->installEventFilter(this);
    return chooser;
}

void FillDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int dw = width() - LayoutWidth;
    const int dh = height() - LayoutHeight;
    m_grid->setGeometry(GridPlace.adjusted(0, 0, dw, dh));
    m_statusLabel->setGeometry(StatusPlace.adjusted(0, dh, dw, dh));
    // The columns share the width the grid gains or loses in the proportions of their widths.
    const int layoutColumnsWidth = std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0);
    const int columnsWidth = std::max(layoutColumnsWidth, layoutColumnsWidth + dw);
    int given = 0;
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column) {
        const int width = column == FieldRowTable::ColumnCount - 1
                              ? columnsWidth - given
                              : m_columnWidths[column] * columnsWidth / layoutColumnsWidth;
        m_grid->setColumnWidth(column, width);
        given += width;
    }
    // Every button moves with the bottom edge, "保存新关键字" too: left at its place, it would lie
    // over the grid once the dialog is taller.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_fillButton), static_cast<QWidget*>(m_closeButton),
          static_cast<QWidget*>(m_copyNamesButton), static_cast<QWidget*>(m_formNumberLabel),
          static_cast<QWidget*>(m_formNumberBox), static_cast<QWidget*>(m_fillAndSubmitButton),
          static_cast<QWidget*>(m_saveKeywordsButton)}) {
        const QVariant base = widget->property("layoutTop");
        const int top = base.isValid() ? base.toInt() : widget->y();
        widget->setProperty("layoutTop", top);
        widget->move(widget->x(), top + dh);
    }
}

void FillDialog::Run(const std::function<void()>& command)
{
    ui::RunHandler(m_presentError, this, command);
}

void FillDialog::showEvent(QShowEvent* event)
{
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        m_fill->Prepare();
        m_grid->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

void FillDialog::OnRowsAboutToChange()
{
    m_rowsBeforeEdit.reset();
    m_model->BeginReset();
    m_resetting = true;
}

void FillDialog::OnPrepared()
{
    if (m_resetting) {
        m_resetting = false;
        m_model->EndReset();
    }
    if (m_fill->UnreadableFrames() > 0)
        m_statusLabel->setText(tr("页面上有 %n 个其他网站的框架，其中的字段无法读取，没有列出",
                                  nullptr, m_fill->UnreadableFrames()));
    m_formNumberBox->clear();
    m_formNumberBox->addItems(m_fill->FormNumbers());
    m_formNumberBox->setCurrentIndex(m_fill->FormNumbers().isEmpty() ? -1 : 0);
    // The box is narrow; its list shows the group outside the forms whole.
    m_formNumberBox->view()->setMinimumWidth(
        m_formNumberBox->view()->sizeHintForColumn(0) +
        m_formNumberBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Before the first selection the label of the first row is current and can be typed into.
    m_settingFirstCell = true;
    m_grid->setCurrentIndex(m_model->index(0, FieldRowTable::LabelColumn));
    m_settingFirstCell = false;
}

void FillDialog::OnFailed(const QString& message)
{
    // A profile that cannot be read fails while the dialog is being shown, before the window
    // system has it on screen; a box shown then would come up first, and the dialog, which
    // stays on top, over it. The box waits until the dialog's showing is done.
    QTimer::singleShot(0, this,
                       [this, message] { ui::ReportError(m_presentError, this, message); });
}

void FillDialog::Fill()
{
    m_fill->Fill();
}

void FillDialog::FillAndSubmit()
{
    m_fill->FillAndSubmit(m_formNumberBox->currentText());
}

void FillDialog::CopyNames()
{
    QString names;
    for (int row = 0; row < m_rows.RowCount(); ++row) {
        const QString name = m_rows.Cell(row, FieldRowTable::NameColumn);
        if (!name.isEmpty())
            names += name + QStringLiteral("\r\n");
    }
    if (!names.isEmpty())
        QGuiApplication::clipboard()->setText(names);
}

void FillDialog::SaveNewKeywords()
{
    Run([this] {
        const int learned = m_fill->LearnKeywords();
        m_statusLabel->setText(tr("已保存：学会了 %n 个字段名", nullptr, learned));
    });
}

int FillDialog::CurrentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FillDialog::SetCurrentRowCell(int column, const QString& text)
{
    const int row = CurrentRow();
    if (row >= 0)
        m_model->EditCell(row, column, text);
}

// A cell became current: editing in place only in the content column; the content chooser gets
// the row's choices, the keyword chooser its catalogue once.
void FillDialog::OnCurrentCellChanged(const QModelIndex& current)
{
    if (!current.isValid() || m_settingFirstCell)
        return;
    m_cellSelected = true;
    m_chooserCancelled = false;
    const int row = current.row();
    const int column = current.column();
    if (column == FieldRowTable::ContentColumn) {
        m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed |
                                QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed);
        const QString content = m_rows.Cell(row, FieldRowTable::ContentColumn);
        m_contentChooser->clear();
        m_contentChooser->setEditText(content);
        for (const std::string& choice : profile::LoadContentChoices(
                 m_fill->InfoList(), ToProfileText(m_rows.Cell(row, FieldRowTable::KeywordColumn)),
                 ToProfileText(content)))
            m_contentChooser->addItem(FromProfileText(choice));
        m_contentChooser->setEditText(content);
        FitListToEntries(m_contentChooser->view(), this);
    } else {
        m_contentChooser->hide();
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    if (column == FieldRowTable::KeywordColumn) {
        if (m_keywordChooser->count() == 0) {
            for (const std::string& line : profile::LoadKeywordChoices(m_fill->InfoList()))
                m_keywordChooser->addItem(FromProfileText(line));
            FitListToEntries(m_keywordChooser->view(), this);
            FitListToEntries(m_keywordChooser->completer()->popup(), this);
        }
    } else {
        m_keywordChooser->hide();
    }
    if (m_grid->hasFocus())
        OpenChooserOverCurrentCell();
}

// Lays the chooser of the current cell's column over the cell and gives it the keyboard.
void FillDialog::OpenChooserOverCurrentCell()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || !m_cellSelected || m_chooserCancelled)
        return;
    const int column = current.column();
    if (column != FieldRowTable::ContentColumn && column != FieldRowTable::KeywordColumn)
        return;
    const QRect cell = m_grid->visualRect(current);
    if (!m_grid->viewport()->rect().intersects(cell))
        return;
    const QPoint place = m_grid->viewport()->mapTo(this, cell.topLeft());
    QComboBox* chooser =
        column == FieldRowTable::ContentColumn ? m_contentChooser : m_keywordChooser;
    if (chooser->isHidden())
        m_rowsBeforeEdit = m_rows;
    if (column == FieldRowTable::ContentColumn) {
        m_contentChooser->setGeometry(place.x(), place.y(), cell.width() + 3, cell.height());
        m_contentChooser->show();
        m_contentChooser->raise();
        m_contentChooser->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_keywordChooser->setGeometry(place.x(), place.y(), KeywordChooserWidth, cell.height());
    if (m_keywordChooser->isHidden()) {
        const QString keyword = m_rows.Cell(current.row(), FieldRowTable::KeywordColumn);
        m_keywordChooser->show();
        // The keys move on from the row's own line, or, for a row without a keyword, from
        // before the first line, so that the first Down chooses the first.
        m_keywordChooser->setCurrentIndex(
            keyword.isEmpty()
                ? -1
                : m_keywordChooser->findText(keyword + QLatin1Char('='), Qt::MatchStartsWith));
        m_keywordChooser->setEditText(keyword.isEmpty() ? tr("请选择关键字") : keyword);
        // What is typed replaces it and narrows the list.
        m_keywordChooser->lineEdit()->selectAll();
    }
    m_keywordChooser->raise();
    m_keywordChooser->setFocus(Qt::OtherFocusReason);
}

void FillDialog::OnContentEdited(const QString& text)
{
    SetCurrentRowCell(FieldRowTable::ContentColumn, text);
}

// A catalogue line keyword=content sets the row's keyword and content; the row can then be
// learned.
void FillDialog::OnKeywordChosen()
{
    const QString line = m_keywordChooser->currentText();
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const std::string content = ToProfileText(equals < 0 ? line : line.mid(equals + 1));
    SetCurrentRowCell(FieldRowTable::ContentColumn,
                      FromProfileText(profile::Utf8Prefix(content, MaxChosenContentBytes)));
    SetCurrentRowCell(FieldRowTable::KeywordColumn, equals < 0 ? QString() : line.left(equals));
    m_saveKeywordsButton->setEnabled(true);
}

// A chooser hides when the keyboard moves on to another control of the dialog; switching to
// another window leaves it open.
void FillDialog::OnFocusChanged(QWidget* old, QWidget* now)
{
    if (now == nullptr || now->window() != this)
        return;
    for (QComboBox* chooser : {m_contentChooser, m_keywordChooser})
        if (chooser->isVisible() && ui::IsWithin(old, chooser) && !ui::IsWithin(now, chooser))
            chooser->hide();
}

void FillDialog::CancelChooserEdit(QComboBox* chooser)
{
    if (m_rowsBeforeEdit) {
        m_model->RestoreRows(*m_rowsBeforeEdit);
        m_rowsBeforeEdit.reset();
    }
    m_chooserCancelled = true;
    m_grid->setFocus(Qt::OtherFocusReason);
    chooser->hide();
}

// A chooser stands for the grid's cell: Tab in it moves on from the grid, keeping what it holds.
void FillDialog::LeaveGrid(QComboBox* chooser, bool forward)
{
    m_grid->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    chooser->hide();
    focusNextPrevChild(forward);
}

// Esc anywhere the keys of a control or an editor leave it closes the dialog as "关闭" does: an
// open list, a chooser and the grid's own editor each take it first.
void FillDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FillDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_contentChooser || watched == m_keywordChooser) &&
        event->type() == QEvent::KeyPress) {
        auto* chooser = static_cast<QComboBox*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            !chooser->view()->isVisible()) {
            CancelChooserEdit(chooser);
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            LeaveGrid(chooser,
                      key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    // After Esc the grid keeps the keyboard until a cell is chosen again: by a click (the current
    // one too), Enter or F2.
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_chooserCancelled = false;
        QTimer::singleShot(0, this, [this] {
            if (m_grid->hasFocus())
                OpenChooserOverCurrentCell();
        });
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress && m_grid->hasFocus()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int column = m_grid->currentIndex().column();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_F2) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (column == FieldRowTable::ContentColumn || column == FieldRowTable::KeywordColumn)) {
            m_chooserCancelled = false;
            OpenChooserOverCurrentCell();
            return true;
        }
    }
    // The grid taking the keyboard again (a click on the current cell, the dialog activated
    // again) opens the chooser of its current cell, once the click has chosen that cell.
    if (watched == m_grid && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(
            0, this,
            [this] {
                if (m_grid->hasFocus())
                    OpenChooserOverCurrentCell();
            });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace morvane::fill
