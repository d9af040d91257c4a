#include "FillDialog.h"
#include "FakePageEngine.h"
#include "FieldRowTable.h"
#include "ProposalNote.h"
#include "UnreadableFile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace morvane::fill;
using morvane::page::FieldLocator;
using morvane::page::FormScanResult;
using morvane::page::ScannedField;
using morvane::profile::FieldProposal;
using morvane::profile::ProposalSource;
using morvane::test::FakePageEngine;

Q_DECLARE_METATYPE(ProposalSource)
Q_DECLARE_METATYPE(morvane::page::HiddenBy)

namespace {

// 600 bytes of Chinese text: 200 characters of three bytes each.
QString LongChineseText()
{
    return QString(200, QChar(0x4E2D));
}

void WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A page with two forms: username, a check box, email and an unknown field in the first, a note
// in the second.
FormScanResult TwoForms()
{
    FormScanResult scan;
    scan.formTagCount = 2;
    scan.formCount = 2;
    scan.formsStarted = 2;
    scan.fields = {{FieldLocator{0, 0}, QStringLiteral("username")},
                   {FieldLocator{0, 2}, QStringLiteral("email")},
                   {FieldLocator{0, 3}, QStringLiteral("mystery")},
                   {FieldLocator{1, 0}, QStringLiteral("note")}};
    return scan;
}

} // namespace

// The fill dialog on a page engine that records what the dialog does to the page.
class FillDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout();
    void showSequenceProposesContents();
    void copyNames_data();
    void copyNames();
    void fillCommands_data();
    void fillCommands();
    void pageWithoutForms();
    void missingKeyFile();
    void contentChooser();
    void keywordChooser_data();
    void keywordChooser();
    void firstDownChoosesTheFirstKeyword();
    void escapeCloses();
    void escapeStepsBack_data();
    void escapeStepsBack();
    void tabLeavesTheGrid_data();
    void tabLeavesTheGrid();
    void choosersFitTheGrid_data();
    void choosersFitTheGrid();
    void typingNarrowsTheKeywords();
    void dialogsCascade();
    void typedFieldKeepsItsValueUnlessSetHere();
    void typingEditsOnlyTheFirstLabelAndContents();
    void emptyRowTakesATypedField();
    void learnedKeywordIsMatchedByTheNextDialog();
    void failedSaveKeepsTheGrid();
    void ownerClosedWhileOpen();
    void proposalNotes_data();
    void proposalNotes();
    void proposalNoteGoesWithTheRowsEdit();
    void hiddenFields_data();
    void hiddenFields();
    void unreadableProfileFile_data();
    void unreadableProfileFile();
    void hiddenRowSaysWhy_data();
    void hiddenRowSaysWhy();

private:
    // With realErrorBoxes the dialog shows the program's error boxes, else they are recorded.
    FillDialog* OpenDialog(bool realErrorBoxes = false);
    QTableView* Grid(FillDialog* dialog) const;
    template <typename T> T* Child(FillDialog* dialog, const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    void ClickCell(FillDialog* dialog, int row, int column);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakePageEngine> m_engine;
    QStringList m_errors;
};

void FillDialogTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    WriteFile(m_folder->filePath(QStringLiteral("key.txt")),
              QStringLiteral("username=用户名,user\r\nemail=邮箱,mail\r\nnote=备注,memo\r\n"));
    WriteFile(m_folder->filePath(QStringLiteral("info.txt")),
              QStringLiteral("user=张三\r\nuser1=李四\r\nuser2=王五\r\nmail=zs@example.com\r\n"
                             "memo=你好\r\nlong=%1\r\nplain line\r\n")
                  .arg(LongChineseText()));
    m_engine = std::make_unique<FakePageEngine>();
    m_engine->SetScanResult(TwoForms());
    m_errors.clear();
}

void FillDialogTest::cleanup()
{
    QList<QPointer<FillDialog>> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<FillDialog*>(widget))
            dialogs.append(dialog);
    for (const QPointer<FillDialog>& dialog : dialogs)
        delete dialog.data();
    m_engine.reset();
    m_folder.reset();
}

FillDialog* FillDialogTest::OpenDialog(bool realErrorBoxes)
{
    FillDialogSetup setup;
    setup.fill.page = m_engine.get();
    setup.fill.pageOwner = m_engine.get();
    setup.fill.profileFolder = QFile::encodeName(m_folder->path()).toStdString();
    if (!realErrorBoxes)
        setup.presentError = [this](QWidget*, const QString& text) { m_errors.append(text); };
    auto* dialog = new FillDialog(setup);
    dialog->show();
    dialog->activateWindow();
    if (!realErrorBoxes && !QTest::qWaitForWindowActive(dialog))
        qWarning("the fill dialog did not become active");
    // The page answers later: the grid lists the fields once the fill is prepared.
    if (!QTest::qWaitFor(
            [dialog] { return dialog->Session().CurrentStage() == FormFill::Stage::Prepared; }))
        qWarning("the fill dialog was not prepared");
    return dialog;
}

QTableView* FillDialogTest::Grid(FillDialog* dialog) const
{
    return dialog->findChild<QTableView*>(QStringLiteral("StringGrid1"));
}

