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
    void writeCarriesTheScannedDocumentAndNames();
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
    QTest::newRow("field renamed")
        << 2 << FieldWriteFailure::Reason::FieldChanged
        << QStringLiteral("第 5 行：页面已经改变：表单 1 中序号为 7 的元素现在名为“comment”，"
                          "而本行的字段名为“password”（定位 1,7）")
        << 2;
    QTest::newRow("page replaced")
        << 1 << FieldWriteFailure::Reason::PageReplaced
        << QStringLiteral("第 4 行：页面已经改变：读取页面之后，页面已经换成了另一个文档") << 1;
    QTest::newRow("no option of a list fits")
        << 1 << FieldWriteFailure::Reason::NoSuchOption
        << QStringLiteral("第 4 行：下拉列表中没有与“b”相符的选项，列表保持原样（定位 1,0）") << 1;
    QTest::newRow("out of time")
        << 1 << FieldWriteFailure::Reason::OutOfTime
        << QStringLiteral("第 4 行：页面没有在限定时间内完成填表，从这一行起都没有填写") << 1;
}

void FormAccessLogicTest::writeFailureNamesItsRow()
{
    QFETCH(int, refusedValue);
    QFETCH(FieldWriteFailure::Reason, reason);
    QFETCH(QString, expectedError);
    QFETCH(int, expectedWritten);
    FakePageEngine engine;
    // A changed field is found under the name "comment".
    engine.RefuseValue(FieldWriteFailure{refusedValue, reason, QStringLiteral("not allowed"),
                                         QStringLiteral("comment")});

    FieldRowTable rows;
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("no locator"));
    rows.SetLocator(2, FieldLocator{0, 0});
    rows.SetCell(2, FieldRowTable::ContentColumn, QStringLiteral("a"));
    rows.SetLocator(4, FieldLocator{1, 0});
    rows.SetCell(4, FieldRowTable::ContentColumn, QStringLiteral("b"));
    rows.SetCell(5, FieldRowTable::LocatorColumn, QStringLiteral("1,7"));
    rows.SetCell(5, FieldRowTable::NameColumn, QStringLiteral("password"));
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

// The fill hands the engine the scanned document's token and, for every value, the name its field
// must have: the scanned one for scanned rows, the row's own for locators typed by hand.
void FormAccessLogicTest::writeCarriesTheScannedDocumentAndNames()
{
    FakePageEngine engine;
    FormScanResult scan;
    scan.formTagCount = 2;
    scan.formCount = 2;
    scan.formsStarted = 2;
    scan.fields = {ScannedField{FieldLocator{0, 0}, QStringLiteral("user")},
                   ScannedField{FieldLocator{0, 2}, QString()}};
    scan.documentToken = QStringLiteral("4f1c");
    engine.SetScanResult(scan);

    FieldRowTable rows;
    QStringList formNumbers;
    int selection = -1;
    ScanFormFields(engine, rows, formNumbers, selection);
    QCOMPARE(rows.DocumentToken(), scan.documentToken);
    rows.SetCell(2, FieldRowTable::NameColumn, QStringLiteral("pw"));
    rows.SetCell(3, FieldRowTable::LocatorColumn, QStringLiteral("1,4"));
    rows.SetCell(3, FieldRowTable::NameColumn, QStringLiteral("note"));
    rows.SetCell(4, FieldRowTable::LocatorColumn, QStringLiteral("1,5"));
    FillFormFields(engine, rows);

    QCOMPARE(engine.WrittenDocumentToken(), scan.documentToken);
    const QList<std::optional<QString>> expectedNames{QStringLiteral("user"), QString(),
                                                      QStringLiteral("note"), std::nullopt};
    QCOMPARE(engine.WrittenValues().size(), expectedNames.size());
    for (qsizetype i = 0; i < expectedNames.size(); ++i)
        QCOMPARE(engine.WrittenValues().at(i).expectedName, expectedNames.at(i));
}

QTEST_MAIN(FormAccessLogicTest)
#include "FormAccessLogicTest.moc"
