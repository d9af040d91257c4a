/*
 * Drives one shared page engine through loading, scanning, filling and submitting small HTML
 * fixtures, and then reads the page back to see what really reached it. A typical test loads a
 * fixture, scans it into a row table, puts contents into the rows, and hands the table to a fill
 * that runs until it ends. The outcome comes back as one string, empty for success, so a test can
 * compare whole messages. What the page holds afterwards is read by a separate script, not taken
 * from the fill's own account. Data-driven tests keep their cases as short strings split at bars
 * and commas. The engine outlives the single tests, so each test must load its page first and put
 * back any engine setting it changes.
 */
#include "FormAccess.h"
#include "FieldRowTable.h"
#include "FormFill.h"
#include "PageEngine.h"
#include "PageTestSupport.h"
#include "WebEnginePageEngine.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace PageTestSupport;
using namespace morvane::fill;
using morvane::page::FormScanResult;
using morvane::page::PageAnswer;
using morvane::page::PageEngine;
using namespace std::chrono_literals;

// Scan, fill and submit against the real engine on local fixture pages: the scan's fields listed
// into rows, and rows written and forms submitted by a fill (FormFill) with an empty profile.
class FormAccessTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void scan_data();
    void scan();
    void fill_data();
    void fill();
    void fillAfterPageChangedToFewerForms();
    void scansOfOneDocumentFillIt();
    void fillStopsAtAFieldThePageSwapped();
    void fillStopsWhereThePageChanged_data();
    void fillStopsWhereThePageChanged();
    void slowPageStopsTheFillInTime();
    void hostilePageCannotMislead();
    void scriptDrivenPageSeesFilledValues();
    void submitRunsSubmitHandlers();
    void submitWithoutSuchForm_data();
    void submitWithoutSuchForm();

private:
    bool LoadFixture(const QString& fileName, const QString& query = {});
    // Scans the page shown and lists its fields after the rows; nothing when the page did not
    // answer or the scan failed.
    std::optional<ListedForms> Scan(FieldRowTable& rows);
    // Loads the fixture and scans its fields into rows; false when a step did not succeed.
    bool ScanFixture(const QString& fileName, FieldRowTable& rows);
    // Writes the rows into the page shown, then submits the form of that number when one is
    // given; the message of the failure, empty when all was done.
    QString FillRows(const FieldRowTable& rows, const std::optional<QString>& submitForm = {});
    // Passes an empty row table, so nothing is written and the fill goes straight on to the
    // submit. The number travels as text, so -1 arrives as "-1" and is judged by the fill, not
    // here.
    QString SubmitForm(int formIndex) { return FillRows({}, QString::number(formIndex)); }
    // Value of element e of form f, read from the test's own script world.
    QString FieldValueOnPage(int form, int element);

    // Created once for the whole run and shared by the tests: the page shown, its title and the
    // script timeout carry over from one test to the next.
    std::unique_ptr<PageEngine> m_engine;
    // An empty profile: a fill proposes nothing and writes the rows as the test gives them.
    QTemporaryDir m_profile;
};