void FillDialogTest::ClickCell(FillDialog* dialog, int row, int column)
{
    QTableView* grid = Grid(dialog);
    const QModelIndex index = grid->model()->index(row, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

void FillDialogTest::layout()
{
    FillDialog* dialog = OpenDialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("Form2"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Form2"));
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dialog->parentWidget() == nullptr);
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->size(), QSize(759, 453));

    const struct
    {
        const char* name;
        QRect place;
        const char* text;
        const char* hint;
    } buttons[] = {
        {"Button1", QRect(56, 416, 75, 25), "填表", "快捷键 Ctrl + Enter"},
        {"Button2", QRect(176, 416, 75, 25), "关闭", ""},
        {"Button3", QRect(280, 416, 75, 25), "复制名称", ""},
        {"Button4", QRect(504, 416, 75, 25), "填表并提交", ""},
        {"Button5", QRect(608, 416, 97, 25), "保存新关键字", "把新的关键字保存到关键字列表"},
    };
    for (const auto& expected : buttons) {
        auto* button = Child<QPushButton>(dialog, expected.name);
        QVERIFY2(button != nullptr, expected.name);
        QCOMPARE(button->geometry(), expected.place);
        QCOMPARE(button->text(), QString::fromUtf8(expected.text));
        QCOMPARE(button->toolTip(), QString::fromUtf8(expected.hint));
    }
    QVERIFY(!Child<QPushButton>(dialog, "Button5")->isEnabled());
    QCOMPARE(Child<QLabel>(dialog, "Label1")->text(), QStringLiteral("表单号:"));
    QCOMPARE(Child<QComboBox>(dialog, "ComboBox2")->geometry(), QRect(440, 416, 57, 21));
    QVERIFY(!Child<QComboBox>(dialog, "ComboBox2")->isEditable());
    QVERIFY(Child<QComboBox>(dialog, "ComboBox1")->isHidden());
    QVERIFY(Child<QComboBox>(dialog, "ComboBox3")->isHidden());

    QTableView* grid = Grid(dialog);
    QCOMPARE(grid->geometry(), QRect(8, 8, 745, 371));
    QCOMPARE(Child<QLabel>(dialog, "StatusLabel")->geometry(), QRect(8, 383, 745, 20));
    QVERIFY(grid->hasFocus());
    const QStringList headers = {QStringLiteral("项目名"), QStringLiteral("值名"),
                                 QStringLiteral("填充内容"), QStringLiteral("关键字"),
                                 QStringLiteral("表单信息")};
    const int widths[] = {128, 147, 201, 140, 79};
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), headers.at(column));
        QCOMPARE(grid->columnWidth(column), widths[column]);
    }
    QCOMPARE(grid->rowHeight(0), 24);
    // The four listed fields, then one empty row to type a field into.
    QCOMPARE(grid->model()->rowCount(), 5);

    // The grid follows every edge, its columns sharing the width it gains; the buttons, "save new
    // keywords" among them, follow the bottom one.
    dialog->resize(859, 553);
    QCOMPARE(grid->geometry(), QRect(8, 8, 845, 471));
    QCOMPARE(Child<QPushButton>(dialog, "Button1")->geometry(), QRect(56, 516, 75, 25));
    QCOMPARE(Child<QComboBox>(dialog, "ComboBox2")->geometry(), QRect(440, 516, 57, 21));
    QCOMPARE(Child<QPushButton>(dialog, "Button5")->geometry(), QRect(608, 516, 97, 25));
    int total = 0;
    for (int column = 0; column < 5; ++column) {
        QVERIFY(grid->columnWidth(column) > widths[column]);
        total += grid->columnWidth(column);
    }
    QCOMPARE(total, 695 + 100);
}

void FillDialogTest::showSequenceProposesContents()
{
    FillDialog* dialog = OpenDialog();
    QVERIFY(m_errors.isEmpty());
    const FieldRowTable& rows = dialog->Rows();
    const QStringList expected[] = {
        {"用户名", "username", "张三", "user", "0,0"},
        {"邮箱", "email", "zs@example.com", "mail", "0,2"},
        {"", "mystery", "", "", "0,3"},
        {"备注", "note", "你好", "memo", "1,0"},
    };
    QCOMPARE(rows.RowCount(), 4);
    for (int i = 0; i < 4; ++i)
        for (int column = 0; column < 5; ++column)
            QCOMPARE(rows.Cell(i, column), expected[i].at(column));
    auto* forms = Child<QComboBox>(dialog, "ComboBox2");
    QCOMPARE(forms->count(), 2);
    QCOMPARE(forms->currentText(), QStringLiteral("0"));
}

void FillDialogTest::copyNames_data()
{
    QTest::addColumn<bool>("withFields");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("names") << true << "username\r\nemail\r\nmystery\r\nnote\r\n";
    QTest::newRow("no names leave the clipboard") << false << "before";
}

