/*
 * Checks the table that holds one row per form field: its text cells, the scanned field behind a
 * row, the row's locator and the marks set when a person chooses content. Each test builds a table
 * of its own, so no state passes from one test to the next. Reads outside the table must give
 * empty results, while writes there must throw. Typing into the locator cell cuts a row loose from
 * its scan, and several tests check what the row loses or falls back on then.
 */
#include "FieldRowTable.h"

#include <QTest>
#include <optional>
#include <stdexcept>
#include <string>

using morvane::fill::FieldRowTable;
using morvane::page::FieldLocator;
using morvane::page::ScannedField;

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, so the two must be renamed together.
class FieldRowTableTest : public QObject
{
    Q_OBJECT
private slots:
    void startsEmptyAndGrowsByAppendedRows();
    void cellsOutsideTheTable();
    void locators_data();
    void locators();
    void expectedNames_data();
    void expectedNames();
    void hiddenFieldIsLeftOutUntilItsContentIsChosen();
    void profileFactsOfAScannedRow_data();
    void profileFactsOfAScannedRow();
};

// AppendRow returns the index of the row it made, 0 and then 1 here, and other tests pass that
// result straight on as the row to set.
void FieldRowTableTest::startsEmptyAndGrowsByAppendedRows()
{
    FieldRowTable rows;
    QCOMPARE(rows.RowCount(), 0);
    QCOMPARE(rows.AppendRow(), 0);
    QCOMPARE(rows.AppendRow(), 1);
    QCOMPARE(rows.RowCount(), 2);
    for (int column = 0; column < FieldRowTable::ColumnCount; ++column)
        QVERIFY(rows.Cell(1, column).isEmpty());
    rows.SetCell(0, FieldRowTable::LabelColumn, QStringLiteral("标签"));
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("content"));
    QCOMPARE(rows.Cell(0, FieldRowTable::LabelColumn), QStringLiteral("标签"));
    // The token is set before Clear because the last check would hold on a fresh table anyway;
    // this way it shows that Clear drops the token along with the rows.
    rows.SetDocumentToken(QStringLiteral("token"));
    rows.Clear();
    QCOMPARE(rows.RowCount(), 0);
    QVERIFY(rows.Cell(0, FieldRowTable::LabelColumn).isEmpty());
    QVERIFY(rows.DocumentToken().isEmpty());
}

void FieldRowTableTest::cellsOutsideTheTable()
{
    FieldRowTable rows;
    rows.AppendRow();
    // With one row in the table, row 1 is the first index past the end, and -1 below catches a
    // bounds check that looks only at the upper end.
    QVERIFY(rows.Cell(1, 0).isEmpty());
    // Column 5 has to lie outside the table. Should ColumnCount grow past 5, this line and the
    // throwing one below need a higher number.
    QVERIFY(rows.Cell(0, 5).isEmpty());
    QVERIFY(rows.Cell(-1, 0).isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetCell(1, 0, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetCell(0, 5, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetCell(-1, 0, QStringLiteral("x")));
    // A write that throws must not have grown the table on its way.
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
    // A minus sign is part of a valid locator: "-1,0" reads as form -1, element 0.
    QTest::newRow("negative") << "-1,0" << true << -1 << 0;
    // The numbers in the unreadable rows are fillers, since form and element are compared only
    // when readable is true.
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
    rows.AppendRow();
    // No data row types 3,14, so a locator left over from this call cannot pass for the typed one.
    rows.SetLocator(0, FieldLocator{3, 14});
    QCOMPARE(rows.Cell(0, FieldRowTable::LocatorColumn), QStringLiteral("3,14"));
    QCOMPARE(rows.Locator(0), (FieldLocator{3, 14}));

    // The cell keeps whatever was typed even when it is no locator: after "12" it shows "12" while
    // Locator gives no value.
    rows.SetCell(0, FieldRowTable::LocatorColumn, typed);
    QCOMPARE(rows.Cell(0, FieldRowTable::LocatorColumn), typed);
    QCOMPARE(rows.Locator(0).has_value(), readable);
    if (readable)
        QCOMPARE(*rows.Locator(0), (FieldLocator{form, element}));
    QVERIFY(!rows.Locator(1).has_value());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetLocator(1, FieldLocator{}));
    rows.Clear();
    QVERIFY(!rows.Locator(0).has_value());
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
    // An empty scanned name is still a name to check, so the result holds an empty string, unlike
    // the last row, where it holds nothing.
    QTest::newRow("scanned without a name") << true << "" << QString() << false << true << "";
    QTest::newRow("scanned, name edited") << true << "user"
                                          << "login" << false << true << "user";
    QTest::newRow("scanned, locator typed anew") << true << "user"
                                                 << "login" << true << true << "login";
    QTest::newRow("typed with a name") << false << "note" << QString() << true << true << "note";
    // Without a scan and without a name there is nothing to compare, so expected is not read for
    // this row.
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
    const int row = rows.AppendRow();
    if (scanned) {
        rows.SetScannedField(row, ScannedField{FieldLocator{0, 3}, name});
        QCOMPARE(rows.Cell(row, FieldRowTable::NameColumn), name);
        QCOMPARE(rows.Cell(row, FieldRowTable::LocatorColumn), QStringLiteral("0,3"));
    } else {
        rows.SetCell(row, FieldRowTable::NameColumn, name);
    }
    // A null QString means the name is not edited. An empty but non-null string would count as an
    // edit, which is why this asks isNull and not isEmpty.
    if (!editedName.isNull())
        rows.SetCell(row, FieldRowTable::NameColumn, editedName);
    // This step comes last, so the row is still tied to its scan when the name is edited; 0,4
    // differs from the scanned 0,3.
    if (locatorTyped)
        rows.SetCell(row, FieldRowTable::LocatorColumn, QStringLiteral("0,4"));
    QCOMPARE(rows.ExpectedName(row).has_value(), checked);
    if (checked)
        QCOMPARE(*rows.ExpectedName(row), expected);
    QCOMPARE(rows.DocumentToken(), QStringLiteral("token"));
    QVERIFY(!rows.ExpectedName(row + 1).has_value());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.SetScannedField(row + 1, ScannedField{}));

    rows.Clear();
    QVERIFY(!rows.ExpectedName(row).has_value());
    QCOMPARE(rows.DocumentToken(), QString());
}