void FormAccessTest::initTestCase()
{
    m_engine = CreateShownEngine();
    // The fill reads both files while preparing, and a missing key file is a failure there, which
    // FillRows would return as "not prepared". Opening for writing creates them, and with nothing
    // written they stay empty.
    for (const char* name : {"key.txt", "info.txt"}) {
        QFile file(m_profile.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void FormAccessTest::cleanupTestCase()
{
    // The test object lives in main and outlasts the test run, so without this the engine would be
    // destroyed only after RunPageTest has returned.
    m_engine.reset();
}

std::optional<ListedForms> FormAccessTest::Scan(FieldRowTable& rows)
{
    // The callback writes into this local by reference, so it must not run once the function has
    // returned. It is declared before the context object, so the context passed along with the
    // callback is destroyed first.
    std::optional<PageAnswer<FormScanResult>> answer;
    QObject context;
    m_engine->ScanForms(
        &context, [&](const PageAnswer<FormScanResult>& scan) { answer = scan; });
    // The answer comes through the event loop, which qWaitFor keeps running. An empty optional
    // after 20 seconds means no answer at all, which is kept apart from an answer that reports an
    // error.
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 20000)) {
        qWarning("the page did not answer the scan");
        return std::nullopt;
    }
    if (!answer->Ok()) {
        qWarning("the scan failed: %s", qPrintable(answer->Error()));
        return std::nullopt;
    }
    // The fields are appended, not put in place of the rows already there. A caller that wants the
    // new fields alone clears the table first.
    return ListScannedFields(answer->Value(), rows);
}

bool FormAccessTest::ScanFixture(const QString& fileName, FieldRowTable& rows)
{
    // The scan runs only after a successful load; otherwise it would list the fields of whatever
    // page the previous test left behind.
    return LoadFixture(fileName) && Scan(rows).has_value();
}

QString FormAccessTest::FillRows(const FieldRowTable& rows,
                                 const std::optional<QString>& submitForm)
{
    FormFillSetup setup;
    setup.page = m_engine.get();
    setup.pageOwner = m_engine.get();
    setup.profileFolder = QFile::encodeName(m_profile.path()).toStdString();
    FormFill fill(setup);
    // The spies are connected before Prepare is called, so that no signal of this fill is missed,
    // however early it comes.
    QSignalSpy prepared(&fill, &FormFill::Prepared);
    QSignalSpy filled(&fill, &FormFill::Filled);
    QSignalSpy failed(&fill, &FormFill::Failed);
    QSignalSpy ended(&fill, &FormFill::Ended);
    QSignalSpy reported(&fill, &FormFill::Reported);
    fill.Prepare();
    // Prepared alone does not prove success: a fill whose page or profile cannot be read may emit
    // both Failed and Prepared. QSignalSpy::wait counts signals that arrive during the wait, so
    // Prepared must come from the event loop and not from inside the call.
    if (!prepared.wait(20000) || !failed.isEmpty())
        return QStringLiteral("<not prepared>");
    // Preparing has just scanned the page into the fill's own rows; this replaces them with the
    // caller's. The caller's document token comes along, which is what lets the fill notice that
    // the rows were read from another document than the one shown now. It has to happen after
    // Prepared and before the fill is asked for.
    fill.Rows() = rows;
    if (submitForm)
        fill.FillAndSubmit(*submitForm);
    else
        fill.Fill();
    // Ended comes after success, failure and a fill that stopped short alike, so one wait covers
    // all three and the other spies tell them apart afterwards.
    if (!ended.wait(20000))
        return QStringLiteral("<no answer>");
    // A failure takes precedence over the report. When Ended came with neither Failed nor Filled,
    // at least one report must have been emitted, since its last one is read below.
    if (!failed.isEmpty())
        return failed.first().first().toString();
    // A fill that ended without being done, and without a failure, says why in its report.
    return filled.isEmpty() ? reported.last().first().toString() : QString();
}

bool FormAccessTest::LoadFixture(const QString& fileName, const QString& query)
{
    if (Load(*m_engine, FixtureUrl(fileName, query)))
        return true;
    qWarning("the fixture %s did not load", qPrintable(fileName));
    return false;
}

QString FormAccessTest::FieldValueOnPage(int form, int element)
{
    const QVariant value = Evaluate(
        *m_engine,
        QStringLiteral("(function () { const forms = Object.getOwnPropertyDescriptor("
                       "Document.prototype, 'forms').get.call(document); "
                       "const f = forms[%1]; const e = f && Object.getOwnPropertyDescriptor("
                       "HTMLFormElement.prototype, 'elements').get.call(f)[%2]; "
                       "return e ? e.value : null; })()")
            .arg(form)
            .arg(element));
    return value.isNull() ? QStringLiteral("<none>") : value.toString();
}

void FormAccessTest::scan_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("query");
    // Each listed row as "name|locator", in order.
    QTest::addColumn<QStringList>("expectedRows");
    // Texts instead of integers, because the group of fields outside any form appears in the same
    // list as the form numbers.
    QTest::addColumn<QStringList>("expectedFormNumbers");

    // The second part of a locator is the element's index in the form, not its place among the
    // listed rows: "secret" is the second row listed but has index 2, since element 1 is not
    // listed.
    QTest::newRow("two forms") << "two_forms.html" << QString()
                               << QStringList{"user|0,0", "secret|0,2", "note|1,0"}
                               << QStringList{"0", "1"};
    // The fields outside forms follow those of the forms, in a group of their own.
    QTest::newRow("no form") << "no_forms.html" << QString() << QStringList{"loose|-1,0"}
                             << QStringList{OutsideFormsGroup()};
    // The srcdoc frame is of the page's origin; the frame of another file is not and cannot be
    // read.
    QTest::newRow("forms inside frames only")
        << "frames_only.html" << QString() << QStringList{"inside|-1,0"}
        << QStringList{OutsideFormsGroup()};
    // The same locators are expected from a document parsed as XML, where element names keep their
    // case instead of being normalised as in HTML.
    QTest::newRow("xhtml document")
        << "xhtml_form.xhtml" << QString() << QStringList{"x|0,0", "y|0,1"} << QStringList{"0"};
    // The gaps (1 to 5, 7 and 9) are elements that must not be listed, yet they still count in the
    // indexes of those that follow. Elements 16 and 17 have no name and are listed all the same,
    // with an empty name part.
    QTest::newRow("input types") << "types.html" << QString()
                                 << QStringList{"t0|0,0",       "x6|0,6",   "d8|0,8",   "e10|0,10",
                                                "t11|0,11",     "u12|0,12", "s13|0,13", "n14|0,14",
                                                "upper15|0,15", "|0,16",    "|0,17"}
                                 << QStringList{"0"};
    // The rows come from form 0 alone, at indexes 0 and 2, yet both form numbers are expected: the
    // numbers are not derived from the rows listed.
    QTest::newRow("element that cannot be examined ends the scan")
        << "bad_element.html" << QString() << QStringList{"first|0,0", "second|0,2"}
        << QStringList{"0", "1"};
    // Form 0 keeps the field listed from it, and form 1 still contributes its own field at index
    // 0.
    QTest::newRow("failure after fields of the same form")
        << "late_bad_element.html" << QString() << QStringList{"first|0,0", "second|1,0"}
        << QStringList{"0", "1"};
    // One row is expected, with index 1234: elements that are not listed push the index up but add
    // no row.
    QTest::newRow("element index 1234")
        << "fields.html"
        << "hidden=1234&n=1" << QStringList{"f0|0,1234"} << QStringList{"0"};
    // Inputs with these names hide the form's own "elements", "submit" and "length". A scan that
    // read them straight from the form object would get input boxes instead of the list, the
    // method and the count.
    QTest::newRow("hostile page") << "hostile.html" << QString()
                                  << QStringList{"user|0,0", "elements|0,1", "submit|0,2",
                                                 "length|0,3"}
                                  << QStringList{"0"};
    // As many rows as fields, however many there are.
    for (const int count : {98, 99, 150}) {
        QStringList expected;
        // The placeholder stands twice in the pattern and one arg call fills both: i = 97 gives
        // "f97|0,97", the last row of the 98 field case.
        for (int i = 0; i < count; ++i)
            expected << QStringLiteral("f%1|0,%1").arg(i);
        QTest::addRow("%d fields", count)
            << "fields.html" << QStringLiteral("n=%1").arg(count) << expected << QStringList{"0"};
    }
}

