/*
 * Checks the wording and look of the program's message boxes, and how an exception thrown in a
 * handler becomes the text of one. RunHandler catches what the handler throws and passes the
 * finished text to a presenter; the tests supply a presenter that collects the texts, so no window
 * opens there. The real boxes are opened, read and closed in one test only. Profile errors are put
 * into words from their problem, path and reason, in English when that translator is installed.
 */
#include "ErrorBox.h"
#include "BrowserEnvironment.h"
#include "ErrorMessage.h"
#include "ProfileError.h"
#include "ProgramTranslation.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <stdexcept>

using namespace morvane::app;
namespace ui = morvane::ui;

class ErrorBoxTest : public QObject
{
    Q_OBJECT
private slots:
    // The rows fit one rule: a full stop is added when the last character's code is above that of
    // the full stop, 0x2E. Comma (0x2C) and space (0x20) lie below it and add nothing, slash
    // (0x2F) lies just above and gets one, and the full-width stop, being far above, gets a second
    // stop.
    void text_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Chinese") << QStringLiteral("页面没有响应")
                                 << QStringLiteral("页面没有响应.");
        QTest::newRow("letter") << "Stream write error"
                                << "Stream write error.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("comma sorts before") << "a,"
                                            << "a,";
        QTest::newRow("space sorts before") << "a "
                                            << "a ";
        QTest::newRow("slash sorts after") << "/tmp/"
                                           << "/tmp/.";
        QTest::newRow("digit") << "Cannot open file /x/addr.txt"
                               << "Cannot open file /x/addr.txt.";
        QTest::newRow("full-width stop") << QStringLiteral("错误。") << QStringLiteral("错误。.");
        QTest::newRow("empty") << ""
                               << "";
    }
    void text()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::ErrorBoxText(message), shown);
    }

    // The real boxes: caption "Morvane", one OK button and the text; the error box with the
    // error icon and a full stop, the settings notice as it stands with no icon.
    void messageBox_data()
    {
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("icon");
        QTest::newRow("error") << false << "Cannot create file x"
                               << "Cannot create file x." << int(QMessageBox::Critical);
        QTest::newRow("notice") << true << QStringLiteral("修改文本内容并保存后有效")
                                << QStringLiteral("修改文本内容并保存后有效")
                                << int(QMessageBox::NoIcon);
    }
    void messageBox()
    {
        QFETCH(bool, notice);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(int, icon);
        QString caption;
        QString boxText;
        // Neither row expects Warning or zero buttons, so these starting values can't pass for a
        // result.
        QMessageBox::Icon boxIcon = QMessageBox::Warning;
        int buttons = 0;
        if (notice) {
            // The environment is a temporary that is gone at the end of this statement, while the
            // box is looked for only afterwards, so the open box must not rely on it.
            DefaultBrowserEnvironment("/nonexistent", "/nonexistent/pages", "/nonexistent/choices",
                                      ProgramLanguage::Chinese)
                .showNotice(nullptr, message);
        } else {
            ui::ShowErrorBox(nullptr, message);
        }
        // The box does not wait: it is there, modal, once the call has returned.
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
        // The box deletes itself once closed, so a plain pointer would dangle. Everything to be
        // compared is copied out before accept().
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        caption = box->windowTitle();
        boxText = box->text();
        boxIcon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->accept();
        // Waits until the box is deleted, not just hidden, so the next row can't find this one as
        // the active modal widget. The comparisons come later because a failed one returns at once
        // and would leave the box open.
        QTRY_VERIFY(box.isNull());
        QCOMPARE(caption, QStringLiteral("Morvane"));
        QCOMPARE(boxText, shown);
        QCOMPARE(int(boxIcon), icon);
        QCOMPARE(buttons, 1);
    }

    void runHandlerShowsWhatLeavesIt()
    {
        QStringList shown;
        const ui::ErrorBoxPresenter present = [&](QWidget*, const QString& text) {
            shown.append(text);
        };
        bool ranOn = false;
        // The exception must not get out of RunHandler, or the test would end here. Its text
        // reaches the presenter with the full stop already added.
        ui::RunHandler(
            present, nullptr, [] { throw std::runtime_error("Stream write error"); });
        ui::RunHandler(present, nullptr, [&] { ranOn = true; });
        // Compared after both calls, so it also shows that the handler which returned normally
        // presented nothing.
        QCOMPARE(shown, QStringList{"Stream write error."});
        QVERIFY(ranOn);
    }

    // A profile library error is worded in the program's language, whatever its own text says.
    void profileErrorsInTheProgramLanguage_data()
    {
        using morvane::profile::ProfileError;
        QTest::addColumn<bool>("english");
        // The enums travel through the table as int and are cast back where the error is thrown,
        // so they need no registration as column types.
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("shown");
        // With an unknown reason the text ends after the path, with no colon and no reason.
        QTest::newRow("open") << false << int(ProfileError::Problem::CannotOpenFile)
                              << int(ProfileError::Reason::Unknown)
                              << QStringLiteral("无法打开文件 /x/键.txt.");
        QTest::newRow("read-only") << false << int(ProfileError::Problem::CannotCreateFile)
                                   << int(ProfileError::Reason::ReadOnly)
                                   << QStringLiteral("无法创建文件 /x/键.txt：文件是只读的.");
        // Only the System reason shows the system's own text. Each row throws the error with "No
        // space left on device", so the other rows also prove that this text is left out.
        QTest::newRow("system reason")
            << false << int(ProfileError::Problem::CannotCreateFolder)
            << int(ProfileError::Reason::System)
            << QStringLiteral("无法创建文件夹 /x/键.txt：No space left on device.");
        // The translation changes the punctuation as well: the full-width colon becomes a colon
        // and a space, while the path keeps its non-ASCII name.
        QTest::newRow("English") << true << int(ProfileError::Problem::CannotCreateFile)
                                 << int(ProfileError::Reason::LinkLoops)
                                 << QStringLiteral("Cannot create file /x/键.txt: the link leads "
                                                   "round in a loop.");
    }
    void profileErrorsInTheProgramLanguage()
    {
        using morvane::profile::ProfileError;
        QFETCH(bool, english);
        QFETCH(int, problem);
        QFETCH(int, reason);
        QFETCH(QString, shown);
        QTranslator translator;
        if (english) {
            // Loading has to come first, since installTranslator refuses an empty translator.
            QVERIFY(LoadProgramTranslation(translator, ProgramLanguage::English));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        QStringList texts;
        ui::RunHandler([&](QWidget*, const QString& text) { texts.append(text); }, nullptr,
                       [&] {
                           throw ProfileError(ProfileError::Problem(problem), "/x/键.txt",
                                              ProfileError::Reason(reason),
                                              "No space left on device");
                       });
        // Removed before the comparison, which returns on failure, so English can't reach a later
        // row. In the Chinese rows nothing was installed and the call has no effect.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(texts, QStringList{shown});
    }
};

// The message boxes are widgets and need a full QApplication, which the guiless main used for
// tests without windows doesn't create.
QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
