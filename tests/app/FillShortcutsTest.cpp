#include "FillShortcuts.h"

#include <QKeyEvent>
#include <QTest>

using namespace morvane::app;

// Lets the optional serve as a test data column; addColumn() and QFETCH need a type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(std::optional<FillShortcut>)

// Which key presses are fill commands, and which belong to the page inside a browser window.
class FillShortcutsTest : public QObject
{
    Q_OBJECT
private slots:
    void shortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<std::optional<FillShortcut>>("shortcut");
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << ctrl
                                << std::optional(FillShortcut::OpenDialog);
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << std::optional(FillShortcut::OpenDialog);
        QTest::newRow("Ctrl+Alt+D")
            << int(Qt::Key_D) << (ctrl | alt) << std::optional(FillShortcut::FillAtOnce);
        QTest::newRow("F3") << int(Qt::Key_F3) << 0 << std::optional(FillShortcut::FillAtOnce);
        QTest::newRow("F4") << int(Qt::Key_F4) << 0 << std::optional(FillShortcut::FillAndSubmit);
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << ctrl << std::optional(FillShortcut::FillActiveWindow);
        QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter) << (ctrl | keypad)
                                           << std::optional(FillShortcut::FillActiveWindow);
        QTest::newRow("Ctrl+Alt+Z")
            << int(Qt::Key_Z) << (ctrl | alt) << std::optional(FillShortcut::UndoFill);
        QTest::newRow("Ctrl+Z, the page's own undo")
            << int(Qt::Key_Z) << ctrl << std::optional<FillShortcut>();
        QTest::newRow("Ctrl+Shift+Z, the page's own redo")
            << int(Qt::Key_Z) << (ctrl | shift) << std::optional<FillShortcut>();
        QTest::newRow("D") << int(Qt::Key_D) << 0 << std::optional<FillShortcut>();
        QTest::newRow("Ctrl+Shift+D")
            << int(Qt::Key_D) << (ctrl | shift) << std::optional<FillShortcut>();
        QTest::newRow("Shift+F2") << int(Qt::Key_F2) << shift << std::optional<FillShortcut>();
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << std::optional<FillShortcut>();
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << std::optional<FillShortcut>();
        QTest::newRow("Ctrl+Alt+Return")
            << int(Qt::Key_Return) << (ctrl | alt) << std::optional<FillShortcut>();
    }
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(std::optional<FillShortcut>, shortcut);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(FillShortcutOf(event), shortcut);
    }

    // The router reads the same table as the window's actions: every key of an entry is that
    // entry's command, and no key stands in two entries.
    void routerReadsTheTable()
    {
        QList<QKeySequence> seen;
        for (const FillShortcutKeys& entry : FillShortcutTable()) {
            QVERIFY(!entry.keys.isEmpty());
            for (const QKeySequence& key : entry.keys) {
                QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
                seen << key;
                const QKeyCombination combination = key[0];
                const QKeyEvent event(QEvent::KeyPress, combination.key(),
                                      combination.keyboardModifiers());
                QCOMPARE(FillShortcutOf(event), std::optional(entry.command));
            }
        }
        QCOMPARE(FillShortcutTable().size(), 5);
    }

    void routedToPage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("routed");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << true;
        // Qt reports Shift+Tab as Key_Backtab with Shift still set, not as Key_Tab.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true;
        // This press is also the FillActiveWindow command, so the two functions can both claim one
        // key.
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << true;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << true;
        // The keypad flag excludes Left and Delete but not Enter, so it cannot be tested once for
        // all keys.
        QTest::newRow("keypad Left") << int(Qt::Key_Left) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Alt+Left goes back") << int(Qt::Key_Left) << int(Qt::AltModifier) << false;
        QTest::newRow("Alt+Right goes forward")
            << int(Qt::Key_Right) << int(Qt::AltModifier) << false;
        // Alt keeps an arrow from the page, Ctrl does not.
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << true;
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << false;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << false;
    }
    void routedToPage()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, routed);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(IsRoutedToPage(event), routed);
    }
};

// No widgets are made, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(FillShortcutsTest)
#include "FillShortcutsTest.moc"
