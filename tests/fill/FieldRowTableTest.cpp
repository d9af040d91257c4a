#include "FieldRowTable.h"

#include <QTest>
#include <stdexcept>

using morvane::fill::FieldRowTable;
using morvane::page::FieldLocator;

class FieldRowTableTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithHeaderAndHundredRows();
    void cellsOutsideTheTable();
    void rowCountChanges();
    void locators_data();
    void locators();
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

QTEST_GUILESS_MAIN(FieldRowTableTest)
#include "FieldRowTableTest.moc"
