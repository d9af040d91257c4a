#include "AddressBox.h"
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FieldRowTable.h"
#include "FillDialog.h"
#include "PageEngine.h"
#include "PageTestSupport.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QUrl>

using namespace morvane::app;
using morvane::fill::FieldRowTable;
using morvane::fill::FillDialog;
using morvane::fill::FormFill;
using morvane::page::PageEngine;

namespace {

// The fields of the fixture's first form: username, a check box, password, email, mystery.
// The field without a proposal keeps what the page gave it: a fill never empties a field.
const QStringList FilledFirstForm = {"张三", "yes", "secret", "zs@example.com", "old"};
const QStringList UntouchedFirstForm = {"", "yes", "", "", "old"};

QStringList FirstFormValues(PageEngine& engine)
{
    QStringList values;
    for (int element = 0; element < 5; ++element)
        values << PageFieldValue(engine, 0, element);
    return values;
}

bool Prepared(const FillDialog* dialog)
{
    return dialog->Session().CurrentStage() == FormFill::Stage::Prepared;
}

// Notes every window (top-level widget) made while it lives, shown or not.
class NewWindowWatch final : public QObject
{
public:
    NewWindowWatch() { qApp->installEventFilter(this); }
    ~NewWindowWatch() override { qApp->removeEventFilter(this); }
    // The class of each window made; a window already deleted counts as "deleted".
    QStringList Made() const
    {
        QStringList classes;
        for (const QPointer<QObject>& window : m_made)
            classes << (window ? QString::fromLatin1(window->metaObject()->className())
                               : QStringLiteral("deleted"));
        return classes;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sent while the widget is being constructed: its class is known only later.
        if (event->type() == QEvent::Create && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->parentWidget() == nullptr)
            m_made << watched;
        return false;
    }

private:
    QList<QPointer<QObject>> m_made;
};

} // namespace

// The fill commands of the keyboard and the fill button, against the real engine on local pages.
class FillCommandTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    void shortcuts_data();
    void shortcuts();
    void reviewThenFill();
    void instantFillLeavesHiddenFields();
    void fillButtonAndTwoDialogs();
    void missingKeyFileLeavesThePage_data();
    void missingKeyFileLeavesThePage();
    void dialogSaysSoWhenItsWindowClosesMeanwhile_data();
    void dialogSaysSoWhenItsWindowClosesMeanwhile();
    void ctrlEnterInDialogOfLaterWindowFillsThatWindow();
    void shortcutInDialogActsOnMainWindow();
    void tabInPageMovesToNextPageField();
    void tabPastThePageEndsStaysInThePage_data();
    void tabPastThePageEndsStaysInThePage();

private:
    // A program with the fixture profile and a main window on the two-form page.
    BrowserWindow* OpenOnFormPage(TestProgram& program);
    // The main window on mainPage, a later window on the two-form page, and a fill dialog opened
    // by F2 in the later window, active; nullptr when a step did not succeed.
    FillDialog* OpenDialogOfLaterWindow(TestProgram& program, const QString& mainPage,
                                        BrowserWindow*& main, BrowserWindow*& later);
};

BrowserWindow* FillCommandTest::OpenOnFormPage(TestProgram& program)
{
    program.WriteProfile();
    BrowserWindow* window = program.CreateShownWindow();
    if (window == nullptr || !LoadFixture(*window, QStringLiteral("two_forms.html")) ||
        !ActivateWindow(window))
        return nullptr;
    return window;
}

FillDialog* FillCommandTest::OpenDialogOfLaterWindow(TestProgram& program, const QString& mainPage,
                                                     BrowserWindow*& main, BrowserWindow*& later)
{
    program.WriteProfile();
    main = program.CreateShownWindow();
    if (main == nullptr || !LoadFixture(*main, mainPage))
        return nullptr;
    later = program.CreateShownWindow();
    if (later == nullptr || !LoadFixture(*later, QStringLiteral("two_forms.html")) ||
        !ActivateWindow(later))
        return nullptr;
    QTest::keyClick(KeyTarget(later), Qt::Key_F2);
    if (!QTest::qWaitFor([] { return FillDialogs().size() == 1; }, 5000))
        return nullptr;
    FillDialog* dialog = FillDialogs().first();
    return ActivateWindow(dialog) ? dialog : nullptr;
}

void FillCommandTest::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("dialogs"); // open afterwards
    QTest::addColumn<bool>("fills");
    QTest::addColumn<bool>("submits");
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << 1 << false << false;
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier) << 1 << false << false;
    QTest::newRow("Ctrl+Alt+D") << int(Qt::Key_D) << int(Qt::ControlModifier | Qt::AltModifier) << 0
                                << true << false;
    QTest::newRow("F3") << int(Qt::Key_F3) << int(Qt::NoModifier) << 0 << true << false;
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << 0 << true << true;
    QTest::newRow("Ctrl+Shift+D") << int(Qt::Key_D) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << 0 << false << false;
    QTest::newRow("Shift+F2") << int(Qt::Key_F2) << int(Qt::ShiftModifier) << 0 << false << false;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << 0 << false << false;
}

