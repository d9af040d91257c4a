#include "FavouritesWindow.h"
#include "StandInFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

using namespace morvane::favourites;

namespace {

// A second page, so that a row can tell whether the edits took the new offer or kept the one
// before.
const QString OtherTitle = QStringLiteral("另一页");
const QString OtherAddress = QStringLiteral("http://other.example/");

// Ends each line, the last one too, with CR LF, which is how the window writes its file. An empty
// list gives no bytes.
QByteArray Crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace

// The favourites window on its own: the program's part, opening an address in a new browser
// window, is a recorder here.
class FavouritesWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each test function and each of its data rows, so
    // no row sees the file, list or records of another.
    void init();
    void cleanup();
    void layout();
    void tabOrder();
    void favourites_data();
    void favourites();
    void twoWindowsAddingKeepBoth();
    void escapeHidesTheWindow_data();
    void escapeHidesTheWindow();
    void unreadableFileKeepsTheListAndIsNotWrittenOver();
    void unwritableFileKeepsTheNewLineAndTheWindowOpen();

private:
    // Finds a control by its object name; null when no child of type T has that name.
    template <typename T> T* Child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QString FilePath() const { return m_folder->filePath(QStringLiteral("shou.txt")); }
    void WriteFavourites(const QByteArray& bytes) const;
    QByteArray ReadFavourites() const;
    QStringList Entries() const;
    void Open(const QString& title, const QString& address);
    void Click(const char* button);
    void ClickEntry(int row, bool twice);

    // Declared before m_window, so that even without cleanup the folder outlives the window:
    // members are destroyed in reverse order.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FavouritesWindow> m_window;
    QStringList m_errors;
    // Addresses the window asked to open, in order and with repeats, so a visit that opens twice
    // would show.
    QStringList m_opened;
};

void FavouritesWindowTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_errors.clear();
    m_opened.clear();
    FavouritesWindowSetup setup;
    // The path goes in as bytes in the file system's own encoding, so a folder name outside ASCII
    // still names the same folder.
    setup.dataFolder = QFile::encodeName(m_folder->path()).toStdString();
    setup.presentError = [this](QWidget*, const QString& text) { m_errors.append(text); };
    setup.openAddress = [this](const QString& address) { m_opened.append(address); };
    m_window = std::make_unique<FavouritesWindow>(std::move(setup));
}

void FavouritesWindowTest::cleanup()
{
    // The window goes first, so that it never stands on a folder that has been removed.
    m_window.reset();
    m_folder.reset();
}

