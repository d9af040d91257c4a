#include "AddressBox.h"
#include "AppTestSupport.h"
#include "PageEngine.h"
#include "ProgramWindows.h"
#include "TForm1.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace morvane::app;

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
        TForm1* first = program.CreateShownWindow();
        const QString opener = FixtureUrl(page);
        const QString requested = FixtureUrl(QStringLiteral("other.html"));
        QSignalSpy completed(&first->WebBrowser1(), &PageEngine::DocumentComplete);
        first->WebBrowser1().Navigate(opener);
        QVERIFY(WaitForCompletion(completed, opener));

        QWidget* view = first->WebBrowser1().View();
        QWidget* target = view->focusProxy() != nullptr ? view->focusProxy() : view;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(BrowserWindows().size(), 2, 20000);
        TForm1* second = nullptr;
        for (TForm1* window : BrowserWindows()) {
            if (window != first) {
                second = window;
            }
        }
        QVERIFY(second != nullptr);
        QVERIFY(second->isWindow() && second->parentWidget() == nullptr);
        QVERIFY(second->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(second->WebBrowser1().LocationURL(), requested, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(second->ComboBox1()->Entries().contains(requested), 20000);
        // Its own history: the file's entry and its own pages, nothing of the first window.
        const QStringList entries = second->ComboBox1()->Entries();
        QVERIFY(entries.contains(QStringLiteral("remembered")));
        QVERIFY(!entries.contains(opener));
        QVERIFY(!first->ComboBox1()->Entries().contains(requested));

        QPointer<TForm1> secondGuard(second);
        second->close();
        QTRY_VERIFY(secondGuard.isNull());
        QCOMPARE(BrowserWindows(), QList<TForm1*>{first});
        QVERIFY(first->isVisible());
        QVERIFY(program.ReadHistory().contains(requested.toUtf8()));
    }

    // Closing the first window ends the program: the other windows go without their close
    // step, so their history is not written.
    void closingForm1DestroysOthersWithoutTheirCloseStep()
    {
        TestProgram program;
        TForm1* first = program.CreateShownWindow();
        PageEngine* engine = first->WebBrowser1NewWindow2();
        QVERIFY(engine != nullptr);
        TForm1* second = nullptr;
        for (TForm1* window : BrowserWindows()) {
            if (window != first) {
                second = window;
            }
        }
        QVERIFY(second != nullptr && &second->WebBrowser1() == engine);
        second->ComboBox1()->InsertEntryAtTop(QStringLiteral("only-in-the-second"));
        const QStringList firstEntries = first->ComboBox1()->Entries();

        QPointer<TForm1> firstGuard(first);
        QPointer<TForm1> secondGuard(second);
        first->close();
        QTRY_VERIFY(firstGuard.isNull());
        QTRY_VERIFY(secondGuard.isNull());
        QCOMPARE(program.ReadHistory(),
                 (firstEntries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        QVERIFY(Form1() == nullptr);
    }
};

int main(int argc, char** argv)
{
    NewWindowTest test;
    return RunAppTest(argc, argv, test);
}

#include "NewWindowTest.moc"
