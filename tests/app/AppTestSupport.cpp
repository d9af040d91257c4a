#include "AppTestSupport.h"

#include "AddressBox.h"
#include "BrowserWindow.h"
#include "ChoiceTables.h"
#include "ErrorBox.h"
#include "FakePageEngine.h"
#include "FavouritesWindow.h"
#include "FillDialog.h"
#include "KeyboardRouter.h"
#include "PageEngine.h"
#include "PageEngineFactory.h"
#include "PageTestSupport.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace morvane::app {

TestProgram::TestProgram(TestEngine engine, ProgramLanguage language)
{
    auto environment = std::make_shared<BrowserEnvironment>();
    environment->fillLanguage = std::make_shared<FillLanguageChoice>(StartFillLanguage(language));
    environment->dataFolder = QFile::encodeName(m_folder.path()).toStdString();
    environment->homePage1 = FixtureUrl(QStringLiteral("home1.html"));
    environment->homePage2 = FixtureUrl(QStringLiteral("home2.html"));
    environment->moreSoftwareAddress = FixtureUrl(QStringLiteral("other.html"));
    if (engine == TestEngine::Fake) {
        environment->createEngine = [](QWidget* parent) -> std::unique_ptr<page::PageEngine> {
            return std::make_unique<test::FakePageEngine>(parent);
        };
    } else {
        environment->createEngine = page::CreateWebPageEngine;
    }
    environment->choiceTables = std::make_shared<const profile::ChoiceTables>(
        profile::ChoiceTables::Load(MORVANE_CHOICE_TABLES_DIR));
    environment->tickCount = [tick = m_tick] { return *tick; };
    environment->showNotice = [notices = m_notices](QWidget*, const QString& text) {
        notices->append(text);
    };
    environment->presentError = [errors = m_errors,
                                 shown = m_errorBoxesShown](QWidget* parent, const QString& text) {
        errors->append(text);
        if (*shown)
            ui::PresentErrorBox(parent, text);
    };
    environment->openFile = [files = m_openedFiles, open = m_filesOpen](
                                const QString& path, std::function<void(bool)> done) {
        if (*open)
            files->append(path);
        done(*open);
    };
    m_environment = environment;
}

TestProgram::~TestProgram()
{
    // The body runs before the members are destroyed, so no window is left when the temporary
    // folder is removed. Windows of another TestProgram would go too.
    DestroyAllWindows();
}

QString TestProgram::HistoryPath() const
{
    return m_folder.filePath(QStringLiteral("addr.txt"));
}

BrowserWindow* TestProgram::CreateWindow()
{
    auto* window = new BrowserWindow(m_environment);
    // The flag is never reset, so a later window does not take over as main window even when the
    // first is gone.
    if (!m_form1Set) {
        SetMainBrowserWindow(window);
        m_form1Set = true;
    }
    return window;
}

favourites::FavouritesWindow* TestProgram::CreateFavouritesWindow()
{
    return app::CreateFavouritesWindow(m_environment, app::OpenInNewBrowserWindow);
}

BrowserWindow* TestProgram::CreateShownWindow()
{
    BrowserWindow* window = CreateWindow();
    // The spy has to exist before show, or a completion during show would go unseen; for the same
    // reason the list is checked before the wait, which waits for a new signal.
    QSignalSpy completed(&window->Engine(), &page::PageEngine::DocumentComplete);
    window->show();
    if (completed.isEmpty() && !completed.wait(20000) && completed.isEmpty()) {
        qWarning("the home page did not complete");
        return nullptr;
    }
    return window;
}

BrowserWindow* TestProgram::CreateActiveWindow()
{
    BrowserWindow* window = CreateShownWindow();
    if (window == nullptr)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    QWidget* view = window->Engine().View();
    view->setFocus();
    return QTest::qWaitFor([view] { return view->hasFocus(); }, 5000) ? window : nullptr;
}