void FormAccessTest::scan()
{
    QFETCH(QString, page);
    QFETCH(QString, query);
    QFETCH(QStringList, expectedRows);
    QFETCH(QStringList, expectedFormNumbers);
    QVERIFY(LoadFixture(page, query));

    // A row already there stays as it is; the fields are listed after it.
    FieldRowTable rows;
    const int before = rows.AppendRow();
    rows.SetCell(before, FieldRowTable::LabelColumn, QStringLiteral("label"));
    rows.SetCell(before, FieldRowTable::ContentColumn, QStringLiteral("content"));
    rows.SetCell(before, FieldRowTable::KeywordColumn, QStringLiteral("keyword"));
    const std::optional<ListedForms> listedForms = Scan(rows);
    // Checked before the first dereference: Scan returns nothing on a timeout or an error, and
    // QVERIFY leaves the test at once.
    QVERIFY(listedForms);

    QCOMPARE(listedForms->formNumbers, expectedFormNumbers);
    QCOMPARE(rows.RowCount(), 1 + expectedRows.size());
    QStringList listed;
    // Starts at 1 because row 0 is the one put there before the scan; it is compared on its own at
    // the end.
    for (int row = 1; row < rows.RowCount(); ++row) {
        listed << rows.Cell(row, FieldRowTable::NameColumn) + QLatin1Char('|') +
                      rows.Cell(row, FieldRowTable::LocatorColumn);
        // The scan leaves the label, content and keyword columns to others.
        for (const int column : {FieldRowTable::LabelColumn, FieldRowTable::ContentColumn,
                                 FieldRowTable::KeywordColumn})
            QVERIFY(rows.Cell(row, column).isEmpty());
    }
    QCOMPARE(listed, expectedRows);
    QCOMPARE(rows.Cell(before, FieldRowTable::LabelColumn), QStringLiteral("label"));
    QCOMPARE(rows.Cell(before, FieldRowTable::ContentColumn), QStringLiteral("content"));
    QCOMPARE(rows.Cell(before, FieldRowTable::KeywordColumn), QStringLiteral("keyword"));
    // The earlier row must not have been given a locator either, or a later fill would write its
    // content into some field.
    QVERIFY(rows.Cell(before, FieldRowTable::LocatorColumn).isEmpty());
}

