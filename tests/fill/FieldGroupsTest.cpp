#include "FieldGroups.h"
#include "ChoiceTables.h"
#include "FieldRowTable.h"
#include "NameValueList.h"

#include <QTest>

using namespace morvane::fill;
using morvane::page::FieldLocator;
using morvane::page::FieldOption;
using morvane::page::ScannedField;

namespace {

// A field of one form as the scan and the proposals left it.
struct ProposedField
{
    ScannedField field;
    QString keyword;
    QString content;
};

using ProposedFields = QList<ProposedField>;

ProposedField Box(const QString& name, const QString& label, int maxLength, int size,
                  const QString& keyword = {}, const QString& content = {})
{
    ScannedField field{FieldLocator{}, name};
    field.type = QStringLiteral("text");
    field.label = label;
    field.maxLength = maxLength;
    field.size = size;
    return {field, keyword, content};
}

ProposedField List(const QString& name, const QString& label, const QList<FieldOption>& options,
                   const QString& keyword = {}, const QString& content = {})
{
    ScannedField field{FieldLocator{}, name};
    field.type = QStringLiteral("select-one");
    field.label = label;
    field.options = options;
    return {field, keyword, content};
}

// Options from..to (downwards when from > to), their values and texts written
// with at least digits digits, after a first option that only asks to choose.
QList<FieldOption> Numbers(int from, int to, int digits = 1,
                           const QString& first = QStringLiteral("--"))
{
    QList<FieldOption> options{{QString(), first}};
    const int step = from <= to ? 1 : -1;
    for (int i = from; i != to + step; i += step) {
        const QString text = QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0'));
        options.append({text, text});
    }
    return options;
}

// Months named in the options, their values counted from 0 as scripts often do.
QList<FieldOption> MonthNames()
{
    QList<FieldOption> options{{QString(), QStringLiteral("-- Please choose --")}};
    const QStringList names = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
    for (int i = 0; i < names.size(); ++i)
        options.append({QString::number(i), names.at(i)});
    return options;
}

// A list that begins with an option naming its part, with a value of its own.
QList<FieldOption> WithHeading(const QString& heading, QList<FieldOption> options)
{
    options[0] = {QStringLiteral("0"), heading};
    return options;
}

} // namespace

Q_DECLARE_METATYPE(ProposedFields)

// Neighbouring fields that take the parts of one content, from the rows the
// proposals made.
class FieldGroupsTest : public QObject
{
    Q_OBJECT
private slots:
    void givesNeighboursTheirParts_data();
    void givesNeighboursTheirParts();
};

