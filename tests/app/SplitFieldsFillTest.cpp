#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"

#include <QMap>
#include <QStringList>
#include <QTest>

using namespace morvane::app;

namespace {

// The fields' values as "name=value" lines, in the order of their names, so that a failure shows
// which field differs.
QStringList Lines(const QMap<QString, QString>& values)
{
    QStringList lines;
    for (auto field = values.cbegin(); field != values.cend(); ++field)
        lines << field.key() + QLatin1Char('=') + field.value();
    return lines;
}

} // namespace

// Neighbouring fields that take the parts of one content, filled with F3 from the sample
// profile on fixture pages in the real engine: what a person gets.
class SplitFieldsFillTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    void quickFillGivesEachFieldItsPart_data();
    void quickFillGivesEachFieldItsPart();
};

void SplitFieldsFillTest::quickFillGivesEachFieldItsPart_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("values");
    // Lists valued by number, by two-digit number (after an option naming the part), by English
    // names counted from 0, by short names and by Chinese names; the label only before the first.
    QTest::newRow("birth dates in three lists") << QStringLiteral("split_date_lists.html")
                                                << QStringList{"bd=18",
                                                               "bm=5",
                                                               "by=1985",
                                                               "ctl00$main$ddlDay=18",
                                                               "ctl00$main$ddlMonth=06",
                                                               "ctl00$main$ddlYear=1985",
                                                               "d=18",
                                                               "dob_day=18",
                                                               "dob_month=6",
                                                               "dob_year=1985",
                                                               "m=6",
                                                               "sel1=1985",
                                                               "sel2=6",
                                                               "sel3=18",
                                                               "y=1985"};
    // 3-4-4 by maxlength, 4-8 by size, names saying nothing; 3-3-4 boxes, which the sample's
    // eleven-digit numbers do not fit, stay empty.
    QTest::newRow("telephone boxes told by their lengths")
        << QStringLiteral("split_phone_maxlength.html")
        << QStringList{
               "f1=010",   "f2=1234",  "f3=5678",  "phone1=138", "phone2=0000", "phone3=1234",
               "phone_a=", "phone_b=", "phone_c=", "t1=010",     "t2=12345678"};
    QTest::newRow("a name box beside a surname box") << QStringLiteral("name_beside_surname.html")
                                                     << QStringList{"a1=李",
                                                                    "a2=明远",
                                                                    "contact_name=明远",
                                                                    "contact_surname=李",
                                                                    "email=limingyuan@example.com",
                                                                    "fullname=李明远",
                                                                    "name=明远",
                                                                    "surname=李"};
    QTest::newRow("lists valued by codes")
        << QStringLiteral("coded_lists.html")
        << QStringList{"country=CN", "nation=CN", "province=110000", "state=11"};
}

void SplitFieldsFillTest::quickFillGivesEachFieldItsPart()
{
    QFETCH(QString, page);
    QFETCH(QStringList, values);
    TestProgram program;
    program.WriteSampleProfile();
    BrowserWindow* window = program.CreateShownWindow();
    QVERIFY(window != nullptr);
    QVERIFY(LoadFixture(*window, page));
    QVERIFY(ActivateWindow(window));
    QTest::keyClick(KeyTarget(window), Qt::Key_F3);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(PageFieldValues(window->Engine())), values, 10000);
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    SplitFieldsFillTest test;
    return RunAppTest(argc, argv, test);
}

#include "SplitFieldsFillTest.moc"