void FillDialogTest::copyNames()
{
    QFETCH(bool, withFields);
    QFETCH(QString, clipboard);
    if (!withFields)
        m_engine->SetScanResult({});
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    FillDialog* dialog = OpenDialog();
    QTest::mouseClick(Child<QPushButton>(dialog, "Button3"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY(dialog->isVisible());
}

// The dialog's commands, from its buttons and from Ctrl+Enter alike: fill and close, fill, submit
// the chosen form and close; closing fills nothing.
void FillDialogTest::fillCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fills");
    QTest::addColumn<bool>("submits");
    QTest::newRow("fill and close") << "Fill" << true << false;
    QTest::newRow("fill, submit and close") << "FillAndSubmit" << true << true;
    QTest::newRow("close") << "Button2" << false << false;
}

void FillDialogTest::fillCommands()
{
    QFETCH(QString, command);
    QFETCH(bool, fills);
    QFETCH(bool, submits);
    QPointer<FillDialog> dialog = OpenDialog();
    if (command == QLatin1String("Fill"))
        dialog->Fill();
    else if (command == QLatin1String("FillAndSubmit"))
        dialog->FillAndSubmit();
    else
        QTest::mouseClick(Child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    if (fills) {
        // Every listed row with content is written; the unmatched one is left as it is.
        QCOMPARE(m_engine->WrittenValues().size(), 3);
        QCOMPARE(m_engine->WrittenValues().at(0).content, QStringLiteral("张三"));
        QCOMPARE(m_engine->WrittenValues().at(2).locator, (FieldLocator{1, 0}));
    } else {
        QVERIFY(m_engine->WrittenValues().isEmpty());
    }
    QCOMPARE(m_engine->SubmittedForms(), submits ? QList<int>{0} : QList<int>{});
    QVERIFY(m_errors.isEmpty());
}

void FillDialogTest::pageWithoutForms()
{
    m_engine->SetScanResult({});
    QPointer<FillDialog> dialog = OpenDialog();
    QCOMPARE(Child<QComboBox>(dialog, "ComboBox2")->count(), 0);
    QSignalSpy reported(&dialog->Session(), &FormFill::Reported);
    QTest::mouseClick(Child<QPushButton>(dialog, "Button4"), Qt::LeftButton);
    // Nothing to submit is said in plain words, without an error box.
    QTRY_COMPARE(reported.size(), 1);
    QVERIFY(reported.first().first().toString().endsWith(
        QStringLiteral("此页面没有可以提交的表单，没有提交")));
    QVERIFY(m_errors.isEmpty());
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(m_engine->WrittenValues().isEmpty());
    QVERIFY(m_engine->SubmittedForms().isEmpty());
}

void FillDialogTest::missingKeyFile()
{
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("key.txt"))));
    QPointer<FillDialog> dialog = OpenDialog();
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(m_errors.first(),
             QStringLiteral("无法打开文件 %1.")
                 .arg(QDir(m_folder->path()).filePath(QStringLiteral("key.txt"))));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Rows().RowCount(), 0);
    QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(m_engine->WrittenValues().isEmpty());
}

void FillDialogTest::contentChooser()
{
    FillDialog* dialog = OpenDialog();
    auto* chooser = Child<QComboBox>(dialog, "ComboBox1");
    ClickCell(dialog, 0, FieldRowTable::ContentColumn);
    QTRY_VERIFY(chooser->isVisible());
    QTRY_VERIFY(chooser->hasFocus());
    const QRect cell = Grid(dialog)->visualRect(Grid(dialog)->model()->index(0, 2));
    QCOMPARE(chooser->pos(), Grid(dialog)->viewport()->mapTo(dialog, cell.topLeft()));
    QCOMPARE(chooser->width(), cell.width() + 3);
    QStringList items;
    for (int i = 0; i < chooser->count(); ++i)
        items << chooser->itemText(i);
    QCOMPARE(items, (QStringList{"张三", "李四", "王五"}));
    QCOMPARE(chooser->currentText(), QStringLiteral("张三"));

    // Choosing an item puts it into the cell at once; so does every keystroke.
    QTest::keyClick(chooser, Qt::Key_Down);
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(dialog->Rows().Cell(0, FieldRowTable::ContentColumn), QStringLiteral("王五"));
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser, QStringLiteral("ab"));
    QCOMPARE(dialog->Rows().Cell(0, FieldRowTable::ContentColumn), QStringLiteral("ab"));

    // Another column hides it; what was typed stays.
    ClickCell(dialog, 1, FieldRowTable::NameColumn);
    QTRY_VERIFY(chooser->isHidden());
    QCOMPARE(dialog->Rows().Cell(0, FieldRowTable::ContentColumn), QStringLiteral("ab"));
    QVERIFY(!Child<QPushButton>(dialog, "Button5")->isEnabled());
}

void FillDialogTest::keywordChooser_data()
{
    QTest::addColumn<int>("item"); // catalogue position chosen
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("content");
    // The catalogue: user=张三, mail=..., memo=你好, long=..., plain line.
    QTest::newRow("keyword and content") << 1 << "mail"
                                         << "zs@example.com";
    QTest::newRow("content cut to 512 bytes") << 3 << "long" << LongChineseText().left(170);
    QTest::newRow("line without equals") << 4 << ""
                                         << "plain line";
}

void FillDialogTest::keywordChooser()
{
    QFETCH(int, item);
    QFETCH(QString, keyword);
    QFETCH(QString, content);
    FillDialog* dialog = OpenDialog();
    auto* chooser = Child<QComboBox>(dialog, "ComboBox3");
    ClickCell(dialog, 2, FieldRowTable::KeywordColumn);
    QTRY_VERIFY(chooser->hasFocus());
    QCOMPARE(chooser->currentText(), QStringLiteral("请选择关键字"));
    QCOMPARE(chooser->width(), 220);
    QCOMPARE(chooser->count(), 5);
    QCOMPARE(chooser->itemText(0), QStringLiteral("user=张三"));
    QCOMPARE(chooser->itemText(4), QStringLiteral("plain line"));

    chooser->setCurrentIndex(item - 1);
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(dialog->Rows().Cell(2, FieldRowTable::KeywordColumn), keyword);
    QCOMPARE(dialog->Rows().Cell(2, FieldRowTable::ContentColumn), content);
    QVERIFY(dialog->Rows().Cell(2, FieldRowTable::ContentColumn).toUtf8().size() <= 512);
    QVERIFY(dialog->Rows().Cell(2, FieldRowTable::LabelColumn).isEmpty());
    QVERIFY(Child<QPushButton>(dialog, "Button5")->isEnabled());

    // Another keyword cell shows its own keyword over the same catalogue.
    ClickCell(dialog, 0, FieldRowTable::KeywordColumn);
    QTRY_COMPARE(chooser->currentText(), QStringLiteral("user"));
    QCOMPARE(chooser->count(), 5);
}

