/*
 * Feeds hand-written JSON to the readers of the scan, fill and submit answers, without a page or
 * an engine. Each test is a table: a row holds an answer and either the values expected from it or
 * a mark that it must be refused. A reader refuses by throwing PageError, so the test bodies check
 * the values after the call and the error in the catch block. Rows for refused scan answers mostly
 * start from one complete answer and change a single part, which ties the expected detail to that
 * part.
 */
#include "ScriptAnswers.h"
#include "PageError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace morvane::page;

// The answers of the scan and fill scripts are read member by member: whatever is missing or of
// the wrong type fails the answer with the one message the person reads, and a detail for the
// developers that names it.
class ScriptAnswersTest : public QObject
{
    Q_OBJECT
private slots:
    void scanAnswer_data();
    void scanAnswer();
    void writeAnswer_data();
    void writeAnswer();
    void submitAnswer_data();
    void submitAnswer();
};

namespace {

// Text that does not parse gives an empty object here, not an error. A slip in a row's JSON
// therefore shows up as a missing member.
QJsonValue Json(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// What the person reads of every answer that cannot be read.
QString UnreadableMessage()
{
    return QStringLiteral("页面返回的结果无法识别");
}

// The detail of an answer that cannot be read is logged for the developers.
void ExpectLogged(const QString& detail)
{
    // Besides keeping the warning out of the output, ignoreMessage fails the test if the warning
    // never comes, so this checks the logging too. An empty detail is skipped because a row that
    // is read expects no warning. The detail is escaped since it is looked for as plain text.
    if (!detail.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(detail)));
}

// A scan answer of one field, each member of the fields a list of one entry.
QString ScanAnswer()
{
    // The fields are stored as columns: entry i of every list belongs to field i, and count gives
    // the length all lists must have. options is a list of lists, one inner list for each field. A
    // new member needs an entry here and a check in scanAnswer().
    return QStringLiteral(
        R"({"formTagCount":2,"formCount":2,"formsStarted":2,"formFailed":false,)"
        R"("formFailure":"","documentToken":"t1","unreadableFrames":3,"factsCut":true,)"
        R"("fields":{"count":1,"form":[1],"element":[4],"scanNumber":[6],"name":["user"],)"
        R"("id":["u"],"type":["email"],"autocomplete":["email"],"label":["邮箱"],)"
        R"("visible":[false],"hiddenBy":["cover"],"value":["a@b"],"changed":[true],"maxLength":[40],"size":[20],)"
        R"("placeholder":["p"],"min":["1900-01-01"],"max":["2030-12-31"],"formOwner":[1],)"
        R"("options":[[{"value":"v","text":"t"}]]}})");
}

// The standard answer with one part of its text replaced.
QString FieldWith(const QString& from, const QString& to)
{
    QString answer = ScanAnswer();
    // Stops a debug build when the text to replace is no longer in the answer; otherwise the row
    // would quietly test the unchanged answer. Every occurrence is replaced, so from should
    // include the member's name: [1] alone stands in both form and formOwner.
    Q_ASSERT(answer.contains(from));
    return answer.replace(from, to);
}

} // namespace

