/*
 * Each test builds a temporary program, writes a small profile for it, loads a fixture page in a
 * real browser window and fills it by key or dialog. It then compares the status panel's text and
 * the values read back from the page. OpenOn does the shared setup, and the two table-driven tests
 * take their pages and expected results from the matching _data functions. Fields inside frames
 * can appear after the page itself has loaded, so the tests wait for the expected fields before
 * they press anything.
 */
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FillDialog.h"
#include "PageEngine.h"
#include "PageTestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace morvane::app;
using morvane::fill::FillDialog;
using morvane::fill::FormFill;
using morvane::page::PageEngine;

using FieldValues = QMap<QString, QString>;
// Stands at global scope, as the macro requires; the "after" column of the fill table carries this
// map as a meta type.
Q_DECLARE_METATYPE(FieldValues)

namespace {

// Three files work together: key.txt ties a page field to a profile entry, and info.txt gives that
// entry its content. For the field nick, the last word of its line is user, and user=小张 is what
// the tests expect in the page. A field that key.txt lacks, such as voucher, has no content to
// receive.
void WriteFieldProfile(const TestProgram& program)
{
    program.WriteFile(QStringLiteral("key.txt"), QStringLiteral("email=邮箱,mail\r\n"
                                                                "phone=电话,tel\r\n"
                                                                "nick=昵称,user\r\n"
                                                                "city=城市,city\r\n"
                                                                "note=备注,memo\r\n")
                                                     .toUtf8());
    program.WriteFile(QStringLiteral("info.txt"),
                      QStringLiteral("mail=zs@example.com\r\ntel=13800001234\r\nuser=小张\r\n"
                                     "city=北京\r\nmemo=你好\r\n")
                          .toUtf8());
    // Holds a different mail address from info.txt, so a fill that took the English profile by
    // mistake would show example.net and fail the comparison.
    program.WriteFile(QStringLiteral("infoen.txt"), QByteArray("mail=zs@example.net\r\n"));
}

// Polled before the dialog's rows and form chooser are read, because the dialog can be open while
// its session has not reached this stage.
bool Prepared(const FillDialog* dialog)
{
    return dialog->Session().CurrentStage() == FormFill::Stage::Prepared;
}

// A key is the path to the field: "outer/frame/inner/frame/note" is the field note in the frame
// inner, which lies in the frame outer. QMap keeps its keys sorted, so comparing keys() does not
// depend on the order of the fields in the page.
const FieldValues EverywhereFilled{
    {"email", "zs@example.com"},
    {"phone", "13800001234"},
    {"host/shadow/nick", "小张"},
    {"outer/frame/city", "北京"},
    {"outer/frame/inner/frame/note", "你好"},
};

} // namespace

// Fills through the whole program (a browser window, its keys, the real engine) on pages whose
// fields lie outside forms, in shadow roots and frames, and reads the page's values back.
class EveryFieldFillTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_server = std::make_unique<FixtureServer>(); }
    // Runs after each test function and each data row, when the test's local TestProgram has
    // already been destroyed.
    void cleanup() { DestroyAllWindows(); }

    void fillsEveryField_data();
    void fillsEveryField();
    void dialogOffersTheGroupOutsideForms_data();
    void dialogOffersTheGroupOutsideForms();
    void submitsTheFirstForm();
    void fillsAFrameThatNavigated();

private:
    // A window on the fixture page, served over HTTP so that its frames are of its own site.
    BrowserWindow* OpenOn(TestProgram& program, const QString& page);

    // Null until initTestCase runs, then shared by all tests of the class; OpenOn dereferences it
    // without a check.
    std::unique_ptr<FixtureServer> m_server;
};

// Returns null when any step fails, and callers check that with QVERIFY. The macro cannot be used
// in here, since on failure it returns without a value.
BrowserWindow* EveryFieldFillTest::OpenOn(TestProgram& program, const QString& page)
{
    WriteFieldProfile(program);
    BrowserWindow* window = program.CreateShownWindow();
    // The order matters: the null check must come before LoadAddress dereferences the window, and
    // the server must be listening before its address is loaded.
    if (window == nullptr || !m_server->IsListening() ||
        !LoadAddress(*window, m_server->Url(page)) || !ActivateWindow(window))
        return nullptr;
    return window;
}