// The first Down in the keyword chooser of a row without a keyword chooses the first line, also
// after another row's choice.
void FillDialogTest::firstDownChoosesTheFirstKeyword()
{
    FillDialog* dialog = OpenDialog();
    auto* chooser = Child<QComboBox>(dialog, "ComboBox3");
    ClickCell(dialog, 0, FieldRowTable::KeywordColumn);
    QTRY_VERIFY(chooser->hasFocus());
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(dialog->Rows().Cell(0, FieldRowTable::KeywordColumn), QStringLiteral("mail"));
    ClickCell(dialog, 2, FieldRowTable::KeywordColumn);
    QTRY_COMPARE(chooser->currentText(), QStringLiteral("请选择关键字"));
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(dialog->Rows().Cell(2, FieldRowTable::KeywordColumn), QStringLiteral("user"));
}

void FillDialogTest::escapeCloses()
{
    QPointer<FillDialog> dialog = OpenDialog();
    QTest::keyClick(Grid(dialog), Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(m_engine->WrittenValues().isEmpty());
}

// Esc takes back one step at a time: an open list closes, then the edit ends with the row as it
// was before it, and only then does the dialog close.
void FillDialogTest::escapeStepsBack_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("listOpen");
    QTest::addColumn<int>("row");
    QTest::newRow("content typed") << "ComboBox1" << false << 0;
    QTest::newRow("content typed, list open") << "ComboBox1" << true << 0;
    QTest::newRow("content typed into the empty row") << "ComboBox1" << false << 4;
    QTest::newRow("keyword chosen") << "ComboBox3" << false << 0;
    QTest::newRow("keyword chosen, list open") << "ComboBox3" << true << 0;
    QTest::newRow("grid's own editor") << "StringGrid1" << false << 0;
}

void FillDialogTest::escapeStepsBack()
{
    QFETCH(QString, editor);
    QFETCH(bool, listOpen);
    QFETCH(int, row);
    QPointer<FillDialog> dialog = OpenDialog();
    QAbstractItemModel* model = Grid(dialog)->model();
    const FieldRowTable before = dialog->Rows();
    const QString content = before.Cell(row, FieldRowTable::ContentColumn);
    auto* chooser = dialog->findChild<QComboBox*>(editor);
    if (chooser != nullptr) {
        ClickCell(dialog, row,
                  editor == QLatin1String("ComboBox1") ? FieldRowTable::ContentColumn
                                                       : FieldRowTable::KeywordColumn);
        QTRY_VERIFY(chooser->hasFocus());
        if (editor == QLatin1String("ComboBox1")) {
            chooser->lineEdit()->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        QVERIFY(dialog->Rows().Cell(row, FieldRowTable::ContentColumn) != content);
        if (listOpen) {
            chooser->showPopup();
            QTRY_VERIFY(chooser->view()->isVisible());
            QTest::keyClick(chooser->view(), Qt::Key_Escape);
            QTRY_VERIFY(!chooser->view()->isVisible());
            // The offscreen platform hands the activation to the closed list late; a window
            // manager gives it back to the dialog.
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_VERIFY(chooser->hasFocus());
            QVERIFY(chooser->isVisible());
            QVERIFY(dialog->Rows().Cell(row, FieldRowTable::ContentColumn) != content);
        }
    } else {
        // Right after opening, typing edits the first label in the grid's own editor.
        QTest::keyClicks(Grid(dialog), QStringLiteral("x"));
        QTRY_VERIFY(QApplication::focusWidget() != Grid(dialog));
    }
    QVERIFY(!dialog.isNull());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog.isNull() && dialog->isVisible());
    QTRY_VERIFY(Grid(dialog)->hasFocus());
    if (chooser != nullptr)
        QVERIFY(chooser->isHidden());
    QCOMPARE(dialog->Rows().RowCount(), before.RowCount());
    QCOMPARE(model->rowCount(), before.RowCount() + 1);
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column)
        QCOMPARE(dialog->Rows().Cell(row, column), before.Cell(row, column));
    QCOMPARE(dialog->Rows().ProposalNote(row), before.ProposalNote(row));
    QCOMPARE(dialog->Rows().ContentChosen(row), false);
    QCOMPARE(dialog->Rows().KeywordChosen(row), false);
    QCOMPARE(model->data(model->index(row, FieldRowTable::ContentColumn)).toString(), content);
    // The grid keeps the keyboard: no chooser opens again over the cell.
    QCoreApplication::processEvents();
    QVERIFY(Grid(dialog)->hasFocus());
    if (chooser != nullptr) {
        // F2 opens it again; Esc leaves it once more.
        QTest::keyClick(Grid(dialog), Qt::Key_F2);
        QTRY_VERIFY(chooser->hasFocus());
        QTest::keyClick(chooser, Qt::Key_Escape);
        QTRY_VERIFY(Grid(dialog)->hasFocus());
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(m_engine->WrittenValues().isEmpty());
}