void FormAccessTest::fill_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("query");
    // Rows 1, 2, ... as "locator|content" or "locator|content|field name".
    QTest::addColumn<QStringList>("rows");
    // Part of the error message, empty when the fill must succeed.
    QTest::addColumn<QString>("expectedError");
    // Field values on the page afterwards, as "form,element|value".
    QTest::addColumn<QStringList>("expectedValues");

    // Element 0,1 has no row and must keep its value. The text for 1,0 holds a line break, both
    // kinds of quotes and a closing script tag, characters that would break a script if they were
    // pasted into it unescaped; it must arrive unchanged.
    QTest::newRow("two forms") << "two_forms.html" << QString()
                               << QStringList{"0,0|Alice", "0,2|pa55",
                                              "1,0|多行\n备注 \"'</script>"}
                               << QString()
                               << QStringList{"0,0|Alice", "0,1|on", "0,2|pa55",
                                              "1,0|多行\n备注 \"'</script>"};
    // An empty content means "leave alone", not "clear": the old texts must still be there.
    // Blanking a field through a row is therefore not possible.
    QTest::newRow("empty content leaves the field as it is")
        << "two_forms.html" << QString() << QStringList{"0,0|", "0,2|"} << QString()
        << QStringList{"0,0|old user", "0,2|old secret", "1,0|old note"};
    QTest::newRow("rows without locator are skipped")
        << "two_forms.html" << QString() << QStringList{"|ignored", "1,0|note"} << QString()
        << QStringList{"0,0|old user", "1,0|note"};
    // The row gives no name, so the field's name is not checked. This is how a field without a
    // name can be filled by its locator alone.
    QTest::newRow("field without name") << "types.html" << QString() << QStringList{"0,16|pw"}
                                        << QString() << QStringList{"0,16|pw"};
    QTest::newRow("element index 1234") << "fields.html"
                                        << "hidden=1234&n=1" << QStringList{"0,1234|deep"}
                                        << QString() << QStringList{"0,1234|deep"};
    // The rows are written in order and a failing one ends the fill without undoing anything: A
    // stays in 0,0, while the third row is never reached and 0,2 keeps its old text. The row
    // number in the message counts from 1.
    QTest::newRow("missing form ends the fill")
        << "two_forms.html" << QString() << QStringList{"0,0|A", "5,0|B", "0,2|C"}
        << QStringLiteral("第 2 行：当前页面上没有序号为 5 的表单")
        << QStringList{"0,0|A", "0,2|old secret"};
    QTest::newRow("missing element ends the fill")
        << "two_forms.html" << QString() << QStringList{"0,0|A", "0,99|B", "0,2|C"}
        << QStringLiteral("第 2 行：表单 0 中没有序号为 99 的元素")
        << QStringList{"0,0|A", "0,2|old secret"};
    // The first row is still written, so a locator that cannot be read stops the fill at its own
    // row, just as a missing form or element does, and does not reject the table as a whole.
    QTest::newRow("malformed locator ends the fill")
        << "two_forms.html" << QString() << QStringList{"0,0|A", "x|B", "0,2|C"}
        << QStringLiteral("第 2 行：定位“x”") << QStringList{"0,0|A", "0,2|old secret"};
    // The first two rows name their fields rightly and are written. The third points at 1,0 but
    // expects "user" where the page has "note", so it stops there and the old note remains.
    QTest::newRow("typed locators are checked by the row's field name")
        << "two_forms.html" << QString() << QStringList{"0,0|A|user", "0,2|B|secret", "1,0|C|user"}
        << QStringLiteral("第 3 行：页面已经改变：表单 1 中序号为 0 的元素现在名为“note”，"
                          "而本行的字段名为“user”（定位 1,0）")
        << QStringList{"0,0|A", "0,2|B", "1,0|old note"};
    // Just the row number is compared, because the rest of the message is the engine's own text.
    // Element 0,5 is not among those the scan lists for this page; a typed locator still reaches
    // it. Row 3 is not written after the refusal.
    QTest::newRow("engine refuses a value")
        << "types.html" << QString() << QStringList{"0,0|A", "0,5|C:\\file.txt", "0,10|B"}
        << QStringLiteral("第 2 行：") << QStringList{"0,0|A", "0,5|", "0,10|"};
}