void ScriptAnswersTest::scanAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("error"); // a part of the detail; empty: read
    QTest::newRow("complete") << ScanAnswer() << QString();
    // Takes out the name together with its list and the comma after it, so what remains is still
    // valid JSON.
    QTest::newRow("field member missing")
        << FieldWith(QStringLiteral(R"("label":["邮箱"],)"), QString())
        << QStringLiteral("the scanned fields lacks the member label");
    QTest::newRow("visible as text")
        << FieldWith(QStringLiteral(R"("visible":[false])"), QStringLiteral(R"("visible":["no"])"))
        << QStringLiteral("the member visible of scanned field 1 is not true or false");
    // The entry has the right type, a text, but is not a word the reader knows. That is a
    // different failure from the missing column in the next row.
    QTest::newRow("reason of a hidden field unknown")
        << FieldWith(QStringLiteral(R"("hiddenBy":["cover"])"),
                     QStringLiteral(R"("hiddenBy":["magic"])"))
        << QStringLiteral("why scanned field 1 is not visible is unknown");
    QTest::newRow("reason of a hidden field missing")
        << FieldWith(QStringLiteral(R"("hiddenBy":["cover"],)"), QString())
        << QStringLiteral("lacks the member hiddenBy");
    // 4.5 is a valid JSON number, so a check of the type alone would let it through. The detail
    // counts fields from 1, so the entry at position 0 is called scanned field 1.
    QTest::newRow("element index not whole")
        << FieldWith(QStringLiteral(R"("element":[4])"), QStringLiteral(R"("element":[4.5])"))
        << QStringLiteral("the member element of scanned field 1 is not a whole number");
    QTest::newRow("name as number")
        << FieldWith(QStringLiteral(R"("name":["user"])"), QStringLiteral(R"("name":[7])"))
        << QStringLiteral("the member name of scanned field 1 is not a text");
    // count stays 1 while id has two entries, so the columns no longer line up.
    QTest::newRow("a member with an entry too many")
        << FieldWith(QStringLiteral(R"("id":["u"])"), QStringLiteral(R"("id":["u","v"])"))
        << QStringLiteral("the member id of the fields does not have one entry for each field");
    // Two replacements are needed to keep the JSON valid: the first opens a list around the
    // object, the second closes it before the outermost brace.
    QTest::newRow("fields as a list")
        << FieldWith(QStringLiteral(R"("fields":{)"), QStringLiteral(R"("fields":[{)"))
               .replace(QStringLiteral("]}}"), QStringLiteral("]}]}"))
        << QStringLiteral("the scanned fields is not an object");
    // Written out in full because the fields object makes up most of the standard answer. The
    // other members are all present, so fields is the only one that can be reported.
    QTest::newRow("fields missing")
        << QStringLiteral(R"({"formTagCount":0,"formCount":0,"formsStarted":0,)"
                          R"("formFailed":false,"formFailure":"",)"
                          R"("documentToken":"t","unreadableFrames":0,"factsCut":false})")
        << QStringLiteral("the scan result lacks the member fields");
    QTest::newRow("scan number missing")
        << FieldWith(QStringLiteral(R"("scanNumber":[6],)"), QString())
        << QStringLiteral("lacks the member scanNumber");
    QTest::newRow("changed as text")
        << FieldWith(QStringLiteral(R"("changed":[true])"), QStringLiteral(R"("changed":["yes"])"))
        << QStringLiteral("the member changed of scanned field 1 is not true or false");
    // Leaves the option as {"value":"v"}. The detail counts both the option and its field from 1.
    QTest::newRow("option without text")
        << FieldWith(QStringLiteral(R"(,"text":"t")"), QString())
        << QStringLiteral("option 1 of scanned field 1 lacks the member text");
    // The outer list still has one entry for the one field, so its length is right and the failure
    // comes from the entry being a text where a list belongs.
    QTest::newRow("options of a field as text")
        << FieldWith(QStringLiteral(R"([[{"value":"v","text":"t"}]])"), QStringLiteral(R"(["v"])"))
        << QStringLiteral("the member options of scanned field 1 is not a list");
    QTest::newRow("unreadable frames missing")
        << FieldWith(QStringLiteral(R"("unreadableFrames":3,)"), QString())
        << QStringLiteral("the scan result lacks the member unreadableFrames");
    // A number written as a text is refused, not converted.
    QTest::newRow("form count as text")
        << FieldWith(QStringLiteral(R"("formCount":2)"), QStringLiteral(R"("formCount":"2")"))
        << QStringLiteral("the member formCount of the scan result is not a whole number");
}

void ScriptAnswersTest::scanAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, error);
    ExpectLogged(error);
    // In a row with an expected error the reader has to throw. If it returns, the check below ends
    // the test at once, so the value checks run for the complete answer only.
    try {
        const FormScanResult scan = ReadScanAnswer(Json(answer));
        QVERIFY2(error.isEmpty(), "read an answer that is not whole");
        QCOMPARE(scan.formTagCount, 2);
        QCOMPARE(scan.formCount, 2);
        QCOMPARE(scan.formsStarted, 2);
        QVERIFY(!scan.formFailed);
        QCOMPARE(scan.documentToken, QStringLiteral("t1"));
        // Checked before at(0), since QCOMPARE leaves the function on a mismatch and at() must not
        // be called past the end.
        QCOMPARE(scan.fields.size(), 1);
        const ScannedField& field = scan.fields.at(0);
        // The expected locator gives form 1 and element 4; scan number 6 is checked by itself on
        // the next line.
        QCOMPARE(field.locator, (FieldLocator{1, 4}));
        QCOMPARE(field.locator.scanNumber, 6);
        QCOMPARE(scan.unreadableFrames, 3);
        QVERIFY(scan.factsCut);
        QCOMPARE(field.value, QStringLiteral("a@b"));
        QVERIFY(field.changed);
        QCOMPARE(field.maxLength, 40);
        QCOMPARE(field.size, 20);
        QCOMPARE(field.placeholder, QStringLiteral("p"));
        QCOMPARE(field.min, QStringLiteral("1900-01-01"));
        QCOMPARE(field.max, QStringLiteral("2030-12-31"));
        QCOMPARE(field.formOwner, 1);
        QCOMPARE(field.options.size(), 1);
        QCOMPARE(field.options.at(0).value, QStringLiteral("v"));
        QCOMPARE(field.options.at(0).text, QStringLiteral("t"));
        QCOMPARE(field.name, QStringLiteral("user"));
        QCOMPARE(field.id, QStringLiteral("u"));
        QCOMPARE(field.type, QStringLiteral("email"));
        QCOMPARE(field.autocomplete, QStringLiteral("email"));
        QCOMPARE(field.label, QStringLiteral("邮箱"));
        // The field of the standard answer is a hidden one, so that the reason column has a real
        // word, cover, to translate.
        QVERIFY(!field.visible);
        QCOMPARE(field.hiddenBy, HiddenBy::Cover);
    } catch (const PageError& e) {
        // A throw for the complete answer fails here and prints the detail, which names the member
        // at fault.
        QVERIFY2(!error.isEmpty(), qPrintable(e.Detail()));
        QVERIFY2(e.Detail().contains(error), qPrintable(e.Detail()));
        QCOMPARE(e.Message(), UnreadableMessage());
    }
}

