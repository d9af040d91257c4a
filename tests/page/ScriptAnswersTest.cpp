#include "ScriptAnswers.h"
#include "PageError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace morvane::page;

// The answers of the scan and fill scripts are read member by member: whatever is missing or of
// the wrong type fails the answer with a message that names it.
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

QJsonValue Json(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A scan answer of one field; field replaces the field's members when given.
// A scan answer of one field, each member of the fields a list of one entry.
QString ScanAnswer()
{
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
    Q_ASSERT(answer.contains(from));
    return answer.replace(from, to);
}

} // namespace

void ScriptAnswersTest::scanAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("error"); // a part of the message; empty: read
    QTest::newRow("complete") << ScanAnswer() << QString();
    QTest::newRow("field member missing")
        << FieldWith(QStringLiteral(R"("label":["邮箱"],)"), QString())
        << QStringLiteral("扫描到的字段缺少成员 label");
    QTest::newRow("visible as text")
        << FieldWith(QStringLiteral(R"("visible":[false])"), QStringLiteral(R"("visible":["no"])"))
        << QStringLiteral("第 1 个字段的成员 visible 不是真假值");
    QTest::newRow("reason of a hidden field unknown")
        << FieldWith(QStringLiteral(R"("hiddenBy":["cover"])"),
                     QStringLiteral(R"("hiddenBy":["magic"])"))
        << QStringLiteral("第 1 个字段看不见的原因未知");
    QTest::newRow("reason of a hidden field missing")
        << FieldWith(QStringLiteral(R"("hiddenBy":["cover"],)"), QString())
        << QStringLiteral("缺少成员 hiddenBy");
    QTest::newRow("element index not whole")
        << FieldWith(QStringLiteral(R"("element":[4])"), QStringLiteral(R"("element":[4.5])"))
        << QStringLiteral("成员 element 不是整数");
    QTest::newRow("name as number")
        << FieldWith(QStringLiteral(R"("name":["user"])"), QStringLiteral(R"("name":[7])"))
        << QStringLiteral("成员 name 不是文本");
    QTest::newRow("a member with an entry too many")
        << FieldWith(QStringLiteral(R"("id":["u"])"), QStringLiteral(R"("id":["u","v"])"))
        << QStringLiteral("成员 id 不是每个字段一项");
    QTest::newRow("fields as a list")
        << FieldWith(QStringLiteral(R"("fields":{)"), QStringLiteral(R"("fields":[{)"))
               .replace(QStringLiteral("]}}"), QStringLiteral("]}]}"))
        << QStringLiteral("扫描到的字段不是对象");
    QTest::newRow("fields missing")
        << QStringLiteral(R"({"formTagCount":0,"formCount":0,"formsStarted":0,)"
                          R"("formFailed":false,"formFailure":"",)"
                          R"("documentToken":"t","unreadableFrames":0,"factsCut":false})")
        << QStringLiteral("扫描结果缺少成员 fields");
    QTest::newRow("scan number missing")
        << FieldWith(QStringLiteral(R"("scanNumber":[6],)"), QString())
        << QStringLiteral("缺少成员 scanNumber");
    QTest::newRow("changed as text")
        << FieldWith(QStringLiteral(R"("changed":[true])"), QStringLiteral(R"("changed":["yes"])"))
        << QStringLiteral("成员 changed 不是真假值");
    QTest::newRow("option without text") << FieldWith(QStringLiteral(R"(,"text":"t")"), QString())
                                         << QStringLiteral("第 1 个字段的第 1 个选项缺少成员 text");
    QTest::newRow("options of a field as text")
        << FieldWith(QStringLiteral(R"([[{"value":"v","text":"t"}]])"), QStringLiteral(R"(["v"])"))
        << QStringLiteral("成员 options 不是列表");
    QTest::newRow("unreadable frames missing")
        << FieldWith(QStringLiteral(R"("unreadableFrames":3,)"), QString())
        << QStringLiteral("扫描结果缺少成员 unreadableFrames");
    QTest::newRow("form count as text")
        << FieldWith(QStringLiteral(R"("formCount":2)"), QStringLiteral(R"("formCount":"2")"))
        << QStringLiteral("成员 formCount 不是整数");
}

void ScriptAnswersTest::scanAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, error);
    try {
        const FormScanResult scan = ReadScanAnswer(Json(answer));
        QVERIFY2(error.isEmpty(), "read an answer that is not whole");
        QCOMPARE(scan.formTagCount, 2);
        QCOMPARE(scan.formCount, 2);
        QCOMPARE(scan.formsStarted, 2);
        QVERIFY(!scan.formFailed);
        QCOMPARE(scan.documentToken, QStringLiteral("t1"));
        QCOMPARE(scan.fields.size(), 1);
        const ScannedField& field = scan.fields.at(0);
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
        QVERIFY(!field.visible);
        QCOMPARE(field.hiddenBy, HiddenBy::Cover);
    } catch (const PageError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(error), qPrintable(e.Message()));
    }
}

