/*
 * Drives browser windows through the built HTML pages and checks what the pages themselves report
 * back. A case that waits for a load keeps one order: make the window, set its start address,
 * attach a spy to DocumentComplete, and only then show the window, because showing it starts the
 * load. Questions to the page are answered through callbacks, which PageTestSupport::Answer turns
 * into a result the test can check in line. Effects that have no callback here, such as a new
 * title or a filled field, are polled with the QTRY macros.
 */
#include "AppTestSupport.h"
#include "BrowserEnvironment.h"
#include "BrowserWindow.h"
#include "PageEngine.h"
#include "PageTestSupport.h"

#include <QApplication>
#include <QFile>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

using namespace morvane::app;
using morvane::page::PageEngine;

namespace {

// A failed lookup comes back as an empty string, so a caller's isEmpty() check covers the failure
// too.
QString LinkContaining(morvane::page::PageEngine& engine, const QString& text)
{
    const auto link = PageTestSupport::Answer<QString>(
        [&](QObject* context, morvane::page::PageCallback<QString> done) {
            engine.FindLinkContaining(text, context, std::move(done));
        });
    return link.Ok() ? link.Value() : QString();
}

// The result is the full file URL as a string, since the tests use it both as the start address
// and as the address the completed load must report.
QString BundledPage(const QString& fileName)
{
    return QUrl::fromLocalFile(QStringLiteral(MORVANE_BUILT_PAGES "/") + fileName).toString();
}

} // namespace