void ScriptAnswersTest::writeAnswer_data()
{
    // failed is the position expected in either the failure or the first skipped value. Where
    // error is set, failed and reason are fillers that are not compared.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("failed"); // -1: every value written
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("error"); // a part of the detail; empty: read
    // The reasons travel through the table as int, so the enum does not have to be known to Qt's
    // meta-type system.
    const int changed = static_cast<int>(FieldWriteFailure::Reason::FieldChanged);
    const int tooLong = static_cast<int>(FieldWriteFailure::Reason::TooLong);
    QTest::newRow("all written") << R"({"failed":-1,"kind":"","message":"","name":"","skipped":[]})"
                                 << -1 << 0 << QString();
    // For this kind the answer's name matters as well: the test expects other back as foundName.
    QTest::newRow("field changed")
        << R"({"failed":1,"kind":"field","message":"","name":"other","skipped":[]})" << 1 << changed
        << QString();
    QTest::newRow("engine refused")
        << R"({"failed":0,"kind":"engine","message":"read-only","name":"","skipped":[]})" << 0
        << static_cast<int>(FieldWriteFailure::Reason::Refused) << QString();
    // failed is -1 although a value was left out: a skipped value is reported in its own list and
    // does not count as the failure of the write.
    QTest::newRow("one skipped, too long") << R"({"failed":-1,"kind":"","message":"","name":"",)"
                                              R"("skipped":[{"index":1,"kind":"long"}]})"
                                           << 1 << tooLong << QString();
    QTest::newRow("one skipped, not a date")
        << R"({"failed":-1,"kind":"","message":"","name":"",)"
           R"("skipped":[{"index":0,"kind":"date"}]})"
        << 0 << static_cast<int>(FieldWriteFailure::Reason::NotADate) << QString();
    QTest::newRow("one skipped, its option changed")
        << R"({"failed":-1,"kind":"","message":"","name":"",)"
           R"("skipped":[{"index":1,"kind":"optionChanged"}]})"
        << 1 << static_cast<int>(FieldWriteFailure::Reason::OptionChanged) << QString();
    QTest::newRow("unknown kind")
        << R"({"failed":0,"kind":"gone","message":"","name":"","skipped":[]})" << 0 << 0
        << QStringLiteral("the reason \"gone\" of the fill result is unknown");
    QTest::newRow("kind missing") << R"({"failed":0,"message":"","name":"","skipped":[]})" << 0 << 0
                                  << QStringLiteral("the fill result lacks the member kind");
    // The kind is one the reader knows, so the position given as a text is the only thing wrong.
    QTest::newRow("position as text")
        << R"({"failed":"1","kind":"form","message":"","name":"","skipped":[]})" << 0 << 0
        << QStringLiteral("the member failed of the fill result is not a whole number");
    // The test reads every answer as one for two values, so positions 0 and 1 are valid and 2 is
    // the first one past the end.
    QTest::newRow("position past the values")
        << R"({"failed":2,"kind":"form","message":"","name":"","skipped":[]})" << 0 << 0
        << QStringLiteral("the member failed of the fill result lies beyond");
    QTest::newRow("skipped missing")
        << R"({"failed":-1,"kind":"","message":"","name":""})" << 0 << 0
        << QStringLiteral("the fill result lacks the member skipped");
    // The word form is refused as a reason to skip. The detail says skipped value 1 because it
    // counts the entries of the list from 1; the entry's index is 0.
    QTest::newRow("skipped for a reason that ends the write")
        << R"({"failed":-1,"kind":"","message":"","name":"",)"
           R"("skipped":[{"index":0,"kind":"form"}]})"
        << 0 << 0 << QStringLiteral("skipped value 1 does not give a reason for skipping");
    QTest::newRow("skipped past the values")
        << R"({"failed":-1,"kind":"","message":"","name":"",)"
           R"("skipped":[{"index":5,"kind":"long"}]})"
        << 0 << 0 << QStringLiteral("the member index of the fill result lies beyond");
}

