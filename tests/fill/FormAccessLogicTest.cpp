/*
 * Checks the steps before and after a page write, using hand-made scans and reports.
 * ListScannedFields appends a scan's fields to the table, PlanFill turns rows into values and
 * counts the rows it leaves alone, and SummaryOf and WriteFailureMessage turn a plan and the
 * page's answer into text for the person. A failure names its value by the position in the plan,
 * and valueRows leads from that position back to the table row, so a report makes sense only
 * together with the plan it answers. The date test loads its choice tables from a directory, while
 * the others pass default-constructed ones.
 */
#include "ChoiceTables.h"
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
    void fieldsOutsideFormsFollowInAGroupOfTheirOwn_data();
    void fieldsOutsideFormsFollowInAGroupOfTheirOwn();
    void planLeavesOutHiddenAndStopsAtAMalformedLocator();
    void planChoosesOptionsAndKeepsToTheLength();
    void planWritesDatesAsTheBoxTakesThem_data();
    void planWritesDatesAsTheBoxTakesThem();
    void summaryCountsWhatThePageLeftAlone_data();
    void summaryCountsWhatThePageLeftAlone();
    void summarySaysWhyTheWriteEnded_data();
    void summarySaysWhyTheWriteEnded();
    void writeFailureOutsideThePlan();
};

// A form that fails does not throw or empty the table: the reason comes back in the result, and
// what was read before it stays listed.
void FormAccessLogicTest::scanFailureOfAFormListsTheFormsUpToIt()
{
    FormScanResult scan;
    scan.formTagCount = 3;
    scan.formCount = 3;
    // This count, not formCount, decides which form numbers are listed: 2 of 3 gives "0" and "1",
    // so the form that failed is included and the one never reached is not.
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
    // The token is taken over even though the scan failed part of the way, since the listed row
    // still belongs to that document.
    QCOMPARE(rows.DocumentToken(), scan.documentToken);
}

// The fields outside the forms (form -1) come after those of the forms, in a group of their own,
// also on a page without any form.
void FormAccessLogicTest::fieldsOutsideFormsFollowInAGroupOfTheirOwn_data()
{
    QTest::addColumn<int>("forms");
    QTest::addColumn<QStringList>("formNumbers");
    // The two fields outside the forms add one entry between them, after the "0" of the only form.
    QTest::newRow("after a form") << 1 << QStringList{"0", OutsideFormsGroup()};
    QTest::newRow("no form") << 0 << QStringList{OutsideFormsGroup()};
}
void FormAccessLogicTest::fieldsOutsideFormsFollowInAGroupOfTheirOwn()
{
    QFETCH(int, forms);
    QFETCH(QStringList, formNumbers);
    FieldRowTable rows;
    // This row is in the table before the scan is listed and has to stay first, which shows that
    // listing appends and does not clear.
    rows.SetCell(rows.AppendRow(), FieldRowTable::NameColumn, QStringLiteral("typed"));
    FormScanResult scan;
    scan.documentToken = QStringLiteral("other");
    scan.formTagCount = forms;
    scan.formCount = forms;
    scan.formsStarted = forms;
    if (forms > 0)
        scan.fields.append(ScannedField{FieldLocator{0, 0}, QStringLiteral("inForm")});
    scan.fields.append(ScannedField{FieldLocator{-1, 0}, QStringLiteral("outside")});
    scan.fields.append(ScannedField{FieldLocator{-1, 1}, QStringLiteral("inShadow")});
    const ListedForms listed = ListScannedFields(scan, rows);
    QCOMPARE(listed.formNumbers, formNumbers);
    QVERIFY(!listed.failure);
    QStringList names;
    for (int row = 0; row < rows.RowCount(); ++row)
        names << rows.Cell(row, FieldRowTable::NameColumn);
    QCOMPARE(names, (forms > 0 ? QStringList{"typed", "inForm", "outside", "inShadow"}
                               : QStringList{"typed", "outside", "inShadow"}));
    // The last row keeps form -1 in its locator; the group's name appears in formNumbers, not in
    // the locator.
    QCOMPARE(rows.Locator(rows.RowCount() - 1), (FieldLocator{-1, 1}));
    QCOMPARE(rows.DocumentToken(), QStringLiteral("other"));
}

