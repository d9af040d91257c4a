#pragma once

#include "BrowserEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

class QSignalSpy;
class QTcpSocket;
class QToolButton;

namespace morvane::test {
class FakePageEngine;
}

namespace morvane::fill {
class FillDialog;
}

namespace morvane::favourites {
class FavouritesWindow;
}

namespace morvane::page {
class PageEngine;
}

namespace morvane::app {

class BrowserWindow;

// The page engine of the windows of a test program: the real one, or a fake that only records
// what the program asks of it (for tests of the program's own logic).
enum class TestEngine
{
    Real,
    Fake,
};

// One test program run: a program folder of its own, fixture pages as home pages, a tick
// counter the test sets, and notices, opened files and error boxes recorded instead of shown
// (error boxes shown too on demand).
class TestProgram
{
public:
    // The program speaks language (it starts filling in that language); the test loads the
    // translation itself where it reads the windows' texts.
    explicit TestProgram(TestEngine engine = TestEngine::Real,
                         ProgramLanguage language = ProgramLanguage::Chinese);
    ~TestProgram();

    std::shared_ptr<const BrowserEnvironment> Environment() const { return m_environment; }
    QString Folder() const { return m_folder.path(); }
    QString HistoryPath() const;

    void SetTick(std::uint32_t tick) { *m_tick = tick; }
    const QStringList& Notices() const { return *m_notices; }
    const QStringList& OpenedFiles() const { return *m_openedFiles; }
    // Whether the desktop can open files (as when no program is set up for text files).
    void SetFilesOpen(bool open) { *m_filesOpen = open; }
    const QStringList& Errors() const { return *m_errors; }
    // Whether error boxes are shown as the program shows them (they are recorded all the same).
    void SetErrorBoxesShown(bool shown) { *m_errorBoxesShown = shown; }

    // Creates a browser window; the first one created becomes the main window.
    BrowserWindow* CreateWindow();
    // Creates the program's favourites window, hidden, as the program does after the main window.
    favourites::FavouritesWindow* CreateFavouritesWindow();
    // Creates and shows a window and waits for its home page to complete; nullptr when it did
    // not complete in time.
    BrowserWindow* CreateShownWindow();
    // The same, then makes it the active window with the keyboard in its page; nullptr when a
    // step did not succeed.
    BrowserWindow* CreateActiveWindow();

    void WriteHistory(const QByteArray& bytes) const;
    // Writes a small profile into the program folder: key.txt, info.txt and infoen.txt for the
    // fields username, password, email and note of the fixture forms.
    void WriteProfile() const;
    // Writes the sample profile that the program ships (key.txt, info.txt, infoen.txt) into the
    // program folder; the program's tables of equivalent names are always there.
    void WriteSampleProfile() const;
    void WriteFile(const QString& fileName, const QByteArray& bytes) const;
    QByteArray ReadHistory() const;

private:
    QTemporaryDir m_folder;
    std::shared_ptr<std::uint32_t> m_tick = std::make_shared<std::uint32_t>(0);
    std::shared_ptr<QStringList> m_notices = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> m_openedFiles = std::make_shared<QStringList>();
    std::shared_ptr<bool> m_filesOpen = std::make_shared<bool>(true);
    std::shared_ptr<QStringList> m_errors = std::make_shared<QStringList>();
    std::shared_ptr<bool> m_errorBoxesShown = std::make_shared<bool>(false);
    std::shared_ptr<const BrowserEnvironment> m_environment;
    bool m_form1Set = false;
};

QString FixtureUrl(const QString& fileName, const QString& query = {});

// Waits until completions (a spy on an engine's DocumentComplete) holds the address url.
bool WaitForCompletion(QSignalSpy& completions, const QString& url, int timeoutMs = 20000);

// Closes the window (its close step writes the history) and waits until it is gone.
bool CloseAndWait(BrowserWindow* window);

// Types text into the address box and presses Enter, as the user does: the keys go to the box,
// which holds the keyboard focus for its edit field.
void EnterAddress(BrowserWindow& window, const QString& text);

// The tool bar button of the window with that object name.
QToolButton* ToolButton(BrowserWindow& window, const char* objectName);

// The fill dialogs that are open now.
QList<fill::FillDialog*> FillDialogs();

// The value of element element of form form on the engine's page, read by a script of the test's
// own; "<none>" when there is no such element.
QString PageFieldValue(page::PageEngine& engine, int form, int element);

// The value of every field of the engine's page as a person would read it back, keyed as
// page-fill-check prints them: the field's name, else its id, else its tag and number, after the
// path of the shadow roots ("host/shadow/") and frames ("frame/") it lies in; a drop-down list's
// value is that of its chosen option. Read by a script of the test's own.
QMap<QString, QString> PageFieldValues(page::PageEngine& engine);

// Navigates the window's engine to a fixture page and waits until it completes.
bool LoadFixture(BrowserWindow& window, const QString& fileName);
// The same for any address.
bool LoadAddress(BrowserWindow& window, const QString& url);

// Serves the fixture pages over HTTP on 127.0.0.1 while it lives, so that a page and its frames
// share one origin as on the web (every page opened from a file has an origin of its own). A
// POST is answered with the fixture submitted.html.
class FixtureServer final : public QObject
{
public:
    FixtureServer();
    bool IsListening() const { return m_server.isListening(); }
    QString Url(const QString& fileName) const;

private:
    void Answer(QTcpSocket* socket);

    QTcpServer m_server;
};

// Makes the window the active one; false when it did not become active in time.
bool ActivateWindow(QWidget* window);

// The widget that has the keyboard in window, which a real key press goes to.
QWidget* KeyTarget(QWidget* window);

// How a test fills a window's page: a key in the browser window, or the fill dialog (Ctrl+D)
// and one of its ways to fill.
enum class FillBy
{
    F3,
    CtrlAltD,
    F4,
    DialogCtrlEnter,
    DialogButton,
};

// Fills the window's page so, as a person does; false when a step (the dialog opening, getting
// ready, becoming active) did not come in time.
bool PressFill(BrowserWindow& window, FillBy by);

// The browser windows that exist now.
QList<BrowserWindow*> BrowserWindows();

// The fake engine of a window of a program with TestEngine::Fake.
test::FakePageEngine& FakeEngineOf(BrowserWindow& window);

// Deletes every browser window, fill dialog and favourites window without its close step and
// forgets the main window.
void DestroyAllWindows();

// Sets up the application as the program does and runs the test object.
int RunAppTest(int argc, char** argv, QObject& test);

} // namespace morvane::app