void TestProgram::WriteHistory(const QByteArray& bytes) const
{
    QFile file(HistoryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test history");
}

void TestProgram::WriteFile(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(m_folder.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(fileName));
}

void TestProgram::WriteProfile() const
{
    // The last word of each key.txt line is a key in both other files: username lists user, and
    // user is 张三 in info.txt and Zhang San in infoen.txt.
    WriteFile(QStringLiteral("key.txt"), QStringLiteral("username=用户名,user\r\n"
                                                        "password=密码,pass\r\n"
                                                        "email=邮箱,mail\r\n"
                                                        "note=备注,memo\r\n")
                                             .toUtf8());
    WriteFile(QStringLiteral("info.txt"), QStringLiteral("user=张三\r\npass=secret\r\n"
                                                         "mail=zs@example.com\r\nmemo=你好\r\n")
                                              .toUtf8());
    WriteFile(QStringLiteral("infoen.txt"), QByteArray("user=Zhang San\r\npass=secret\r\n"
                                                       "mail=zs@example.net\r\nmemo=Hello\r\n"));
}

void TestProgram::WriteSampleProfile() const
{
    for (const char* name : {"key.txt", "info.txt", "infoen.txt"}) {
        QFile sample(QStringLiteral(MORVANE_SAMPLE_PROFILE_DIR "/") + QLatin1String(name));
        if (!sample.open(QIODevice::ReadOnly))
            qFatal("cannot read the sample profile's %s", name);
        WriteFile(QLatin1String(name), sample.readAll());
    }
}

QByteArray TestProgram::ReadHistory() const
{
    QFile file(HistoryPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QString FixtureUrl(const QString& fileName, const QString& query)
{
    QUrl url = QUrl::fromLocalFile(QStringLiteral(MORVANE_APP_FIXTURES "/") + fileName);
    if (!query.isEmpty())
        url.setQuery(query);
    return url.toString();
}

bool WaitForCompletion(QSignalSpy& completions, const QString& url, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Scanning before the deadline check means that a completion already recorded counts even
        // with a timeout of 0, and one that arrives in the last wait is still found.
        for (const QList<QVariant>& arguments : completions)
            if (arguments.at(0).toString() == url)
                return true;
        if (deadline.hasExpired())
            return false;
        completions.wait(100);
    }
}

bool CloseAndWait(BrowserWindow* window)
{
    // The guard turns null when the window is deleted, which may happen after close has returned.
    QPointer<BrowserWindow> guard(window);
    window->close();
    return QTest::qWaitFor([&] { return guard.isNull(); }, 5000);
}

void EnterAddress(BrowserWindow& window, const QString& text)
{
    AddressBox* box = window.AddressBoxWidget();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QToolButton* ToolButton(BrowserWindow& window, const char* objectName)
{
    return window.findChild<QToolButton*>(QString::fromLatin1(objectName));
}

QList<fill::FillDialog*> FillDialogs()
{
    QList<fill::FillDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<fill::FillDialog*>(widget); dialog && dialog->isVisible())
            dialogs.append(dialog);
    return dialogs;
}

QString PageFieldValue(page::PageEngine& engine, int form, int element)
{
    const QVariant value = PageTestSupport::Evaluate(
        engine,
        QStringLiteral("(function () { const f = document.forms[%1]; const e = f && f.elements[%2];"
                       " return e ? e.value : null; })()")
            .arg(form)
            .arg(element));
    return value.isNull() ? QStringLiteral("<none>") : value.toString();
}

QMap<QString, QString> PageFieldValues(page::PageEngine& engine)
{
    static const QString script = QStringLiteral(R"((function () {
        const out = {};
        function walk(root, path) {
            const all = root.querySelectorAll('*');
            for (let i = 0; i < all.length; ++i) {
                const e = all[i];
                const t = e.localName;
                if ((t === 'input' || t === 'textarea' || t === 'select') &&
                    !['hidden', 'submit', 'button', 'image', 'reset'].includes(e.type)) {
                    const v = e.type === 'checkbox' || e.type === 'radio' ? String(e.checked)
                                                                          : e.value;
                    let k = path + (e.name || e.id || t + '#' + i);
                    while (k in out)
                        k += "'";
                    out[k] = v;
                }
                if (e.shadowRoot)
                    walk(e.shadowRoot, path + (e.id || t) + '/shadow/');
                if (t === 'iframe' || t === 'frame') {
                    let d = null;
                    try { d = e.contentDocument; } catch (x) { d = null; }
                    if (d)
                        walk(d, path + (e.id || e.name || t + '#' + i) + '/frame/');
                }
            }
        }
        walk(document, '');
        return out;
    })())");
    QMap<QString, QString> values;
    const QVariantMap read = PageTestSupport::Evaluate(engine, script).toMap();
    for (auto field = read.cbegin(); field != read.cend(); ++field)
        values.insert(field.key(), field.value().toString());
    return values;
}

