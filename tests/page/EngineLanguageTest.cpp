#include "PageEngine.h"
#include "PageEngineFactory.h"
#include "PageTestSupport.h"

#include <QAction>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace PageTestSupport;

// The engine's own texts are in the language asked for (ASKED_LANGUAGE), whatever the locale,
// unless the person gave the engine a language of their own; the test's environment says which
// language the texts must be in (EXPECTED_LANGUAGE).
class EngineLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void engineTextsFollowTheProgramLanguage()
    {
        const bool english = qEnvironmentVariable("EXPECTED_LANGUAGE") == QLatin1String("en");
        std::unique_ptr<PageEngine> engine = CreateShownEngine();
        QVERIFY(Load(*engine, PageTestSupport::FixtureUrl(QStringLiteral("one_form.html"))));

        // A form's check (the bubble of a required field), the page's idea of the reader's
        // language, and the context menu's entries.
        const QString validation =
            Evaluate(*engine, QStringLiteral("const box = document.createElement('input');"
                                             "box.required = true; box.validationMessage"))
                .toString();
        const QString navigatorLanguage =
            Evaluate(*engine, QStringLiteral("navigator.language")).toString();
        auto* view = qobject_cast<QWebEngineView*>(engine->View());
        QVERIFY(view != nullptr);
        const QString back = view->page()->action(QWebEnginePage::Back)->text();

        if (english) {
            QCOMPARE(validation, QStringLiteral("Please fill out this field."));
            QCOMPARE(navigatorLanguage, QStringLiteral("en-US"));
            QCOMPARE(back, QStringLiteral("Back"));
        } else {
            QCOMPARE(validation, QStringLiteral("请填写此字段。"));
            QCOMPARE(navigatorLanguage, QStringLiteral("zh-CN"));
            QCOMPARE(back, QStringLiteral("后退"));
        }
    }
};

int main(int argc, char** argv)
{
    morvane::page::UseEngineLanguage(qEnvironmentVariable("ASKED_LANGUAGE"));
    EngineLanguageTest test;
    return RunPageTest(argc, argv, test);
}

#include "EngineLanguageTest.moc"
