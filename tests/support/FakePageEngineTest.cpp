#include "FakePageEngine.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>

using namespace morvane;
using morvane::test::FakePageEngine;

// The fake engine answers as the real one does: later, once, and not for a context or an engine
// that is gone; a test can hold its answers and make a question fail.
class FakePageEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void answersLaterFromTheScriptedPage();
    void heldAnswersWaitForRelease();
    void goneContextOrEngineGetsNoAnswer_data();
    void goneContextOrEngineGetsNoAnswer();
    void failedQuestion();
    void writeLeavesTypedAndTooLongFieldsAlone();
};

void FakePageEngineTest::answersLaterFromTheScriptedPage()
{
    FakePageEngine engine;
    page::FormScanResult scan;
    scan.formTagCount = 3;
    engine.SetScanResult(scan);
    std::optional<page::PageAnswer<int>> answer;
    engine.CountForms(this, [&](const page::PageAnswer<int>& given) { answer = given; });
    QVERIFY(!answer);
    QTRY_VERIFY(answer);
    QVERIFY(answer->Ok());
    QCOMPARE(answer->Value(), 3);
}

void FakePageEngineTest::heldAnswersWaitForRelease()
{
    FakePageEngine engine;
    engine.HoldAnswers();
    int submits = 0;
    engine.OnSubmitInputsClicked([&]() { ++submits; });
    std::optional<page::PageAnswer<int>> answer;
    engine.ClickSubmitInputs(this, [&](const page::PageAnswer<int>& given) { answer = given; });
    // Everything on its way through the event loop has been handled.
    QCoreApplication::processEvents();
    QVERIFY(!answer);
    QCOMPARE(engine.PendingQuestionCount(), 1);
    // The page acts when it answers.
    QCOMPARE(submits, 0);
    engine.ReleaseAnswers();
    QVERIFY(!answer);
    QTRY_VERIFY(answer);
    QCOMPARE(submits, 1);
    QCOMPARE(engine.PendingQuestionCount(), 0);
}

void FakePageEngineTest::goneContextOrEngineGetsNoAnswer_data()
{
    QTest::addColumn<bool>("engineGoes");
    QTest::newRow("context destroyed") << false;
    QTest::newRow("engine destroyed") << true;
}

void FakePageEngineTest::goneContextOrEngineGetsNoAnswer()
{
    QFETCH(bool, engineGoes);
    auto engine = std::make_unique<FakePageEngine>();
    engine->HoldAnswers();
    auto context = std::make_unique<QObject>();
    int calls = 0;
    engine->ReadyState(
        context.get(), [&](const auto&) { ++calls; });
    engine->ScanForms(engineGoes ? this : context.get(), [&](const auto&) { ++calls; });
    if (engineGoes) {
        engine.reset();
    } else {
        context.reset();
        engine->ReleaseAnswers();
        // A question asked afterwards is answered after the ones before it.
        bool later = false;
        engine->CountForms(this, [&](const auto&) { later = true; });
        QTRY_VERIFY(later);
    }
    QCOMPARE(calls, 0);
}

void FakePageEngineTest::failedQuestion()
{
    FakePageEngine engine;
    engine.SetLinks({QStringLiteral("a.html?deal=1")});
    engine.FailQuestion(FakePageEngine::Question::SubmitFormAt, QStringLiteral("失败"));
    std::optional<page::PageAnswer<page::SubmitOutcome>> submitted;
    std::optional<page::PageAnswer<QString>> link;
    engine.SubmitFormAt(
        0, this, [&](const page::PageAnswer<page::SubmitOutcome>& given) { submitted = given; });
    engine.FindLinkContaining(QStringLiteral("deal="), this,
                              [&](const page::PageAnswer<QString>& given) { link = given; });
    QTRY_VERIFY(submitted && link);
    QVERIFY(!submitted->Ok());
    QCOMPARE(submitted->Error(), QStringLiteral("失败"));
    QVERIFY(engine.SubmittedForms().isEmpty());
    QVERIFY(link->Ok());
    QCOMPARE(link->Value(), QStringLiteral("a.html?deal=1"));
}

// As the page does: a typed-into field is kept when asked, a content longer than the field's
// maxLength is left out, an empty content is never written, and the write goes on past them.
void FakePageEngineTest::writeLeavesTypedAndTooLongFieldsAlone()
{
    FakePageEngine engine;
    page::FormScanResult scan;
    scan.formTagCount = scan.formCount = 1;
    for (int i = 0; i < 4; ++i) {
        page::ScannedField field{page::FieldLocator{0, i, i}, QStringLiteral("f%1").arg(i)};
        field.maxLength = i == 1 ? 3 : -1;
        scan.fields.append(field);
    }
    engine.SetScanResult(scan);
    engine.SetTypedFields({0});
    QList<page::FieldValue> values;
    for (const page::ScannedField& field : scan.fields)
        values.append(page::FieldValue{field.locator, QStringLiteral("1234")});
    values[0].keepChanged = true;
    values[2].content.clear();
    std::optional<page::PageAnswer<page::FieldWriteReport>> report;
    engine.WriteFieldValues(
        {}, values, this,
        [&](const page::PageAnswer<page::FieldWriteReport>& given) { report = given; });
    QTRY_VERIFY(report);
    QVERIFY(report->Ok());
    QVERIFY(!report->Value().failure);
    const QList<page::FieldWriteFailure>& skipped = report->Value().skipped;
    QCOMPARE(skipped.size(), 2);
    QCOMPARE(skipped.at(0).index, 0);
    QCOMPARE(skipped.at(0).reason, page::FieldWriteFailure::Reason::Typed);
    QCOMPARE(skipped.at(1).index, 1);
    QCOMPARE(skipped.at(1).reason, page::FieldWriteFailure::Reason::TooLong);
    QCOMPARE(engine.WrittenValues().size(), 1);
    QCOMPARE(engine.WrittenValues().at(0).locator, (page::FieldLocator{0, 3}));
}

QTEST_MAIN(FakePageEngineTest)

#include "FakePageEngineTest.moc"