// Rows without a locator, without content, of hidden fields and of fields someone typed into
// are no values; a typed locator that is none ends the plan, with the row as people count it.
void FormAccessLogicTest::planLeavesOutHiddenAndStopsAtAMalformedLocator()
{
    FieldRowTable rows;
    // Row 0 has content but no place to put it. It becomes no value and adds to none of the counts
    // checked below.
    rows.SetCell(rows.AppendRow(), FieldRowTable::ContentColumn, QStringLiteral("no locator"));
    ScannedField hidden{FieldLocator{0, 1}, QStringLiteral("trap")};
    hidden.visible = false;
    rows.SetScannedField(rows.AppendRow(), hidden);
    // Setting the content cell alone does not mark the content as chosen, so row 1 stays out of
    // the first plan although it has a text.
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("T"));
    rows.SetScannedField(rows.AppendRow(), ScannedField{FieldLocator{0, 2}, QStringLiteral("a")});
    rows.SetCell(2, FieldRowTable::ContentColumn, QStringLiteral("A"));
    ScannedField typed{FieldLocator{0, 3}, QStringLiteral("typed")};
    // The scan found this field already changed on the page, so row 3 is left out and counted as
    // typed despite its content.
    typed.changed = true;
    rows.SetScannedField(rows.AppendRow(), typed);
    rows.SetCell(3, FieldRowTable::ContentColumn, QStringLiteral("mine"));
    // Row 4 has a locator but no content and is the single row behind noContent.
    rows.SetScannedField(rows.AppendRow(), ScannedField{FieldLocator{0, 4}, QStringLiteral("e")});
    const int malformed = rows.AppendRow();
    rows.SetCell(malformed, FieldRowTable::LocatorColumn, QStringLiteral("x"));
    rows.SetCell(malformed, FieldRowTable::ContentColumn, QStringLiteral("X"));
    // Row 6 also lacks content but comes after the malformed row 5. If the plan went on past that
    // row, noContent would be 2 and not 1.
    rows.SetCell(rows.AppendRow(), FieldRowTable::LocatorColumn, QStringLiteral("0,5"));

    const morvane::profile::ChoiceTables tables;
    const FillPlan plan = PlanFill(rows, tables);
    QCOMPARE(plan.values.size(), 1);
    QCOMPARE(plan.values.at(0).locator, (FieldLocator{0, 2}));
    QCOMPARE(plan.values.at(0).content, QStringLiteral("A"));
    // The flag is the opposite of the person's choice: true for row 2, which nobody chose, and
    // false for row 3 further down, once its content is chosen and may replace what was typed.
    QVERIFY(plan.values.at(0).keepChanged);
    // valueRows runs parallel to values: the value at position 0 came from table row 2.
    QCOMPARE(plan.valueRows, QList<int>{2});
    QCOMPARE(plan.leftAlone.hidden, 1);
    QCOMPARE(plan.leftAlone.typed, 1);
    QCOMPARE(plan.leftAlone.noContent, 1);
    // The malformed row has index 5 and is named as row 6. The value planned before it remains in
    // the plan.
    QCOMPARE(plan.malformed,
             std::optional(QStringLiteral("第 6 行：定位“x”不是“表单序号,元素序号”的形式")));

    // A row the person set is written, into a hidden field or over what was typed there.
    rows.SetContentChosen(1, true);
    rows.SetContentChosen(3, true);
    const FillPlan chosen = PlanFill(rows, tables);
    // Rows 1 and 3 now join row 2, in table order, and the plan still ends at the malformed row 5.
    QCOMPARE(chosen.valueRows, (QList<int>{1, 2, 3}));
    // The 2 is a position in values, not a row; valueRows leads from it to row 3.
    QVERIFY(!chosen.values.at(2).keepChanged);
}