void FillCommandTest::shortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, dialogs);
    QFETCH(bool, fills);
    QFETCH(bool, submits);
    TestProgram program;
    BrowserWindow* window = OpenOnFormPage(program);
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    QSignalSpy completed(&engine, &PageEngine::DocumentComplete);
    const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();
    NewWindowWatch watch;

    QTest::keyClick(KeyTarget(window), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(FillDialogs().size(), dialogs);
    if (submits) {
        // Only the first form is submitted, with every listed field filled.
        QTRY_VERIFY2_WITH_TIMEOUT(!completed.isEmpty(),
                                  qPrintable(program.Errors().join(QLatin1Char('\n')) +
                                             engine.Url() + PageFieldValue(engine, 0, 0) +
                                             window->AddressBoxWidget()->currentText()),
                                  10000);
        const QUrl submitted(completed.last().at(0).toString());
        QCOMPARE(submitted.fileName(), QStringLiteral("submitted.html"));
        QCOMPARE(submitted.query(QUrl::FullyDecoded),
                 QStringLiteral("username=张三&password=secret&email=zs@example.com&mystery=old"));
    } else if (fills) {
        // The page answers later: the values arrive without any window in between.
        QTRY_COMPARE(FirstFormValues(engine), FilledFirstForm);
        QTRY_COMPARE(PageFieldValue(engine, 1, 0), QStringLiteral("你好"));
        QVERIFY(completed.isEmpty());
    } else {
        if (dialogs > 0)
            QTRY_VERIFY(Prepared(FillDialogs().first()));
        QCoreApplication::processEvents();
        QCOMPARE(FirstFormValues(engine), UntouchedFirstForm);
        QCOMPARE(PageFieldValue(engine, 1, 0), QString());
        QVERIFY(completed.isEmpty());
    }
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
    // A fill without review makes no window at all, not even one that is never shown; the watch
    // does see the dialogs of the other keys.
    if (dialogs == 0) {
        QVERIFY2(watch.Made().isEmpty(), qPrintable(watch.Made().join(QLatin1Char(' '))));
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore.size());
    } else {
        QVERIFY(watch.Made().contains(QStringLiteral("morvane::fill::FillDialog")));
    }
}

// Ctrl+D opens the grid with the proposals; a content typed over one of them is what the page
// gets.
void FillCommandTest::reviewThenFill()
{
    TestProgram program;
    BrowserWindow* window = OpenOnFormPage(program);
    QVERIFY(window != nullptr);
    QTest::keyClick(KeyTarget(window), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(FillDialogs().size(), 1);
    FillDialog* dialog = FillDialogs().first();
    QVERIFY(ActivateWindow(dialog));
    QTRY_VERIFY(Prepared(dialog));
    const FieldRowTable& rows = dialog->Rows();
    QCOMPARE(rows.Cell(0, FieldRowTable::LabelColumn), QStringLiteral("用户名"));
    QCOMPARE(rows.Cell(0, FieldRowTable::ContentColumn), QStringLiteral("张三"));
    QCOMPARE(rows.Cell(0, FieldRowTable::KeywordColumn), QStringLiteral("user"));
    QCOMPARE(rows.Cell(3, FieldRowTable::NameColumn), QStringLiteral("mystery"));
    QCOMPARE(rows.Cell(4, FieldRowTable::LocatorColumn), QStringLiteral("1,0"));

    auto* grid = dialog->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    const QModelIndex content = grid->model()->index(0, FieldRowTable::ContentColumn);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(content).center());
    auto* chooser = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QTRY_VERIFY(chooser->hasFocus());
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser, QStringLiteral("Li Si"));

    QPointer<FillDialog> guard(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
    QStringList expected = FilledFirstForm;
    expected[0] = QStringLiteral("Li Si");
    QCOMPARE(FirstFormValues(window->Engine()), expected);
    QVERIFY(program.Errors().isEmpty());
}

