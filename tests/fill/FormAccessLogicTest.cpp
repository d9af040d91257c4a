#include "FakePageEngine.h"
#include "FieldRowTable.h"
#include "FormAccess.h"
#include "PageError.h"

#include <QTest>

using namespace morvane::fill;
using morvane::page::FieldLocator;
using morvane::page::FieldWriteFailure;
using morvane::page::FormScanResult;
using morvane::page::PageError;
using morvane::page::ScannedField;
using morvane::test::FakePageEngine;

Q_DECLARE_METATYPE(FieldWriteFailure::Reason)

// How the grid's rows meet the page: rows and locators from a scan, values written from rows,
// and the row-numbered messages of a failed write, against a page engine that records.
class FormAccessLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void scanFailureOfAFormListsTheFormsUpToIt();
    void writeFailureNamesItsRow_data();
    void writeFailureNamesItsRow();
};

void FormAccessLogicTest::scanFailureOfAFormListsTheFormsUpToIt()
{
    FakePageEngine engine;
    FormScanResult scan;
    scan.formTagCount = 3;
    scan.formCount = 3;
    scan.formsStarted = 2;
    scan.fields = {ScannedField{FieldLocator{0, 4}, QStringLiteral("user")}};
    scan.formFailed = true;
    scan.formFailure = QStringLiteral("form 1 has no element count");
    engine.SetScanResult(scan);

    FieldRowTable rows;
    QStringList formNumbers;
    int selection = -1;
    try {
        ScanFormFields(engine, rows, formNumbers, selection);
        QFAIL("no error");
    } catch (const PageError& e) {
        QCOMPARE(e.Message(), scan.formFailure);
    }
    QCOMPARE(formNumbers, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    QCOMPARE(selection, 0);
    QCOMPARE(rows.Cell(1, FieldRowTable::NameColumn), QStringLiteral("user"));
    QCOMPARE(rows.Locator(1), (FieldLocator{0, 4}));
}

void FormAccessLogicTest::writeFailureNamesItsRow_data()
{
    QTest::addColumn<int>("refusedValue"); // position in the values written
    QTest::addColumn<FieldWriteFailure::Reason>("reason");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<int>("expectedWritten");
    // Rows 1 and 3 have no locator; the values come from rows 2, 4 and 5.
    QTest::newRow("no such form") << 1 << FieldWriteFailure::Reason::NoSuchForm
                                  << QStringLiteral(
                                         "第 4 行：当前页面上没有序号为 1 的表单（定位 1,0）")
                                  << 1;
    QTest::newRow("no such element")
        << 2 << FieldWriteFailure::Reason::NoSuchElement
        << QStringLiteral("第 5 行：表单 1 中没有序号为 7 的元素（定位 1,7）") << 2;
    QTest::newRow("refused by the engine")
        << 0 << FieldWriteFailure::Reason::Refused << QStringLiteral("第 2 行：not allowed") << 0;
    QTest::newRow("out of the list") << 5 << FieldWriteFailure::Reason::Refused << QString() << 3;
}

void FormAccessLogicTest::writeFailureNamesItsRow()
{
    QFETCH(int, refusedValue);
    QFETCH(FieldWriteFailure::Reason, reason);
    QFETCH(QString, expectedError);
    QFETCH(int, expectedWritten);
    FakePageEngine engine;
    engine.RefuseValueAt(refusedValue, reason, QStringLiteral("not allowed"));

    FieldRowTable rows;
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("no locator"));
    rows.SetLocator(2, FieldLocator{0, 0});
    rows.SetCell(2, FieldRowTable::ContentColumn, QStringLiteral("a"));
    rows.SetLocator(4, FieldLocator{1, 0});
    rows.SetCell(4, FieldRowTable::ContentColumn, QStringLiteral("b"));
    rows.SetCell(5, FieldRowTable::LocatorColumn, QStringLiteral("1,7"));
    rows.SetCell(5, FieldRowTable::ContentColumn, QStringLiteral("c"));

    QString error;
    try {
        FillFormFields(engine, rows);
    } catch (const PageError& e) {
        error = e.Message();
    }
    QCOMPARE(error, expectedError);
    QCOMPARE(engine.WrittenValues().size(), expectedWritten);
    const QList<FieldLocator> locators{{0, 0}, {1, 0}, {1, 7}};
    for (int i = 0; i < expectedWritten; ++i)
        QCOMPARE(engine.WrittenValues().at(i).locator, locators.at(i));
}

QTEST_MAIN(FormAccessLogicTest)
#include "FormAccessLogicTest.moc"
