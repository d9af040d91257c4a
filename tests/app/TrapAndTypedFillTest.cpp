#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FieldRowTable.h"
#include "FillDialog.h"
#include "PageEngine.h"
#include "PageTestSupport.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

using namespace morvane::app;
using morvane::fill::FieldRowTable;
using morvane::fill::FillDialog;
using morvane::fill::FormFill;
using morvane::page::PageEngine;

using FieldValues = QMap<QString, QString>;
Q_DECLARE_METATYPE(FieldValues)

namespace {

// The fields of the newsletter page that a person cannot see, each hidden another way.
const QStringList TrapNames{
    "covered",     "tiny_text",   "scrolled_out", "circle",       "filter",      "faint",
    "three_px",    "scaled",      "unreachable",  "beyond",       "masked",      "content_hidden",
    "transparent", "off_screen",  "one_px",       "inset",        "zero_parent", "aria_hidden",
    "inert_part",  "hidden_attr", "invisible",    "not_displayed"};

// A profile that has a content for every field of the test pages, the traps too.
void WriteTrapProfile(const TestProgram& program)
{
    QString keys = QStringLiteral("name=姓名,user\r\nemail=邮箱,mail\r\ncity=城市,city\r\n"
                                  "note=备注,memo\r\n");
    for (const QString& trap : TrapNames)
        keys += trap + QStringLiteral("=邮箱,mail\r\n");
    program.WriteFile(QStringLiteral("key.txt"), keys.toUtf8());
    program.WriteFile(QStringLiteral("info.txt"),
                      QStringLiteral("user=张三\r\nmail=zs@example.com\r\ncity=北京\r\n"
                                     "memo=你好\r\n")
                          .toUtf8());
    program.WriteFile(QStringLiteral("infoen.txt"), QByteArray("mail=zs@example.net\r\n"));
}

// What the newsletter page holds after a fill: its two boxes filled, every trap empty.
FieldValues NewsletterFilled()
{
    FieldValues values{{"name", "张三"}, {"email", "zs@example.com"}};
    for (const QString& trap : TrapNames)
        values.insert(trap, QString());
    return values;
}

bool Prepared(const FillDialog* dialog)
{
    return dialog->Session().CurrentStage() == FormFill::Stage::Prepared;
}

// The value of every parameter of a submitted address.
FieldValues Submitted(const QUrl& url)
{
    FieldValues values;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        values.insert(name, value);
    return values;
}

} // namespace

// Fills through the whole program (a browser window, its keys, the real engine, pages served
// over HTTP): a newsletter form whose traps for robots, each hidden from people another way, get
// nothing, and a page of React-style controlled inputs whose typed value is kept.
class TrapAndTypedFillTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_server = std::make_unique<FixtureServer>(); }
    void cleanup() { DestroyAllWindows(); }

    void trapsGetNothing_data();
    void trapsGetNothing();
    void dialogGreysTheTrapsAndSaysWhy();
    void typedValueIsKept_data();
    void typedValueIsKept();

private:
    BrowserWindow* OpenOn(TestProgram& program, const QString& page);
    // Presses the keys of by; for F4 waits until the form is submitted and returns its address.
    QUrl FillWith(BrowserWindow& window, FillBy by);
    // Types text with the keys into the field of that name, after focusing it as a click does.
    bool TypeInto(BrowserWindow& window, const QString& name, const QString& text);

    std::unique_ptr<FixtureServer> m_server;
};

BrowserWindow* TrapAndTypedFillTest::OpenOn(TestProgram& program, const QString& page)
{
    WriteTrapProfile(program);
    BrowserWindow* window = program.CreateShownWindow();
    if (window == nullptr || !m_server->IsListening() ||
        !LoadAddress(*window, m_server->Url(page)) || !ActivateWindow(window))
        return nullptr;
    return window;
}

QUrl TrapAndTypedFillTest::FillWith(BrowserWindow& window, FillBy by)
{
    QSignalSpy completed(&window.Engine(), &PageEngine::DocumentComplete);
    if (!PressFill(window, by))
        return {};
    if (by != FillBy::F4 || !QTest::qWaitFor([&] { return !completed.isEmpty(); }, 10000))
        return {};
    return QUrl(completed.last().at(0).toString());
}

