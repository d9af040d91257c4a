/*
 * Opens a second browser window from a first one and checks which windows survive a close and what
 * reaches the history file. One test clicks a loaded page and follows the new window to the
 * requested address; the other uses the fake engine and calls the new-window handler directly.
 * Both find the second window as the entry of BrowserWindows() that is not the first, and
 * cleanup() clears that shared list after each test.
 */
#include "AddressBox.h"
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"
#include "ProgramWindows.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace morvane::app;
using morvane::page::PageEngine;

class NewWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    // A page that asks for a new window gets a new top-level browser window with the history
    // of the file, which shows the requested page; closing it leaves the first window open.
    void pageOpensNewWindow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("target=_blank") << "blank_link.html";
        QTest::newRow("window.open") << "window_open.html";
    }
    void pageOpensNewWindow()
    {
        QFETCH(QString, page);
        TestProgram program;
        program.WriteHistory("remembered\r\n");
        BrowserWindow* first = program.CreateShownWindow();
        QVERIFY(first != nullptr);
        const QString opener = FixtureUrl(page);
        const QString requested = FixtureUrl(QStringLiteral("other.html"));
        // The spy is connected before Navigate, because a completion signal sent earlier would not
        // be recorded and the wait would time out.
        QSignalSpy completed(&first->Engine(), &PageEngine::DocumentComplete);
        first->Engine().Navigate(opener);
        QVERIFY(WaitForCompletion(completed, opener));

        QWidget* view = first->Engine().View();
        // A view may pass its input to an inner widget named as its focus proxy. The click has to
        // go to that widget, or to the view itself when there is none.
        QWidget* target = view->focusProxy() != nullptr ? view->focusProxy() : view;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(BrowserWindows().size(), 2, 20000);
        BrowserWindow* second = nullptr;
        for (BrowserWindow* window : BrowserWindows())
            if (window != first)
                second = window;
        QVERIFY(second != nullptr);
        QVERIFY(second->isWindow() && second->parentWidget() == nullptr);
        QVERIFY(second->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(second->Engine().Url(), requested, 20000);
        // Waits for the entry before the list is copied below; a copy taken too early would lack
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(second->AddressBoxWidget()->Entries().contains(requested), 20000);
        // Its own history: the file's entry and its own pages, nothing of the first window.
        const QStringList entries = second->AddressBoxWidget()->Entries();
        QVERIFY(entries.contains(QStringLiteral("remembered")));
        QVERIFY(!entries.contains(opener));
        QVERIFY(!first->AddressBoxWidget()->Entries().contains(requested));

        // QPointer turns null when the window is destroyed, so this tells deletion from mere
        // hiding without touching a dangling pointer.
        QPointer<BrowserWindow> secondGuard(second);
        second->close();
        QTRY_VERIFY(secondGuard.isNull());
        QCOMPARE(BrowserWindows(), QList<BrowserWindow*>{first});
        QVERIFY(first->isVisible());
        QVERIFY(program.ReadHistory().contains(requested.toUtf8()));
    }

    // Closing the first window ends the program: the other windows go without their close
    // step, so their history is not written.
    void closingMainWindowDestroysOthersWithoutTheirCloseStep()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* first = program.CreateShownWindow();
        QVERIFY(first != nullptr);
        PageEngine* engine = first->OnNewWindow();
        QVERIFY(engine != nullptr);
        BrowserWindow* second = nullptr;
        for (BrowserWindow* window : BrowserWindows())
            if (window != first)
                second = window;
        QVERIFY(second != nullptr && &second->Engine() == engine);
        // If the second window's close step ran, this entry would reach the file and break the
        // exact comparison below.
        second->AddressBoxWidget()->InsertEntryAtTop(QStringLiteral("only-in-the-second"));
        // Copied now, since the window is gone when the file is compared.
        const QStringList firstEntries = first->AddressBoxWidget()->Entries();

        QPointer<BrowserWindow> firstGuard(first);
        QPointer<BrowserWindow> secondGuard(second);
        first->close();
        QTRY_VERIFY(firstGuard.isNull());
        QTRY_VERIFY(secondGuard.isNull());
        // Each entry ends in a line break, the last one too: a and b give "a\r\nb\r\n".
        QCOMPARE(program.ReadHistory(),
                 (firstEntries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        QVERIFY(MainBrowserWindow() == nullptr);
    }
};

int main(int argc, char** argv)
{
    NewWindowTest test;
    return RunAppTest(argc, argv, test);
}

#include "NewWindowTest.moc"
