#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace morvane::app;
using morvane::page::PageEngine;

namespace {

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
    void cleanup() { DestroyAllWindows(); }

    void sampleFormRoundTrip_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("resultTitle");
        QTest::newRow("Chinese") << "welcome-zh.html" << QStringLiteral("注册信息已收到");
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
        QVERIFY(!engine.FindLinkContaining(QStringLiteral("about.html")).isEmpty());

        const morvane::page::FormScanResult scan = engine.ScanForms();
        QCOMPARE(scan.formCount, 1);
        QVERIFY(scan.fields.size() >= 8);
        QList<morvane::page::FieldValue> values;
        for (const morvane::page::ScannedField& field : scan.fields)
            values.append({field.locator, QStringLiteral("值 %1 & =").arg(field.name)});
        QVERIFY(!engine.WriteFieldValues(values).has_value());
        completed.clear();
        engine.SubmitFormAt(0);
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 20000);
        const QUrl result(completed.first().at(0).toString());
        QCOMPARE(result.fileName(), QStringLiteral("registered.html"));
        const QUrlQuery query(result);
        for (const morvane::page::ScannedField& field : scan.fields) {
            QCOMPARE(query.queryItemValue(field.name, QUrl::FullyDecoded).replace('+', ' '),
                     QStringLiteral("值 %1 & =").arg(field.name));
        }
        // The result page's own script ran and titled the page in the form's language.
        QTRY_COMPARE(engine.Title(), resultTitle);
        QVERIFY(program.Errors().isEmpty());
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
        QVERIFY(!window->Engine().FindLinkContaining(QStringLiteral("welcome-zh.html")).isEmpty());
    }
};

int main(int argc, char** argv)
{
    BundledPagesTest test;
    return RunAppTest(argc, argv, test);
}

#include "BundledPagesTest.moc"
