#include "FillDialog.h"

#include "FieldProposer.h"
#include "FieldRowModel.h"
#include "FillCommandEvent.h"
#include "FormAccess.h"
#include "KeywordLearning.h"
#include "PageEngine.h"
#include "PageError.h"
#include "ProfileChoices.h"
#include "ProposalNote.h"
#include "StandInFonts.h"
#include "TextEncoding.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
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
constexpr QRect GridPlace(8, 8, 745, 393);
constexpr int ColumnWidths[FieldRowTable::ColumnCount] = {128, 147, 201, 140, 79};
constexpr int RowHeight = 24;
constexpr int KeywordChooserWidth = 220;
// A chosen content is cut to this many bytes, never inside a character.
constexpr std::size_t MaxChosenContentBytes = 512;

const QString KeywordPlaceholder = QStringLiteral("请选择关键字");

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

bool IsWithin(const QWidget* widget, const QWidget* container)
{
    return widget != nullptr && (widget == container || container->isAncestorOf(widget));
}

} // namespace

FillDialog::FillDialog(FillDialogSetup setup)
    : m_engine(setup.engine), m_profileFolder(std::move(setup.profileFolder)),
      m_language(setup.language), m_presentError(std::move(setup.presentError))
{
    // A window of its own, owned by no other window of the program.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(ui::MsSansSerifFont(11));

    const QStringList headers = {QStringLiteral("项目名"), QStringLiteral("值名"),
                                 QStringLiteral("填充内容"), QStringLiteral("关键字"),
                                 QStringLiteral("表单信息")};
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column)
        m_rows.SetCell(0, column, headers.at(column));

    BuildLayout();
    resize(LayoutWidth, LayoutHeight);
    move(LayoutPosition);
    connect(qApp, &QApplication::focusChanged, this, &FillDialog::OnFocusChanged);
}

FillDialog::~FillDialog()
{
    // The grid and its model read the rows, which go before the dialog's children would.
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
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column)
        m_grid->setColumnWidth(column, ColumnWidths[column]);
    m_grid->setShowGrid(true);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_grid->installEventFilter(this);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentCellChanged(current); });

    m_fillButton = AddButton("Button1", QStringLiteral("填表"), QRect(56, 416, 75, 25));
    m_fillButton->setToolTip(QStringLiteral("快捷键 Ctrl + Enter"));
    connect(m_fillButton, &QPushButton::clicked, this, &FillDialog::Fill);
    m_closeButton = AddButton("Button2", QStringLiteral("关闭"), QRect(176, 416, 75, 25));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    m_copyNamesButton = AddButton("Button3", QStringLiteral("复制名称"), QRect(280, 416, 75, 25));
    connect(m_copyNamesButton, &QPushButton::clicked, this, &FillDialog::CopyNames);

    m_contentChooser = AddChooser("ComboBox1", QRect(288, 60, 201, 27));
    m_contentChooser->setEditText(QStringLiteral("ComboBox1"));
    connect(m_contentChooser, &QComboBox::activated, this,
            [this](int index) { OnContentEdited(m_contentChooser->itemText(index)); });
    connect(m_contentChooser->lineEdit(), &QLineEdit::textEdited, this,
            &FillDialog::OnContentEdited);

    m_fillAndSubmitButton =
        AddButton("Button4", QStringLiteral("填表并提交"), QRect(504, 416, 75, 25));
    connect(m_fillAndSubmitButton, &QPushButton::clicked, this, &FillDialog::FillAndSubmit);

    m_formNumberLabel = new QLabel(QStringLiteral("表单号:"), this);
    m_formNumberLabel->setObjectName(QStringLiteral("Label1"));
    m_formNumberLabel->setFont(ui::SongTiFont(13));
    m_formNumberLabel->setGeometry(384, 424, 46, 13);
    m_formNumberBox = new QComboBox(this);
    m_formNumberBox->setObjectName(QStringLiteral("ComboBox2"));
    m_formNumberBox->setGeometry(440, 416, 57, 21);

    m_keywordChooser = AddChooser("ComboBox3", QRect(488, 64, 145, 27));
    connect(m_keywordChooser, &QComboBox::activated, this, &FillDialog::OnKeywordChosen);

    m_saveKeywordsButton =
        AddButton("Button5", QStringLiteral("保存新关键字"), QRect(608, 416, 97, 25));
    m_saveKeywordsButton->setToolTip(QStringLiteral("把新的关键字保存到关键字列表"));
    m_saveKeywordsButton->setEnabled(false);
    connect(m_saveKeywordsButton, &QPushButton::clicked, this, &FillDialog::SaveNewKeywords);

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
    chooser->setFont(ui::SongTiFont(19));
    chooser->setGeometry(place);
    chooser->hide();
    return chooser;
}

void FillDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int dw = width() - LayoutWidth;
    const int dh = height() - LayoutHeight;
    m_grid->setGeometry(GridPlace.adjusted(0, 0, dw, dh));
    for (QWidget* widget :
         {static_cast<QWidget*>(m_fillButton), static_cast<QWidget*>(m_closeButton),
          static_cast<QWidget*>(m_copyNamesButton), static_cast<QWidget*>(m_formNumberLabel),
          static_cast<QWidget*>(m_formNumberBox), static_cast<QWidget*>(m_fillAndSubmitButton)}) {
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

bool FillDialog::event(QEvent* event)
{
    if (event->type() == FillCommandEvent::EventType) {
        const int command = static_cast<FillCommandEvent*>(event)->Command();
        if (command == FillCommandEvent::FillAndClose)
            Fill();
        else if (command == FillCommandEvent::FillSubmitAndClose)
            FillAndSubmit();
        return true;
    }
    return QWidget::event(event);
}

void FillDialog::showEvent(QShowEvent* event)
{
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        // A failed step is reported; the dialog opens all the same with what was done so far.
        Run([this] { LoadAndScan(); });
        m_grid->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

// The show sequence: empty rows, the profile lists, the page's fields, then a proposal for
// every field.
void FillDialog::LoadAndScan()
{
    QStringList formNumbers;
    int selectedForm = -1;
    m_model->BeginReset();
    const auto done = qScopeGuard([&] {
        m_model->EndReset();
        m_formNumberBox->clear();
        m_formNumberBox->addItems(formNumbers);
        m_formNumberBox->setCurrentIndex(formNumbers.isEmpty() ? -1 : selectedForm);
        // Before the first selection the label of row 1 is current and can be typed into.
        m_settingFirstCell = true;
        m_grid->setCurrentIndex(m_model->index(0, FieldRowTable::LabelColumn));
        m_settingFirstCell = false;
    });

    m_rows.ClearDataRows();
    profile::LoadProfileLists(m_profileFolder, m_language, m_keyList, m_infoList);
    ScanFormFields(OwnerEngine(), m_rows, formNumbers, selectedForm);
    const profile::FieldProposer proposer(m_keyList);
    for (int row = 1; row < m_rows.RowCount(); ++row) {
        const std::optional<page::ScannedField> field = m_rows.ScannedFieldOf(row);
        if (!field)
            continue;
        const profile::FieldFacts facts{Utf8(field->name), Utf8(field->id), Utf8(field->type),
                                        Utf8(field->autocomplete), Utf8(field->label)};
        if (facts.name.empty() && facts.id.empty() && facts.autocomplete.empty() &&
            facts.label.empty())
            continue;
        const auto proposal = proposer.Propose(facts, m_infoList);
        if (!proposal)
            continue;
        const profile::FieldMatch& match = proposal->match;
        m_rows.SetCell(row, FieldRowTable::LabelColumn, FromUtf8(match.label));
        m_rows.SetCell(row, FieldRowTable::ContentColumn, FromUtf8(match.content));
        m_rows.SetCell(row, FieldRowTable::KeywordColumn, FromUtf8(match.keyword));
        m_rows.SetProposalNote(row, ProposalNote(*proposal));
    }
}

page::PageEngine& FillDialog::OwnerEngine() const
{
    if (!m_engine)
        throw page::PageError("浏览器窗口已经关闭");
    return *m_engine;
}

void FillDialog::FillPage()
{
    FillFormFields(OwnerEngine(), m_rows);
}

void FillDialog::Fill()
{
    Run([this] {
        FillPage();
        close();
    });
}

void FillDialog::FillAndSubmit()
{
    Run([this] {
        FillPage();
        const QString text = m_formNumberBox->currentText();
        bool isNumber = false;
        const int formIndex = text.toInt(&isNumber, 10);
        if (!isNumber)
            throw std::runtime_error(
                Utf8(QStringLiteral("'%1' is not a valid integer value").arg(text)));
        SubmitForm(OwnerEngine(), formIndex);
        close();
    });
}

void FillDialog::CopyNames()
{
    QString names;
    for (int row = 1; row < m_rows.RowCount(); ++row) {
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
        std::vector<profile::LearningRow> rows;
        rows.reserve(static_cast<std::size_t>(m_rows.RowCount()));
        for (int row = 1; row < m_rows.RowCount(); ++row)
            rows.push_back({Utf8(m_rows.Cell(row, FieldRowTable::NameColumn)),
                            Utf8(m_rows.Cell(row, FieldRowTable::LabelColumn)),
                            Utf8(m_rows.Cell(row, FieldRowTable::KeywordColumn))});
        profile::LearnKeywords(rows, m_keyList, m_profileFolder);
    });
}

int FillDialog::CurrentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() + 1 : -1;
}

