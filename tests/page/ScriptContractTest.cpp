/*
 * Sends requests straight to the page scripts in a real engine and checks both the answer and the
 * page. One engine serves the whole run, and each row loads the form page afresh, asks through a
 * PageScriptRunner and then reads the form's field with Evaluate. A single row holds a correct
 * request and must change the field; the others must fail with a message naming the bad member and
 * leave the field empty.
 */
#include "FilteringWebPage.h"
#include "PageScriptRunner.h"
#include "PageTestSupport.h"
#include "WebEnginePageEngine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <memory>
#include <optional>

using namespace morvane::page;
using namespace PageTestSupport;

// The page scripts take only the requests of the table of their members (contract.json): a
// request that lacks a member, has one of another type or word, or one the table does not give,
// is refused by the page with a message naming it before the script runs, and the question fails;
// nothing of it is written.
class ScriptContractTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void malformedRequestFails_data();
    void malformedRequestFails();

private:
    std::unique_ptr<PageEngine> m_engine;
};

void ScriptContractTest::initTestCase()
{
    m_engine = CreateShownEngine();
}

void ScriptContractTest::cleanupTestCase()
{
    // The test object is made in main() and outlives the QApplication inside RunPageTest. The
    // engine and its view are therefore destroyed here, while the application still exists.
    m_engine.reset();
}

namespace {

// A write of "x" into the first field of one_form.html, its values in columns, with a member of
// the columns replaced.
QString WriteRequest(const QString& valueMembers)
{
    return QStringLiteral(R"({"token":"","deadline":1e15,"budget":5000,"values":{%1}})")
        .arg(valueMembers);
}

// One value in columns: count is 1 and each list has one entry. The name a is that of the field
// the test reads back. Rows change one part of this text, so it must remain a request the page
// accepts.
const QString WholeValue =
    QStringLiteral(R"("count":1,"form":[0],"element":[0],"scanNumber":[-1],"content":["x"],)"
                   R"("expectedName":["a"],"option":[null],"keepChanged":[false])");

QString ValueWith(const QString& from, const QString& to)
{
    QString value = WholeValue;
    // Catches a row whose text no longer occurs in the whole value; its request would otherwise go
    // out unchanged and be accepted.
    Q_ASSERT(value.contains(from));
    return value.replace(from, to);
}

} // namespace

void ScriptContractTest::malformedRequestFails_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("error"); // a part of the message; empty: answered
    // Shows that the unchanged request is accepted, so the refusals below come from the change
    // each row makes.
    QTest::newRow("whole write") << "fill.js" << WriteRequest(WholeValue) << QString();
    QTest::newRow("content missing")
        << "fill.js" << WriteRequest(ValueWith(QStringLiteral(R"("content":["x"],)"), QString()))
        << "request WriteRequest.values: no member content";
    QTest::newRow("content as a number")
        << "fill.js"
        << WriteRequest(
               ValueWith(QStringLiteral(R"("content":["x"])"), QStringLiteral(R"("content":[7])")))
        << "request WriteRequest.values.content[0]: not a text";
    // Renaming makes keepChanged missing and keepTyped unknown at once; the message expected is
    // the one about the unknown member.
    QTest::newRow("member of another name")
        << "fill.js"
        << WriteRequest(
               ValueWith(QStringLiteral(R"("keepChanged")"), QStringLiteral(R"("keepTyped")")))
        << "a member keepTyped that WriteValues does not have";
    QTest::newRow("element index not whole")
        << "fill.js"
        << WriteRequest(
               ValueWith(QStringLiteral(R"("element":[0])"), QStringLiteral(R"("element":[0.5])")))
        << "request WriteRequest.values.element[0]: not a whole number";
    // null is accepted for option, as the whole write shows, but an object given there must be
    // complete.
    QTest::newRow("option without the text the scan saw")
        << "fill.js"
        << WriteRequest(ValueWith(QStringLiteral(R"("option":[null])"),
                                  QStringLiteral(R"("option":[{"index":0,"value":"a"}])")))
        << "request WriteRequest.values.option[0]: no member text";
    // An empty list has the right type, so only the comparison with count, 0 entries against 1,
    // can refuse it.
    QTest::newRow("a column shorter than the count")
        << "fill.js"
        << WriteRequest(ValueWith(QStringLiteral(R"("keepChanged":[false])"),
                                  QStringLiteral(R"("keepChanged":[])")))
        << "request WriteRequest.values.keepChanged: not count (1) entries";
    QTest::newRow("values as a list")
        << "fill.js" << QStringLiteral(R"({"token":"","deadline":1e15,"budget":5000,"values":[]})")
        << "request WriteRequest.values: not an object";
    QTest::newRow("a column as an object")
        << "fill.js"
        << WriteRequest(
               ValueWith(QStringLiteral(R"("content":["x"])"), QStringLiteral(R"("content":{})")))
        << "request WriteRequest.values.content: not a list";
    QTest::newRow("scan without its budget") << "scan.js" << QStringLiteral(R"({"deadline":1e15})")
                                             << "request ScanRequest: no member budget";
    QTest::newRow("submit of a form by name")
        << "submit.js" << QStringLiteral(R"({"form":"first"})")
        << "request SubmitRequest.form: not a whole number";
    // This script takes no members, so even a single one is too many.
    QTest::newRow("a request where none is taken")
        << "formcount.js" << QStringLiteral(R"({"all":true})")
        << "a member all that Nothing does not have";
}

void ScriptContractTest::malformedRequestFails()
{
    QFETCH(QString, script);
    QFETCH(QString, request);
    QFETCH(QString, error);
    // The row's name becomes the query, which gives each row an address of its own. Load then
    // cannot take an earlier row's report for this one, and the field starts out empty again.
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("one_form.html"), QTest::currentDataTag())));
    // Page() is reached through the concrete engine class, while the factory returns the general
    // one.
    auto* engine = dynamic_cast<WebEnginePageEngine*>(m_engine.get());
    QVERIFY(engine != nullptr);
    PageScriptRunner runner(qobject_cast<FilteringWebPage*>(engine->Page()));
    std::optional<ScriptAnswer> answer;
    runner.Ask(
        script, QJsonDocument::fromJson(request.toUtf8()).object(),
        [&](const ScriptAnswer& given) { answer = given; });
    // The callback writes to the local answer, so the test waits here before it looks at it.
    QVERIFY(WaitUntil([&] { return answer.has_value(); }));
    if (error.isEmpty()) {
        QVERIFY2(answer->Ok(), qPrintable(answer->Error()));
        // Read from the page itself, so the row does not rely on the script's own word that it
        // wrote the value.
        QCOMPARE(Evaluate(*m_engine, QStringLiteral("document.forms[0].elements.a.value")),
                 QVariant(QStringLiteral("x")));
        return;
    }
    QVERIFY(!answer->Ok());
    QVERIFY2(answer->Error().contains(error), qPrintable(answer->Error()));
    // An error alone would not show that the script was stopped in time; the field still being
    // empty shows that x was not written.
    QCOMPARE(Evaluate(*m_engine, QStringLiteral("document.forms[0].elements.a.value")),
             QVariant(QString()));
}

int main(int argc, char** argv)
{
    ScriptContractTest test;
    return RunPageTest(argc, argv, test);
}

#include "ScriptContractTest.moc"