void FormAccessTest::fill()
{
    QFETCH(QString, page);
    QFETCH(QString, query);
    QFETCH(QStringList, rows);
    QFETCH(QString, expectedError);
    QFETCH(QStringList, expectedValues);
    QVERIFY(LoadFixture(page, query));

    FieldRowTable table;
    for (const QString& row : rows) {
        const int added = table.AppendRow();
        // The parts are split at the bars: "0,0|A|user" gives locator 0,0, content A and name
        // user. A row without a third part gets an empty name, and "0,0|" gets an empty content. A
        // content with a bar in it cannot be written this way.
        table.SetCell(added, FieldRowTable::LocatorColumn, row.section(QLatin1Char('|'), 0, 0));
        table.SetCell(added, FieldRowTable::ContentColumn, row.section(QLatin1Char('|'), 1, 1));
        table.SetCell(added, FieldRowTable::NameColumn, row.section(QLatin1Char('|'), 2));
    }
    // The table is built by hand and not by a scan, so it names no scanned document, and the fill
    // has just the locators and any typed names to go by.
    const QString error = FillRows(table);
    if (expectedError.isEmpty())
        QCOMPARE(error, QString());
    else
        QVERIFY2(error.startsWith(expectedError), qPrintable(error));

    // The page is checked after failures too, which shows what was written before the fill
    // stopped. The value is everything after the first bar: "0,2|old secret" means form 0, element
    // 2, "old secret".
    for (const QString& expected : expectedValues) {
        const QString locator = expected.section(QLatin1Char('|'), 0, 0);
        QCOMPARE(FieldValueOnPage(locator.section(QLatin1Char(','), 0, 0).toInt(),
                                  locator.section(QLatin1Char(','), 1).toInt()),
                 expected.section(QLatin1Char('|'), 1));
    }
}