void EveryFieldFillTest::fillsEveryField_data()
{
    QTest::addColumn<QString>("page");
    // Holds a FillBy value as an int; fillsEveryField casts it back.
    QTest::addColumn<int>("by");
    QTest::addColumn<QString>("prepare"); // a script run in the page before the fill
    QTest::addColumn<FieldValues>("after");
    QTest::addColumn<QString>("status");
    const QString everywhere = QStringLiteral("fields_everywhere.html");
    QTest::newRow("everywhere F3")
        << everywhere << int(FillBy::F3) << QString() << EverywhereFilled << "已填写 5 个字段";
    QTest::newRow("everywhere Ctrl+Alt+D") << everywhere << int(FillBy::CtrlAltD) << QString()
                                           << EverywhereFilled << "已填写 5 个字段";
    QTest::newRow("everywhere dialog") << everywhere << int(FillBy::DialogCtrlEnter) << QString()
                                       << EverywhereFilled << "已填写 5 个字段";
    // No form at all: a field off the page (a trap) and one too short for its content stay
    // empty; F4 fills and says that there was nothing to submit.
    const QString checkout = QStringLiteral("checkout_no_form.html");
    // Three of the five fields get content and two stay empty, one for each reason in the status
    // below. The empty ones are listed too, because the whole map is compared.
    const FieldValues checkoutFilled{{"email", "zs@example.com"},
                                     {"nick", "小张"},
                                     {"phone", ""},
                                     {"note", "你好"},
                                     {"city", ""}};
    const QString checkoutStatus =
        QStringLiteral("已填写 3 个字段；未填写：1 个内容超过字段的长度，1 个页面上看不见");
    QTest::newRow("no form F3") << checkout << int(FillBy::F3) << QString() << checkoutFilled
                                << checkoutStatus;
    QTest::newRow("no form dialog") << checkout << int(FillBy::DialogCtrlEnter) << QString()
                                    << checkoutFilled << checkoutStatus;
    // The same fill as with F3, so the status begins with the same text and only the sentence
    // about the missing form is added.
    QTest::newRow("no form F4") << checkout << int(FillBy::F4) << QString() << checkoutFilled
                                << checkoutStatus + "；此页面没有可以提交的表单，没有提交";
    // The script puts a value into nick before the fill, and the program must treat it as the
    // person's own. The count of filled fields drops from 3 to 2, and one field is reported as
    // already typed into.
    FieldValues typed = checkoutFilled;
    typed["nick"] = "mine";
    QTest::newRow("typed into") << checkout << int(FillBy::F3)
                                << "document.querySelector('[name=nick]').value = 'mine'" << typed
                                << "已填写 2 个字段；未填写：1 个已由你输入，1 "
                                   "个内容超过字段的长度，1 个页面上看不见";
    // The page refuses the submit: what was filled stays.
    QTest::newRow("refused submit")
        << QStringLiteral("refuses_submit.html") << int(FillBy::F4) << QString()
        << FieldValues{{"email", "zs@example.com"}, {"voucher", ""}}
        << "已填写 1 个字段；未填写：1 个没有内容；页面没有接受提交：有字段没有通过页面的检查，"
           "请看页面上的提示";
}

void EveryFieldFillTest::fillsEveryField()
{
    QFETCH(QString, page);
    QFETCH(int, by);
    QFETCH(QString, prepare);
    QFETCH(FieldValues, after);
    QFETCH(QString, status);
    TestProgram program;
    BrowserWindow* window = OpenOn(program, page);
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    // Waits until exactly the expected fields exist, those in shadow roots and frames included.
    // The prepare script needs this as well, since its querySelector would find nothing in a page
    // still loading.
    QTRY_COMPARE(PageFieldValues(engine).keys(), after.keys());
    if (!prepare.isEmpty())
        PageTestSupport::Evaluate(engine, prepare);
    QVERIFY(PressFill(*window, FillBy(by)));
    // Waits only for the beginning of the text, and the next line compares all of it. A status
    // with an unwanted addition, such as a submit message after F3, thus fails at once with both
    // texts shown instead of running into the timeout.
    QTRY_VERIFY2(window->StatusPanelText(0).startsWith(status),
                 qPrintable(window->StatusPanelText(0)));
    QCOMPARE(window->StatusPanelText(0), status);
    // Read after the status has arrived, so the values are those the finished fill left behind.
    QCOMPARE(PageFieldValues(engine), after);
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

// The dialog lists the fields outside forms after those of the forms, with a locator of their
// own; its form chooser offers their group, and submitting that group submits nothing.
void EveryFieldFillTest::dialogOffersTheGroupOutsideForms_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("groups");
    // A locator is the form's index and the field's index within it, with -1 for the group outside
    // forms. On fields_everywhere.html "0,0" is the one field in a form, and "-1,0" to "-1,3" are
    // the four others.
    QTest::addColumn<QStringList>("locators");
    QTest::addColumn<QString>("status");
    // The status counts 5 filled fields although the chosen group has only 4: the choice decides
    // what is submitted, not what is filled.
    QTest::newRow("forms and more")
        << QStringLiteral("fields_everywhere.html") << QStringList{"0", "表单以外"}
        << QStringList{"0,0", "-1,0", "-1,1", "-1,2", "-1,3"}
        << "已填写 5 个字段；表单以外的字段不属于任何表单，没有提交";
    // All five fields are listed, including the two that the fill leaves empty.
    QTest::newRow("no form") << QStringLiteral("checkout_no_form.html") << QStringList{"表单以外"}
                             << QStringList{"-1,0", "-1,1", "-1,2", "-1,3", "-1,4"}
                             << "已填写 3 个字段；未填写：1 个内容超过字段的长度，1 "
                                "个页面上看不见；此页面没有可以提交的表单，没有提交";
}

