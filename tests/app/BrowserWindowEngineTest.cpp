#include "AddressBox.h"
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"
#include "PageTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace morvane::app;
using morvane::page::PageEngine;

// The browser window with the real page engine, for what only a page can show: frames, the
// engine's history, addresses as the engine reports them.
class BrowserWindowEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    void startAddressReplacesHomePage()
    {
        TestProgram program;
        BrowserWindow* window = program.CreateWindow();
        const QString start = FixtureUrl(QStringLiteral("plain.html"));
        window->SetStartAddress(start);
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        window->show();
        QVERIFY(WaitForCompletion(completed, start));
        QCOMPARE(window->AddressBoxWidget()->currentText(), start);
    }

    // Once a page opens from the command line or the address box, what a person types goes to the
    // page's autofocus field, not to the address box; Ctrl+L still takes the keys to the box.
    void pageHasTheKeyboardAfterNavigation_data()
    {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::newRow("command line") << true;
        QTest::newRow("address box") << false;
    }
    void pageHasTheKeyboardAfterNavigation()
    {
        QFETCH(bool, fromCommandLine);
        TestProgram program;
        const QString page = FixtureUrl(QStringLiteral("autofocus.html"));
        BrowserWindow* window = nullptr;
        if (fromCommandLine) {
            window = program.CreateWindow();
            window->SetStartAddress(page);
            QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
            window->show();
            QVERIFY(WaitForCompletion(completed, page));
            QVERIFY(ActivateWindow(window));
        } else {
            window = program.CreateShownWindow();
            QVERIFY(window != nullptr);
            QVERIFY(ActivateWindow(window));
            window->AddressBoxWidget()->setFocus();
            QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
            EnterAddress(*window, page);
            QVERIFY(WaitForCompletion(completed, page));
        }
        QTRY_VERIFY(window->Engine().View()->hasFocus());
        const auto typedValue = [window] {
            return PageFieldValues(window->Engine()).value(QStringLiteral("search"));
        };
        QTRY_COMPARE(PageTestSupport::Evaluate(window->Engine(),
                                               QStringLiteral("document.activeElement.name")),
                     QVariant(QStringLiteral("search")));
        QTest::keyClicks(KeyTarget(window), QStringLiteral("abc"));
        QTRY_COMPARE(typedValue(), QStringLiteral("abc"));
        QCOMPARE(window->AddressBoxWidget()->currentText(), page);
        QTest::keyClick(KeyTarget(window), Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(window->AddressBoxWidget()->hasFocus());
    }

    // An address containing "3721" is refused wherever it stands, also in a frame; the box
    // keeps its text and the page stays. Other navigations write their address into the box.
    void navigationFilter_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("completes"); // the page that completes, when not refused
        QTest::addColumn<QString>("boxText");   // the box text afterwards, when not refused
        const QString plain = FixtureUrl(QStringLiteral("plain.html"));
        QTest::newRow("host") << "http://www.3721.com/" << true << ""
                              << "";
        QTest::newRow("path") << FixtureUrl(QStringLiteral("page3721.html")) << true << ""
                              << "";
        QTest::newRow("query") << FixtureUrl(QStringLiteral("plain.html"), QStringLiteral("x=3721"))
                               << true << ""
                               << "";
        QTest::newRow("frame") << FixtureUrl(QStringLiteral("frame_refused.html")) << false
                               << FixtureUrl(QStringLiteral("frame_refused.html"))
                               << FixtureUrl(QStringLiteral("frame_refused.html"));
        QTest::newRow("plain page") << plain << false << plain << plain;
        // A frame's own page never shows in the address box: it keeps the page's address.
        QTest::newRow("plain frame") << FixtureUrl(QStringLiteral("frame_plain.html")) << false
                                     << FixtureUrl(QStringLiteral("frame_plain.html"))
                                     << FixtureUrl(QStringLiteral("frame_plain.html"));
    }
    void navigationFilter()
    {
        QFETCH(QString, address);
        QFETCH(bool, refused);
        QFETCH(QString, completes);
        QFETCH(QString, boxText);
        TestProgram program;
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const QString home = program.Environment()->homePage1;
        QCOMPARE(window->Engine().Url(), home);
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        QSignalSpy progress(&window->Engine(), &PageEngine::ProgressChange);
        window->Engine().Navigate(address);
        if (refused) {
            // The engine ends the refused load without a document; then everything is as it was.
            QTRY_VERIFY(progress.contains(QList<QVariant>{-1, PageEngine::ProgressMax}));
            QCOMPARE(window->AddressBoxWidget()->currentText(), home);
            QCOMPARE(window->Engine().Url(), home);
            QVERIFY(completed.isEmpty());
            QVERIFY(!window->AddressBoxWidget()->Entries().contains(address));
        } else {
            QVERIFY(WaitForCompletion(completed, completes));
            QCOMPARE(window->AddressBoxWidget()->currentText(), boxText);
        }
        QVERIFY(program.Errors().isEmpty());
    }

    void backForwardRefreshStopAndMoreSoftware()
    {
        TestProgram program;
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const QString home = program.Environment()->homePage1;
        const QString plain = FixtureUrl(QStringLiteral("plain.html"));
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        window->Engine().Navigate(plain);
        QVERIFY(WaitForCompletion(completed, plain));
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton1"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, home));
        QCOMPARE(window->AddressBoxWidget()->currentText(), home);
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton2"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, plain));
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton4"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, plain));
        QTest::mouseClick(ToolButton(*window, "ToolButton5"), Qt::LeftButton);
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton13"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, program.Environment()->moreSoftwareAddress));
        QVERIFY(program.Errors().isEmpty());
    }

    // Entering an address that loads: the typed text (as the engine reports the navigation)
    // and the completed address are one entry when they are equal apart from case.
    void enterLoadsAndCompletionAddsNoDouble()
    {
        TestProgram program;
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const int before = window->AddressBoxWidget()->count();
        const QString plain = FixtureUrl(QStringLiteral("plain.html"));
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        EnterAddress(*window, plain);
        QVERIFY(WaitForCompletion(completed, plain));
        QCOMPARE(window->AddressBoxWidget()->count(), before + 1);
        QCOMPARE(window->AddressBoxWidget()->itemText(0), plain);
        // Completing an address again does not move it.
        const QString home = program.Environment()->homePage1;
        completed.clear();
        window->Engine().Navigate(home);
        QVERIFY(WaitForCompletion(completed, home));
        QCOMPARE(window->AddressBoxWidget()->Entries(), (QStringList{plain, home}));
    }
};

int main(int argc, char** argv)
{
    BrowserWindowEngineTest test;
    return RunAppTest(argc, argv, test);
}

#include "BrowserWindowEngineTest.moc"
