#include "BrowserWindow.h"
#include "AddressBox.h"
#include "AppTestSupport.h"
#include "BrowserEnvironment.h"
#include "FakePageEngine.h"
#include "FillShortcuts.h"
#include "PageEngine.h"
#include "ProgramWindows.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <map>

using namespace morvane::app;
using morvane::page::PageEngine;

class BrowserWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also when a failed check left the function early.
    // The test's TestProgram has deleted the windows in its destructor by then; this call covers
    // what might still be left over.
    void cleanup() { DestroyAllWindows(); }

    // The controls carry their names, hints and captions; the tool bar buttons sit 31 apart
    // with 8-pixel separators, as the layout places them.
    void layout()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* main = program.CreateWindow(); // maximised when shown
        BrowserWindow* window = program.CreateWindow();
        QCOMPARE(main->objectName(), QStringLiteral("Form1"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Morvane"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Morvane"));
        const struct
        {
            const char* name;
            int left;
            const char* hint;
        } buttons[] = {
            {"ToolButton1", 0, "后退"},
            {"ToolButton2", 31, "前进"},
            {"ToolButton4", 70, "刷新"},
            {"ToolButton5", 101, "停止"},
            {"ToolButton7", 140, "填表  CTRL + D 或者 F2"},
            {"UndoFillButton", 171, "撤销填表：恢复填表以前的内容  CTRL + ALT + Z"},
            {"ToolButton9", 210, "设置填表关键字"},
            {"ToolButton11", 249, "当前中文填表，内容取自 info.txt。点击切换到英文填表"},
            {"ToolButton13", 288, "更多软件"},
            {"ToolButton15", 327, "收藏夹"},
            {"ToolButton16", 366, "阿里巴巴过期信息重发，按esc键停止重发。"},
        };
        window->resize(720, 566);
        window->show();
        for (const auto& expected : buttons) {
            QToolButton* button = ToolButton(*window, expected.name);
            QVERIFY2(button != nullptr, expected.name);
            QCOMPARE(button->toolTip(), QString::fromUtf8(expected.hint));
            QCOMPARE(button->x(), expected.left);
            QCOMPARE(button->size(), QSize(31, 30));
            QCOMPARE(button->iconSize(), QSize(24, 24));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(ToolButton(*window, "ToolButton7")->text(), QStringLiteral("填表"));
        QCOMPARE(ToolButton(*window, "UndoFillButton")->text(), QStringLiteral("撤销填表"));
        QCOMPARE(ToolButton(*window, "ToolButton9")->text(), QStringLiteral("设置"));
        QVERIFY(ToolButton(*window, "ToolButton11")->isCheckable());
        QVERIFY(!ToolButton(*window, "ToolButton11")->isChecked());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("网址："));
        auto* box = window->findChild<AddressBox*>(QStringLiteral("ComboBox1"));
        QVERIFY(box != nullptr);
        QCOMPARE(box->geometry(), QRect(48, 40, 657, 21));
        QCOMPARE(box->toolTip(),
                 QStringLiteral("快捷键: CTRL+D选择填表,CTRL+ALT+D,直接用默认值填表"));
        auto* frame = window->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
        QCOMPARE(frame->title(), QStringLiteral("网页"));
        QCOMPARE(frame->geometry(), QRect(0, 72, 705, 473));
        QVERIFY(frame->isAncestorOf(window->Engine().View()));
        auto* status = window->findChild<QWidget*>(QStringLiteral("StatusBar1"));
        QCOMPARE(status->geometry(), QRect(0, 547, 720, 19));
        // The first panel takes the room the others leave (at least 500 wide here), the second
        // is 100 wide, the third reaches to the right end; each the bar's full height, so that
        // its text has room.
        const auto panel = [&](int i) {
            return status->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->geometry();
        };
        QCOMPARE(panel(0).topLeft(), QPoint(0, 0));
        QCOMPARE(panel(0).height(), 19);
        QVERIFY(panel(0).width() >= 500);
        QCOMPARE(panel(1).size(), QSize(100, 19));
        QVERIFY(panel(1).left() > panel(0).right() && panel(1).left() <= panel(0).right() + 3);
        QVERIFY(panel(2).left() > panel(1).right() && panel(2).left() <= panel(1).right() + 3);
        QVERIFY(panel(2).right() >= 720 - 20);
        QCOMPARE(panel(2).height(), 19);
        // Before the show step the box holds the first home page.
        BrowserWindow* unshown = program.CreateWindow();
        QCOMPARE(unshown->AddressBoxWidget()->currentText(), program.Environment()->homePage1);
    }

    // The lowest bit of the tick counter picks the home page; the box shows it at once.
    void homePageByTick_data()
    {
        // The expected page is the lowest bit plus 1: tick 2 has bit 0 and gives page 1. The last
        // two rows have the highest bit set, where a signed remainder would go wrong: 0xFFFFFFFF
        // read as -1 gives -1 modulo 2, not 1.
        QTest::addColumn<quint32>("tick");
        QTest::addColumn<int>("homePage");
        QTest::newRow("0") << quint32(0) << 1;
        QTest::newRow("1") << quint32(1) << 2;
        QTest::newRow("2") << quint32(2) << 1;
        QTest::newRow("0xFFFFFFFF") << quint32(0xFFFFFFFFu) << 2;
        QTest::newRow("0x80000000") << quint32(0x80000000u) << 1;
    }
    void homePageByTick()
    {
        QFETCH(quint32, tick);
        QFETCH(int, homePage);
        TestProgram program(TestEngine::Fake);
        program.SetTick(tick);
        BrowserWindow* window = program.CreateWindow();
        const QString expected =
            homePage == 1 ? program.Environment()->homePage1 : program.Environment()->homePage2;
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        window->show();
        QCOMPARE(window->AddressBoxWidget()->currentText(), expected);
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(WaitForCompletion(completed, expected));
        // A finished load leaves the progress panel empty.
        QTRY_COMPARE(window->StatusPanelText(1), QString());
    }

    void progressPanel()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateWindow();
        // 2 of 3 is 66.67 percent and shows as 66%: the fraction is cut off, not rounded.
        window->OnProgressChange(2, 3);
        QCOMPARE(window->StatusPanelText(1), QStringLiteral("66%"));
        // A maximum of 0 gives no percentage, so the panel keeps the text it had.
        window->OnProgressChange(7, 0);
        QCOMPARE(window->StatusPanelText(1), QStringLiteral("66%"));
        // -1 of 4 shows as -25%, whereas -1 of 10000 empties the panel, so -1 alone does not mark
        // the end of a load.
        window->OnProgressChange(-1, 4);
        QCOMPARE(window->StatusPanelText(1), QStringLiteral("-25%"));
        window->OnProgressChange(-1, 10000);
        QCOMPARE(window->StatusPanelText(1), QString());
        window->OnStatusTextChange(QStringLiteral("file:///x.html"));
        QCOMPARE(window->StatusPanelText(0), QStringLiteral("file:///x.html"));
        window->OnStatusTextChange(QString());
        QCOMPARE(window->StatusPanelText(0), QString());
        // A lasting warning shows whenever the page shows no status.
        window->SetIdleStatus(QStringLiteral("沙箱已关闭"));
        QCOMPARE(window->StatusPanelText(0), QStringLiteral("沙箱已关闭"));
        window->OnStatusTextChange(QStringLiteral("file:///y.html"));
        QCOMPARE(window->StatusPanelText(0), QStringLiteral("file:///y.html"));
        window->OnStatusTextChange(QString());
        QCOMPARE(window->StatusPanelText(0), QStringLiteral("沙箱已关闭"));
        // A page's link address is shown as it stands, never as rich text.
        auto* panel0 = window->findChild<QLabel*>(QStringLiteral("StatusPanel0"));
        QCOMPARE(panel0->textFormat(), Qt::PlainText);
    }

    // A program that finds its tables of equivalent names missing says so in its first window's
    // status bar, for as long as the page shows no status, and not again in later windows.
    void missingTablesInStatus_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("tables missing") << true;
        QTest::newRow("tables there") << false;
    }
    void missingTablesInStatus()
    {
        QFETCH(bool, missing);
        QTemporaryDir folder;
        const QString tables = missing ? folder.filePath(QStringLiteral("choices"))
                                       : QStringLiteral(MORVANE_CHOICE_TABLES_DIR);
        BrowserEnvironment environment = DefaultBrowserEnvironment(
            QFile::encodeName(folder.path()).toStdString(),
            QFile::encodeName(folder.filePath(QStringLiteral("pages"))).toStdString(),
            QFile::encodeName(tables).toStdString(), ProgramLanguage::Chinese);
        environment.createEngine = [](QWidget* parent) -> std::unique_ptr<PageEngine> {
            return std::make_unique<morvane::test::FakePageEngine>(parent);
        };
        const auto shared = std::make_shared<const BrowserEnvironment>(std::move(environment));
        auto* main = new BrowserWindow(shared);
        SetMainBrowserWindow(main);
        auto* later = new BrowserWindow(shared);
        if (!missing) {
            QCOMPARE(main->StatusPanelText(0), QString());
            return;
        }
        QVERIFY2(
            main->StatusPanelText(0).startsWith(QStringLiteral("缺少对照表（%1）").arg(tables)),
            qPrintable(main->StatusPanelText(0)));
        main->OnStatusTextChange(QStringLiteral("file:///x.html"));
        main->OnStatusTextChange(QString());
        QVERIFY(main->StatusPanelText(0).startsWith(QStringLiteral("缺少对照表")));
        QCOMPARE(later->StatusPanelText(0), QString());
    }

    // Back and forward without a page to go to stop instead of failing, and say nothing.
    void backAndForwardWithoutPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("back") << "ToolButton1";
        QTest::newRow("forward") << "ToolButton2";
    }
    void backAndForwardWithoutPage()
    {
        QFETCH(QString, button);
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        // A fresh window has its home page as the sole history entry, so neither button has a
        // target. The click must end in exactly one Stop and leave the address alone.
        QTest::mouseClick(ToolButton(*window, button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(FakeEngineOf(*window).StopCount(), 1);
        QVERIFY(program.Errors().isEmpty());
        QCOMPARE(window->Engine().Url(), program.Environment()->homePage1);
    }

    // The language flags of all windows show the one fill language of the program: a click on
    // any of them switches it for every window, whose button is down exactly while English
    // filling is on and whose hint names the information file that fills.
    void languageFlagsShowTheProgramsFillLanguage()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* main = program.CreateWindow();
        BrowserWindow* later = program.CreateWindow();
        later->show();
        const QString chinese =
            QStringLiteral("当前中文填表，内容取自 info.txt。点击切换到英文填表");
        const QString english =
            QStringLiteral("当前英文填表，内容取自 infoen.txt。点击切换到中文填表");
        for (int click = 0; click < 4; ++click) {
            if (click > 0)
                QTest::mouseClick(ToolButton(click % 2 == 1 ? *later : *main, "ToolButton11"),
                                  Qt::LeftButton);
            const bool inEnglish = click % 2 == 1;
            for (BrowserWindow* window : {main, later}) {
                QToolButton* button = ToolButton(*window, "ToolButton11");
                QCOMPARE(button->toolTip(), inEnglish ? english : chinese);
                QCOMPARE(button->isChecked(), inEnglish);
                QCOMPARE(window->EnglishMode(), inEnglish);
            }
        }
        // A window made later shows the language as it is (English after three clicks).
        BrowserWindow* third = program.CreateWindow();
        QVERIFY(ToolButton(*third, "ToolButton11")->isChecked());
        QCOMPARE(ToolButton(*third, "ToolButton11")->toolTip(), english);
    }

    // The notice first, then the information file of this window's language, then key.txt.
    void settingsOpensProfileFiles_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("infoFile");
        QTest::newRow("Chinese") << false << "info.txt";
        QTest::newRow("English") << true << "infoen.txt";
    }
    void settingsOpensProfileFiles()
    {
        QFETCH(bool, english);
        QFETCH(QString, infoFile);
        TestProgram program(TestEngine::Fake);
        program.CreateWindow(); // the second window's flag switches the program's language
        BrowserWindow* window = program.CreateWindow();
        window->show();
        if (english)
            QTest::mouseClick(ToolButton(*window, "ToolButton11"), Qt::LeftButton);
        QTest::mouseClick(ToolButton(*window, "ToolButton9"), Qt::LeftButton);
        QCOMPARE(program.Notices(),
                 QStringList{QStringLiteral(
                     "将会打开两个文本文件,分别是对应关键字和对应信息.中文填表状态打开中文对应信息,"
                     "英文填表状态打开英文对应信息.修改文本内容并保存后有效.")});
        const QStringList expected = {program.Folder() + QLatin1Char('/') + infoFile,
                                      program.Folder() + QStringLiteral("/key.txt")};
        QCOMPARE(program.OpenedFiles(), expected);
    }

    // The keys every browser has, on top of the fill shortcuts.
    void browserKeys()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateActiveWindow();
        QVERIFY(window != nullptr);
        auto& engine = FakeEngineOf(*window);
        const QString home = program.Environment()->homePage1;
        const QString other = FixtureUrl(QStringLiteral("other.html"));
        // Gives the history a second entry, home and then other, so that Alt+Left has a page to go
        // back to.
        engine.Navigate(other);
        QWidget* view = engine.View();

        QTest::keyClick(view, Qt::Key_F5);
        QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(engine.RefreshCount(), 2);
        QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(engine.Url(), home);
        QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(engine.Url(), other);

        // Esc stops only a load under way.
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(engine.StopCount(), 0);
        // Tells the window that a load has begun, without any page loading; from then on Esc has
        // something to stop. The call with -1 afterwards ends that state for the keys that follow.
        window->OnProgressChange(0, PageEngine::ProgressMax);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(engine.StopCount(), 1);
        window->OnProgressChange(-1, PageEngine::ProgressMax);

        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        // Each key press moves the zoom by 0.1: from 1.0 up to 1.1, then twice down to 0.9. Tenths
        // have no exact binary form, hence the tolerance.
        QVERIFY(qAbs(engine.ZoomFactor() - 1.1) < 1e-9);
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(qAbs(engine.ZoomFactor() - 0.9) < 1e-9);
        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(engine.ZoomFactor(), 1.0);
        QVERIFY(program.Errors().isEmpty());
    }

    // Ctrl+L, F6 and Alt+D give the address box the keyboard with its text selected.
    void addressBoxKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << int(Qt::ControlModifier);
        QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier);
        QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier);
    }
    void addressBoxKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateActiveWindow();
        QVERIFY(window != nullptr);
        QWidget* view = window->Engine().View();
        // The key goes to the page view, which holds the focus after CreateActiveWindow: the
        // shortcut must work from inside the page.
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        AddressBox* box = window->AddressBoxWidget();
        QTRY_VERIFY(box->hasFocus());
        // Equal texts mean that the whole address is selected, not a part of it; that is what lets
        // the typing below replace it.
        QCOMPARE(box->lineEdit()->selectedText(), box->currentText());
        // What is typed then replaces the address.
        QTest::keyClicks(box, QStringLiteral("abc"));
        QCOMPARE(box->currentText(), QStringLiteral("abc"));
    }

    // Ctrl+F opens the find bar; Enter finds the next place, Shift+Enter the one before, Esc
    // closes the bar and ends the search.
    void findBar()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateActiveWindow();
        QVERIFY(window != nullptr);
        auto& engine = FakeEngineOf(*window);
        QWidget* view = engine.View();
        // Taken while the bar is closed: the frame has to move down when the bar opens and return
        // to exactly this place when it closes.
        const int frameTop = window->findChild<QWidget*>(QStringLiteral("GroupBox1"))->y();
        QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
        auto* bar = window->findChild<QWidget*>(QStringLiteral("FindBar"));
        auto* text = window->findChild<QLineEdit*>(QStringLiteral("FindText"));
        QVERIFY(bar->isVisible());
        QTRY_VERIFY(text->hasFocus());
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("GroupBox1"))->y() > frameTop);
        QTest::keyClicks(text, QStringLiteral("abc"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        // Typing the text starts no search of its own: the list holds one entry each for Enter,
        // Shift+Enter and Esc, and the one for Esc is a search for an empty text.
        QCOMPARE(engine.Finds(), (QStringList{"next:abc", "back:abc", "next:"}));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("GroupBox1"))->y(), frameTop);
    }

    void ctrlWClosesTheWindow()
    {
        TestProgram program(TestEngine::Fake);
        program.CreateWindow(); // the main window stays
        BrowserWindow* window = program.CreateWindow();
        window->show();
        window->activateWindow();
        // Shortcuts are matched against the active window, so the key has to wait until the window
        // system has activated this one.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QPointer<BrowserWindow> guard(window);
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(guard.isNull());
    }

    // The window's fill actions are the entries of the fill shortcut table, each with its keys and
    // its command: F3's and F4's fill and submit at once, F2's opens a dialog.
    void fillActionsFollowTheShortcutTable()
    {
        TestProgram program(TestEngine::Fake);
        program.WriteProfile();
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        auto& engine = FakeEngineOf(*window);
        morvane::page::FormScanResult scan;
        scan.formTagCount = scan.formCount = scan.formsStarted = 1;
        scan.fields = {{morvane::page::FieldLocator{0, 0}, QStringLiteral("username")}};
        engine.SetScanResult(scan);

        std::map<FillShortcut, QAction*> fillActions;
        for (const FillShortcutKeys& entry : FillShortcutTable()) {
            QList<QAction*> matching;
            for (QAction* action : window->actions())
                for (const QKeySequence& key : action->shortcuts())
                    if (entry.keys.contains(key) && !matching.contains(action))
                        matching << action;
            QCOMPARE(matching.size(), 1);
            QCOMPARE(matching.first()->shortcuts(), entry.keys);
            fillActions[entry.command] = matching.first();
        }
        fillActions.at(FillShortcut::FillAtOnce)->trigger();
        QTRY_COMPARE(engine.WrittenValues().size(), 1);
        QVERIFY(engine.SubmittedForms().isEmpty());
        fillActions.at(FillShortcut::FillAndSubmit)->trigger();
        QTRY_COMPARE(engine.SubmittedForms(), QList<int>{0});
        QCOMPARE(engine.WrittenValues().size(), 2);
        QVERIFY(FillDialogs().isEmpty());
        fillActions.at(FillShortcut::OpenDialog)->trigger();
        QTRY_COMPARE(FillDialogs().size(), 1);
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));

        // The undo of the last fill asks the page and says in the status bar what it did.
        morvane::page::FillUndoReport undone;
        undone.undone = true;
        undone.restored = 1;
        engine.SetUndoReport(undone);
        fillActions.at(FillShortcut::UndoFill)->trigger();
        QTRY_COMPARE(engine.UndoCount(), 1);
        QTRY_COMPARE(window->StatusPanelText(0), QStringLiteral("已撤销填表：恢复了 1 个字段"));

        // The page's context menu offers the same actions, those that act on this window's page.
        const QList<QAction*> pageMenu{
            fillActions.at(FillShortcut::OpenDialog), fillActions.at(FillShortcut::FillAtOnce),
            fillActions.at(FillShortcut::FillAndSubmit), fillActions.at(FillShortcut::UndoFill)};
        QCOMPARE(engine.ContextMenuActions(), pageMenu);
        QStringList texts;
        for (QAction* action : pageMenu)
            texts << action->text();
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("填表"), QStringLiteral("直接填表"),
                              QStringLiteral("直接填表并提交"), QStringLiteral("撤销填表")}));
    }

    // Typed text that cannot be an address is not loaded, nor remembered; the status bar says
    // why. A single word may be a host of the local network.
    void typedTextThatIsNoAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("loaded");
        // A blank counts against the text when it stands in the host: "my site/page" has it before
        // the first slash and is refused, while "example.com/a b" has it behind and loads. The
        // colon in "note: buy milk" does not make that text an address, but about:blank and
        // localhost:8080 pass.
        QTest::newRow("words with a blank") << "hello world" << false;
        QTest::newRow("blank in the host before a path") << "my site/page" << false;
        QTest::newRow("word and colon, then words") << "note: buy milk" << false;
        QTest::newRow("blanks around a word") << "  localhost  " << true;
        QTest::newRow("single word") << "intranet" << true;
        QTest::newRow("host and port") << "localhost:8080" << true;
        QTest::newRow("blank in the path") << "example.com/a b" << true;
        QTest::newRow("blank in the query") << "example.com?q=a b" << true;
        QTest::newRow("scheme") << "http://example.com/a b" << true;
        QTest::newRow("scheme without authority") << "about:blank" << true;
        QTest::newRow("local path with a blank") << "/tmp/my page.html" << true;
    }
    void typedTextThatIsNoAddress()
    {
        QFETCH(QString, typed);
        QFETCH(bool, loaded);
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        auto& engine = FakeEngineOf(*window);
        const qsizetype navigations = engine.Navigations().size();
        EnterAddress(*window, typed);
        QCOMPARE(engine.Navigations().size(), navigations + (loaded ? 1 : 0));
        // Looked up with the text as typed: for the row with blanks around localhost this must
        // find the entry too. A refused text must not be among the entries.
        QCOMPARE(window->AddressBoxWidget()->ContainsEntry(typed), loaded);
        if (!loaded) {
            QCOMPARE(window->StatusPanelText(0),
                     QStringLiteral("“%1”不是网址：网址中间不能有空格。"
                                    "请输入像 www.example.com 这样的网址")
                         .arg(typed));
        }
        QVERIFY(program.Errors().isEmpty());
    }

    // Without a program for text files, the settings button says which files did not open and
    // where they are.
    void settingsWithoutAnEditorNamesTheFiles()
    {
        TestProgram program(TestEngine::Fake);
        program.SetFilesOpen(false);
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        QTest::mouseClick(ToolButton(*window, "ToolButton9"), Qt::LeftButton);
        QCOMPARE(program.Notices().size(), 1);
        const QString folder = program.Folder();
        // Both files share one message. A single arg call replaces each %1, so the folder appears
        // in both paths and in the last line.
        QCOMPARE(program.Errors(),
                 QStringList{QStringLiteral("没有找到可以打开文本文件的程序，这些文件没有打开：\n"
                                            "%1/info.txt\n%1/key.txt\n"
                                            "它们在文件夹 %1 里，请用文本编辑器打开并修改.")
                                 .arg(folder)});
    }

    // A site that cannot prove its identity is explained in the status bar and an error box.
    void refusedCertificateIsExplained()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        // The test emits the engine's signal itself. The address has a path, but both messages
        // name just the host, bank.example; the reason goes into the error box alone.
        emit FakeEngineOf(*window).CertificateRefused(
            QStringLiteral("https://bank.example/login"),
            QStringLiteral("网站的证书已经被签发机构吊销"));
        QCOMPARE(window->StatusPanelText(0),
                 QStringLiteral("无法确认网站 bank.example 的身份，网页没有打开"));
        QCOMPARE(program.Errors(),
                 QStringList{QStringLiteral(
                     "无法确认网站 bank.example 的身份：网站的证书已经被签发机构吊销。\n"
                     "为了保护您的信息，这个网页没有打开。按“后退”可以回到前一页.")});
    }

    // The buttons whose commands come with favourites and re-post do nothing yet.
    void laterButtonsDoNothing()
    {
        TestProgram program(TestEngine::Fake);
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        for (const char* name : {"ToolButton15", "ToolButton16"})
            QTest::mouseClick(ToolButton(*window, name), Qt::LeftButton);
        // The count includes hidden windows, so a browser window created but not shown would be
        // noticed.
        QCOMPARE(BrowserWindows().size(), 1);
        QVERIFY(program.Errors().isEmpty());
    }
};

int main(int argc, char** argv)
{
    // The test object can exist before the application does because it holds no widgets; windows
    // are made inside the tests.
    BrowserWindowTest test;
    return RunAppTest(argc, argv, test);
}

#include "BrowserWindowTest.moc"