// Tab moves from the grid, or a chooser over its cell, to the buttons, keeping what the cell
// holds; Shift+Tab comes back; the arrows move from cell to cell.
void FillDialogTest::tabLeavesTheGrid_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("name cell") << int(FieldRowTable::NameColumn);
    QTest::newRow("content chooser") << int(FieldRowTable::ContentColumn);
    QTest::newRow("keyword chooser") << int(FieldRowTable::KeywordColumn);
}

void FillDialogTest::tabLeavesTheGrid()
{
    QFETCH(int, column);
    FillDialog* dialog = OpenDialog();
    QTableView* grid = Grid(dialog);
    ClickCell(dialog, 1, column);
    QTRY_COMPARE(grid->currentIndex(), grid->model()->index(1, column));
    QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                (column == FieldRowTable::NameColumn) == grid->hasFocus());
    if (column == FieldRowTable::ContentColumn)
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("z"));
    const QString content = dialog->Rows().Cell(1, FieldRowTable::ContentColumn);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(Child<QPushButton>(dialog, "Button1")->hasFocus());
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, column));
    QCOMPARE(dialog->Rows().Cell(1, FieldRowTable::ContentColumn), content);
    QVERIFY(Child<QComboBox>(dialog, "ComboBox1")->isHidden());
    QVERIFY(Child<QComboBox>(dialog, "ComboBox3")->isHidden());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Back in the grid, or in the chooser over its current cell.
    QTRY_VERIFY(grid->hasFocus() || (qobject_cast<QComboBox*>(QApplication::focusWidget()) &&
                                     QApplication::focusWidget()->isVisible()));
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, column));

    ClickCell(dialog, 0, FieldRowTable::LabelColumn);
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, FieldRowTable::NameColumn));
    QVERIFY(grid->hasFocus());
}

// The choosers write in the grid's font, whole within the cell's height, and their lists are
// wide enough for their longest entry.
void FillDialogTest::choosersFitTheGrid_data()
{
    QTest::addColumn<QString>("chooserName");
    QTest::addColumn<int>("column");
    QTest::newRow("content") << "ComboBox1" << int(FieldRowTable::ContentColumn);
    QTest::newRow("keyword") << "ComboBox3" << int(FieldRowTable::KeywordColumn);
}

void FillDialogTest::choosersFitTheGrid()
{
    QFETCH(QString, chooserName);
    QFETCH(int, column);
    const QString longEntry = QStringLiteral("limingyu.a.rather.long.address@mail.example.com");
    WriteFile(m_folder->filePath(QStringLiteral("info.txt")),
              QStringLiteral("user=张三\r\nuser1=%1\r\nhome=%1\r\n").arg(longEntry));
    FillDialog* dialog = OpenDialog();
    auto* chooser = dialog->findChild<QComboBox*>(chooserName);
    ClickCell(dialog, 0, column);
    QTRY_VERIFY(chooser->hasFocus());
    QCOMPARE(chooser->font(), Grid(dialog)->font());
    QVERIFY2(
        chooser->sizeHint().height() <= chooser->height(),
        qPrintable(
            QStringLiteral("%1 > %2").arg(chooser->sizeHint().height()).arg(chooser->height())));
    chooser->showPopup();
    QAbstractItemView* list = chooser->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->font(), Grid(dialog)->font());
    int entry = 0;
    while (entry < chooser->count() && !chooser->itemText(entry).contains(longEntry))
        ++entry;
    QVERIFY(entry < chooser->count());
    const QRect place = list->visualRect(list->model()->index(entry, 0));
    const int textWidth = list->fontMetrics().horizontalAdvance(chooser->itemText(entry));
    QVERIFY2(textWidth <= place.width() && place.right() <= list->viewport()->width(),
             qPrintable(QStringLiteral("%1 in %2").arg(textWidth).arg(list->viewport()->width())));
    chooser->hidePopup();
}

// Typing in the keyword chooser lists only the catalogue lines that hold the typed text; one of
// them is chosen from that list.
void FillDialogTest::typingNarrowsTheKeywords()
{
    FillDialog* dialog = OpenDialog();
    auto* chooser = Child<QComboBox>(dialog, "ComboBox3");
    ClickCell(dialog, 2, FieldRowTable::KeywordColumn);
    QTRY_VERIFY(chooser->hasFocus());
    QTest::keyClicks(chooser, QStringLiteral("A"));
    QCompleter* filter = chooser->completer();
    QVERIFY(filter != nullptr);
    QTRY_VERIFY(filter->popup()->isVisible());
    QCOMPARE(filter->popup()->font(), Grid(dialog)->font());
    QStringList listed;
    for (int row = 0; row < filter->completionModel()->rowCount(); ++row)
        listed << filter->completionModel()->index(row, 0).data().toString();
    // Two lines hold an "a", in either case; the other three do not.
    QCOMPARE(listed,
             (QStringList{QStringLiteral("mail=zs@example.com"), QStringLiteral("plain line")}));
    QCOMPARE(chooser->count(), 5);

    QTest::keyClick(filter->popup(), Qt::Key_Down);
    QTest::keyClick(filter->popup(), Qt::Key_Down);
    QTest::keyClick(filter->popup(), Qt::Key_Return);
    QTRY_VERIFY(!filter->popup()->isVisible());
    QCOMPARE(dialog->Rows().Cell(2, FieldRowTable::ContentColumn), QStringLiteral("plain line"));
    QVERIFY(Child<QPushButton>(dialog, "Button5")->isEnabled());
}

