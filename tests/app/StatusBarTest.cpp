#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace morvane::app;
using morvane::page::PageEngine;

// The status bar of the browser window: what its first panel shows, for how long, and in how
// much room.
class StatusBarTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    // The first panel takes the room the window has, however long its text; the whole text is
    // its tool tip.
    void firstPanelTakesTheRoomAndShowsTheWholeText()
    {
        TestProgram program(TestEngine::Fake);
        program.CreateWindow(); // the main window, maximised when shown
        BrowserWindow* window = program.CreateWindow();
        window->resize(720, 566);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QLabel* panels[3] = {};
        for (int i = 0; i < 3; ++i)
            panels[i] = window->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
        const QString text = QStringLiteral("已填写 12 个字段；").repeated(20);
        window->SetStatusPanelText(0, text);
        QCOMPARE(panels[0]->toolTip(), text);
        for (const int width : {720, 1200, 400}) {
            window->resize(width, 566);
            // The third panel reaches to the size grip at the window's right end.
            QTRY_VERIFY(panels[2]->geometry().right() >= width - 25);
            // The other two panels keep their room at the right end of the window.
            QCOMPARE(panels[1]->width(), 100);
            QVERIFY(panels[2]->width() >= 50);
            QVERIFY(panels[2]->geometry().right() < width);
            QVERIFY(panels[1]->x() > panels[0]->geometry().right());
            // The first takes the rest.
            QCOMPARE(panels[0]->x(), 0);
            QVERIFY(panels[0]->geometry().right() >= panels[1]->x() - 3);
            QVERIFY(panels[0]->width() >= width - 250);
        }
    }

    // The summary of a fill that submitted its form stays once the page it submitted to has
    // loaded, hovering over links or not; the person's next address takes it away.
    void summaryOfFillAndSubmitOutlastsTheNextPage()
    {
        TestProgram program;
        program.WriteProfile();
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        QVERIFY(LoadFixture(*window, QStringLiteral("two_forms.html")));
        QLabel* panel = window->findChild<QLabel*>(QStringLiteral("StatusPanel0"));
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        QSignalSpy pageStatus(&window->Engine(), &PageEngine::StatusTextChange);
        QVERIFY(PressFill(*window, FillBy::F4));
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 10000);
        QVERIFY(completed.first().at(0).toString().contains(QStringLiteral("submitted.html")));
        QTRY_VERIFY(panel->text().endsWith(QStringLiteral("已提交表单")));
        // The engine empties the page's status as the new page comes.
        QTRY_VERIFY(pageStatus.contains(QVariantList{QString()}));
        QVERIFY2(panel->text().endsWith(QStringLiteral("已提交表单")), qPrintable(panel->text()));
        QCOMPARE(panel->toolTip(), panel->text());
        const QString summary = panel->text();

        window->OnStatusTextChange(QStringLiteral("http://example.com/"));
        QCOMPARE(panel->text(), QStringLiteral("http://example.com/"));
        window->OnStatusTextChange(QString());
        QCOMPARE(panel->text(), summary);

        EnterAddress(*window, FixtureUrl(QStringLiteral("plain.html")));
        QTRY_COMPARE(window->Engine().Url(), FixtureUrl(QStringLiteral("plain.html")));
        QCOMPARE(panel->text(), QString());
    }
};

int main(int argc, char** argv)
{
    StatusBarTest test;
    return RunAppTest(argc, argv, test);
}

#include "StatusBarTest.moc"
