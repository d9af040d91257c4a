/*
 * Checks that all browser windows share one favourites window, and that visiting an entry opens a
 * further browser window and leaves the existing ones where they are. Four tests run on a fake
 * engine whose navigations and stops can be counted, and the last one loads a real page. The
 * favourites window is created hidden, shown by a browser window's ToolButton15 and hidden again
 * by a visit, so a test that visits repeatedly must press the button each time.
 */
#include "AddressBox.h"
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FakePageEngine.h"
#include "FavouritesWindow.h"
#include "FillDialog.h"
#include "PageEngine.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace morvane::app;
using morvane::favourites::FavouritesWindow;
using morvane::page::PageEngine;
using morvane::test::FakePageEngine;

namespace {

// Finds a widget by its object name at any depth below the window. It gives null when name or type
// does not match, and the callers use the result unchecked.
template <typename T> T* Child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The program's favourites windows, found as the program's checks find them.
QList<QWidget*> FavouritesWindows()
{
    QList<QWidget*> windows;
    // Top-level widgets include hidden ones, so a favourites window counts from its creation,
    // before it is first shown.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("Form3"))
            windows.append(widget);
    return windows;
}

// Visits the entry at row, by double click or by selecting it and pressing Button2. The row must
// exist and the window must be on screen, because the click goes to the place where the entry is
// drawn.
void ClickEntry(QWidget* favourites, int row, bool twice)
{
    auto* list = Child<QListWidget>(favourites, "ListBox1");
    // visualItemRect is in the viewport's coordinates, which is why the clicks go to the viewport
    // and not to the list itself.
    const QPoint place = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    if (twice) {
        // The rest of a double click, as the window system delivers it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, place);
    } else {
        QTest::mouseClick(Child<QPushButton>(favourites, "Button2"), Qt::LeftButton);
    }
}

// Returns the first window that is not in known, so it is the new one only if a single window has
// been added since that list was made. Null means that none was added.
BrowserWindow* NewestWindowBesides(const QList<BrowserWindow*>& known)
{
    for (BrowserWindow* window : BrowserWindows())
        if (!known.contains(window))
            return window;
    return nullptr;
}

} // namespace