// The pages shipped beside the program: each welcome page's sample form, once filled and
// submitted, leads to a page that shows what it received, with no server.
class BundledPagesTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every data row, also when a failed check has left the test function
    // early, so no window reaches the next row.
    void cleanup() { DestroyAllWindows(); }

    void sampleFormRoundTrip_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("resultTitle");
        QTest::newRow("Chinese") << "welcome-zh.html" << QStringLiteral("注册信息已收到");
        // Both forms lead to the same registered.html, so only the title tells which language the
        // result page chose.
        QTest::newRow("English") << "welcome-en.html" << QStringLiteral("Registration received");
    }
    void sampleFormRoundTrip()
    {
        QFETCH(QString, page);
        QFETCH(QString, resultTitle);
        TestProgram program;
        BrowserWindow* window = program.CreateWindow();
        const QString address = BundledPage(page);
        window->SetStartAddress(address);
        PageEngine& engine = window->Engine();
        QSignalSpy completed(&engine, &PageEngine::DocumentComplete);
        window->show();
        QVERIFY(WaitForCompletion(completed, address));
        QVERIFY(!LinkContaining(engine, QStringLiteral("about.html")).isEmpty());

        using morvane::page::PageCallback;
        const auto scanned = PageTestSupport::Answer<morvane::page::FormScanResult>(
            [&](QObject* context, PageCallback<morvane::page::FormScanResult> done) {
                engine.ScanForms(context, std::move(done));
            });
        QVERIFY2(scanned.Ok(), qPrintable(scanned.Error()));
        const morvane::page::FormScanResult& scan = scanned.Value();
        QCOMPARE(scan.formCount, 1);
        // The lower bound keeps the loops over the fields from passing with little or nothing to
        // compare.
        QVERIFY(scan.fields.size() >= 8);
        QList<morvane::page::FieldValue> values;
        // Each value holds its field's name, so swapped fields would show, and a non-ASCII
        // character, blanks, & and =, which have to be escaped in a query. Left bare, the & would
        // cut the value short.
        for (const morvane::page::ScannedField& field : scan.fields)
            values.append({field.locator, QStringLiteral("值 %1 & =").arg(field.name)});
        const auto written = PageTestSupport::Answer<morvane::page::FieldWriteReport>(
            [&](QObject* context, PageCallback<morvane::page::FieldWriteReport> done) {
                engine.WriteFieldValues(scan.documentToken, values, context, std::move(done));
            });
        QVERIFY(written.Ok() && !written.Value().failure && written.Value().skipped.isEmpty());
        // Drops the welcome page's own completion, so that first() below is the page the form led
        // to.
        completed.clear();
        const auto submitted = PageTestSupport::Answer<morvane::page::SubmitOutcome>(
            [&](QObject* context, PageCallback<morvane::page::SubmitOutcome> done) {
                // Index 0 is the scanned form, as the scan found exactly one.
                engine.SubmitFormAt(0, context, std::move(done));
            });
        QVERIFY(submitted.Ok() && submitted.Value() == morvane::page::SubmitOutcome::Submitted);
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 20000);
        const QUrl result(completed.first().at(0).toString());
        QCOMPARE(result.fileName(), QStringLiteral("registered.html"));
        const QUrlQuery query(result);
        for (const morvane::page::ScannedField& field : scan.fields) {
            // Form encoding writes a blank as +, which QUrlQuery leaves alone, so it is turned
            // back by hand. For a field called username, %E5%80%BC+username+%26+%3D decodes to
            // 值+username+&+= and then becomes 值 username & =.
            QCOMPARE(query.queryItemValue(field.name, QUrl::FullyDecoded).replace('+', ' '),
                     QStringLiteral("值 %1 & =").arg(field.name));
        }
        // The result page's own script ran and titled the page in the form's language.
        QTRY_COMPARE(engine.Title(), resultTitle);
        QVERIFY(program.Errors().isEmpty());
    }

    // F3 fills every field of each sample form from the shipped profile, in the page's language.
    void sampleFormFilledByF3_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << "welcome-zh.html" << false;
        QTest::newRow("English") << "welcome-en.html" << true;
    }
    void sampleFormFilledByF3()
    {
        QFETCH(QString, page);
        QFETCH(bool, english);
        TestProgram program;
        for (const char* file : {"key.txt", "info.txt", "infoen.txt"}) {
            QFile sample(QStringLiteral(MORVANE_SAMPLE_PROFILE_DIR "/") + QLatin1String(file));
            QVERIFY(sample.open(QIODevice::ReadOnly));
            program.WriteFile(QLatin1String(file), sample.readAll());
        }
        BrowserWindow* window = program.CreateWindow();
        const QString address = BundledPage(page);
        window->SetStartAddress(address);
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        window->show();
        QVERIFY(WaitForCompletion(completed, address));
        window->activateWindow();
        // Without an active window there is no focus widget, and the key press below depends on
        // one.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The fill language starts as Chinese, so one click on the flag switches it to English.
        if (english) {
            QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("ToolButton11")),
                              Qt::LeftButton);
        }
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the widget that has the focus, as a real press would, and to the window
        // itself when the focus is nowhere or in another window.
        QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window, Qt::Key_F3);
        // Returns the names of the still empty text, password and textarea fields, joined by
        // commas; other kinds of control are not looked at. With two left it might give
        // "username,password". Each poll asks the page afresh.
        const auto emptyFields = [window] {
            return PageTestSupport::Evaluate(
                       window->Engine(),
                       QStringLiteral("Array.from(document.forms[0].elements).filter(e => "
                                      "['text', 'password', 'textarea'].includes(e.type) && "
                                      "!e.value).map(e => e.name).join(',')"))
                .toString();
        };
        // Every field but the password: the sample profile keeps no password. The page answers
        // later, and no dialog comes in between.
        QTRY_COMPARE(emptyFields(), QStringLiteral("password"));
        QVERIFY(FillDialogs().isEmpty());
        // The check above accepts any text in a field, so one value is compared with the sample
        // profile's.
        const QString username = PageFieldValue(window->Engine(), 0, 1);
        QCOMPARE(username, QStringLiteral("limingyuan"));
        QVERIFY(program.Errors().isEmpty());
    }

    // The tool bar's button opens the about page, which names the data folder the program really
    // uses (an installed program's is not the program's folder).
    void aboutPageNamesTheDataFolder()
    {
        QTemporaryDir root;
        // In a URL the # would start a fragment and %20 would turn into a blank, so the name
        // arrives whole only if it is escaped on the way to the page.
        const QString data = root.filePath(QStringLiteral("数据 #%20 folder"));
        BrowserEnvironment environment =
            DefaultBrowserEnvironment(QFile::encodeName(data).toStdString(), MORVANE_BUILT_PAGES,
                                      MORVANE_CHOICE_TABLES_DIR, ProgramLanguage::Chinese);
        // The tick counter decides which home page opens, so both are made blank.
        environment.homePage1 = environment.homePage2 = QStringLiteral("about:blank");
        auto* window = new BrowserWindow(std::make_shared<const BrowserEnvironment>(environment));
        window->show();
        QTest::mouseClick(ToolButton(*window, "ToolButton13"), Qt::LeftButton);
        const auto named = [window] {
            return PageTestSupport::Evaluate(
                       window->Engine(),
                       QStringLiteral("Array.from(document.querySelectorAll('.data-folder'))"
                                      ".map(e => e.textContent).join('|')"))
                .toString();
        };
        // The folder is expected twice because the page names it in two elements. Until the about
        // page has filled them in, the joined text differs and the check polls on, for up to 20
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(named(), data + QLatin1Char('|') + data, 20000);
    }

    void aboutPageLoads()
    {
        TestProgram program;
        BrowserWindow* window = program.CreateWindow();
        window->SetStartAddress(BundledPage(QStringLiteral("about.html")));
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        window->show();
        QVERIFY(WaitForCompletion(completed, BundledPage(QStringLiteral("about.html"))));
        QCOMPARE(window->Engine().Title(), QStringLiteral("关于 Morvane · About Morvane"));
        QVERIFY(!LinkContaining(window->Engine(), QStringLiteral("welcome-zh.html")).isEmpty());
    }
};

int main(int argc, char** argv)
{
    BundledPagesTest test;
    return RunAppTest(argc, argv, test);
}

#include "BundledPagesTest.moc"