void ScriptAnswersTest::writeAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("failed"); // -1: every value written
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("error"); // a part of the message; empty: read
    const int changed = static_cast<int>(FieldWriteFailure::Reason::FieldChanged);
    const int tooLong = static_cast<int>(FieldWriteFailure::Reason::TooLong);
    QTest::newRow("all written") << R"({"failed":-1,"kind":"","message":"","name":"","skipped":[]})"
                                 << -1 << 0 << QString();
    QTest::newRow("field changed")
        << R"({"failed":1,"kind":"field","message":"","name":"other","skipped":[]})" << 1 << changed
        << QString();
    QTest::newRow("engine refused")
        << R"({"failed":0,"kind":"engine","message":"read-only","name":"","skipped":[]})" << 0
        << static_cast<int>(FieldWriteFailure::Reason::Refused) << QString();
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
        << QStringLiteral("原因“gone”未知");
    QTest::newRow("kind missing") << R"({"failed":0,"message":"","name":"","skipped":[]})" << 0 << 0
                                  << QStringLiteral("填表结果缺少成员 kind");
    QTest::newRow("position as text")
        << R"({"failed":"1","kind":"form","message":"","name":"","skipped":[]})" << 0 << 0
        << QStringLiteral("成员 failed 不是整数");
    QTest::newRow("position past the values")
        << R"({"failed":2,"kind":"form","message":"","name":"","skipped":[]})" << 0 << 0
        << QStringLiteral("failed 超出");
    QTest::newRow("skipped missing") << R"({"failed":-1,"kind":"","message":"","name":""})" << 0
                                     << 0 << QStringLiteral("填表结果缺少成员 skipped");
    QTest::newRow("skipped for a reason that ends the write")
        << R"({"failed":-1,"kind":"","message":"","name":"",)"
           R"("skipped":[{"index":0,"kind":"form"}]})"
        << 0 << 0 << QStringLiteral("不是跳过的原因");
    QTest::newRow("skipped past the values") << R"({"failed":-1,"kind":"","message":"","name":"",)"
                                                R"("skipped":[{"index":5,"kind":"long"}]})"
                                             << 0 << 0 << QStringLiteral("index 超出");
}

void ScriptAnswersTest::writeAnswer()
{
    QFETCH(QString, answer);
    QFETCH(int, failed);
    QFETCH(int, reason);
    QFETCH(QString, error);
    try {
        const FieldWriteReport report = ReadWriteAnswer(Json(answer), 2);
        QVERIFY2(error.isEmpty(), "read an answer that is not whole");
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
        if (failure->reason == FieldWriteFailure::Reason::FieldChanged)
            QCOMPARE(failure->foundName, QStringLiteral("other"));
        else if (failure->reason == FieldWriteFailure::Reason::Refused)
            QCOMPARE(failure->engineMessage, QStringLiteral("read-only"));
    } catch (const PageError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(error), qPrintable(e.Message()));
    }
}

void ScriptAnswersTest::submitAnswer_data()
{
    QTest::addColumn<QString>("answer"); // a JSON array holding the answer
    QTest::addColumn<int>("outcome");    // -1: not read
    QTest::newRow("submitted") << R"([{"outcome":"submitted"}])"
                               << static_cast<int>(SubmitOutcome::Submitted);
    QTest::newRow("invalid") << R"([{"outcome":"invalid"}])"
                             << static_cast<int>(SubmitOutcome::Invalid);
    QTest::newRow("no form") << R"([{"outcome":"noform"}])"
                             << static_cast<int>(SubmitOutcome::NoSuchForm);
    QTest::newRow("the bare word") << R"(["submitted"])" << -1;
    QTest::newRow("true") << R"([{"outcome":true}])" << -1;
    QTest::newRow("unknown word") << R"([{"outcome":"sent"}])" << -1;
}

void ScriptAnswersTest::submitAnswer()
{
    QFETCH(QString, answer);
    QFETCH(int, outcome);
    const QJsonValue value = QJsonDocument::fromJson(answer.toUtf8()).array().at(0);
    try {
        QCOMPARE(static_cast<int>(ReadSubmitAnswer(value)), outcome);
    } catch (const PageError& e) {
        QVERIFY2(outcome < 0, qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(QStringLiteral("提交结果")), qPrintable(e.Message()));
    }
}

QTEST_GUILESS_MAIN(ScriptAnswersTest)

#include "ScriptAnswersTest.moc"