// A dialog opened while another stands at its place opens a step down and to the right of it;
// a place left free is taken again.
void FillDialogTest::dialogsCascade()
{
    const QPoint place(182, 175);
    const QPoint step(32, 32);
    FillDialog* first = OpenDialog();
    QPointer<FillDialog> second = OpenDialog();
    FillDialog* third = OpenDialog();
    QCOMPARE(first->pos(), place);
    QCOMPARE(second->pos(), place + step);
    QCOMPARE(third->pos(), place + 2 * step);
    second->close();
    QTRY_VERIFY(second.isNull());
    QCOMPARE(OpenDialog()->pos(), place + step);
    first->move(place + QPoint(300, 0));
    QCOMPARE(OpenDialog()->pos(), place);
}

// A field someone typed into on the page shows what it holds, in italics, and is written only
// once the person sets its row here.
void FillDialogTest::typedFieldKeepsItsValueUnlessSetHere()
{
    morvane::page::FormScanResult scan = m_engine->ScanResult();
    scan.fields[0].changed = true;
    scan.fields[0].value = QStringLiteral("李四");
    m_engine->SetScanResult(scan);
    FillDialog* dialog = OpenDialog();
    QCOMPARE(dialog->Rows().Cell(0, FieldRowTable::ContentColumn), QStringLiteral("李四"));
    QVERIFY(Grid(dialog)->model()->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
    QPointer<FillDialog> closing = dialog;
    dialog->Fill();
    QTRY_VERIFY(closing.isNull());
    for (const morvane::page::FieldValue& value : m_engine->WrittenValues())
        QVERIFY(value.locator != (FieldLocator{0, 0}));
}

void FillDialogTest::typingEditsOnlyTheFirstLabelAndContents()
{
    FillDialog* dialog = OpenDialog();
    QTableView* grid = Grid(dialog);
    // Right after opening, typing edits the label of row 1.
    QTest::keyClicks(grid, QStringLiteral("x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor hands its text over once the key has been handled.
    QTRY_COMPARE(dialog->Rows().Cell(0, FieldRowTable::LabelColumn), QStringLiteral("x"));
    // Once a cell of another column has been selected, typing edits nothing.
    for (const int column :
         {FieldRowTable::LabelColumn, FieldRowTable::NameColumn, FieldRowTable::LocatorColumn}) {
        ClickCell(dialog, 1, column);
        const QString before = dialog->Rows().Cell(1, column);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("y"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(dialog->Rows().Cell(1, column), before);
    }
}

// The grid ends with an empty row: a content typed there makes it a row of the fill, and another
// empty row follows.
void FillDialogTest::emptyRowTakesATypedField()
{
    FillDialog* dialog = OpenDialog();
    QAbstractItemModel* model = Grid(dialog)->model();
    QCOMPARE(model->rowCount(), 5);
    ClickCell(dialog, 4, FieldRowTable::ContentColumn);
    auto* chooser = Child<QComboBox>(dialog, "ComboBox1");
    QTRY_VERIFY(chooser->hasFocus());
    QTest::keyClicks(chooser, QStringLiteral("abc"));
    QCOMPARE(dialog->Rows().RowCount(), 5);
    QCOMPARE(dialog->Rows().Cell(4, FieldRowTable::ContentColumn), QStringLiteral("abc"));
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(model->data(model->index(4, FieldRowTable::ContentColumn)).toString(),
             QStringLiteral("abc"));
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column)
        QVERIFY(model->data(model->index(5, column)).toString().isEmpty());
}

void FillDialogTest::learnedKeywordIsMatchedByTheNextDialog()
{
    FillDialog* dialog = OpenDialog();
    ClickCell(dialog, 2, FieldRowTable::KeywordColumn);
    auto* chooser = Child<QComboBox>(dialog, "ComboBox3");
    QTRY_VERIFY(chooser->hasFocus());
    chooser->setCurrentIndex(0);
    QTest::keyClick(chooser, Qt::Key_Down); // mail=zs@example.com
    QTest::mouseClick(Child<QPushButton>(dialog, "Button5"), Qt::LeftButton);
    QVERIFY(m_errors.isEmpty());
    QVERIFY(ReadFile(m_folder->filePath(QStringLiteral("key.txt")))
                .endsWith(QStringLiteral("mystery= ,mail\r\n")));
    QVERIFY(Child<QPushButton>(dialog, "Button5")->isEnabled());
    QVERIFY(dialog->isVisible());
    QCOMPARE(Child<QLabel>(dialog, "StatusLabel")->text(),
             QStringLiteral("已保存：学会了 1 个字段名"));

    FillDialog* next = OpenDialog();
    QCOMPARE(next->Rows().Cell(2, FieldRowTable::LabelColumn), QStringLiteral(" "));
    QCOMPARE(next->Rows().Cell(2, FieldRowTable::KeywordColumn), QStringLiteral("mail"));
    QCOMPARE(next->Rows().Cell(2, FieldRowTable::ContentColumn), QStringLiteral("zs@example.com"));
}

void FillDialogTest::failedSaveKeepsTheGrid()
{
    FillDialog* dialog = OpenDialog();
    ClickCell(dialog, 2, FieldRowTable::KeywordColumn);
    auto* chooser = Child<QComboBox>(dialog, "ComboBox3");
    QTRY_VERIFY(chooser->hasFocus());
    chooser->setCurrentIndex(0);
    QTest::keyClick(chooser, Qt::Key_Down);
    // Where key.txt was, a folder now stands, which can be neither read nor replaced.
    const QString keyFile = m_folder->filePath(QStringLiteral("key.txt"));
    QVERIFY(QFile::remove(keyFile));
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("key.txt")));
    QTest::mouseClick(Child<QPushButton>(dialog, "Button5"), Qt::LeftButton);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().startsWith(QStringLiteral("无法打开文件 ")),
             qPrintable(m_errors.first()));
    QVERIFY(QFileInfo(keyFile).isDir());
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
             QStringList{QStringLiteral("info.txt")});
    QCOMPARE(dialog->Rows().Cell(2, FieldRowTable::KeywordColumn), QStringLiteral("mail"));
    QVERIFY(dialog->Rows().Cell(2, FieldRowTable::LabelColumn).isEmpty());
    QVERIFY(dialog->isVisible());
}

