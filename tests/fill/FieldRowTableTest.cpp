#include "FieldRowTable.h"

#include <QTest>
#include <stdexcept>

using morvane::fill::FieldRowTable;
using morvane::page::FieldLocator;
using morvane::page::ScannedField;

class FieldRowTableTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithHeaderAndHundredRows();
    void cellsOutsideTheTable();
    void rowCountChanges();
    void locators_data();
    void locators();
    void expectedNames_data();
    void expectedNames();
    void hiddenFieldIsLeftOutUntilItsContentIsChosen();
};

void FieldRowTableTest::startsWithHeaderAndHundredRows()
{
    FieldRowTable rows;
    QCOMPARE(rows.RowCount(), 100);
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column)
        QVERIFY(rows.Cell(99, column).isEmpty());
}

void FieldRowTableTest::cellsOutsideTheTable()
{
    FieldRowTable rows;
    QVERIFY(rows.Cell(100, 0).isEmpty());
    QVERIFY(rows.Cell(1, 5).isEmpty());
    QVERIFY(rows.Cell(-1, 0).isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetCell(100, 0, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetCell(1, 5, QStringLiteral("x")));
}

void FieldRowTableTest::rowCountChanges()
{
    FieldRowTable rows;
    rows.SetCell(0, 0, QStringLiteral("标签"));
    rows.SetCell(5, 2, QStringLiteral("content"));
    rows.SetRowCount(3);
    QCOMPARE(rows.RowCount(), 3);
    rows.SetRowCount(10);
    QVERIFY(rows.Cell(5, 2).isEmpty());
    rows.SetCell(2, 4, QStringLiteral("0,1"));
    rows.ClearDataRows();
    QVERIFY(rows.Cell(2, 4).isEmpty());
    QCOMPARE(rows.Cell(0, 0), QStringLiteral("标签"));
    rows.SetRowCount(0);
    QCOMPARE(rows.RowCount(), 1);
}

// A locator the scan sets is kept as it is; locator text a person types is read as a locator when
// it is one.
void FieldRowTableTest::locators_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("element");
    QTest::newRow("plain") << "1,2" << true << 1 << 2;
    QTest::newRow("large element") << "0,1234" << true << 0 << 1234;
    QTest::newRow("negative") << "-1,0" << true << -1 << 0;
    QTest::newRow("no comma") << "12" << false << 0 << 0;
    QTest::newRow("letters") << "a,b" << false << 0 << 0;
    QTest::newRow("two commas") << "1,2,3" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
}

void FieldRowTableTest::locators()
{
    QFETCH(QString, typed);
    QFETCH(bool, readable);
    QFETCH(int, form);
    QFETCH(int, element);
    FieldRowTable rows;
    rows.SetLocator(1, FieldLocator{3, 14});
    QCOMPARE(rows.Cell(1, FieldRowTable::LocatorColumn), QStringLiteral("3,14"));
    QCOMPARE(rows.Locator(1), (FieldLocator{3, 14}));

    rows.SetCell(1, FieldRowTable::LocatorColumn, typed);
    QCOMPARE(rows.Cell(1, FieldRowTable::LocatorColumn), typed);
    QCOMPARE(rows.Locator(1).has_value(), readable);
    if (readable)
        QCOMPARE(*rows.Locator(1), (FieldLocator{form, element}));
    rows.ClearDataRows();
    QVERIFY(!rows.Locator(1).has_value());
    QVERIFY(!rows.Locator(100).has_value());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetLocator(100, FieldLocator{}));
}

// The name a row's field must have on the page: the scanned one while the row's locator is the
// scan's, else the name a person gave the row.
void FieldRowTableTest::expectedNames_data()
{
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<QString>("name"); // found by the scan, or typed when not scanned
    QTest::addColumn<QString>("editedName");
    QTest::addColumn<bool>("locatorTyped");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scanned") << true << "user" << QString() << false << true << "user";
    QTest::newRow("scanned without a name") << true << "" << QString() << false << true << "";
    QTest::newRow("scanned, name edited") << true << "user"
                                          << "login" << false << true << "user";
    QTest::newRow("scanned, locator typed anew") << true << "user"
                                                 << "login" << true << true << "login";
    QTest::newRow("typed with a name") << false << "note" << QString() << true << true << "note";
    QTest::newRow("typed without a name") << false << "" << QString() << true << false << "";
}

void FieldRowTableTest::expectedNames()
{
    QFETCH(bool, scanned);
    QFETCH(QString, name);
    QFETCH(QString, editedName);
    QFETCH(bool, locatorTyped);
    QFETCH(bool, checked);
    QFETCH(QString, expected);
    FieldRowTable rows;
    rows.SetDocumentToken(QStringLiteral("token"));
    if (scanned) {
        rows.SetScannedField(1, ScannedField{FieldLocator{0, 3}, name});
        QCOMPARE(rows.Cell(1, FieldRowTable::NameColumn), name);
        QCOMPARE(rows.Cell(1, FieldRowTable::LocatorColumn), QStringLiteral("0,3"));
    } else {
        rows.SetCell(1, FieldRowTable::NameColumn, name);
    }
    if (!editedName.isNull())
        rows.SetCell(1, FieldRowTable::NameColumn, editedName);
    if (locatorTyped)
        rows.SetCell(1, FieldRowTable::LocatorColumn, QStringLiteral("0,4"));
    QCOMPARE(rows.ExpectedName(1).has_value(), checked);
    if (checked)
        QCOMPARE(*rows.ExpectedName(1), expected);
    QCOMPARE(rows.DocumentToken(), QStringLiteral("token"));

    rows.ClearDataRows();
    QVERIFY(!rows.ExpectedName(1).has_value());
    QVERIFY(!rows.ExpectedName(100).has_value());
    QCOMPARE(rows.DocumentToken(), QString());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetScannedField(100, ScannedField{}));
}

// A row keeps the facts of its scanned field until its locator is set anew; a hidden field's row
// is left out of fills until the person sets its content.
void FieldRowTableTest::hiddenFieldIsLeftOutUntilItsContentIsChosen()
{
    FieldRowTable rows;
    ScannedField field{FieldLocator{0, 3}, QStringLiteral("mail")};
    field.label = QStringLiteral("邮箱");
    field.visible = false;
    rows.SetScannedField(1, field);
    rows.SetScannedField(2, field);
    QCOMPARE(rows.ScannedFieldOf(1)->label, QStringLiteral("邮箱"));
    QVERIFY(rows.LeftOutOfFill(1));
    rows.SetContentChosen(1, true);
    QVERIFY(!rows.LeftOutOfFill(1));

    rows.SetCell(2, FieldRowTable::LocatorColumn, QStringLiteral("0,4"));
    QVERIFY(!rows.ScannedFieldOf(2).has_value());
    QVERIFY(!rows.LeftOutOfFill(2));

    rows.SetProposalNote(1, QStringLiteral("note"));
    rows.ClearDataRows();
    QVERIFY(!rows.ScannedFieldOf(1).has_value());
    QVERIFY(!rows.ContentChosen(1));
    QVERIFY(rows.ProposalNote(1).isEmpty());
}

QTEST_GUILESS_MAIN(FieldRowTableTest)
#include "FieldRowTableTest.moc"
