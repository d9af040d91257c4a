#include "FieldRowTable.h"
#include "FormAccess.h"

#include <QTest>

using namespace morvane::fill;
using morvane::page::FieldLocator;
using morvane::page::FieldWriteFailure;
using morvane::page::FormScanResult;
using morvane::page::ScannedField;

// How a scan becomes rows, and rows become the values of a fill, without a page.
class FormAccessLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void scanFailureOfAFormListsTheFormsUpToIt();
    void pageWithoutFormListsNothing();
    void planLeavesOutHiddenAndStopsAtAMalformedLocator();
    void writeFailureOutsideThePlan();
};

void FormAccessLogicTest::scanFailureOfAFormListsTheFormsUpToIt()
{
    FormScanResult scan;
    scan.formTagCount = 3;
    scan.formCount = 3;
    scan.formsStarted = 2;
    scan.fields = {ScannedField{FieldLocator{0, 4}, QStringLiteral("user")}};
    scan.formFailed = true;
    scan.formFailure = QStringLiteral("form 1 has no element count");
    scan.documentToken = QStringLiteral("d1");

    FieldRowTable rows;
    const ListedForms listed = ListScannedFields(scan, rows);
    QCOMPARE(listed.failure, std::optional(scan.formFailure));
    QCOMPARE(listed.formNumbers, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    QCOMPARE(rows.RowCount(), 1);
    QCOMPARE(rows.Cell(0, FieldRowTable::NameColumn), QStringLiteral("user"));
    QCOMPARE(rows.Locator(0), (FieldLocator{0, 4}));
    QCOMPARE(rows.DocumentToken(), scan.documentToken);
}

// No form: no row, no form number, and the rows keep what they had.
void FormAccessLogicTest::pageWithoutFormListsNothing()
{
    FieldRowTable rows;
    rows.SetCell(rows.AppendRow(), FieldRowTable::NameColumn, QStringLiteral("typed"));
    rows.SetDocumentToken(QStringLiteral("before"));
    FormScanResult scan;
    scan.documentToken = QStringLiteral("other");
    const ListedForms listed = ListScannedFields(scan, rows);
    QVERIFY(listed.formNumbers.isEmpty());
    QVERIFY(!listed.failure);
    QCOMPARE(rows.RowCount(), 1);
    QCOMPARE(rows.Cell(0, FieldRowTable::NameColumn), QStringLiteral("typed"));
    QCOMPARE(rows.DocumentToken(), QStringLiteral("before"));
}

// Rows without a locator and hidden fields left alone are no values; a typed locator that is
// none ends the plan, with the row as people count it.
void FormAccessLogicTest::planLeavesOutHiddenAndStopsAtAMalformedLocator()
{
    FieldRowTable rows;
    rows.SetCell(rows.AppendRow(), FieldRowTable::ContentColumn, QStringLiteral("no locator"));
    ScannedField hidden{FieldLocator{0, 1}, QStringLiteral("trap")};
    hidden.visible = false;
    rows.SetScannedField(rows.AppendRow(), hidden);
    rows.SetScannedField(rows.AppendRow(), ScannedField{FieldLocator{0, 2}, QStringLiteral("a")});
    rows.SetCell(2, FieldRowTable::ContentColumn, QStringLiteral("A"));
    rows.SetCell(rows.AppendRow(), FieldRowTable::LocatorColumn, QStringLiteral("x"));
    rows.SetCell(rows.AppendRow(), FieldRowTable::LocatorColumn, QStringLiteral("0,5"));

    const FillPlan plan = PlanFill(rows);
    QCOMPARE(plan.values.size(), 1);
    QCOMPARE(plan.values.at(0).locator, (FieldLocator{0, 2}));
    QCOMPARE(plan.values.at(0).content, QStringLiteral("A"));
    QCOMPARE(plan.valueRows, QList<int>{2});
    QCOMPARE(plan.malformed,
             std::optional(QStringLiteral("第 4 行：定位“x”不是“表单序号,元素序号”的形式")));

    rows.SetContentChosen(1, true);
    QCOMPARE(PlanFill(rows).valueRows, (QList<int>{1, 2}));
}

void FormAccessLogicTest::writeFailureOutsideThePlan()
{
    FieldRowTable rows;
    rows.SetLocator(rows.AppendRow(), FieldLocator{0, 0});
    const FillPlan plan = PlanFill(rows);
    for (const qsizetype index : {qsizetype(-1), qsizetype(1)})
        QCOMPARE(
            WriteFailureMessage(plan, FieldWriteFailure{index, FieldWriteFailure::Reason::Refused,
                                                        QStringLiteral("gone"), QString()}),
            QStringLiteral("填表失败：gone"));
}

QTEST_GUILESS_MAIN(FormAccessLogicTest)
#include "FormAccessLogicTest.moc"