void FillDialogTest::ownerClosedWhileOpen()
{
    QPointer<FillDialog> dialog = OpenDialog();
    m_engine.reset();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Child<QPushButton>(dialog, "Button3"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("username\r\nemail\r\nmystery\r\nnote\r\n"));
    for (const char* button : {"Button1", "Button4"})
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    QTRY_COMPARE(m_errors, (QStringList{QStringLiteral("浏览器窗口已经关闭."),
                                        QStringLiteral("浏览器窗口已经关闭.")}));
    QVERIFY(!dialog.isNull() && dialog->isVisible());
}

void FillDialogTest::proposalNotes_data()
{
    QTest::addColumn<ProposalSource>("source");
    QTest::addColumn<QString>("note");
    QTest::newRow("name") << ProposalSource::Name << "由名称“邮箱”找到";
    QTest::newRow("autocomplete") << ProposalSource::Autocomplete << "由自动填写属性“邮箱”找到";
    QTest::newRow("id") << ProposalSource::Id << "由 id“邮箱”找到";
    QTest::newRow("words") << ProposalSource::Words << "由词“邮箱”找到";
    QTest::newRow("label") << ProposalSource::Label << "由标签“邮箱”找到";
}

void FillDialogTest::proposalNotes()
{
    QFETCH(ProposalSource, source);
    QFETCH(QString, note);
    QCOMPARE(ProposalNote(FieldProposal{{}, source, "邮箱"}), note);
}

// The label of a proposed row tells where its proposal came from, until the person edits the
// row's content or keyword.
void FillDialogTest::proposalNoteGoesWithTheRowsEdit()
{
    FillDialog* dialog = OpenDialog();
    QAbstractItemModel* model = Grid(dialog)->model();
    const auto note = [&](int row) {
        return model->data(model->index(row, FieldRowTable::LabelColumn), Qt::ToolTipRole);
    };
    QCOMPARE(note(0).toString(), QStringLiteral("由名称“username”找到"));
    QCOMPARE(note(1).toString(), QStringLiteral("由名称“email”找到"));
    QVERIFY(!note(2).isValid());
    QCOMPARE(note(3).toString(), QStringLiteral("由名称“note”找到"));

    ClickCell(dialog, 0, FieldRowTable::ContentColumn);
    auto* contentChooser = Child<QComboBox>(dialog, "ComboBox1");
    QTRY_VERIFY(contentChooser->hasFocus());
    QTest::keyClicks(contentChooser, QStringLiteral("x"));
    QVERIFY(!note(0).isValid());

    ClickCell(dialog, 1, FieldRowTable::KeywordColumn);
    auto* keywordChooser = Child<QComboBox>(dialog, "ComboBox3");
    QTRY_VERIFY(keywordChooser->hasFocus());
    keywordChooser->setCurrentIndex(0);
    QTest::keyClick(keywordChooser, Qt::Key_Down);
    QVERIFY(!note(1).isValid());
    QCOMPARE(note(3).toString(), QStringLiteral("由名称“note”找到"));
}

// A field the page hides is listed grey and filled only with a content the person set, by the
// buttons and by the fill command of the keys alike.
void FillDialogTest::hiddenFields_data()
{
    QTest::addColumn<bool>("personSetsContent");
    QTest::addColumn<bool>("byCommand");
    QTest::addColumn<QStringList>("written"); // "form,element|content"
    const QStringList visibleOnly{"0,0|zs@example.com"};
    const QStringList both{"0,0|zs@example.com", "0,1|typed"};
    QTest::newRow("fill command leaves it") << false << true << visibleOnly;
    QTest::newRow("fill button leaves it") << false << false << visibleOnly;
    QTest::newRow("fill button writes what the person typed") << true << false << both;
    QTest::newRow("fill command writes what the person typed") << true << true << both;
}