bool LoadFixture(BrowserWindow& window, const QString& fileName)
{
    return LoadAddress(window, FixtureUrl(fileName));
}

bool LoadAddress(BrowserWindow& window, const QString& url)
{
    QSignalSpy completed(&window.Engine(), &page::PageEngine::DocumentComplete);
    window.Engine().Navigate(url);
    return WaitForCompletion(completed, url);
}

FixtureServer::FixtureServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
        }
    });
    m_server.listen(QHostAddress::LocalHost);
}

QString FixtureServer::Url(const QString& fileName) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(fileName);
}

void FixtureServer::Answer(QTcpSocket* socket)
{
    // The whole head first; the body of a POST is not needed.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    QByteArray path = line.size() > 1 ? line.at(1) : QByteArray("/");
    path = path.left(path.indexOf('?') >= 0 ? path.indexOf('?') : path.size());
    const QString name =
        line.at(0) == "POST" ? QStringLiteral("submitted.html") : QString::fromUtf8(path.mid(1));
    QFile file(QStringLiteral(MORVANE_APP_FIXTURES "/") + name);
    const bool found = !name.contains(QLatin1String("..")) && file.open(QIODevice::ReadOnly);
    const QByteArray body = found ? file.readAll() : QByteArray("not found");
    socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                  QByteArray("Connection: close\r\nContent-Type: ") +
                  (name.endsWith(QLatin1String(".html")) ? "text/html; charset=utf-8"
                                                         : "application/octet-stream") +
                  "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}

bool ActivateWindow(QWidget* window)
{
    window->activateWindow();
    window->raise();
    return QTest::qWaitForWindowActive(window);
}

QWidget* KeyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window ? focus : window;
}

bool PressFill(BrowserWindow& window, FillBy by)
{
    if (!ActivateWindow(&window))
        return false;
    switch (by) {
    case FillBy::F3:
        QTest::keyClick(KeyTarget(&window), Qt::Key_F3);
        return true;
    case FillBy::CtrlAltD:
        QTest::keyClick(KeyTarget(&window), Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        return true;
    case FillBy::F4:
        QTest::keyClick(KeyTarget(&window), Qt::Key_F4);
        return true;
    case FillBy::DialogCtrlEnter:
    case FillBy::DialogButton:
        break;
    }
    QTest::keyClick(KeyTarget(&window), Qt::Key_D, Qt::ControlModifier);
    if (!QTest::qWaitFor([] { return FillDialogs().size() == 1; }))
        return false;
    fill::FillDialog* dialog = FillDialogs().first();
    if (!QTest::qWaitFor([dialog] {
            return dialog->Session().CurrentStage() == fill::FormFill::Stage::Prepared;
        }) ||
        !ActivateWindow(dialog))
        return false;
    if (by == FillBy::DialogButton)
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    else
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Return, Qt::ControlModifier);
    return true;
}

QList<BrowserWindow*> BrowserWindows()
{
    QList<BrowserWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<BrowserWindow*>(widget))
            windows.append(window);
    return windows;
}

test::FakePageEngine& FakeEngineOf(BrowserWindow& window)
{
    auto* engine = qobject_cast<test::FakePageEngine*>(&window.Engine());
    if (engine == nullptr)
        qFatal("the window has no fake engine");
    return *engine;
}

void DestroyAllWindows()
{
    // Windows already waiting for deletion go first and so stay out of the list below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting one window may delete another in the list, as a parent does its children. The
    // guarded pointer is then null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<BrowserWindow*>(widget) || qobject_cast<fill::FillDialog*>(widget) ||
            qobject_cast<favourites::FavouritesWindow*>(widget))
            windows.append(widget);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    SetMainBrowserWindow(nullptr);
}

int RunAppTest(int argc, char** argv, QObject& test)
{
    // Qt requires this attribute before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    KeyboardRouter keyboardRouter;
    application.installEventFilter(&keyboardRouter);
    const int result = QTest::qExec(&test, argc, argv);
    DestroyAllWindows();
    return result;
}

} // namespace morvane::app
