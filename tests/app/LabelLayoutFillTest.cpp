#include "AppTestSupport.h"
#include "BrowserWindow.h"

#include <QLabel>
#include <QMap>
#include <QTest>

using namespace morvane::app;

// F3 with the sample profile on pages whose fields are named for nothing (FormField[1][1]) and
// captioned in the common layouts of forms: each field gets the content of the caption a person
// reads for it, and a date box the birthday as it takes dates. Against the real engine.
class LabelLayoutFillTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    void instantFillByCaptions_data();
    void instantFillByCaptions();
};

void LabelLayoutFillTest::instantFillByCaptions_data()
{
    QTest::addColumn<QString>("page");
    // Every field of the page afterwards, as "FormField[1][1]=value".
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("status");
    const QString name = QStringLiteral("李明远");
    const QString first = QStringLiteral("明远");
    const QString last = QStringLiteral("李");
    const QString email = QStringLiteral("limingyuan@example.com");
    const QString mobile = QStringLiteral("13800001234");
    const auto field = [](int group, int box, const QString& value) {
        return QStringLiteral("FormField[%1][%2]=%3").arg(group).arg(box).arg(value);
    };
    QTest::newRow("terms and definitions")
        << "labels_dl.html"
        << QStringList{field(1, 1, name), field(1, 2, email), field(1, 3, mobile), field(1, 4, {}),
                       field(1, 5, {})}
        << "已填写 3 个字段；未填写：2 个没有内容";
    QTest::newRow("earlier cells")
        << "labels_cells.html"
        << QStringList{field(1, 1, name), field(1, 2, email), field(1, 3, mobile), field(1, 4, {})}
        << "已填写 3 个字段；未填写：1 个没有内容";
    QTest::newRow("header row") << "labels_header.html"
                                << QStringList{field(1, 1, first), field(1, 2, last),
                                               field(1, 3, email), field(2, 1, first),
                                               field(2, 2, last),  field(2, 3, email),
                                               field(3, 1, name),  field(3, 2, {}),
                                               field(3, 3, {})}
                                << "已填写 7 个字段；未填写：2 个没有内容";
    QTest::newRow("grid rows") << "labels_grid.html"
                               << QStringList{field(1, 1, first), field(1, 2, last),
                                              field(1, 3, email), field(1, 4, mobile),
                                              field(1, 5, {}),    field(1, 6, email)}
                               << "已填写 5 个字段；未填写：1 个没有内容";
    QTest::newRow("text after markup")
        << "labels_line.html"
        << QStringList{field(1, 1, name),  field(1, 2, email), field(1, 3, mobile),
                       field(1, 4, first), field(1, 5, last),  field(1, 6, {})}
        << "已填写 5 个字段；未填写：1 个没有内容";
    QTest::newRow("birthday in a date box")
        << "date_box.html"
        << QStringList{field(1, 1, name), field(1, 2, QStringLiteral("1985-06-18")),
                       field(1, 3, {})}
        << "已填写 2 个字段；未填写：1 个内容不是日期框能接受的日期";
    // A text box whose placeholder or label shows how it wants the date gets it so.
    QTest::newRow("birthday in text boxes")
        << "date_text_patterns.html"
        << QStringList{field(1, 1, QStringLiteral("06/18/1985")),
                       field(1, 2, QStringLiteral("18/06/1985")),
                       field(1, 3, QStringLiteral("18.06.1985")),
                       field(1, 4, QStringLiteral("1985-06-18"))}
        << "已填写 4 个字段";
}

void LabelLayoutFillTest::instantFillByCaptions()
{
    QFETCH(QString, page);
    QFETCH(QStringList, values);
    QFETCH(QString, status);
    QMap<QString, QString> expected;
    for (const QString& value : values)
        expected.insert(value.section(QLatin1Char('='), 0, 0), value.section(QLatin1Char('='), 1));
    TestProgram program;
    program.WriteSampleProfile();
    BrowserWindow* window = program.CreateShownWindow();
    QVERIFY(window != nullptr);
    QVERIFY(LoadFixture(*window, page));
    QVERIFY(ActivateWindow(window));
    QTest::keyClick(KeyTarget(window), Qt::Key_F3);
    QTRY_COMPARE(PageFieldValues(window->Engine()), expected);
    QTRY_COMPARE(window->findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text(), status);
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    LabelLayoutFillTest test;
    return RunAppTest(argc, argv, test);
}

#include "LabelLayoutFillTest.moc"