void FormAccessTest::fillAfterPageChangedToFewerForms()
{
    FieldRowTable rows;
    QVERIFY(ScanFixture(QStringLiteral("two_forms.html"), rows));
    // All three rows have content, so each of them would be written if the fill did not notice the
    // new document. Two of them have locators that also exist on the next page.
    rows.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("first"));
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("third"));
    rows.SetCell(2, FieldRowTable::ContentColumn, QStringLiteral("nowhere"));

    // The rows were read from another document: nothing of them is written into this one.
    QVERIFY(LoadFixture(QStringLiteral("one_form.html")));
    QCOMPARE(FillRows(rows),
             QStringLiteral("第 1 行：页面已经改变：读取页面之后，页面已经换成了另一个文档"));
    QCOMPARE(FieldValueOnPage(0, 0), QString());
    QCOMPARE(FieldValueOnPage(0, 1), QString());
    QCOMPARE(FieldValueOnPage(0, 2), QString());
}

void FormAccessTest::scansOfOneDocumentFillIt()
{
    // Two dialogs open on one page: the later scan must not shut out the earlier one's fill.
    FieldRowTable first;
    QVERIFY(ScanFixture(QStringLiteral("two_forms.html"), first));
    FieldRowTable second;
    QVERIFY(Scan(second));
    // Two tables without any token would also compare equal below, so the token is first shown to
    // exist.
    QVERIFY(!first.DocumentToken().isEmpty());
    QCOMPARE(second.DocumentToken(), first.DocumentToken());
    first.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("Alice"));
    // FillRows prepares a fill of its own, which scans the page once more. The first table's token
    // must therefore still hold after two later scans.
    QCOMPARE(FillRows(first), QString());
    QCOMPARE(FieldValueOnPage(0, 0), QStringLiteral("Alice"));

    // The same page loaded again is another document.
    QVERIFY(LoadFixture(QStringLiteral("two_forms.html"), QStringLiteral("again")));
    // Scan appends, so the rows of the first document are dropped before the reloaded page is
    // listed.
    second.Clear();
    QVERIFY(Scan(second));
    QVERIFY(!second.DocumentToken().isEmpty());
    QVERIFY(second.DocumentToken() != first.DocumentToken());
}

void FormAccessTest::fillStopsWhereThePageChanged_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expectedError");
    // Field values on the page afterwards, as "form,element|value".
    QTest::addColumn<QStringList>("expectedValues");
    QTest::addColumn<QString>("expectedTitle");
    // The first input event puts a comment box where the password box was.
    QTest::newRow("field inserted before the password")
        << "inserts_field.html"
        << QStringLiteral("第 2 行：页面已经改变：表单 0 中序号为 1 的元素现在名为“comment”，"
                          "而本行的字段名为“password”（定位 0,1）")
        << QStringList{"0,0|Alice", "0,1|", "0,2|"} << QStringLiteral("Inserts a field");
    // The first input event writes a new document with the same fields in place of the page.
    QTest::newRow("page written anew")
        << "rewrites_itself.html"
        << QStringLiteral("第 2 行：页面已经改变：读取页面之后，页面已经换成了另一个文档")
        << QStringList{"0,0|", "0,1|"} << QStringLiteral("Rewritten");
}

void FormAccessTest::fillStopsWhereThePageChanged()
{
    QFETCH(QString, page);
    QFETCH(QString, expectedError);
    QFETCH(QStringList, expectedValues);
    QFETCH(QString, expectedTitle);
    FieldRowTable rows;
    QVERIFY(ScanFixture(page, rows));
    // Makes sure the second row was scanned as the password box. That name is what the fill
    // compares with the element now at 0,1, and it appears in the expected message.
    QCOMPARE(rows.Cell(1, FieldRowTable::NameColumn), QStringLiteral("password"));
    rows.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("Alice"));
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("s3cret"));
    // The first row's write triggers the page's change, so the fill must check again before the
    // second row; a check made once at the start would still find everything in order.
    QCOMPARE(FillRows(rows), expectedError);
    QCOMPARE(m_engine->Title(), expectedTitle);
    // On the rewritten page 0,0 is empty although the first row was written: that value went into
    // the old document, which is gone.
    for (const QString& expected : expectedValues) {
        const QString locator = expected.section(QLatin1Char('|'), 0, 0);
        QCOMPARE(FieldValueOnPage(locator.section(QLatin1Char(','), 0, 0).toInt(),
                                  locator.section(QLatin1Char(','), 1).toInt()),
                 expected.section(QLatin1Char('|'), 1));
    }
}

