#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FillDialog.h"
#include "PageEngine.h"
#include "PageTestSupport.h"

#include <QLabel>
#include <QMap>
#include <QTest>

using namespace morvane::app;
using morvane::fill::FillDialog;
using morvane::fill::FormFill;

using FieldValues = QMap<QString, QString>;
Q_DECLARE_METATYPE(FieldValues)

namespace {

// The country of the profile is Niger, whose name "Nigeria" contains.
void WriteCountryProfile(const TestProgram& program)
{
    program.WriteFile(QStringLiteral("key.txt"),
                      QStringLiteral("country=国家,country\r\nnation=国家,country\r\n").toUtf8());
    program.WriteFile(QStringLiteral("info.txt"), QByteArray("country=Niger\r\n"));
    program.WriteFile(QStringLiteral("infoen.txt"), QByteArray("country=Niger\r\n"));
}

QString StatusText(BrowserWindow& window)
{
    QStringList texts;
    for (const QLabel* panel : window.findChildren<QLabel*>())
        if (panel->objectName().startsWith(QLatin1String("StatusPanel")))
            texts << panel->text();
    return texts.join(QLatin1Char('|'));
}

} // namespace

// A drop-down list gets the option the choice tables choose, never one whose text merely contains
// the content ("Nigeria" for "Niger"); when the page changes its options between the fill dialog's
// scan and the fill, the list keeps its choice and the status bar says the page changed. Through
// the whole program: a browser window, Ctrl+D, the dialog's Ctrl+Enter, the real engine.
class OptionChoiceFillTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    void listGetsTheChosenOptionOnly_data();
    void listGetsTheChosenOptionOnly();
};

void OptionChoiceFillTest::listGetsTheChosenOptionOnly_data()
{
    QTest::addColumn<QString>("change"); // run on the page after the scan; empty: none
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<QString>("status"); // a part of the status bar's text
    QTest::newRow("Niger beside Nigeria, Nigeria alone")
        << QString() << FieldValues{{"country", "NE"}, {"nation", "0"}} << "已填写 1 个字段";
    QTest::newRow("Niger's place taken by another option")
        << QStringLiteral("const list = document.forms[0].elements.country;"
                          "list.options[2].value = 'NU'; list.options[2].text = 'Niue';")
        << FieldValues{{"country", ""}, {"nation", "0"}} << "1 个因页面已经改变";
    QTest::newRow("options moved down by one")
        << QStringLiteral("const list = document.forms[0].elements.country;"
                          "list.add(new Option('Afghanistan', 'AF'), 1);")
        << FieldValues{{"country", ""}, {"nation", "0"}} << "1 个因页面已经改变";
}

void OptionChoiceFillTest::listGetsTheChosenOptionOnly()
{
    QFETCH(QString, change);
    QFETCH(FieldValues, values);
    QFETCH(QString, status);
    TestProgram program;
    WriteCountryProfile(program);
    BrowserWindow* window = program.CreateShownWindow();
    QVERIFY(window != nullptr);
    QVERIFY(LoadFixture(*window, QStringLiteral("country_lists.html")));
    QVERIFY(ActivateWindow(window));
    QTest::keyClick(KeyTarget(window), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(FillDialogs().size(), 1);
    FillDialog* dialog = FillDialogs().first();
    QTRY_COMPARE(dialog->Session().CurrentStage(), FormFill::Stage::Prepared);
    if (!change.isEmpty())
        PageTestSupport::Evaluate(window->Engine(), change);
    QVERIFY(ActivateWindow(dialog));
    QTest::keyClick(KeyTarget(dialog), Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY2(StatusText(*window).contains(status), qPrintable(StatusText(*window)));
    QCOMPARE(PageFieldValues(window->Engine()), values);
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    OptionChoiceFillTest test;
    return RunAppTest(argc, argv, test);
}

#include "OptionChoiceFillTest.moc"