void FillDialog::SetCurrentRowCell(int column, const QString& text)
{
    const int row = CurrentRow();
    if (row > 0)
        m_model->EditCell(row, column, text);
}

// A cell became current: editing in place only in the content column; the content chooser gets
// the row's choices, the keyword chooser its catalogue once.
void FillDialog::OnCurrentCellChanged(const QModelIndex& current)
{
    if (!current.isValid() || m_settingFirstCell)
        return;
    m_cellSelected = true;
    const int row = current.row() + 1;
    const int column = current.column();
    if (column == FieldRowTable::ContentColumn) {
        m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed |
                                QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed);
        const QString content = m_rows.Cell(row, FieldRowTable::ContentColumn);
        m_contentChooser->clear();
        m_contentChooser->setEditText(content);
        for (const std::string& choice : profile::LoadContentChoices(
                 m_infoList, Utf8(m_rows.Cell(row, FieldRowTable::KeywordColumn)), Utf8(content)))
            m_contentChooser->addItem(FromUtf8(choice));
        m_contentChooser->setEditText(content);
    } else {
        m_contentChooser->hide();
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    if (column == FieldRowTable::KeywordColumn) {
        if (m_keywordChooser->count() == 0)
            for (const std::string& line : profile::LoadKeywordChoices(m_infoList))
                m_keywordChooser->addItem(FromUtf8(line));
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
    if (!current.isValid() || !m_cellSelected)
        return;
    const int column = current.column();
    if (column != FieldRowTable::ContentColumn && column != FieldRowTable::KeywordColumn)
        return;
    const QRect cell = m_grid->visualRect(current);
    if (!m_grid->viewport()->rect().intersects(cell))
        return;
    const QPoint place = m_grid->viewport()->mapTo(this, cell.topLeft());
    if (column == FieldRowTable::ContentColumn) {
        m_contentChooser->setGeometry(place.x(), place.y(), cell.width() + 3, cell.height());
        m_contentChooser->show();
        m_contentChooser->raise();
        m_contentChooser->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_keywordChooser->setGeometry(place.x(), place.y(), KeywordChooserWidth, cell.height());
    if (m_keywordChooser->isHidden()) {
        const QString keyword = m_rows.Cell(current.row() + 1, FieldRowTable::KeywordColumn);
        m_keywordChooser->show();
        m_keywordChooser->setEditText(keyword.isEmpty() ? KeywordPlaceholder : keyword);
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
    const std::string content = Utf8(equals < 0 ? line : line.mid(equals + 1));
    SetCurrentRowCell(FieldRowTable::ContentColumn,
                      FromUtf8(std::string(profile::Utf8Prefix(content, MaxChosenContentBytes))));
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
        if (chooser->isVisible() && IsWithin(old, chooser) && !IsWithin(now, chooser))
            chooser->hide();
}

bool FillDialog::eventFilter(QObject* watched, QEvent* event)
{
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