void FormAccessTest::slowPageStopsTheFillInTime()
{
    // The script timeout is set through the concrete engine type, so the test needs the cast; a
    // different engine behind the interface fails here.
    auto* engine = dynamic_cast<morvane::page::WebEnginePageEngine*>(m_engine.get());
    QVERIFY(engine);
    // Each field keeps the page busy for 40 ms: the 60 fields need far more than the second
    // the engine waits here.
    constexpr int FieldCount = 60;
    FieldRowTable rows;
    QVERIFY(LoadFixture(QStringLiteral("fields.html"), QStringLiteral("n=60&slow=40")));
    rows.Clear();
    QVERIFY(Scan(rows));
    QCOMPARE(rows.RowCount(), FieldCount);
    for (int row = 0; row < FieldCount; ++row)
        rows.SetCell(row, FieldRowTable::ContentColumn, QStringLiteral("v%1").arg(row + 1));
    // Lowered after the test's own scan. At 40 ms a field, 60 fields take at least 2400 ms, and
    // about 25 of them fit into the 1000 ms allowed.
    engine->SetScriptTimeout(1000ms);
    const QString error = FillRows(rows);
    // Set back before any check, because a failing check leaves the function at once and the short
    // timeout would then apply to the tests that follow.
    engine->SetScriptTimeout(5000ms);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^第 (\\d+) 行：页面没有在限定时间内完成填表"))
            .match(error);
    QVERIFY2(match.hasMatch(), qPrintable(error));
    const int stoppedAt = match.captured(1).toInt();
    QVERIFY2(stoppedAt >= 1 && stoppedAt <= FieldCount, qPrintable(error));
    // The values are read after the fill script has ended, whenever that was: the rows before
    // the one named are written, and nothing from it on.
    const QVariant values = Evaluate(
        *m_engine, QStringLiteral("Array.from(document.getElementById('generated').elements, "
                                  "e => e.value)"));
    const QList<QVariant> list = values.toList();
    QCOMPARE(list.size(), FieldCount);
    // Rows count from 1 and the list from 0. If the fill stopped at row 26, entries 0 to 24 must
    // be "v1" to "v25" and entries 25 to 59 must be empty.
    for (int shown = 1; shown <= FieldCount; ++shown)
        QCOMPARE(list.at(shown - 1).toString(),
                 shown < stoppedAt ? QStringLiteral("v%1").arg(shown) : QString());
}

// A value goes only into the very element the scan found: a box of the same name that the page
// put in its place (after the first input event) gets nothing, and the fill says so.
void FormAccessTest::fillStopsAtAFieldThePageSwapped()
{
    FieldRowTable rows;
    QVERIFY(ScanFixture(QStringLiteral("replaces_field.html"), rows));
    rows.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("Alice"));
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("s3cret"));
    // The name check alone would pass here, as the new box has the same name at the same locator;
    // what stops the fill is that it is a different element.
    QVERIFY(FillRows(rows).startsWith(QStringLiteral("第 2 行：页面已经改变")));
    QCOMPARE(FieldValueOnPage(0, 0), QStringLiteral("Alice"));
    // Locator 0,1 now leads to the box the page put in, so this reads the replacement and not the
    // one that was scanned.
    QCOMPARE(FieldValueOnPage(0, 1), QString());
}