// A drop-down list's value names the option its content chooses; one without a fitting option
// and a content longer than its field takes are left alone.
void FormAccessLogicTest::planChoosesOptionsAndKeepsToTheLength()
{
    FieldRowTable rows;
    ScannedField list{FieldLocator{0, 0}, QStringLiteral("country")};
    list.type = QStringLiteral("select-one");
    // The leading entry with the empty value counts as option 0, so China is 1 and France is 2.
    list.options = {{QString(), QStringLiteral("请选择")},
                    {QStringLiteral("cn"), QStringLiteral("China")},
                    {QStringLiteral("fr"), QStringLiteral("France")}};
    rows.SetScannedField(rows.AppendRow(), list);
    // The content differs from the option's text in case and must still choose it, even with
    // default-constructed tables.
    rows.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("france"));
    rows.SetScannedField(rows.AppendRow(), list);
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("Mars"));
    ScannedField shortBox{FieldLocator{0, 2}, QStringLiteral("zip")};
    // The limit is inclusive, and content is not cut to fit: "12345" has five characters and is
    // written, while "123456" has six and the whole row is left alone.
    shortBox.maxLength = 5;
    rows.SetScannedField(rows.AppendRow(), shortBox);
    rows.SetCell(2, FieldRowTable::ContentColumn, QStringLiteral("123456"));
    rows.SetScannedField(rows.AppendRow(), shortBox);
    rows.SetCell(3, FieldRowTable::ContentColumn, QStringLiteral("12345"));

    const FillPlan plan = PlanFill(rows, morvane::profile::ChoiceTables());
    // Rows 1 and 2 drop out for different reasons, no option and too long, so position 1 in values
    // belongs to row 3.
    QCOMPARE(plan.valueRows, (QList<int>{0, 3}));
    // The option the rule chose, with what the scan saw there for the page to check.
    QVERIFY(plan.values.at(0).option);
    QCOMPARE(plan.values.at(0).option->index, 2);
    // The plan carries the option's value and text as well as its index, because an index alone
    // would not show that the page's list has changed since the scan.
    QCOMPARE(plan.values.at(0).option->seen.value, QStringLiteral("fr"));
    QCOMPARE(plan.values.at(0).option->seen.text, QStringLiteral("France"));
    QCOMPARE(plan.leftAlone.noOption, 1);
    QCOMPARE(plan.leftAlone.tooLong, 1);
}

// A date box gets its content's date as the box writes it, whatever form the content has; a
// content that names no whole day, or a day outside the box's dates, leaves the box alone.
void FormAccessLogicTest::planWritesDatesAsTheBoxTakesThem_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("written"); // empty: left alone
    QTest::newRow("as the box writes it") << "1985-06-18"
                                          << ""
                                          << ""
                                          << "1985-06-18";
    QTest::newRow("slashes, no zeros") << "1985/6/18"
                                       << ""
                                       << ""
                                       << "1985-06-18";
    // 18 can only be a day, so this row does not settle how a text such as 05.06.1985 would be
    // read.
    QTest::newRow("day first with dots") << "18.06.1985"
                                         << ""
                                         << ""
                                         << "1985-06-18";
    QTest::newRow("Chinese") << "1985年6月18日"
                             << ""
                             << ""
                             << "1985-06-18";
    QTest::newRow("month in words") << "June 18, 1985"
                                    << ""
                                    << ""
                                    << "1985-06-18";
    // A missing day is not filled in with the first of the month.
    QTest::newRow("no day") << "1985-06"
                            << ""
                            << ""
                            << "";
    QTest::newRow("no date") << "李明远"
                             << ""
                             << ""
                             << "";
    // An impossible day must be turned down, not carried over into the next month as 2 March.
    QTest::newRow("no such day") << "1985-02-30"
                                 << ""
                                 << ""
                                 << "";
    // The earliest day itself is allowed: content and min are equal, and the date is written.
    QTest::newRow("on the earliest day") << "1985-06-18"
                                         << "1985-06-18"
                                         << ""
                                         << "1985-06-18";
    QTest::newRow("before the earliest day") << "1985-06-18"
                                             << "2000-01-01"
                                             << ""
                                             << "";
    // The limit is a single day before the content, the closest one that still keeps it out.
    QTest::newRow("after the latest day") << "1985-06-18"
                                          << ""
                                          << "1985-06-17"
                                          << "";
    // A limit that is no whole date must not block the box. Compared as plain text, "1985-06-18"
    // sorts before "soon" and would wrongly be left alone as too early.
    QTest::newRow("limits that are no dates") << "1985-06-18"
                                              << "soon"
                                              << "2000"
                                              << "1985-06-18";
}

void FormAccessLogicTest::planWritesDatesAsTheBoxTakesThem()
{
    QFETCH(QString, content);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, written);
    ScannedField box{FieldLocator{0, 0}, QStringLiteral("birthday")};
    box.type = QStringLiteral("date");
    box.min = min;
    box.max = max;
    FieldRowTable rows;
    rows.SetScannedField(rows.AppendRow(), box);
    rows.SetCell(0, FieldRowTable::ContentColumn, content);
    // The directory comes from a macro that has to be defined when this file is compiled.
    const FillPlan plan =
        PlanFill(rows, morvane::profile::ChoiceTables::Load(MORVANE_CHOICE_TABLES_DIR));
    // The table has one row, so the plan holds either one value or a notADate count of 1. A real
    // date outside the limits goes into the same count as a text that is no date.
    QCOMPARE(plan.values.isEmpty(), written.isEmpty());
    QCOMPARE(plan.leftAlone.notADate, written.isEmpty() ? 1 : 0);
    if (!written.isEmpty())
        QCOMPARE(plan.values.at(0).content, written);
}

