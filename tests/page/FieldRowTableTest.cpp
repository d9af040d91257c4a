/*
 * Checks the row table's starting size, its behaviour beyond its edges and what a change of row
 * count keeps; each test fills a table of its own, so their order does not matter.
 */
#include "FieldRowTable.h"

#include <QTest>
#include <stdexcept>

class FieldRowTableTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithHeaderAndHundredRows();
    void cellsOutsideTheTable();
    void rowCountChanges();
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
    // Rows run from 0 to 99 here, so 100 is the first one outside: reading there gives an empty
    // text, while writing throws.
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
    // Growing again must not bring back row 5, which the cut to 3 rows dropped.
    rows.SetRowCount(10);
    QVERIFY(rows.Cell(5, 2).isEmpty());
    rows.SetCell(2, 4, QStringLiteral("0,1"));
    rows.ClearDataRows();
    QVERIFY(rows.Cell(2, 4).isEmpty());
    QCOMPARE(rows.Cell(0, 0), QStringLiteral("标签"));
    // The header row cannot be cut away: asking for 0 rows leaves 1.
    rows.SetRowCount(0);
    QCOMPARE(rows.RowCount(), 1);
}

QTEST_GUILESS_MAIN(FieldRowTableTest)
#include "FieldRowTableTest.moc"