// The favourites window in the program: the one window every browser window's favourites
// button opens, and visits that open new browser windows.
class FavouritesButtonTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    // The button offers the window's page; pressed again while the window is open, from another
    // browser window too, it leaves the edits alone.
    void buttonOffersThePageOnce()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* main = program.CreateShownWindow();
        QVERIFY(main != nullptr);
        FavouritesWindow* favourites = program.CreateFavouritesWindow();
        QCOMPARE(FavouritesWindows(), QList<QWidget*>{favourites});
        QVERIFY(!favourites->isVisible());
        QVERIFY(favourites->parentWidget() == nullptr);

        // Title and address are set before the button is pressed, since they are what the
        // favourites window is expected to pick up.
        FakeEngineOf(*main).SetTitle(QStringLiteral("第一页"));
        FakeEngineOf(*main).Navigate(QStringLiteral("http://one.example/"));
        ToolButton(*main, "ToolButton15")->click();
        QTRY_VERIFY(favourites->isVisible());
        QCOMPARE(Child<QLineEdit>(favourites, "Edit1")->text(), QStringLiteral("第一页"));
        QCOMPARE(Child<QLineEdit>(favourites, "Edit2")->text(),
                 QStringLiteral("http://one.example/"));

        BrowserWindow* other = program.CreateShownWindow();
        QVERIFY(other != nullptr);
        // A different title makes a second pick-up visible: if either press below refilled the
        // boxes from this window, Edit1 would read 第二页.
        FakeEngineOf(*other).SetTitle(QStringLiteral("第二页"));
        for (BrowserWindow* window : {main, other})
            ToolButton(*window, "ToolButton15")->click();
        QCOMPARE(FavouritesWindows(), QList<QWidget*>{favourites});
        QVERIFY(favourites->isVisible());
        QCOMPARE(Child<QLineEdit>(favourites, "Edit1")->text(), QStringLiteral("第一页"));
        QVERIFY(program.Errors().isEmpty());
    }

    // Each visit opens one more browser window, which loads its home page, is stopped and then
    // sent to the favourite's address; no other window navigates.
    void visitOpensOneMoreWindow()
    {
        TestProgram program(TestEngine::Fake);
        // Every engine of a visit's window notes how many stops came before each page.
        auto environment = std::make_shared<BrowserEnvironment>(*program.Environment());
        auto loads = std::make_shared<QStringList>();
        // The lambda holds loads by shared pointer, so the list lives as long as the environment
        // can still create engines.
        environment->createEngine = [loads](QWidget* parent) -> std::unique_ptr<PageEngine> {
            auto engine = std::make_unique<FakePageEngine>(parent);
            FakePageEngine* fake = engine.get();
            // The raw pointer stays valid after the unique_ptr is handed over, and as the
            // connection's context object it ends the connection when the engine is destroyed. The
            // stop count is read at the moment a page completes, which records the order of stops
            // and loads.
            QObject::connect(
                fake, &PageEngine::DocumentComplete, fake, [loads, fake](const QString& url) {
                    loads->append(
                        QStringLiteral("%1 after %2 stops").arg(url).arg(fake->StopCount()));
                });
            return engine;
        };
        BrowserWindow* main = program.CreateShownWindow();
        QVERIFY(main != nullptr);
        FavouritesWindow* favourites = CreateFavouritesWindow(environment, OpenInNewBrowserWindow);
        // Written after the favourites window was created but before it is first shown, so the
        // test depends on the entries being read no earlier than the button press.
        program.WriteFile(QStringLiteral("shou.txt"),
                          "a : http://a.example/\r\nb : http://b.example/\r\n");
        // Taken once the main window is up, so its own start is part of the baseline and only
        // navigations caused by the visits would change it.
        const QStringList mainNavigations = FakeEngineOf(*main).Navigations();
        const QString home = program.Environment()->homePage1;

        QList<BrowserWindow*> known = {main};
        // The second entry is visited twice, first with Button2 and then by double click. An
        // address that already has a window must still open another one.
        const QStringList addresses = {"http://a.example/", "http://b.example/",
                                       "http://b.example/"};
        for (int visit = 0; visit < addresses.size(); ++visit) {
            ToolButton(*main, "ToolButton15")->click();
            QVERIFY(QTest::qWaitForWindowExposed(favourites));
            // Drops what the previous visit recorded, so the comparison below sees only the two
            // loads of this one.
            loads->clear();
            ClickEntry(favourites, visit == 0 ? 0 : 1, visit == 2);
            // Compared without waiting: the window must exist as soon as the click returns.
            // Exactly one more is expected, so a double click that counted as two visits would
            // fail here.
            QCOMPARE(BrowserWindows().size(), known.size() + 1);
            BrowserWindow* opened = NewestWindowBesides(known);
            QVERIFY(opened != nullptr);
            QVERIFY(opened->isVisible() && opened->parentWidget() == nullptr);
            QCOMPARE(*loads, (QStringList{home + " after 0 stops",
                                          addresses.at(visit) + " after 1 stops"}));
            QCOMPARE(opened->AddressBoxWidget()->currentText(), addresses.at(visit));
            QVERIFY(!favourites->isVisible());
            known.append(opened);
        }
        QCOMPARE(FakeEngineOf(*main).Navigations(), mainNavigations);
        // Skips the main window, which is first in known. Checking after the last visit shows that
        // later visits did not navigate windows opened earlier: each has its home page and its
        // favourite, 2 in all.
        for (BrowserWindow* window : known.mid(1))
            QCOMPARE(FakeEngineOf(*window).Navigations().size(), 2);
        QVERIFY(program.Errors().isEmpty());
    }

    // The favourites window has no shortcuts of its own: the fill keys act on the main window.
    void fillKeysActOnTheMainWindow()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* main = program.CreateShownWindow();
        QVERIFY(main != nullptr);
        FavouritesWindow* favourites = program.CreateFavouritesWindow();
        ToolButton(*main, "ToolButton15")->click();
        QVERIFY(QTest::qWaitForWindowActive(favourites));
        // The key goes to a text box of the favourites window itself, so a fill dialog can appear
        // only if the key is acted on beyond that window.
        QTest::keyClick(Child<QLineEdit>(favourites, "Edit1"), Qt::Key_F2);
        QTRY_COMPARE(FillDialogs().size(), 1);
    }

    // Closing the main window ends the program, the favourites window with it.
    void closingTheMainWindowDestroysIt()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* main = program.CreateShownWindow();
        QVERIFY(main != nullptr);
        // QPointer turns null when the window is destroyed, which lets the test observe the
        // deletion without touching a dangling pointer.
        QPointer<FavouritesWindow> favourites = program.CreateFavouritesWindow();
        QCOMPARE(ProgramFavouritesWindow(), favourites.data());
        ToolButton(*main, "ToolButton15")->click();
        QVERIFY(CloseAndWait(main));
        // Retried, because the deletion may need further turns of the event loop after the main
        // window has closed.
        QTRY_VERIFY(favourites.isNull());
        // The program's own record must be cleared too, or a later caller would receive the
        // address of a destroyed window.
        QVERIFY(ProgramFavouritesWindow() == nullptr);
    }

    // With the real engine the home page's load gives way to the favourite's page.
    void visitShowsTheFavouritesPage()
    {
        TestProgram program;
        BrowserWindow* main = program.CreateShownWindow();
        QVERIFY(main != nullptr);
        FavouritesWindow* favourites = program.CreateFavouritesWindow();
        const QString address = FixtureUrl(QStringLiteral("other.html"));
        // The entry's name is Chinese, so the line is built as a QString and written as UTF-8.
        program.WriteFile(QStringLiteral("shou.txt"), ("其他 : " + address + "\r\n").toUtf8());
        ToolButton(*main, "ToolButton15")->click();
        QVERIFY(QTest::qWaitForWindowExposed(favourites));
        ClickEntry(favourites, 0, false);
        BrowserWindow* opened = NewestWindowBesides({main});
        QVERIFY(opened != nullptr);
        // The new window may still report its home page at first, so the address is awaited, for
        // up to 20 seconds with the real engine.
        QTRY_COMPARE_WITH_TIMEOUT(opened->Engine().Url(), address, 20000);
        // Awaited separately from the engine's address, since the box's list may receive the entry
        // later.
        QTRY_VERIFY_WITH_TIMEOUT(opened->AddressBoxWidget()->Entries().contains(address), 20000);
        QCOMPARE(opened->AddressBoxWidget()->currentText(), address);
        // The main window must still show its home page, because the visit belongs to the new
        // window alone.
        QCOMPARE(main->Engine().Url(), program.Environment()->homePage1);
    }
};

int main(int argc, char** argv)
{
    FavouritesButtonTest test;
    return RunAppTest(argc, argv, test);
}

#include "FavouritesButtonTest.moc"