// A value the page left alone is counted, in the status line, by the reason the page gave.
void FormAccessLogicTest::summaryCountsWhatThePageLeftAlone_data()
{
    using Reason = FieldWriteFailure::Reason;
    // The reason is stored as an int and cast back in the test, which keeps the column a built-in
    // type.
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("typed") << int(Reason::Typed) << "已填写 1 个字段；未填写：1 个已由你输入";
    QTest::newRow("no option") << int(Reason::NoSuchOption)
                               << "已填写 1 个字段；未填写：1 个下拉列表没有相符的选项";
    QTest::newRow("too long") << int(Reason::TooLong)
                              << "已填写 1 个字段；未填写：1 个内容超过字段的长度";
    QTest::newRow("not a date") << int(Reason::NotADate)
                                << "已填写 1 个字段；未填写：1 个内容不是日期框能接受的日期";
}

void FormAccessLogicTest::summaryCountsWhatThePageLeftAlone()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    FieldRowTable rows;
    // These rows get only a locator and content, with no scanned field behind them, so nothing
    // marks them as hidden, typed or limited in length and both become values.
    for (int element = 0; element < 2; ++element) {
        rows.SetLocator(rows.AppendRow(), FieldLocator{0, element});
        rows.SetCell(element, FieldRowTable::ContentColumn, QStringLiteral("v"));
    }
    const FillPlan plan = PlanFill(rows, morvane::profile::ChoiceTables());
    morvane::page::FieldWriteReport report;
    // Position 1 of the two planned values was skipped, which leaves 1 filled and 1 counted under
    // the reason. A skipped value does not end the write, so report.failure stays unset.
    report.skipped.append(
        FieldWriteFailure{1, static_cast<FieldWriteFailure::Reason>(reason), QString(), QString()});
    QCOMPARE(SummaryOf(plan, report).Text(), text);
}

// The values a write did not reach are counted by what ended it, as its error box says.
void FormAccessLogicTest::summarySaysWhyTheWriteEnded_data()
{
    using Reason = FieldWriteFailure::Reason;
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("out of time") << int(Reason::OutOfTime)
                                 << "已填写 1 个字段；未填写：2 个因页面没有在限定时间内完成填表";
    QTest::newRow("page replaced")
        << int(Reason::PageReplaced) << "已填写 1 个字段；未填写：2 个因页面已经改变";
    // A changed field is reported with the same words as a replaced page, so the status line does
    // not tell the two apart.
    QTest::newRow("field changed")
        << int(Reason::FieldChanged) << "已填写 1 个字段；未填写：2 个因页面已经改变";
}

void FormAccessLogicTest::summarySaysWhyTheWriteEnded()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    FieldRowTable rows;
    for (int element = 0; element < 3; ++element) {
        rows.SetLocator(rows.AppendRow(), FieldLocator{0, element});
        rows.SetCell(element, FieldRowTable::ContentColumn, QStringLiteral("v"));
    }
    const FillPlan plan = PlanFill(rows, morvane::profile::ChoiceTables());
    morvane::page::FieldWriteReport report;
    // The failure stands at position 1 of three values: the one before it counts as filled, while
    // it and the one after it, 2 in all, count as not filled. Unlike an entry in skipped, it ends
    // the write.
    report.failure =
        FieldWriteFailure{1, static_cast<FieldWriteFailure::Reason>(reason), QString(), QString()};
    QCOMPARE(SummaryOf(plan, report).Text(), text);
}

// With one planned value only position 0 is valid, so -1 and 1 lie just outside on either side.
// There is no row to name for them, and the message must fall back on the detail "gone" alone
// without reading past valueRows.
void FormAccessLogicTest::writeFailureOutsideThePlan()
{
    FieldRowTable rows;
    rows.SetLocator(rows.AppendRow(), FieldLocator{0, 0});
    rows.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("v"));
    const FillPlan plan = PlanFill(rows, morvane::profile::ChoiceTables());
    for (const qsizetype index : {qsizetype(-1), qsizetype(1)})
        QCOMPARE(
            WriteFailureMessage(plan, FieldWriteFailure{index, FieldWriteFailure::Reason::Refused,
                                                        QStringLiteral("gone"), QString()}),
            QStringLiteral("填表失败：gone"));
}

// The macro defines main, so this file builds into a program of its own and cannot be linked
// together with another test that uses such a macro.
QTEST_GUILESS_MAIN(FormAccessLogicTest)
#include "FormAccessLogicTest.moc"