void EveryFieldFillTest::dialogOffersTheGroupOutsideForms()
{
    QFETCH(QString, page);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, locators);
    QFETCH(QString, status);
    TestProgram program;
    BrowserWindow* window = OpenOn(program, page);
    QVERIFY(window != nullptr);
    QTest::keyClick(KeyTarget(window), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(FillDialogs().size(), 1);
    FillDialog* dialog = FillDialogs().first();
    // The chooser's entries and the rows are compared once, without retrying, so the session must
    // be prepared first.
    QTRY_VERIFY(Prepared(dialog));
    auto* chooser = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    QStringList offered;
    for (int i = 0; i < chooser->count(); ++i)
        offered << chooser->itemText(i);
    QCOMPARE(offered, groups);
    QStringList listed;
    for (int row = 0; row < dialog->Session().Rows().RowCount(); ++row)
        listed << dialog->Session().Rows().Cell(row, morvane::fill::FieldRowTable::LocatorColumn);
    QCOMPARE(listed, locators);
    // The group outside forms is the last entry in both data rows: index 1 of two on the first
    // page, index 0 of one on the second.
    chooser->setCurrentIndex(chooser->count() - 1);
    // Created before the click, so that a page load caused by a submit would be recorded; the
    // check after the status expects none.
    QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
    QTRY_COMPARE(window->StatusPanelText(0), status);
    QVERIFY(completed.isEmpty());
    QCOMPARE(PageFieldValues(window->Engine()).value(QStringLiteral("email")),
             QStringLiteral("zs@example.com"));
}

// F4 submits the first form with its field filled, and fills the fields outside it too.
void EveryFieldFillTest::submitsTheFirstForm()
{
    TestProgram program;
    BrowserWindow* window = OpenOn(program, QStringLiteral("fields_everywhere.html"));
    QVERIFY(window != nullptr);
    // Comparing the number of fields is enough here: it reaches 5 only when the shadow root and
    // both frames have theirs.
    QTRY_COMPARE(PageFieldValues(window->Engine()).size(), EverywhereFilled.size());
    QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
    QTest::keyClick(KeyTarget(window), Qt::Key_F4);
    QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 10000);
    // The signal's first argument is the address of the loaded page; the last signal is the latest
    // load.
    const QUrl submitted(completed.last().at(0).toString());
    QCOMPARE(submitted.fileName(), QStringLiteral("submitted.html"));
    // A form sends @ as %40, and FullyDecoded turns it back. Comparing the whole query also shows
    // that no field from outside the form was sent along.
    QCOMPARE(submitted.query(QUrl::FullyDecoded), QStringLiteral("email=zs@example.com"));
}

// A frame whose page changed after the page loaded: the fill writes into its new document only.
void EveryFieldFillTest::fillsAFrameThatNavigated()
{
    TestProgram program;
    BrowserWindow* window = OpenOn(program, QStringLiteral("frame_navigates.html"));
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    // The field nick of the frame is the sign that its new document is there; pressing F3 earlier
    // could fill the page without it.
    QTRY_VERIFY(PageFieldValues(engine).contains(QStringLiteral("moving/frame/nick")));
    QTest::keyClick(KeyTarget(window), Qt::Key_F3);
    QTRY_COMPARE(window->StatusPanelText(0), QStringLiteral("已填写 2 个字段"));
    // The whole map is compared, so a field left over from the frame's earlier document would fail
    // the test.
    QCOMPARE(PageFieldValues(engine),
             (FieldValues{{"email", "zs@example.com"}, {"moving/frame/nick", "小张"}}));
}

int main(int argc, char** argv)
{
    EveryFieldFillTest test;
    return RunAppTest(argc, argv, test);
}

#include "EveryFieldFillTest.moc"
