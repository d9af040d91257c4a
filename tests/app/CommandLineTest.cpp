/*
 * Checks how program arguments become an action, a start address or a problem text, and when the
 * engine's sandbox counts as turned off. The table tests come in pairs: a _data function adds the
 * rows, and the function of the same name fetches them by column name. Relative names are looked
 * up in a temporary folder that holds form.html before any row runs, which lets the rows tell an
 * existing file from a mere name. The sandbox check gets its settings as plain arguments, so the
 * tests need not change the environment.
 */
#include "CommandLine.h"
#include "EngineSandbox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace morvane::app;

class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Opening for writing creates the file, and it stays empty: the rows need it to exist, not
        // to have content.
        QFile file(m_folder.filePath("form.html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("usage");
        QTest::addColumn<bool>("usageRequested");
        QTest::addColumn<QString>("startAddress");
        QTest::newRow("none") << QStringList{"morvane"} << false << false << "";
        QTest::newRow("web address") << QStringList{"morvane", "https://example.org/a?b=1"} << false
                                     << false << "https://example.org/a?b=1";
        QTest::newRow("host only")
            << QStringList{"morvane", "example.org"} << false << false << "http://example.org";
        // The same kind of name becomes a file address here because form.html exists. The
        // temporary folder's path differs between runs, so the expected address is worked out
        // rather than written down.
        QTest::newRow("relative file")
            << QStringList{"morvane", "form.html"} << false << false
            << QUrl::fromLocalFile(m_folder.filePath("form.html")).toString();
        QTest::newRow("relative name of no file")
            << QStringList{"morvane", "missing.html"} << false << false << "http://missing.html";
        // The test never creates /tmp/x.html: an absolute path counts as a file without its being
        // there.
        QTest::newRow("absolute file")
            << QStringList{"morvane", "/tmp/x.html"} << false << false << "file:///tmp/x.html";
        // Both flags are true only when the usage text was asked for; the rows below that show it
        // because of an error expect usageRequested to be false.
        QTest::newRow("help") << QStringList{"morvane", "--help"} << true << true << "";
        QTest::newRow("h") << QStringList{"morvane", "-h"} << true << true << "";
        // An extra argument after --version makes the whole line an error instead of printing the
        // version.
        QTest::newRow("version and more")
            << QStringList{"morvane", "--version", "x"} << true << false << "";
        QTest::newRow("option") << QStringList{"morvane", "--fill"} << true << false << "";
        QTest::newRow("two addresses")
            << QStringList{"morvane", "a.html", "b.html"} << true << false << "";
        QTest::newRow("empty") << QStringList{"morvane", ""} << true << false << "";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, usage);
        QFETCH(bool, usageRequested);
        QFETCH(QString, startAddress);
        const CommandLine result = ParseCommandLine(arguments, m_folder.path());
        // This tells ShowUsage from all other actions only; ShowVersion has a test of its own
        // below.
        QCOMPARE(result.action == CommandLine::Action::ShowUsage, usage);
        QCOMPARE(result.usageRequested, usageRequested);
        QCOMPARE(result.startAddress, startAddress);
    }

    // A command line that gets the usage text as an error says first what is wrong.
    void problems_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        // Help shows the usage text with no problem to report, just as a valid address reports
        // none.
        QTest::newRow("help") << QStringList{"morvane", "--help"} << QString();
        QTest::newRow("two addresses")
            << QStringList{"morvane", "a", "b"} << QStringLiteral("参数太多：只能给一个网址");
        QTest::newRow("option") << QStringList{"morvane", "--fill"}
                                << QStringLiteral("不认识的选项：--fill");
        QTest::newRow("empty") << QStringList{"morvane", ""} << QStringLiteral("网址是空的");
        QTest::newRow("address") << QStringList{"morvane", "a.html"} << QString();
    }
    void problems()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        QCOMPARE(ProblemText(ParseCommandLine(arguments, m_folder.path())), problem);
    }

    void versionIsAnAnswerOfItsOwn()
    {
        // The folder is left empty, since --version names nothing to look up in it.
        const CommandLine result =
            ParseCommandLine({QStringLiteral("morvane"), QStringLiteral("--version")}, {});
        QVERIFY(result.action == CommandLine::Action::ShowVersion);
        // Only the start is compared, so a new version number doesn't break the test.
        QVERIFY(VersionText().startsWith(QStringLiteral("morvane ")));
    }

    void usageNamesTheProgram()
    {
        QVERIFY(UsageText(QStringLiteral("morvane"))
                    .startsWith(QStringLiteral("用法：morvane [网址]")));
    }

    // Only the person who starts the program turns the engine's sandbox off.
    void sandboxSwitch_data()
    {
        QTest::addColumn<QString>("disableSandbox");
        QTest::addColumn<QString>("chromiumFlags");
        QTest::addColumn<bool>("off");
        QTest::newRow("nothing set") << ""
                                     << "" << false;
        QTest::newRow("switch set") << "1"
                                    << "" << true;
        // The flag must be found wherever it stands among the others, with the separate switch
        // left unset.
        QTest::newRow("engine flag") << ""
                                     << "--disable-gpu --no-sandbox" << true;
        // Flags are matched whole: "--no-sandboxes" begins with "--no-sandbox", so a plain
        // substring search would fail this row.
        QTest::newRow("other flags") << ""
                                     << "--disable-gpu --no-sandboxes" << false;
    }
    void sandboxSwitch()
    {
        QFETCH(QString, disableSandbox);
        QFETCH(QString, chromiumFlags);
        QFETCH(bool, off);
        QCOMPARE(SandboxTurnedOff(disableSandbox, chromiumFlags), off);
    }

private:
    // Created with the test object, so its path is valid before initTestCase, and removed from
    // disk along with it.
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