void FillDialogTest::hiddenFields()
{
    QFETCH(bool, personSetsContent);
    QFETCH(bool, byCommand);
    QFETCH(QStringList, written);
    FormScanResult scan;
    scan.formTagCount = 1;
    scan.formCount = 1;
    scan.formsStarted = 1;
    ScannedField trap{FieldLocator{0, 1}, QStringLiteral("email")};
    trap.visible = false;
    scan.fields = {{FieldLocator{0, 0}, QStringLiteral("email")}, trap};
    m_engine->SetScanResult(scan);
    QPointer<FillDialog> dialog = OpenDialog();
    QAbstractItemModel* model = Grid(dialog)->model();
    const auto grey = [&](int row) {
        return model->data(model->index(row, FieldRowTable::ContentColumn), Qt::ForegroundRole)
            .isValid();
    };
    QVERIFY(!grey(0));
    QVERIFY(grey(1));
    QCOMPARE(dialog->Rows().Cell(1, FieldRowTable::ContentColumn),
             QStringLiteral("zs@example.com"));

    if (personSetsContent) {
        ClickCell(dialog, 1, FieldRowTable::ContentColumn);
        auto* chooser = Child<QComboBox>(dialog, "ComboBox1");
        QTRY_VERIFY(chooser->hasFocus());
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser, QStringLiteral("typed"));
        QVERIFY(!grey(1));
    }
    if (byCommand)
        dialog->Fill();
    else
        QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    QStringList values;
    for (const morvane::page::FieldValue& value : m_engine->WrittenValues())
        values << QStringLiteral("%1,%2|%3")
                      .arg(value.locator.formIndex)
                      .arg(value.locator.elementIndex)
                      .arg(value.content);
    QCOMPARE(values, written);
    QVERIFY(m_errors.isEmpty());
}

void FillDialogTest::unreadableProfileFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("closeBy");
    for (const UnreadableKind kind : UnreadableKinds)
        for (const char* closeBy : {"Esc", "关闭", "window close"})
            QTest::addRow("%s, %s", UnreadableKindName(kind), closeBy)
                << int(kind) << QString::fromUtf8(closeBy);
}

// A key.txt that cannot be read: the error box comes up above the dialog (its own window, modal
// to the dialog and staying on top as the dialog does, active), and once it is closed the
// dialog closes every way a person closes it.
void FillDialogTest::unreadableProfileFile()
{
    QFETCH(int, kind);
    QFETCH(QString, closeBy);
    const PermissionBitsApply permissionBits;
    const QString keyFile = QDir(m_folder->path()).filePath(QStringLiteral("key.txt"));
    if (!MakeUnreadable(QFile::encodeName(keyFile).toStdString(), UnreadableKind(kind))) {
        QVERIFY(UnreadableKind(kind) == UnreadableKind::NoPermission);
        QSKIP("permission bits do not stop this user");
    }

    QPointer<FillDialog> dialog = OpenDialog(true);
    QTRY_VERIFY(dialog->findChild<QMessageBox*>() != nullptr);
    QPointer<QMessageBox> box = dialog->findChild<QMessageBox*>();
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("无法打开文件 %1.").arg(keyFile));
    QVERIFY(box->isWindow());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->windowHandle()->transientParent(), dialog->windowHandle());
    QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(box->isActiveWindow());
    QCOMPARE(dialog->Rows().RowCount(), 0);

    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(box.isNull());
    QVERIFY(dialog->isVisible());
    dialog->activateWindow();
    QTRY_VERIFY(dialog->isActiveWindow());
    if (closeBy == QStringLiteral("Esc"))
        QTest::keyClick(Grid(dialog), Qt::Key_Escape);
    else if (closeBy == QStringLiteral("关闭"))
        QTest::mouseClick(Child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    else
        dialog->windowHandle()->close();
    QTRY_VERIFY(dialog.isNull());
}

// The grey row of a field the page hides says why beside its name, as the scan found it.
void FillDialogTest::hiddenRowSaysWhy_data()
{
    using morvane::page::HiddenBy;
    QTest::addColumn<HiddenBy>("reason");
    QTest::addColumn<QString>("why");
    QTest::newRow("marks") << HiddenBy::Page << "页面上看不到这个字段";
    QTest::newRow("size") << HiddenBy::Size << "这个字段小得看不见";
    QTest::newRow("clip") << HiddenBy::Clip << "这个字段被裁掉了，页面上看不到";
    QTest::newRow("transparency") << HiddenBy::Transparency << "这个字段几乎完全透明";
    QTest::newRow("place") << HiddenBy::Place << "这个字段在页面上滚动不到的地方";
    QTest::newRow("cover") << HiddenBy::Cover << "这个字段被别的元素盖住";
    QTest::newRow("not checked") << HiddenBy::NotChecked << "来不及检查页面上能否看到这个字段";
}

void FillDialogTest::hiddenRowSaysWhy()
{
    QFETCH(morvane::page::HiddenBy, reason);
    QFETCH(QString, why);
    FormScanResult scan;
    scan.formTagCount = 1;
    scan.formCount = 1;
    scan.formsStarted = 1;
    ScannedField trap{FieldLocator{0, 1}, QStringLiteral("email")};
    trap.visible = false;
    trap.hiddenBy = reason;
    scan.fields = {{FieldLocator{0, 0}, QStringLiteral("email")}, trap};
    m_engine->SetScanResult(scan);
    QPointer<FillDialog> dialog = OpenDialog();
    QAbstractItemModel* model = Grid(dialog)->model();
    const auto tip = [&](int row) {
        return model->data(model->index(row, FieldRowTable::NameColumn), Qt::ToolTipRole);
    };
    QVERIFY(!tip(0).isValid());
    QCOMPARE(tip(1).toString(), why + QStringLiteral("：选择或输入填充内容之后才会填写"));
    dialog->close();
}

QTEST_MAIN(FillDialogTest)
#include "FillDialogTest.moc"