void ScriptAnswersTest::writeAnswer()
{
    QFETCH(QString, answer);
    QFETCH(int, failed);
    QFETCH(int, reason);
    QFETCH(QString, error);
    ExpectLogged(error);
    try {
        // The 2 is the number of values the write is said to have had; positions in the answer are
        // checked against it.
        const FieldWriteReport report = ReadWriteAnswer(Json(answer), 2);
        QVERIFY2(error.isEmpty(), "read an answer that is not whole");
        // Brings both ways of reporting into one variable, so that the same columns serve failed
        // and skipped rows. Where something was skipped there must be no failure, or the two would
        // be mixed up.
        std::optional<FieldWriteFailure> failure = report.failure;
        if (!report.skipped.isEmpty()) {
            QVERIFY(!failure);
            failure = report.skipped.first();
        }
        QCOMPARE(failure.has_value(), failed >= 0);
        if (!failure)
            return;
        QCOMPARE(failure->index, failed);
        QCOMPARE(static_cast<int>(failure->reason), reason);
        // Only these two reasons come with a text of their own to compare.
        if (failure->reason == FieldWriteFailure::Reason::FieldChanged)
            QCOMPARE(failure->foundName, QStringLiteral("other"));
        else if (failure->reason == FieldWriteFailure::Reason::Refused)
            QCOMPARE(failure->engineMessage, QStringLiteral("read-only"));
    } catch (const PageError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.Detail()));
        QVERIFY2(e.Detail().contains(error), qPrintable(e.Detail()));
        QCOMPARE(e.Message(), UnreadableMessage());
    }
}

void ScriptAnswersTest::submitAnswer_data()
{
    // The array lets a row hold a bare word as well as an object; the test takes out its first
    // entry.
    QTest::addColumn<QString>("answer"); // a JSON array holding the answer
    QTest::addColumn<int>("outcome");    // -1: not read
    QTest::newRow("submitted") << R"([{"outcome":"submitted"}])"
                               << static_cast<int>(SubmitOutcome::Submitted);
    QTest::newRow("invalid") << R"([{"outcome":"invalid"}])"
                             << static_cast<int>(SubmitOutcome::Invalid);
    QTest::newRow("no form") << R"([{"outcome":"noform"}])"
                             << static_cast<int>(SubmitOutcome::NoSuchForm);
    // The word itself is a valid outcome, but it is refused because it does not stand in an object
    // under outcome.
    QTest::newRow("the bare word") << R"(["submitted"])" << -1;
    QTest::newRow("true") << R"([{"outcome":true}])" << -1;
    QTest::newRow("unknown word") << R"([{"outcome":"sent"}])" << -1;
}

void ScriptAnswersTest::submitAnswer()
{
    QFETCH(QString, answer);
    QFETCH(int, outcome);
    const QJsonValue value = QJsonDocument::fromJson(answer.toUtf8()).array().at(0);
    // All refused rows share this part of the detail, so the table needs no error column. It has
    // to be announced before the reader runs and logs.
    if (outcome < 0)
        ExpectLogged(QStringLiteral("the submit result"));
    try {
        // A row with -1 expects a throw. If an outcome is returned instead, it is compared with
        // -1.
        QCOMPARE(static_cast<int>(ReadSubmitAnswer(value)), outcome);
    } catch (const PageError& e) {
        QVERIFY2(outcome < 0, qPrintable(e.Detail()));
        QVERIFY2(e.Detail().contains(QStringLiteral("the submit result")), qPrintable(e.Detail()));
        QCOMPARE(e.Message(), UnreadableMessage());
    }
}

// The readers work on JSON values alone, so no window system is needed to run this test.
QTEST_GUILESS_MAIN(ScriptAnswersTest)

#include "ScriptAnswersTest.moc"