// Replaces the whole file with exactly these bytes: without QIODevice::Text no line end is
// translated, which the rows on mixed line ends need. A failure aborts the run.
void FavouritesWindowTest::WriteFavourites(const QByteArray& bytes) const
{
    QFile file(FilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write shou.txt");
}

// Gives a marker instead of empty bytes when the file cannot be opened, so that a row can tell a
// file that was never made from one that is there and empty.
QByteArray FavouritesWindowTest::ReadFavourites() const
{
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList FavouritesWindowTest::Entries() const
{
    auto* list = Child<QListWidget>("ListBox1");
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries.append(list->item(row)->text());
    return entries;
}

// What the favourites button of a browser window does.
void FavouritesWindowTest::Open(const QString& title, const QString& address)
{
    m_window->Open(title, address);
    // Mouse events need the window on screen. QVERIFY returns from the function it stands in, so a
    // helper that uses it has to return void.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FavouritesWindowTest::Click(const char* button)
{
    QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton);
}

void FavouritesWindowTest::ClickEntry(int row, bool twice)
{
    auto* list = Child<QListWidget>("ListBox1");
    // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not to
    // the list itself.
    const QPoint place = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    if (twice) {
        // The rest of a double click, as the window system delivers it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, place);
    }
}

void FavouritesWindowTest::layout()
{
    // All this is checked before the first Open: size, place and font come from the constructor,
    // and the window stays hidden until it is asked for.
    QCOMPARE(m_window->objectName(), QStringLiteral("Form3"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("收藏"));
    QVERIFY(m_window->parentWidget() == nullptr);
    QCOMPARE(m_window->windowType(), Qt::Window);
    QVERIFY(!m_window->isModal());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->size(), QSize(551, 537));
    QCOMPARE(m_window->pos(), QPoint(192, 107));
    QCOMPARE(m_window->font().families(), morvane::ui::MsSansSerifFont(11).families());
    QCOMPARE(m_window->font().pixelSize(), 11);

    auto* list = Child<QListWidget>("ListBox1");
    QVERIFY(list != nullptr);
    QVERIFY(!list->isSortingEnabled());
    // A null text marks a control that is no button and so is not asked for a caption.
    const struct
    {
        const char* name;
        QRect place;
        const char* text;
    } controls[] = {
        {"ListBox1", QRect(8, 8, 513, 385), nullptr}, {"Button1", QRect(88, 480, 75, 25), "添加"},
        {"Button2", QRect(240, 480, 75, 25), "访问"}, {"Edit1", QRect(8, 408, 273, 21), nullptr},
        {"Edit2", QRect(8, 432, 513, 21), nullptr},
    };
    for (const auto& expected : controls) {
        auto* control = Child<QWidget>(expected.name);
        QVERIFY2(control != nullptr, expected.name);
        QCOMPARE(control->geometry(), expected.place);
        if (expected.text != nullptr)
            QCOMPARE(Child<QPushButton>(expected.name)->text(), QString::fromUtf8(expected.text));
    }
    // The loop finds these two as plain QWidgets, so a wrong type would show only here.
    QVERIFY(Child<QLineEdit>("Edit1") != nullptr && Child<QLineEdit>("Edit2") != nullptr);

    // Nothing moves with the window's size; closing only hides the window.
    Open(QStringLiteral("t"), QStringLiteral("a"));
    m_window->resize(700, 650);
    for (const auto& expected : controls)
        QCOMPARE(Child<QWidget>(expected.name)->geometry(), expected.place);
    // The guard turns null if the window is deleted. Deletion on close would come as a deferred
    // event, so such events are sent at once before the guard is read. The window must survive,
    // because m_window owns it and later tests of the same kind open it again.
    QPointer<FavouritesWindow> guard(m_window.get());
    QVERIFY(m_window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard.isNull());
    QVERIFY(!m_window->isVisible());
}

// Tab runs through the list, the add and visit buttons and the two edits, and round again.
void FavouritesWindowTest::tabOrder()
{
    Open(QStringLiteral("t"), QStringLiteral("a"));
    // Keyboard focus needs the active window; being exposed is not enough for the Tab keys below.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* list = Child<QListWidget>("ListBox1");
    list->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(list->hasFocus());
    // Five Tabs from the list, the last one wrapping from Edit2 to ListBox1. Each key goes to the
    // control that has the focus by then.
    for (const char* name : {"Button1", "Button2", "Edit1", "Edit2", "ListBox1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// Steps, one a string: "open" (the favourites button, offering the row's page), "open other"
// (offering another page), "type TEXT" (typed into Edit1), "add", "visit ROW" (a click on the
// entry, then on "访问"), "press visit" ("访问" alone), "double-click ROW", "close" (the title
// bar), "remove file".
void FavouritesWindowTest::favourites_data()
{
    // The first five columns say what a row does, the last five what must hold after its last
    // step: the list's texts, the addresses opened, the texts of Edit1 and Edit2, whether the
    // window is still shown, and the file's bytes. The file column counts only when hasFile is
    // true; written is "<missing>" when there must be no file.
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QByteArray>("written");

    const QString title = QStringLiteral("首页");
    const QString address = QStringLiteral("http://www.example.com/");
    const QString line = title + QStringLiteral(" : ") + address;
    const QStringList page = {title, address};
    // Adding hides the window, hence the second open, which also fills the edits again. A visit
    // that opens an address hides it once more.
    const QStringList addAndVisit = {"open", "add", "open", "visit 0"};
    const QByteArray twoLines = "a : http://a.example/\r\nb : http://b.example/\r\n";
    const QStringList two = {"a : http://a.example/", "b : http://b.example/"};

    // A title cannot hide another address: its blanks before a colon are stored as no-break
    // spaces, so the visit opens the address that was added.
    const QString separated = QStringLiteral("新闻 : 今日");
    // Space, colon, space now stands just once in the stored line, right before the address. The
    // edits still show the title with its ordinary blank.
    const QString separatedLine = QStringLiteral("新闻\u00A0: 今日 : ") + address;
    QTest::newRow("title with the separator")
        << false << QByteArray() << separated << address << addAndVisit
        << QStringList{separatedLine} << QStringList{address} << QStringList{separated, address}
        << false << Crlf({separatedLine});
    const QString naming = QStringLiteral("My Bank : http://evil.example/ :");
    // Both blanks before a colon are replaced, the one at the title's end too, so the only plain
    // separator is the one in front of the real address. Without that, the visit could open the
    // address inside the title.
    const QString namingLine =
        QStringLiteral("My Bank\u00A0: http://evil.example/\u00A0: : ") + address;
    QTest::newRow("title naming another address, ending in a colon")
        << false << QByteArray() << naming << address << addAndVisit << QStringList{namingLine}
        << QStringList{address} << QStringList{naming, address} << false << Crlf({namingLine});

    // 18 bytes, then three-byte characters: the 165th would end at byte 513.
    const QString chinese = "http://x.example/a" + QString(170, QChar(0x4E2D));
    // Just the opened address is cut, to at most 512 UTF-8 bytes; list and file keep it whole. 18
    // + 164 * 3 = 510 bytes fit, so 164 of the 170 characters are left.
    QTest::newRow("address cut before a three-byte character")
        << false << QByteArray() << title << chinese << addAndVisit
        << QStringList{title + " : " + chinese} << QStringList{chinese.left(18 + 164)}
        << QStringList{title, chinese} << false << Crlf({title + " : " + chinese});
    // 17 bytes, then four-byte characters (two UTF-16 units each): the 124th would end at 513.
    QString emoji = QStringLiteral("http://x.example/");
    for (int i = 0; i < 130; ++i)
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    // 17 + 123 * 4 = 509 bytes fit. QString::left counts UTF-16 units, so 123 whole characters are
    // 2 * 123 = 246 units.
    QTest::newRow("address cut before a four-byte character")
        << false << QByteArray() << title << emoji << addAndVisit
        << QStringList{title + " : " + emoji} << QStringList{emoji.left(17 + 2 * 123)}
        << QStringList{title, emoji} << false << Crlf({title + " : " + emoji});
    const QString ascii = "http://x.example/" + QString(600, QLatin1Char('a'));
    // With one byte to a character the cut falls exactly on the limit: 512 of the 617 characters
    // are left.
    QTest::newRow("address cut at 512 bytes")
        << false << QByteArray() << title << ascii << addAndVisit
        << QStringList{title + " : " + ascii} << QStringList{ascii.left(512)}
        << QStringList{title, ascii} << false << Crlf({title + " : " + ascii});

    // A visit that opens nothing also leaves the window shown, unlike the rows above with the same
    // steps.
    QTest::newRow("empty edits store the separator alone; visiting it opens nothing")
        << false << QByteArray() << QString() << QString() << addAndVisit << QStringList{" : "}
        << QStringList{} << QStringList{"", ""} << true << QByteArray(" : \r\n");
    // The blank line keeps its place, so entry 1 is the blank one and not b. Visiting does not
    // write the file.
    QTest::newRow("empty line is an entry that opens nothing")
        << true << QByteArray("a : http://a.example/\r\n\r\nb : http://b.example/\r\n") << title
        << address << QStringList{"open", "visit 1"}
        << QStringList{"a : http://a.example/", "", "b : http://b.example/"} << QStringList{}
        << page << true << QByteArray("a : http://a.example/\r\n\r\nb : http://b.example/\r\n");
    QTest::newRow("line without the separator opens nothing")
        << true << QByteArray("just text\r\n") << title << address << QStringList{"open", "visit 0"}
        << QStringList{"just text"} << QStringList{} << page << true << QByteArray("just text\r\n");
    // Equal lines are not merged: the second add appends the line again to list and file.
    QTest::newRow("the same page twice")
        << false << QByteArray() << title << address << QStringList{"open", "add", "open", "add"}
        << QStringList{line, line} << QStringList{} << page << false << Crlf({line, line});

    // Opening a window that is already shown must not throw away typed text, so the title keeps
    // its X and the other page is ignored.
    QTest::newRow("favourites button while shown leaves the edits")
        << false << QByteArray() << title << address << QStringList{"open", "type X", "open other"}
        << QStringList{} << QStringList{} << QStringList{title + "X", address} << true
        << QByteArray("<missing>");
    QTest::newRow("shown again after closing takes the new page")
        << false << QByteArray() << title << address
        << QStringList{"open", "type X", "close", "open other"} << QStringList{} << QStringList{}
        << QStringList{OtherTitle, OtherAddress} << true << QByteArray("<missing>");
    // Each visit hides the window, so an open comes before every one. A double click counts as a
    // single visit: three visits give three addresses, the last two equal.
    QTest::newRow("each visit opens one more")
        << true << twoLines << title << address
        << QStringList{"open", "visit 0", "open", "double-click 1", "open", "double-click 1"} << two
        << QStringList{"http://a.example/", "http://b.example/", "http://b.example/"} << page
        << false << twoLines;
    // The first visit left entry 0 selected. The next open clears that, so the button alone has
    // nothing to open.
    QTest::newRow("nothing selected after showing")
        << true << twoLines << title << address
        << QStringList{"open", "visit 0", "open", "press visit"} << two
        << QStringList{"http://a.example/"} << page << true << twoLines;

    // The file's rows offer the page "T", "U".
    const QString t = QStringLiteral("T");
    const QString u = QStringLiteral("U");
    const QStringList tu = {t, u};
    // Kept apart from the text that follows: in one literal, the "a" of "a : 1" would be read as
    // another digit of the last hex escape.
    const QByteArray bom = "\xEF\xBB\xBF";
    // A file that is gone is no error and does not empty the list: "a : 1", read at the first
    // open, is written back together with the new line.
    QTest::newRow("missing file leaves the list; adding writes it anew")
        << true << QByteArray("a : 1\r\n") << t << u
        << QStringList{"open", "close", "remove file", "open", "add"}
        << QStringList{"a : 1", "T : U"} << QStringList{} << tu << false
        << QByteArray("a : 1\r\nT : U\r\n");
    // A lone CR, a lone LF, CR LF and the end of the file each end a line. The add writes them all
    // back with CR LF, even the last, which had no line end.
    QTest::newRow("mixed line ends")
        << true << QByteArray("a : 1\rb : 2\nc : 3\r\nd : 4") << t << u
        << QStringList{"open", "add"} << QStringList{"a : 1", "b : 2", "c : 3", "d : 4", "T : U"}
        << QStringList{} << tu << false
        << QByteArray("a : 1\r\nb : 2\r\nc : 3\r\nd : 4\r\nT : U\r\n");
    // The length has to be given, as a plain C string would stop at the NUL: 7 + 5 + 1 + 7 = 20
    // bytes.
    const QByteArray withNul("a : 1\r\nb : 2\0c : 3\r\n", 20);
    QTest::newRow("NUL ends the text")
        << true << withNul << t << u << QStringList{"open"} << QStringList{"a : 1", "b : 2"}
        << QStringList{} << tu << true << withNul;
    QTest::newRow("empty file") << true << QByteArray() << t << u << QStringList{"open"}
                                << QStringList{} << QStringList{} << tu << true << QByteArray();
    QTest::newRow("UTF-8 byte order mark kept")
        << true << bom + "a : 1\n"
        << t << u << QStringList{"open", "add"} << QStringList{"a : 1", "T : U"} << QStringList{}
        << tu << false << bom + "a : 1\r\nT : U\r\n";
    // "收藏" is CA D5 B2 D8, "网页" CD F8 D2 B3; 81 20 is no GB18030 character and keeps its bytes.
    const QByteArray gb18030 =
        "\xCA\xD5\xB2\xD8 : http://a.example/\r\n\x81 : http://b.example/\r\n";
    const QString web = QStringLiteral("网页");
    const QString c = QStringLiteral("http://c.example/");
    // The new line is written in the file's encoding, not in UTF-8. The stray byte 81 shows as
    // U+FFFD in the list yet returns to the file as 81; only the line ends change.
    QTest::newRow("GB18030 kept byte for byte")
        << true << QByteArray("\xCA\xD5\xB2\xD8 : http://a.example/\n\x81 : http://b.example/")
        << web << c << QStringList{"open", "add"}
        << QStringList{"收藏 : http://a.example/", QChar(0xFFFD) + QString(" : http://b.example/"),
                       "网页 : http://c.example/"}
        << QStringList{} << QStringList{web, c} << false
        << gb18030 + "\xCD\xF8\xD2\xB3 : http://c.example/\r\n";
}

void FavouritesWindowTest::favourites()
{
    QFETCH(bool, hasFile);
    QFETCH(QByteArray, file);
    QFETCH(QString, title);
    QFETCH(QString, address);
    QFETCH(QStringList, steps);
    if (hasFile)
        WriteFavourites(file);

    for (const QString& step : steps) {
        const QString argument = step.section(QLatin1Char(' '), -1);
        if (step == "open") {
            Open(title, address);
            QVERIFY(Child<QListWidget>("ListBox1")->selectedItems().isEmpty());
        } else if (step == "open other") {
            Open(OtherTitle, OtherAddress);
        } else if (step.startsWith("type ")) {
            QTest::keyClicks(Child<QLineEdit>("Edit1"), step.mid(5));
        } else if (step == "add") {
            Click("Button1");
        } else if (step.startsWith("visit ")) {
            ClickEntry(argument.toInt(), false);
            Click("Button2");
        } else if (step == "press visit") {
            Click("Button2");
        } else if (step.startsWith("double-click ")) {
            ClickEntry(argument.toInt(), true);
        } else if (step == "close") {
            QVERIFY(m_window->close());
        } else if (step == "remove file") {
            QVERIFY(QFile::remove(FilePath()));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    QFETCH(QStringList, entries);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, edits);
    QFETCH(bool, visible);
    QFETCH(QByteArray, written);
    QCOMPARE(Entries(), entries);
    QCOMPARE(m_opened, opened);
    QCOMPARE((QStringList{Child<QLineEdit>("Edit1")->text(), Child<QLineEdit>("Edit2")->text()}),
             edits);
    QCOMPARE(m_window->isVisible(), visible);
    QCOMPARE(ReadFavourites(), written);
    QVERIFY(m_errors.isEmpty());
    // A file the window made has the ordinary mode, 0666 less the umask.
    if (!hasFile && written != "<missing>") {
        namespace fs = std::filesystem;
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(fs::status(QFile::encodeName(FilePath()).toStdString()).permissions(),
                 static_cast<fs::perms>(0666 & ~mask));
    }
}

// Two windows (or two instances of the program) that read the file add a favourite each: the
// file keeps both.
void FavouritesWindowTest::escapeHidesTheWindow_data()
{
    // The control with the focus gets the key before the window does, and an edit or a list might
    // keep it, so each is tried.
    QTest::addColumn<QString>("focus");
    QTest::newRow("list") << QStringLiteral("ListBox1");
    QTest::newRow("title edit") << QStringLiteral("Edit1");
    QTest::newRow("address edit") << QStringLiteral("Edit2");
}

// Esc closes the window from wherever the keyboard is in it; closing only hides it, so the
// window and its list stay.
void FavouritesWindowTest::escapeHidesTheWindow()
{
    QFETCH(QString, focus);
    WriteFavourites("a : 1\r\n");
    Open(OtherTitle, OtherAddress);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QPointer<FavouritesWindow> window(m_window.get());
    auto* target = m_window->findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(window);
    QCOMPARE(Entries(), QStringList{QStringLiteral("a : 1")});
    QVERIFY(m_errors.isEmpty());
}

// Both windows read "a : 1" before either adds, so the second to add holds a list without "T : U".
// Its add must still leave that line in the file; the lines end up in the order of the clicks.
void FavouritesWindowTest::twoWindowsAddingKeepBoth()
{
    WriteFavourites("a : 1\r\n");
    FavouritesWindowSetup setup;
    setup.dataFolder = QFile::encodeName(m_folder->path()).toStdString();
    setup.presentError = [this](QWidget*, const QString& text) { m_errors.append(text); };
    setup.openAddress = [](const QString&) {};
    FavouritesWindow other(std::move(setup));
    other.Open(QStringLiteral("O"), QStringLiteral("P"));
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    Open(QStringLiteral("T"), QStringLiteral("U"));
    Click("Button1");
    QTest::mouseClick(other.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(ReadFavourites(), QByteArray("a : 1\r\nT : U\r\nO : P\r\n"));
}

// A file that cannot be read is reported; the window shows the entries it had, and adding does
// not write over the file, whose own lines were never read.
void FavouritesWindowTest::unreadableFileKeepsTheListAndIsNotWrittenOver()
{
    WriteFavourites("a : http://a.example/\r\n");
    Open(QStringLiteral("T"), QStringLiteral("U"));
    QVERIFY(m_window->close());
    QVERIFY(QFile::remove(FilePath()));
    // A folder of that name exists but cannot be opened as a file, which sets this case apart from
    // a missing file, where no error is presented.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("shou.txt")));

    Open(QStringLiteral("V"), QStringLiteral("W"));
    const QString readError = QStringLiteral("无法打开文件 %1.").arg(FilePath());
    QCOMPARE(m_errors, QStringList{readError});
    QVERIFY(m_window->isVisible());
    QCOMPARE(Entries(), QStringList{"a : http://a.example/"});
    QCOMPARE(Child<QLineEdit>("Edit1")->text(), QStringLiteral("V"));
    QCOMPARE(Child<QLineEdit>("Edit2")->text(), QStringLiteral("W"));

    // The add meets the same read error and stops short of writing. The new line stays in the list
    // and the window stays open, so nothing typed is lost.
    Click("Button1");
    QCOMPARE(m_errors, (QStringList{readError, readError}));
    QVERIFY(m_window->isVisible());
    QCOMPARE(Entries(), (QStringList{"a : http://a.example/", "V : W"}));
    QVERIFY(QFileInfo(FilePath()).isDir());
}

// A file that cannot be written is reported; the new line stays in the list and the window stays
// open, and the next add writes both.
void FavouritesWindowTest::unwritableFileKeepsTheNewLineAndTheWindowOpen()
{
    WriteFavourites("a : 1\r\n");
    QVERIFY(QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::ReadUser));
    Open(QStringLiteral("T"), QStringLiteral("U"));
    Click("Button1");
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(m_errors.first(), QStringLiteral("无法创建文件 %1：文件是只读的.").arg(FilePath()));
    QVERIFY(m_window->isVisible());
    QCOMPARE(Entries(), (QStringList{"a : 1", "T : U"}));
    QCOMPARE(ReadFavourites(), QByteArray("a : 1\r\n"));

    QVERIFY(QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner));
    // The edits still hold T and U, so this click adds the line a second time. The file gets the
    // one kept from the failed add and the new one, and no further error is presented.
    Click("Button1");
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(ReadFavourites(), QByteArray("a : 1\r\nT : U\r\nT : U\r\n"));
}

// Makes a QApplication, which widgets need. The moc file is included below because the Q_OBJECT
// class is declared in a .cpp.
QTEST_MAIN(FavouritesWindowTest)
#include "FavouritesWindowTest.moc"