bool TrapAndTypedFillTest::TypeInto(BrowserWindow& window, const QString& name, const QString& text)
{
    PageEngine& engine = window.Engine();
    const QString field = QStringLiteral("document.querySelector('[name=%1]')").arg(name);
    PageTestSupport::Evaluate(engine, field + QStringLiteral(".focus()"));
    // Each look at the page is a round trip to the engine, slow on a busy two-core machine.
    constexpr int Bound = 15000;
    if (!QTest::qWaitFor(
            [&] {
                return PageTestSupport::Evaluate(
                           engine, field + QStringLiteral(" === document.activeElement"))
                    .toBool();
            },
            Bound) ||
        !PageTestSupport::WaitUntilPainted(engine, Bound))
        return false;
    QTest::keyClicks(KeyTarget(&window), text);
    return QTest::qWaitFor([&] { return PageFieldValues(engine).value(name) == text; }, Bound);
}

void TrapAndTypedFillTest::trapsGetNothing_data()
{
    QTest::addColumn<int>("by");
    QTest::addColumn<QString>("status"); // after F4, the page the form went to is shown
    const QString status =
        QStringLiteral("已填写 2 个字段；未填写：%1 个页面上看不见").arg(TrapNames.size());
    QTest::newRow("F3") << int(FillBy::F3) << status;
    QTest::newRow("Ctrl+Alt+D") << int(FillBy::CtrlAltD) << status;
    QTest::newRow("dialog, Ctrl+Enter") << int(FillBy::DialogCtrlEnter) << status;
    QTest::newRow("dialog, its fill button") << int(FillBy::DialogButton) << status;
    QTest::newRow("F4") << int(FillBy::F4) << QString();
}

