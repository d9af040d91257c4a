#include "ScriptAnswers.h"
#include "PageError.h"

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
};

namespace {

QJsonValue Json(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A scan answer of one field; field replaces the field's members when given.
QString ScanAnswer(const QString& field = QStringLiteral(
                       R"({"form":1,"element":4,"name":"user","id":"u","type":"email",)"
                       R"("autocomplete":"email","label":"邮箱","visible":false})"))
{
    return QStringLiteral(R"({"formTagCount":2,"formCount":2,"formsStarted":2,"formFailed":false,)"
                          R"("formFailure":"","documentToken":"t1",)"
                          R"("fields":[%1]})")
        .arg(field);
}

} // namespace

void ScriptAnswersTest::scanAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("error"); // a part of the message; empty: read
    QTest::newRow("complete") << ScanAnswer() << QString();
    QTest::newRow("field member missing")
        << ScanAnswer(
               QStringLiteral(R"({"form":1,"element":4,"name":"user","id":"u","type":"email",)"
                              R"("autocomplete":"email","visible":false})"))
        << QStringLiteral("第 1 个字段缺少成员 label");
    QTest::newRow("visible as text")
        << ScanAnswer(
               QStringLiteral(R"({"form":1,"element":4,"name":"user","id":"u","type":"email",)"
                              R"("autocomplete":"email","label":"","visible":"yes"})"))
        << QStringLiteral("成员 visible 不是真假值");
    QTest::newRow("element index not whole")
        << ScanAnswer(
               QStringLiteral(R"({"form":1,"element":4.5,"name":"user","id":"u","type":"email",)"
                              R"("autocomplete":"email","label":"","visible":true})"))
        << QStringLiteral("成员 element 不是整数");
    QTest::newRow("name as number")
        << ScanAnswer(QStringLiteral(R"({"form":1,"element":4,"name":7,"id":"u","type":"email",)"
                                     R"("autocomplete":"email","label":"","visible":true})"))
        << QStringLiteral("成员 name 不是文本");
    QTest::newRow("field as a list of values")
        << ScanAnswer(QStringLiteral(R"([1,4,"user","u","email","email","",true])"))
        << QStringLiteral("第 1 个字段不是对象");
    QTest::newRow("fields missing")
        << QStringLiteral(R"({"formTagCount":0,"formCount":0,"formsStarted":0,)"
                          R"("formFailed":false,"formFailure":"",)"
                          R"("documentToken":"t"})")
        << QStringLiteral("扫描结果缺少成员 fields");
    QTest::newRow("form count as text")
        << ScanAnswer().replace(QStringLiteral(R"("formCount":2)"),
                                QStringLiteral(R"("formCount":"2")"))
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
        QCOMPARE(field.name, QStringLiteral("user"));
        QCOMPARE(field.id, QStringLiteral("u"));
        QCOMPARE(field.type, QStringLiteral("email"));
        QCOMPARE(field.autocomplete, QStringLiteral("email"));
        QCOMPARE(field.label, QStringLiteral("邮箱"));
        QVERIFY(!field.visible);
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
    QTest::newRow("all written") << R"({"failed":-1,"kind":"","message":"","name":""})" << -1 << 0
                                 << QString();
    QTest::newRow("field changed") << R"({"failed":1,"kind":"field","message":"","name":"other"})"
                                   << 1 << changed << QString();
    QTest::newRow("engine refused")
        << R"({"failed":0,"kind":"engine","message":"read-only","name":""})" << 0
        << static_cast<int>(FieldWriteFailure::Reason::Refused) << QString();
    QTest::newRow("kind missing") << R"({"failed":0,"message":"","name":""})" << 0 << 0
                                  << QStringLiteral("填表结果缺少成员 kind");
    QTest::newRow("position as text") << R"({"failed":"1","kind":"form","message":"","name":""})"
                                      << 0 << 0 << QStringLiteral("成员 failed 不是整数");
    QTest::newRow("position past the values")
        << R"({"failed":2,"kind":"form","message":"","name":""})" << 0 << 0
        << QStringLiteral("failed 超出");
}

void ScriptAnswersTest::writeAnswer()
{
    QFETCH(QString, answer);
    QFETCH(int, failed);
    QFETCH(int, reason);
    QFETCH(QString, error);
    try {
        const std::optional<FieldWriteFailure> failure = ReadWriteAnswer(Json(answer), 2);
        QVERIFY2(error.isEmpty(), "read an answer that is not whole");
        QCOMPARE(failure.has_value(), failed >= 0);
        if (!failure)
            return;
        QCOMPARE(failure->index, failed);
        QCOMPARE(static_cast<int>(failure->reason), reason);
        if (failure->reason == FieldWriteFailure::Reason::FieldChanged)
            QCOMPARE(failure->foundName, QStringLiteral("other"));
        else
            QCOMPARE(failure->engineMessage, QStringLiteral("read-only"));
    } catch (const PageError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(error), qPrintable(e.Message()));
    }
}

QTEST_GUILESS_MAIN(ScriptAnswersTest)

#include "ScriptAnswersTest.moc"