void FieldGroupsTest::givesNeighboursTheirParts_data()
{
    QTest::addColumn<ProposedFields>("fields");
    QTest::addColumn<QStringList>("contents");
    const QString birthday = QStringLiteral("1985-06-18");
    const QString phone = QStringLiteral("010-12345678");
    const QString skip = QStringLiteral("skip");

    // Dates of birth in three lists, the page label only before the first.
    QTest::newRow("birth lists named, no row has the date")
        << ProposedFields{List("dob_year", "Date of birth", Numbers(2010, 1940), skip),
                          List("dob_month", "", Numbers(1, 12), skip),
                          List("dob_day", "", Numbers(1, 31), skip)}
        << QStringList{"1985", "6", "18"};
    QTest::newRow("container names, options naming their part")
        << ProposedFields{List("ctl00$main$ddlMonth", "出生日期",
                               WithHeading("Month", Numbers(1, 12, 2)), skip),
                          List("ctl00$main$ddlDay", "", WithHeading("Day", Numbers(1, 31, 2)),
                               skip),
                          List("ctl00$main$ddlYear", "", WithHeading("Year", Numbers(2010, 1940)),
                               skip)}
        << QStringList{"06", "18", "1985"};
    QTest::newRow("month names valued from 0 read as names")
        << ProposedFields{List("bm", "Birthday", MonthNames(), "birthday", birthday),
                          List("bd", "", Numbers(1, 31)), List("by", "", Numbers(2010, 1940))}
        << QStringList{"June", "18", "1985"};
    QTest::newRow("names saying nothing, options and label telling")
        << ProposedFields{List("sel1", "生日：", Numbers(2010, 1940)),
                          List("sel2", "", Numbers(1, 12)), List("sel3", "", Numbers(1, 31))}
        << QStringList{"1985", "6", "18"};
    QTest::newRow("birth boxes told by their lengths")
        << ProposedFields{Box("t1", "出生日期", 4, 0, skip), Box("t2", "", 2, 0),
                          Box("t3", "", 2, 0)}
        << QStringList{"1985", "06", "18"};
    // No word of birth: an expiry date never gets the birthday.
    QTest::newRow("expiry lists without content stay empty")
        << ProposedFields{List("exp_month", "有效期", Numbers(1, 12, 2), "cardexpiry"),
                          List("exp_year", "", Numbers(2025, 2035), "cardexpiry")}
        << QStringList{"", ""};

    // Telephone boxes told by their lengths.
    QTest::newRow("sizes cut area code and number")
        << ProposedFields{Box("t1", "联系电话", -1, 4, "phone", phone), Box("t2", "-", -1, 8)}
        << QStringList{"010", "12345678"};
    QTest::newRow("lengths cut a number over names saying nothing")
        << ProposedFields{Box("f1", "Telephone", 3, 0, "phone", phone), Box("f2", "", 4, 0),
                          Box("f3", "", 4, 0)}
        << QStringList{"010", "1234", "5678"};
    QTest::newRow("mobile over numbered pieces")
        << ProposedFields{Box("phone1", "手机号码", 3, 0, "mobile", "13800001234"),
                          Box("phone2", "-", 4, 0, "phone", phone),
                          Box("phone3", "-", 4, 0, "phone", phone)}
        << QStringList{"138", "0000", "1234"};
    QTest::newRow("boxes the number does not fit get none of it")
        << ProposedFields{Box("phone_a", "Phone (", -1, 3, "phone", phone),
                          Box("phone_b", ")", -1, 3, "phone", phone),
                          Box("phone_c", "-", -1, 4, "phone", phone)}
        << QStringList{"", "", ""};
    QTest::newRow("area code box with its own content, then the number")
        << ProposedFields{Box("quhao", "区号", -1, 0, "areacode", "010"),
                          Box("dianhua", "电话", -1, 0, "phone", phone)}
        << QStringList{"010", "12345678"};
    QTest::newRow("a mobile number leaves the area code box empty")
        << ProposedFields{Box("areacode", "区号", 4, 0, "mobile", "13800001234"),
                          Box("tel", "电话号码", 20, 0, "mobile", "13800001234")}
        << QStringList{"", "13800001234"};

    // A name box beside a surname box is the given name.
    QTest::newRow("name before surname")
        << ProposedFields{Box("contact_name", "Name", -1, 0, "realname", "李明远"),
                          Box("contact_surname", "Surname", -1, 0, "lastname", "李")}
        << QStringList{"明远", "李"};
    QTest::newRow("surname before name")
        << ProposedFields{Box("a1", "姓", -1, 0, "lastname", "李"),
                          Box("a2", "名字", -1, 0, "RealName", "李明远")}
        << QStringList{"李", "明远"};
    QTest::newRow("full name beside something else")
        << ProposedFields{Box("fullname", "姓名", -1, 0, "realname", "李明远"),
                          Box("email", "邮箱", -1, 0, "email", "li@example.com")}
        << QStringList{"李明远", "li@example.com"};
    QTest::newRow("two names each beside a surname")
        << ProposedFields{Box("ship_name", "Name", -1, 0, "realname", "李明远"),
                          Box("ship_surname", "Surname", -1, 0, "lastname", "李"),
                          Box("bill_name", "Name", -1, 0, "realname", "李明远"),
                          Box("bill_surname", "Surname", -1, 0, "lastname", "李")}
        << QStringList{"明远", "李", "明远", "李"};
    // A name box beside a given-name box is the surname.
    QTest::newRow("name before given name")
        << ProposedFields{Box("name_1", "お名前", -1, 0, "realname", "李明远"),
                          Box("name_2", "名", -1, 0, "firstname", "明远")}
        << QStringList{"李", "明远"};
    QTest::newRow("given name already in the form")
        << ProposedFields{Box("first", "名", -1, 0, "firstname", "明远"),
                          Box("last", "姓", -1, 0, "lastname", "李"),
                          Box("name", "Name on badge", -1, 0, "realname", "李明远")}
        << QStringList{"明远", "李", "李明远"};
}

void FieldGroupsTest::givesNeighboursTheirParts()
{
    QFETCH(ProposedFields, fields);
    QFETCH(QStringList, contents);
    static const morvane::profile::ChoiceTables tables =
        morvane::profile::ChoiceTables::Load(MORVANE_CHOICE_TABLES_DIR);
    morvane::profile::NameValueList keyList;
    for (const char* line : {"birthday=出生日期,birthday", "fullname=姓名,realname",
                             "surname=姓,lastname", "givenname=名,firstname"})
        keyList.Append(line);
    morvane::profile::NameValueList infoList;
    for (const char* line :
         {"birthday=1985-06-18", "realname=李明远", "lastname=李", "firstname=明远"})
        infoList.Append(line);

    FieldRowTable rows;
    for (int i = 0; i < fields.size(); ++i) {
        ScannedField field = fields.at(i).field;
        field.locator = FieldLocator{0, i, i};
        const int row = rows.AppendRow();
        rows.SetScannedField(row, field);
        rows.SetCell(row, FieldRowTable::KeywordColumn, fields.at(i).keyword);
        rows.SetCell(row, FieldRowTable::ContentColumn, fields.at(i).content);
    }
    SplitGroupedContents(rows, {tables, keyList, infoList});
    QStringList got;
    for (int row = 0; row < rows.RowCount(); ++row)
        got << rows.Cell(row, FieldRowTable::ContentColumn);
    QCOMPARE(got, contents);
}

QTEST_GUILESS_MAIN(FieldGroupsTest)
#include "FieldGroupsTest.moc"