void FormAccessTest::hostilePageCannotMislead()
{
    FieldRowTable rows;
    QVERIFY(ScanFixture(QStringLiteral("hostile.html"), rows));
    QCOMPARE(rows.Cell(3, FieldRowTable::LocatorColumn), QStringLiteral("0,3"));
    const QStringList contents{"Alice", "pa55", "go", "7"};
    for (int i = 0; i < contents.size(); ++i)
        rows.SetCell(i, FieldRowTable::ContentColumn, contents.at(i));
    // Filled and submitted in two separate fills, so the values can be read from the boxes before
    // the page goes away.
    QCOMPARE(FillRows(rows), QString());
    for (int i = 0; i < contents.size(); ++i)
        QCOMPARE(FieldValueOnPage(0, i), contents.at(i));

    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    QCOMPARE(SubmitForm(0), QString());
    // The navigation may start after the fill has ended, so the address is polled. The second fill
    // wrote no rows, so the values in the query come from the first one, including those of the
    // fields that hide form members.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->Url().contains(QStringLiteral("submitted.html")), 10000);
    QCOMPARE(QUrl(m_engine->Url()).query(),
             QStringLiteral("user=Alice&elements=pa55&submit=go&length=7"));
    // Waits until the submitted page has finished loading, so that this load is not still running
    // when the next test loads its fixture.
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
}

void FormAccessTest::scriptDrivenPageSeesFilledValues()
{
    FieldRowTable rows;
    QVERIFY(ScanFixture(QStringLiteral("evented.html"), rows));
    rows.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("张三"));
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("zs@example.com"));
    rows.SetCell(2, FieldRowTable::ContentColumn, QStringLiteral("备注"));
    // Writes the rows and submits form 0 in a single fill, so the page's script must have taken in
    // the values by the time the submit reaches it.
    QCOMPARE(FillRows(rows, QStringLiteral("0")), QString());
    // The values can get into the title only through the page's own script. Comparing it shows
    // what that script received, which the boxes alone would not.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_engine->Title(),
        QStringLiteral(
            "accepted {\"user\":\"张三\",\"mail\":\"zs@example.com\",\"note\":\"备注\"}"),
        10000);
}

void FormAccessTest::submitRunsSubmitHandlers()
{
    QVERIFY(LoadFixture(QStringLiteral("required.html")));
    // Both spies are in place before the submit: the handler's title change comes before the new
    // page is complete and would otherwise be missed.
    QSignalSpy titles(m_engine.get(), &PageEngine::TitleChanged);
    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    QCOMPARE(SubmitForm(0), QString());
    QVERIFY(WaitUntil([&]() { return !complete.isEmpty(); }));
    QVERIFY(complete.at(0).at(0).toString().contains(QStringLiteral("submitted.html?user=")));
    // All recorded titles are searched, since the one set by the handler may be followed by others
    // once the new page loads.
    bool handlerRan = false;
    for (const QList<QVariant>& arguments : titles)
        handlerRan = handlerRan || arguments.at(0).toString() == QStringLiteral("handler ran");
    QVERIFY(handlerRan);
}

void FormAccessTest::submitWithoutSuchForm_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("formIndex");
    QTest::addColumn<QString>("message");
    // The two forms have the numbers 0 and 1, so 2 is the first number past the end.
    QTest::newRow("index past the forms")
        << "two_forms.html" << 2 << QStringLiteral("当前页面上没有序号为 2 的表单");
    // Locators use -1 for fields outside any form, but there is no form to submit under that
    // number, so it is refused like any other unknown one.
    QTest::newRow("negative index")
        << "two_forms.html" << -1 << QStringLiteral("当前页面上没有序号为 -1 的表单");
    // With no form at all the message differs from the one for a wrong number. It counts 0 fields
    // because SubmitForm passes no rows.
    QTest::newRow("page without forms")
        << "no_forms.html" << 0
        << QStringLiteral("已填写 0 个字段；此页面没有可以提交的表单，没有提交");
}

void FormAccessTest::submitWithoutSuchForm()
{
    QFETCH(QString, page);
    QFETCH(int, formIndex);
    QFETCH(QString, message);
    QVERIFY(LoadFixture(page));
    QCOMPARE(SubmitForm(formIndex), message);
    // The address still names the fixture, so the refused submit did not navigate anywhere.
    QVERIFY(m_engine->Url().contains(page));
}

int main(int argc, char** argv)
{
    FormAccessTest test;
    return RunPageTest(argc, argv, test);
}

#include "FormAccessTest.moc"