// A row keeps the facts of its scanned field until its locator is set anew; a hidden field's row
// is left out of fills until the person sets its content.
void FieldRowTableTest::hiddenFieldIsLeftOutUntilItsContentIsChosen()
{
    FieldRowTable rows;
    ScannedField field{FieldLocator{0, 3}, QStringLiteral("mail")};
    field.label = QStringLiteral("邮箱");
    field.visible = false;
    // Both rows get the same hidden field, so each way back into a fill is tried alone: row 0 by
    // chosen content, row 1 by a typed locator.
    rows.SetScannedField(rows.AppendRow(), field);
    rows.SetScannedField(rows.AppendRow(), field);
    QCOMPARE(rows.ScannedFieldOf(0)->label, QStringLiteral("邮箱"));
    QVERIFY(rows.LeftOutOfFill(0));
    rows.SetContentChosen(0, true);
    QVERIFY(!rows.LeftOutOfFill(0));

    rows.SetCell(1, FieldRowTable::LocatorColumn, QStringLiteral("0,4"));
    QVERIFY(!rows.ScannedFieldOf(1).has_value());
    QVERIFY(!rows.LeftOutOfFill(1));

    // The note and the keyword mark are set so that Clear has something to remove; the content
    // mark of row 0 is still set from above.
    rows.SetProposalNote(0, QStringLiteral("note"));
    rows.SetKeywordChosen(0, true);
    QVERIFY(rows.KeywordChosen(0));
    rows.Clear();
    QVERIFY(!rows.ScannedFieldOf(0).has_value());
    QVERIFY(!rows.ContentChosen(0));
    QVERIFY(!rows.KeywordChosen(0));
    QVERIFY(rows.ProposalNote(0).isEmpty());
}

void FieldRowTableTest::profileFactsOfAScannedRow_data()
{
    QTest::addColumn<int>("pageMaxLength"); // -1: the page sets none
    QTest::addColumn<std::optional<int>>("maxLength");
    QTest::newRow("no limit") << -1 << std::optional<int>();
    // 0 is a real limit and must arrive as an optional holding 0, not as an empty one like -1.
    QTest::newRow("takes nothing") << 0 << std::optional<int>(0);
    QTest::newRow("eight") << 8 << std::optional<int>(8);
}

// A scanned row holds its field's facts as the profile reads them, made when it is listed, with
// one way of saying "no limit"; a locator typed later takes them away with the scan.
void FieldRowTableTest::profileFactsOfAScannedRow()
{
    QFETCH(int, pageMaxLength);
    QFETCH(std::optional<int>, maxLength);
    ScannedField field{FieldLocator{2, 3}, QStringLiteral("stadt")};
    field.label = QStringLiteral("城市");
    field.type = QStringLiteral("select-one");
    field.maxLength = pageMaxLength;
    field.options = {{QStringLiteral("bj"), QStringLiteral("北京")}};
    field.min = QStringLiteral("2000-01-01");
    FieldRowTable rows;
    rows.SetScannedField(rows.AppendRow(), field);
    rows.AppendRow();
    const morvane::profile::FieldFacts* facts = rows.FactsOf(0);
    QVERIFY(facts != nullptr);
    QCOMPARE(facts->name, std::string("stadt"));
    QCOMPARE(facts->label, std::string("城市"));
    // The form number of the locator {2, 3} reaches the facts as text.
    QCOMPARE(facts->form, std::string("2"));
    QCOMPARE(facts->maxLength, maxLength);
    QCOMPARE(facts->options.size(), std::size_t{1});
    QCOMPARE(facts->options.front().text, std::string("北京"));
    QCOMPARE(facts->min, std::string("2000-01-01"));
    QVERIFY(facts->IsDropDown());
    // Row 1 exists but was not scanned and row 2 does not exist; both give a null pointer, so a
    // caller must check before reading.
    QVERIFY(rows.FactsOf(1) == nullptr);
    QVERIFY(rows.FactsOf(2) == nullptr);

    // The facts pointer fetched above is not read after this change; the table is asked again
    // instead.
    rows.SetCell(0, FieldRowTable::LocatorColumn, QStringLiteral("2,4"));
    QVERIFY(rows.FactsOf(0) == nullptr);
}

// The guiless main creates no GUI application, so tests here cannot use widgets. The .moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(FieldRowTableTest)
#include "FieldRowTableTest.moc"