// F3 fills the e-mail field the page shows, not the one it hides (a trap for robots).
void FillCommandTest::instantFillLeavesHiddenFields()
{
    TestProgram program;
    program.WriteProfile();
    BrowserWindow* window = program.CreateShownWindow();
    QVERIFY(window != nullptr);
    QVERIFY(LoadFixture(*window, QStringLiteral("hidden_field.html")));
    QVERIFY(ActivateWindow(window));
    QTest::keyClick(KeyTarget(window), Qt::Key_F3);
    QTRY_COMPARE(PageFieldValue(window->Engine(), 0, 0), QStringLiteral("zs@example.com"));
    QTRY_COMPARE(FillDialogs().size(), 0);
    QCOMPARE(PageFieldValue(window->Engine(), 0, 1), QString());
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

// Every use of the fill button or F2 opens one more dialog for the same page. Each is used once
// it lists its fields, as a person sees them.
void FillCommandTest::fillButtonAndTwoDialogs()
{
    TestProgram program;
    BrowserWindow* window = OpenOnFormPage(program);
    QVERIFY(window != nullptr);
    const auto allListed = [] {
        for (const FillDialog* dialog : FillDialogs())
            if (!Prepared(dialog) ||
                dialog->Rows().Cell(0, FieldRowTable::NameColumn) != QLatin1String("username"))
                return false;
        return true;
    };
    QTest::keyClick(KeyTarget(window), Qt::Key_F2);
    QTRY_COMPARE(FillDialogs().size(), 1);
    QTRY_VERIFY(allListed());
    QVERIFY(ActivateWindow(window));
    QTest::keyClick(KeyTarget(window), Qt::Key_F2);
    QTRY_COMPARE(FillDialogs().size(), 2);
    QTRY_VERIFY(allListed());
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("ToolButton7")), Qt::LeftButton);
    QTRY_COMPARE(FillDialogs().size(), 3);
    QTRY_VERIFY(allListed());
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

void FillCommandTest::missingKeyFileLeavesThePage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F3") << int(Qt::Key_F3);
    QTest::newRow("F4") << int(Qt::Key_F4);
}

// Without key.txt a fill without review shows the error and nothing else: the page keeps its
// values, and the status bar tells of no fill.
void FillCommandTest::missingKeyFileLeavesThePage()
{
    QFETCH(int, key);
    TestProgram program;
    BrowserWindow* window = OpenOnFormPage(program);
    QVERIFY(window != nullptr);
    QVERIFY(QFile::remove(program.Folder() + QStringLiteral("/key.txt")));
    QTest::keyClick(KeyTarget(window), Qt::Key(key));
    QTRY_COMPARE(program.Errors(),
                 QStringList{QStringLiteral("无法打开文件 %1/key.txt.").arg(program.Folder())});
    // The fill goes once it has ended.
    QTRY_VERIFY(window->findChildren<FormFill*>().isEmpty());
    QCoreApplication::processEvents();
    QVERIFY2(!window->StatusPanelText(0).contains(QStringLiteral("已填写")),
             qPrintable(window->StatusPanelText(0)));
    QCOMPARE(FillDialogs().size(), 0);
    QCOMPARE(FirstFormValues(window->Engine()), UntouchedFirstForm);
    QCOMPARE(program.Errors().size(), 1);
}

void FillCommandTest::dialogSaysSoWhenItsWindowClosesMeanwhile_data()
{
    QTest::addColumn<bool>("writing"); // else listing the fields
    QTest::newRow("while the fields are listed") << false;
    QTest::newRow("while the page is written") << true;
}

