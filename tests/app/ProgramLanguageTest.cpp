#include "ProgramLanguage.h"
#include "AppTestSupport.h"
#include "BrowserEnvironment.h"
#include "BrowserWindow.h"
#include "ProgramTranslation.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using namespace morvane::app;

Q_DECLARE_METATYPE(morvane::app::ProgramLanguage)

class ProgramLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row: LANGUAGE, LC_ALL, LC_MESSAGES, LANG ("-" for unset) and the language chosen.
    void languageOfEnvironment_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<ProgramLanguage>("language");
        const ProgramLanguage zh = ProgramLanguage::Chinese;
        const ProgramLanguage en = ProgramLanguage::English;
        QTest::newRow("nothing set") << QStringList{"-", "-", "-", "-"} << zh;
        QTest::newRow("LANG en") << QStringList{"-", "-", "-", "en_US.UTF-8"} << en;
        QTest::newRow("LANG en alone") << QStringList{"-", "-", "-", "en"} << en;
        QTest::newRow("LANG en with modifier") << QStringList{"-", "-", "-", "en@quot"} << en;
        QTest::newRow("LANG zh") << QStringList{"-", "-", "-", "zh_CN.UTF-8"} << zh;
        QTest::newRow("LANG de") << QStringList{"-", "-", "-", "de_DE.UTF-8"} << zh;
        QTest::newRow("LANG C") << QStringList{"-", "-", "-", "C"} << zh;
        QTest::newRow("LANG POSIX") << QStringList{"-", "-", "-", "POSIX"} << zh;
        QTest::newRow("LANG C.UTF-8") << QStringList{"-", "-", "-", "C.UTF-8"} << zh;
        QTest::newRow("not a language named en") << QStringList{"-", "-", "-", "eo.UTF-8"} << zh;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"-", "-", "en_GB.UTF-8", "zh_CN.UTF-8"} << en;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"-", "zh_TW.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8"} << zh;
        QTest::newRow("LC_ALL C over LANG en") << QStringList{"-", "C", "-", "en_US.UTF-8"} << zh;
        QTest::newRow("LANGUAGE over LC_ALL")
            << QStringList{"en_US:zh_CN", "zh_CN.UTF-8", "-", "-"} << en;
        QTest::newRow("LANGUAGE first entry only")
            << QStringList{"zh_CN:en_US", "-", "-", "en_US.UTF-8"} << zh;
        QTest::newRow("empty LANGUAGE ignored") << QStringList{"", "-", "-", "en_US.UTF-8"} << en;
        QTest::newRow("empty LC_ALL ignored") << QStringList{"-", "", "-", "en_US.UTF-8"} << en;
    }
    void languageOfEnvironment()
    {
        QFETCH(QStringList, values);
        QFETCH(ProgramLanguage, language);
        const QStringList names{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        QProcessEnvironment environment;
        for (int i = 0; i < names.size(); ++i)
            if (values.at(i) != QLatin1String("-"))
                environment.insert(names.at(i), values.at(i));
        QCOMPARE(ProgramLanguageOf(environment), language);
    }

    // The home page is the welcome page in the program's language, and the program starts
    // filling in that language.
    void homePageAndFillLanguageFollowTheLanguage_data()
    {
        QTest::addColumn<ProgramLanguage>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("fillsInEnglish");
        QTest::newRow("Chinese") << ProgramLanguage::Chinese << "welcome-zh.html" << false;
        QTest::newRow("English") << ProgramLanguage::English << "welcome-en.html" << true;
    }
    void homePageAndFillLanguageFollowTheLanguage()
    {
        QFETCH(ProgramLanguage, language);
        QFETCH(QString, page);
        QFETCH(bool, fillsInEnglish);
        const BrowserEnvironment environment =
            DefaultBrowserEnvironment("/program", "/program/pages", "/program/choices", language);
        QCOMPARE(environment.homePage1, QStringLiteral("file:///program/pages/") + page);
        QCOMPARE(environment.homePage2, environment.homePage1);
        QCOMPARE(environment.fillLanguage->English(), fillsInEnglish);
    }

    // The windows show the texts of the translation that is loaded, and their own without one.
    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<ProgramLanguage>("language");
        QTest::addColumn<QString>("languageHint");
        QTest::addColumn<QString>("addressHint");
        QTest::addColumn<QString>("fillCaption");
        QTest::addColumn<QString>("submitCaption");
        QTest::newRow("Chinese")
            << ProgramLanguage::Chinese
            << QStringLiteral("当前中文填表，内容取自 info.txt。点击切换到英文填表")
            << QStringLiteral("快捷键: CTRL+D选择填表,CTRL+ALT+D,直接用默认值填表")
            << QStringLiteral("填表") << QStringLiteral("填表并提交");
        QTest::newRow("English")
            << ProgramLanguage::English
            << QStringLiteral("Filling in English from infoen.txt; click to fill in Chinese")
            << QStringLiteral("Shortcuts: CTRL+D to choose and fill, CTRL+ALT+D to fill at once "
                              "with the proposals")
            << QStringLiteral("Fill") << QStringLiteral("Fill and submit");
    }
    void windowsSpeakTheLanguage()
    {
        QFETCH(ProgramLanguage, language);
        QFETCH(QString, languageHint);
        QFETCH(QString, addressHint);
        QFETCH(QString, fillCaption);
        QFETCH(QString, submitCaption);
        QTranslator translator;
        QCOMPARE(LoadProgramTranslation(translator, language),
                 language == ProgramLanguage::English);
        if (!translator.isEmpty())
            QVERIFY(QCoreApplication::installTranslator(&translator));

        TestProgram program(TestEngine::Fake, language);
        program.WriteProfile();
        BrowserWindow* window = program.CreateWindow();
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("ToolButton11"))->toolTip(),
                 languageHint);
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("ToolButton11"))->isChecked(),
                 language == ProgramLanguage::English);
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("ComboBox1"))->toolTip(), addressHint);
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("ToolButton7")),
                          Qt::LeftButton);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = FindTopLevel(QStringLiteral("Form2"))) != nullptr);
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("Button1"))->text(), fillCaption);
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("Button4"))->text(), submitCaption);

        QCoreApplication::removeTranslator(&translator);
    }

    // The program starts filling in its own language, and a later window fills in the language
    // its flag shows, whichever window's flag switched it.
    void laterWindowFillsTheLanguageItsFlagShows_data()
    {
        QTest::addColumn<ProgramLanguage>("language");
        QTest::addColumn<int>("clickedWindow"); // whose flag is clicked: 0 none, 1 main, 2 later
        QTest::addColumn<bool>("english");      // what the flag shows and the fill takes
        const ProgramLanguage zh = ProgramLanguage::Chinese;
        const ProgramLanguage en = ProgramLanguage::English;
        QTest::newRow("Chinese, no click") << zh << 0 << false;
        QTest::newRow("Chinese, main window's flag") << zh << 1 << true;
        QTest::newRow("Chinese, later window's flag") << zh << 2 << true;
        QTest::newRow("English, no click") << en << 0 << true;
        QTest::newRow("English, later window's flag") << en << 2 << false;
    }
    void laterWindowFillsTheLanguageItsFlagShows()
    {
        QFETCH(ProgramLanguage, language);
        QFETCH(int, clickedWindow);
        QFETCH(bool, english);
        TestProgram program(TestEngine::Real, language);
        program.WriteProfile();
        BrowserWindow* main = program.CreateShownWindow();
        QVERIFY(main != nullptr);
        BrowserWindow* later = program.CreateShownWindow();
        QVERIFY(later != nullptr);
        QVERIFY(LoadFixture(*later, QStringLiteral("two_forms.html")));
        if (clickedWindow != 0)
            QTest::mouseClick(ToolButton(clickedWindow == 1 ? *main : *later, "ToolButton11"),
                              Qt::LeftButton);
        QCOMPARE(ToolButton(*later, "ToolButton11")->isChecked(), english);
        QVERIFY(ToolButton(*later, "ToolButton11")
                    ->toolTip()
                    .contains(english ? QStringLiteral("infoen.txt") : QStringLiteral("info.txt")));
        QVERIFY(PressFill(*later, FillBy::F3));
        QTRY_COMPARE(PageFieldValues(later->Engine()).value(QStringLiteral("username")),
                     english ? QStringLiteral("Zhang San") : QStringLiteral("张三"));
        QCOMPARE(PageFieldValues(main->Engine()).value(QStringLiteral("username")), QString());
    }

private:
    static QWidget* FindTopLevel(const QString& name)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name)
                return widget;
        return nullptr;
    }
};

int main(int argc, char** argv)
{
    ProgramLanguageTest test;
    return RunAppTest(argc, argv, test);
}

#include "ProgramLanguageTest.moc"
