#include "AddressBox.h"
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "ErrorBox.h"
#include "PageEngine.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace morvane::app;
using morvane::page::PageEngine;

class AddressHistoryTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and data row, even when a failed check left the
    // test early, so no window reaches the next one.
    void cleanup() { DestroyAllWindows(); }

    // Line ends of every kind are read alike; the file is written back with CR LF.
    void loadAndSave_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("written");
        const QStringList ab = {"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << ab << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR") << QByteArray("a\rb\r") << ab << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << ab << QByteArray("a\r\nb\r\n");
        QTest::newRow("no last break") << QByteArray("a\nb") << ab << QByteArray("a\r\nb\r\n");
        QTest::newRow("empty line")
            << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"} << QByteArray("a\r\n\r\nb\r\n");
        QTest::newRow("repeats kept") << QByteArray("a\nA\na\n") << QStringList{"a", "A", "a"}
                                      << QByteArray("a\r\nA\r\na\r\n");
        // What follows a NUL is not read, and is written back.
        QTest::newRow("NUL ends its line's text")
            << QByteArray("a\nb\0c\n", 6) << ab << QByteArray("a\r\nb\0c\r\n", 8);
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QByteArray();
        QTest::newRow("Chinese UTF-8")
            << QByteArray("http://例子.cn/\n") << QStringList{QStringLiteral("http://例子.cn/")}
            << QByteArray("http://例子.cn/\r\n");
        // GB18030 ("网址" is CD F8 D6 B7) is kept in its encoding.
        QTest::newRow("GB18030") << QByteArray("\xcd\xf8\xd6\xb7\n")
                                 << QStringList{QStringLiteral("网址")}
                                 << QByteArray("\xcd\xf8\xd6\xb7\r\n");
    }
    void loadAndSave()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, written);
        TestProgram program(TestEngine::Fake);
        program.WriteHistory(file);
        BrowserWindow* window = program.CreateWindow();
        QCOMPARE(window->AddressBoxWidget()->Entries(), entries);
        // The list does not change the box text.
        QCOMPARE(window->AddressBoxWidget()->currentText(), program.Environment()->homePage1);
        QVERIFY(CloseAndWait(window));
        QCOMPARE(program.ReadHistory(), written);
        QVERIFY(program.Errors().isEmpty());
    }

    void missingFileGivesEmptyListAndEmptyListWritesEmptyFile()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateWindow();
        QVERIFY(window->AddressBoxWidget()->Entries().isEmpty());
        QVERIFY(CloseAndWait(window));
        QCOMPARE(program.ReadHistory(), QByteArray());
        // Closing must create the file even though there is nothing to put in it.
        QVERIFY(QFileInfo::exists(program.HistoryPath()));
        // The second window reads the empty file just written, which must give no entries rather
        // than one empty entry.
        BrowserWindow* next = program.CreateWindow();
        QVERIFY(next->AddressBoxWidget()->Entries().isEmpty());
        QVERIFY(program.Errors().isEmpty());
    }

    // An entered address goes to the top of the history once its page has loaded, unless some
    // entry equals it apart from letter case; an entry already present keeps its place. An
    // address with "3721" is refused: it loads nothing and is not remembered, and once the
    // refused load has ended the box shows the page's address again.
    void enterRemembers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("added");
        QTest::newRow("new") << "http://example.com/new" << true << true;
        QTest::newRow("present, other case") << "HTTP://EXAMPLE.COM/Y" << true << false;
        QTest::newRow("present, not moved") << "http://example.com/y" << true << false;
        QTest::newRow("partial match is not present") << "http://example.com/" << true << true;
        QTest::newRow("refused") << "http://www.3721.com/new" << false << false;
    }
    void enterRemembers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, loads);
        QFETCH(bool, added);
        TestProgram program(TestEngine::Fake);
        program.WriteHistory("http://example.com/x\r\nhttp://example.com/y\r\n");
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const QString home = program.Environment()->homePage1;
        QStringList expected = {home, "http://example.com/x", "http://example.com/y"};
        QCOMPARE(window->AddressBoxWidget()->Entries(), expected);
        QSignalSpy progress(&window->Engine(), &PageEngine::ProgressChange);
        EnterAddress(*window, typed);
        QTRY_VERIFY(progress.contains(QList<QVariant>{-1, PageEngine::ProgressMax}));
        QCOMPARE(window->Engine().Url(), loads ? typed : home);
        QCOMPARE(window->AddressBoxWidget()->currentText(), loads ? typed : home);
        if (added)
            expected.prepend(typed);
        QCOMPARE(window->AddressBoxWidget()->Entries(), expected);
    }

    // Typing opens the list of the entries that contain the text typed, but the keyboard stays
    // in the edit field; nothing is completed. The box's button lists every entry.
    void typingOpensListAndKeepsFocus()
    {
        TestProgram program(TestEngine::Fake);
        program.WriteHistory("abc-entry\r\nabd-entry\r\nXABC-upper\r\n");
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        AddressBox* box = window->AddressBoxWidget();
        QLineEdit* edit = box->lineEdit();
        box->setFocus();
        edit->clear();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QVERIFY(!box->IsListOpen());
        const auto listed = [box] {
            QStringList rows;
            for (int row = 0; row < box->count(); ++row)
                if (!box->ListView()->isRowHidden(row))
                    rows << box->itemText(row);
            return rows;
        };
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        QVERIFY(box->IsListOpen());
        QCOMPARE(listed(), (QStringList{"abc-entry", "abd-entry", "XABC-upper"}));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
        QCOMPARE(listed(), (QStringList{"abc-entry", "XABC-upper"}));
        QCOMPARE(box->ListView()->height(),
                 2 * box->ListView()->sizeHintForRow(0) + 2 * box->ListView()->frameWidth());
        // Down goes through the listed entries only (and loads the entry, the page taking the
        // keyboard).
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(edit->text(), QStringLiteral("abc-entry"));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        edit->setText(QStringLiteral("abc"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("def"));
        QCOMPARE(edit->text(), QStringLiteral("abcdef"));
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(!QApplication::focusWidget()->isAncestorOf(box->ListView()));
        // Nothing contains the text: no list, and nothing completed.
        QVERIFY(!box->IsListOpen());
        QCOMPARE(box->count(), 4);
        QCOMPARE(edit->text(), QStringLiteral("abcdef"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QVERIFY(box->IsListOpen());
        QCOMPARE(listed(), (QStringList{"abc-entry", "XABC-upper"}));
        // The box's own button (Alt+Down) lists every entry.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->IsListOpen());
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(box->IsListOpen());
        QCOMPARE(listed().size(), 4);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->IsListOpen());
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        // Changes the program makes do not open the list.
        box->setEditText(QStringLiteral("set by the program"));
        QVERIFY(!box->IsListOpen());
        QVERIFY(program.Errors().isEmpty());
    }

    // Choosing an entry, by mouse in the list or with the arrow keys, loads it and gives the
    // keyboard to the page.
    void choosingEntryLoadsIt_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("mouse") << true;
        QTest::newRow("keyboard") << false;
    }
    void choosingEntryLoadsIt()
    {
        QFETCH(bool, byMouse);
        TestProgram program(TestEngine::Fake);
        const QString plain = FixtureUrl(QStringLiteral("plain.html"));
        const QString other = FixtureUrl(QStringLiteral("other.html"));
        program.WriteHistory(
            (plain + QStringLiteral("\r\n") + other + QStringLiteral("\r\n")).toUtf8());
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        AddressBox* box = window->AddressBoxWidget();
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        // Created after the home page has completed, so that only loads started by the choice are
        // recorded.
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        // The home page completed at the top: plain is row 1, other row 2.
        if (byMouse) {
            // The letter serves only to open the list; choosing the row replaces it.
            QTest::keyClicks(box, QStringLiteral("x"));
            QVERIFY(box->IsListOpen());
            QListView* list = box->ListView();
            // visualRect gives viewport coordinates, so the click has to go to the viewport and
            // not to the list view.
            const QRect row = list->visualRect(list->model()->index(2, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        } else {
            // Puts the box on row 1, the plain page, so that one Down with the list closed moves
            // to row 2, the same entry the mouse case clicks.
            box->setCurrentIndex(1);
            QTest::keyClick(box, Qt::Key_Down);
        }
        QCOMPARE(box->currentText(), other);
        QVERIFY(!box->IsListOpen());
        QVERIFY(WaitForCompletion(completed, other));
        // The focus may move to the page only after the completion is reported, so it is waited
        // for.
        QTRY_VERIFY(window->Engine().View()->hasFocus());
    }

    // The list opens with Alt+Down and the box's button; F4 is left to the window (it fills and
    // submits there), as are Ctrl+Enter and Alt+Enter.
    void listKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        // Key and modifiers travel as int and are turned back into Qt's types at the key click.
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier) << true;
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << false;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << false;
    }
    void listKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        TestProgram program(TestEngine::Fake);
        program.WriteHistory("first\r\nsecond\r\n");
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        AddressBox* box = window->AddressBoxWidget();
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        const QString text = box->currentText();
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->IsListOpen(), opens);
        QCOMPARE(box->currentText(), text);
        // The key that opened the list must also close it again.
        if (opens) {
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!box->IsListOpen());
        }
    }

    // The answer to a form that sends its contents in the address (GET) stays out of the
    // history, as it carries what was filled; that of a form posted keeps its bare address.
    void formAnswersCarryingTheContentsStayOut_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("served"); // over HTTP, else as a local file
        QTest::addColumn<bool>("remembered");
        QTest::newRow("GET form, local file") << "two_forms.html" << false << false;
        QTest::newRow("GET form, over HTTP") << "two_forms.html" << true << false;
        QTest::newRow("POST form, over HTTP") << "post_form.html" << true << true;
    }
    void formAnswersCarryingTheContentsStayOut()
    {
        QFETCH(QString, page);
        QFETCH(bool, served);
        QFETCH(bool, remembered);
        FixtureServer server;
        QVERIFY(server.IsListening());
        TestProgram program;
        program.WriteProfile();
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const QString address = served ? server.Url(page) : FixtureUrl(page);
        QVERIFY(LoadAddress(*window, address));
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        QVERIFY(PressFill(*window, FillBy::F4));
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 10000);
        const QString answer = completed.first().at(0).toString();
        QVERIFY2(answer.contains(QStringLiteral("submitted.html")), qPrintable(answer));
        QCOMPARE(answer.contains(QStringLiteral("secret")), !remembered);
        QCOMPARE(window->AddressBoxWidget()->Entries().contains(answer), remembered);
        QVERIFY(CloseAndWait(window));
        const QString history = QString::fromUtf8(program.ReadHistory());
        QVERIFY(history.contains(address));
        QCOMPARE(history.contains(QStringLiteral("submitted.html")), remembered);
        QVERIFY(!history.contains(QStringLiteral("secret")));
    }

    // Two windows: each writes its list when closed, keeping what the other one saved before.
    void twoWindowsClosedInTurn()
    {
        TestProgram program(TestEngine::Fake);
        program.WriteHistory("shared\r\n");
        BrowserWindow* a = program.CreateShownWindow();
        QVERIFY(a != nullptr);
        BrowserWindow* b = program.CreateWindow();
        QSignalSpy completed(&b->Engine(), &PageEngine::DocumentComplete);
        b->show();
        QVERIFY(WaitForCompletion(completed, program.Environment()->homePage1));
        EnterAddress(*b, QStringLiteral("http://example.com/only-b"));
        QCOMPARE(b->AddressBoxWidget()->itemText(0), QStringLiteral("http://example.com/only-b"));
        const QStringList aEntries = a->AddressBoxWidget()->Entries();
        QVERIFY(CloseAndWait(b));
        QVERIFY(program.ReadHistory().contains("only-b"));
        QVERIFY(a->isVisible());
        QVERIFY(CloseAndWait(a));
        const QStringList saved =
            QString::fromUtf8(program.ReadHistory()).split(QStringLiteral("\r\n"));
        QCOMPARE(saved.first(), aEntries.first());
        QCOMPARE(saved.last(), QString());
        for (const QString& entry : aEntries)
            QVERIFY2(saved.contains(entry), qPrintable(entry));
        QVERIFY(saved.contains(QStringLiteral("http://example.com/only-b")));
        QCOMPARE(saved.count(QStringLiteral("shared")), 1);
    }

    // A history that exists but cannot be read is reported and is not written over at close.
    void unreadableHistoryIsNotOverwritten()
    {
        TestProgram program(TestEngine::Fake);
        // A folder under the file's name makes a path that exists but cannot be read as a file.
        QVERIFY(QDir(program.Folder()).mkdir(QStringLiteral("addr.txt")));
        BrowserWindow* window = program.CreateWindow();
        QCOMPARE(program.Errors().size(), 1);
        QVERIFY(program.Errors().first().startsWith(QStringLiteral("无法打开文件 ")));
        // The message ends with the path and the appended full stop, so no reason follows.
        QVERIFY(program.Errors().first().endsWith(QStringLiteral("addr.txt.")));
        QVERIFY(window->AddressBoxWidget()->Entries().isEmpty());
        // Gives the list something to save, so that an untouched path after closing means the
        // write was held back, not that there was nothing to write.
        window->AddressBoxWidget()->InsertEntryAtTop(QStringLiteral("new"));
        QVERIFY(CloseAndWait(window));
        // Still the one error from loading: closing must not report a second.
        QCOMPARE(program.Errors().size(), 1);
        QVERIFY(QFileInfo(program.HistoryPath()).isDir());
    }

    // A history that cannot be written at close is reported, and the window closes all the same.
    void failedWriteIsReportedAndWindowCloses()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateWindow();
        QVERIFY(program.Errors().isEmpty());
        // The file appears only after the window has loaded its list without error, and is then
        // made read-only, so the one error expected below can come only from the write at close.
        program.WriteHistory("x\r\n");
        QVERIFY(QFile::setPermissions(program.HistoryPath(), QFileDevice::ReadOwner));
        QVERIFY(CloseAndWait(window));
        QCOMPARE(program.Errors().size(), 1);
        QVERIFY(program.Errors().first().startsWith(QStringLiteral("无法创建文件 ")));
        QVERIFY(program.Errors().first().endsWith(QLatin1Char('.')));
    }

    // The main window's history that cannot be written at close is shown in an error box that
    // outlives the window; the program ends once the box is closed.
    void failedWriteOfTheMainWindowIsShownBeforeTheEnd()
    {
        TestProgram program(TestEngine::Fake);
        auto environment = std::make_shared<BrowserEnvironment>(*program.Environment());
        environment->presentError = morvane::ui::PresentErrorBox;
        auto* window = new BrowserWindow(environment);
        SetMainBrowserWindow(window);
        program.WriteHistory("x\r\n");
        QVERIFY(QFile::setPermissions(program.HistoryPath(), QFileDevice::ReadOwner));
        bool ended = false;
        connect(window, &QObject::destroyed, this,
                [&ended] { AfterErrorBoxes([&ended] { ended = true; }); });
        QVERIFY(CloseAndWait(window));
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible())
                box = shown;
        QVERIFY(box != nullptr);
        QVERIFY2(box->text().startsWith(QStringLiteral("无法创建文件 ")), qPrintable(box->text()));
        QVERIFY(!ended);
        box->accept();
        QTRY_VERIFY(ended);
    }
};

int main(int argc, char** argv)
{
    AddressHistoryTest test;
    return RunAppTest(argc, argv, test);
}

#include "AddressHistoryTest.moc"