// A fill dialog whose browser window is closed while the page has not answered says so, then and
// at every later fill, and stays open.
void FillCommandTest::dialogSaysSoWhenItsWindowClosesMeanwhile()
{
    QFETCH(bool, writing);
    TestProgram program;
    program.WriteProfile();
    BrowserWindow* main = program.CreateShownWindow();
    QVERIFY(main != nullptr);
    BrowserWindow* later = program.CreateShownWindow();
    QVERIFY(later != nullptr);
    QVERIFY(LoadFixture(*later, QStringLiteral("two_forms.html")));
    QVERIFY(ActivateWindow(later));
    PageEngine& engine = later->Engine();
    // The page's own script keeps it from answering for a few seconds.
    const auto keepPageBusy = [&engine] {
        return PageTestSupport::Evaluate(
                   engine, QStringLiteral("setTimeout(() => { const end = Date.now() + 4000; "
                                          "while (Date.now() < end) {} }, 0); true"))
            .toBool();
    };
    if (!writing)
        QVERIFY(keepPageBusy());
    QTest::keyClick(KeyTarget(later), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(FillDialogs().size(), 1);
    QPointer<FillDialog> dialog = FillDialogs().first();
    if (writing) {
        QTRY_VERIFY(Prepared(dialog));
        QVERIFY(keepPageBusy());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    }
    QTRY_COMPARE(dialog->Session().CurrentStage(),
                 writing ? FormFill::Stage::Writing : FormFill::Stage::Preparing);

    QVERIFY(CloseAndWait(later));
    const QString gone = QStringLiteral("浏览器窗口已经关闭.");
    QTRY_COMPARE(program.Errors(), QStringList{gone});
    QVERIFY(!dialog.isNull() && dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
    QTRY_COMPARE(program.Errors(), (QStringList{gone, gone}));
    QVERIFY(!dialog.isNull() && dialog->isVisible());
}

// Ctrl+Enter in a dialog acts through the main window, which has the active window (the dialog)
// fill its own owner's page.
void FillCommandTest::ctrlEnterInDialogOfLaterWindowFillsThatWindow()
{
    TestProgram program;
    BrowserWindow* main = nullptr;
    BrowserWindow* later = nullptr;
    FillDialog* dialog =
        OpenDialogOfLaterWindow(program, QStringLiteral("two_forms.html"), main, later);
    QVERIFY(dialog != nullptr);

    QTest::keyClick(KeyTarget(dialog), Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(FillDialogs().size(), 0);
    QCOMPARE(FirstFormValues(later->Engine()), FilledFirstForm);
    QCOMPARE(FirstFormValues(main->Engine()), UntouchedFirstForm);
}

// The other fill shortcuts pressed in a dialog open a dialog for the main window's page.
void FillCommandTest::shortcutInDialogActsOnMainWindow()
{
    TestProgram program;
    BrowserWindow* main = nullptr;
    BrowserWindow* later = nullptr;
    FillDialog* first =
        OpenDialogOfLaterWindow(program, QStringLiteral("no_forms.html"), main, later);
    QVERIFY(first != nullptr);

    QTest::keyClick(KeyTarget(first), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(FillDialogs().size(), 2);
    FillDialog* second = FillDialogs().at(0) == first ? FillDialogs().at(1) : FillDialogs().at(0);
    // The main window's page has no form: its dialog lists the one field outside forms.
    QTRY_VERIFY(Prepared(second));
    QCOMPARE(second->Rows().RowCount(), 1);
    QCOMPARE(second->Rows().Cell(0, FieldRowTable::NameColumn), QStringLiteral("loose"));
    QTRY_VERIFY(Prepared(first));
    QCOMPARE(first->Rows().Cell(0, FieldRowTable::NameColumn), QStringLiteral("username"));
    QVERIFY(program.Errors().isEmpty());
}

// Tab in a field of the page moves to the page's next field and never leaves the page for the
// address box.
void FillCommandTest::tabInPageMovesToNextPageField()
{
    TestProgram program;
    BrowserWindow* window = OpenOnFormPage(program);
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    QWidget* view = engine.View();
    view->setFocus(Qt::OtherFocusReason);
    PageTestSupport::Evaluate(engine, QStringLiteral("document.forms[0].elements[2].focus()"));
    QTRY_COMPARE(
        PageTestSupport::Evaluate(engine, QStringLiteral("document.activeElement.name")).toString(),
        QStringLiteral("password"));
    QWidget* target = view->focusProxy() != nullptr ? view->focusProxy() : view;
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_Tab);
    QTRY_COMPARE(
        PageTestSupport::Evaluate(engine, QStringLiteral("document.activeElement.name")).toString(),
        QStringLiteral("email"));
    QVERIFY(!window->AddressBoxWidget()->hasFocus());
}

// Tab past the page's last field (Shift+Tab before its first) starts again at the other end of the
// page; what is typed next goes there and the address stays as it was.
void FillCommandTest::tabPastThePageEndsStaysInThePage_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");
    QTest::newRow("Tab at the last field") << "note" << false << "username";
    QTest::newRow("Shift+Tab at the first field") << "username" << true << "note";
}

void FillCommandTest::tabPastThePageEndsStaysInThePage()
{
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);
    TestProgram program;
    BrowserWindow* window = OpenOnFormPage(program);
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    const QString address = window->AddressBoxWidget()->currentText();
    QWidget* view = engine.View();
    view->setFocus(Qt::OtherFocusReason);
    const auto focused = [&engine] {
        return PageTestSupport::Evaluate(engine, QStringLiteral("document.activeElement.name"))
            .toString();
    };
    PageTestSupport::Evaluate(
        engine, QStringLiteral("document.getElementsByName('%1')[0].focus()").arg(from));
    QTRY_COMPARE(focused(), from);
    QWidget* target = view->focusProxy() != nullptr ? view->focusProxy() : view;
    QTRY_VERIFY(target->hasFocus());
    if (backwards)
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(target, Qt::Key_Tab);
    QTRY_COMPARE(focused(), to);
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("z"));
    QTRY_COMPARE(PageTestSupport::Evaluate(
                     engine, QStringLiteral("document.getElementsByName('%1')[0].value").arg(to))
                     .toString(),
                 QStringLiteral("z"));
    QVERIFY(!window->AddressBoxWidget()->hasFocus());
    QCOMPARE(window->AddressBoxWidget()->currentText(), address);
}

int main(int argc, char** argv)
{
    FillCommandTest test;
    return RunAppTest(argc, argv, test);
}

#include "FillCommandTest.moc"