void TrapAndTypedFillTest::trapsGetNothing()
{
    QFETCH(int, by);
    QFETCH(QString, status);
    TestProgram program;
    BrowserWindow* window = OpenOn(program, QStringLiteral("newsletter_traps.html"));
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    QTRY_COMPARE(PageFieldValues(engine).keys(), NewsletterFilled().keys());
    const QUrl submitted = FillWith(*window, FillBy(by));
    if (FillBy(by) == FillBy::F4) {
        // The page the form went to has taken the place of the form.
        QCOMPARE(submitted.fileName(), QStringLiteral("submitted.html"));
        QCOMPARE(Submitted(submitted), NewsletterFilled());
    } else {
        QTRY_COMPARE(window->StatusPanelText(0), status);
        QCOMPARE(PageFieldValues(engine), NewsletterFilled());
    }
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

// The dialog lists the traps too, in grey, each saying why it is left out; only a row the person
// sets is written.
void TrapAndTypedFillTest::dialogGreysTheTrapsAndSaysWhy()
{
    TestProgram program;
    BrowserWindow* window = OpenOn(program, QStringLiteral("newsletter_traps.html"));
    QVERIFY(window != nullptr);
    QTest::keyClick(KeyTarget(window), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(FillDialogs().size(), 1);
    FillDialog* dialog = FillDialogs().first();
    QTRY_VERIFY(Prepared(dialog));
    const FieldRowTable& rows = dialog->Session().Rows();
    QAbstractItemModel* model =
        dialog->findChild<QTableView*>(QStringLiteral("StringGrid1"))->model();
    const QMap<QString, QString> reasons{
        {"covered", "这个字段被别的元素盖住"},
        {"faint", "这个字段几乎完全透明"},
        {"filter", "这个字段几乎完全透明"},
        {"three_px", "这个字段小得看不见"},
        {"scrolled_out", "这个字段被裁掉了，页面上看不到"},
        {"beyond", "这个字段在页面上滚动不到的地方"},
        {"content_hidden", "页面上看不到这个字段"},
    };
    int greyRows = 0;
    for (int row = 0; row < rows.RowCount(); ++row) {
        const QString name = rows.Cell(row, FieldRowTable::NameColumn);
        const bool grey =
            model->data(model->index(row, FieldRowTable::NameColumn), Qt::ForegroundRole).isValid();
        QCOMPARE(grey, TrapNames.contains(name));
        greyRows += grey ? 1 : 0;
        const QString tip =
            model->data(model->index(row, FieldRowTable::NameColumn), Qt::ToolTipRole).toString();
        if (reasons.contains(name))
            QVERIFY2(tip.startsWith(reasons.value(name) + QStringLiteral("：")),
                     qPrintable(name + QStringLiteral(": ") + tip));
    }
    QCOMPARE(greyRows, TrapNames.size());
    // The person sets the content of the covered box: that one is written.
    const int covered = [&] {
        for (int row = 0; row < rows.RowCount(); ++row)
            if (rows.Cell(row, FieldRowTable::NameColumn) == QLatin1String("covered"))
                return row;
        return -1;
    }();
    QVERIFY(covered >= 0);
    QVERIFY(model->setData(model->index(covered, FieldRowTable::ContentColumn),
                           QStringLiteral("asked for"), Qt::EditRole));
    QVERIFY(!model->data(model->index(covered, FieldRowTable::NameColumn), Qt::ForegroundRole)
                 .isValid());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    FieldValues expected = NewsletterFilled();
    expected["covered"] = "asked for";
    QTRY_COMPARE(PageFieldValues(window->Engine()), expected);
}

void TrapAndTypedFillTest::typedValueIsKept_data()
{
    QTest::addColumn<int>("by");
    QTest::addColumn<QString>("status"); // after F4, the page the form went to is shown
    const QString status = QStringLiteral("已填写 3 个字段；未填写：1 个已由你输入");
    QTest::newRow("F3") << int(FillBy::F3) << status;
    QTest::newRow("Ctrl+Alt+D") << int(FillBy::CtrlAltD) << status;
    QTest::newRow("dialog, Ctrl+Enter") << int(FillBy::DialogCtrlEnter) << status;
    QTest::newRow("F4") << int(FillBy::F4) << QString();
}

// On a page of controlled inputs, which keeps every value attribute equal to the value, what the
// person typed with the keys stays; a second fill replaces what the first wrote and still keeps
// what was typed.
void TrapAndTypedFillTest::typedValueIsKept()
{
    QFETCH(int, by);
    QFETCH(QString, status);
    TestProgram program;
    BrowserWindow* window = OpenOn(program, QStringLiteral("controlled_inputs.html"));
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    QTRY_COMPARE(PageFieldValues(engine).size(), 4);
    QVERIFY(TypeInto(*window, QStringLiteral("name"), QStringLiteral("mine")));
    // The page keeps the value attribute equal to what was typed.
    QCOMPARE(PageTestSupport::Evaluate(
                 engine, QStringLiteral("document.querySelector('[name=name]').defaultValue"))
                 .toString(),
             QStringLiteral("mine"));
    const FieldValues filled{
        {"name", "mine"}, {"email", "zs@example.com"}, {"city", "北京"}, {"note", "你好"}};
    if (FillBy(by) == FillBy::F4) {
        QCOMPARE(Submitted(FillWith(*window, FillBy::F4)), filled);
        return;
    }
    FillWith(*window, FillBy(by));
    QTRY_COMPARE(window->StatusPanelText(0), status);
    QCOMPARE(PageFieldValues(engine), filled);
    QTRY_VERIFY(FillDialogs().isEmpty());

    // The profile changes; the next fill writes over the first one's values.
    program.WriteFile(QStringLiteral("info.txt"),
                      QStringLiteral("user=李四\r\nmail=ls@example.com\r\ncity=上海\r\n"
                                     "memo=再见\r\n")
                          .toUtf8());
    FillWith(*window, FillBy(by));
    const FieldValues refilled{
        {"name", "mine"}, {"email", "ls@example.com"}, {"city", "上海"}, {"note", "再见"}};
    QTRY_COMPARE(PageFieldValues(engine), refilled);
    QTRY_COMPARE(window->StatusPanelText(0), status);
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    TrapAndTypedFillTest test;
    return RunAppTest(argc, argv, test);
}

#include "TrapAndTypedFillTest.moc"
