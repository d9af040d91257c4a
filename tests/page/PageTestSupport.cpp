/*
 * Turns page work that finishes later into plain calls a test can make one after another.
 * WaitUntil carries the rest: loading, asking for the ready state, evaluating script and waiting
 * for a paint all end in it, and it keeps the event loop turning meanwhile. The engine's widgets
 * need the QApplication that RunPageTest creates, so engines are made inside the test object's
 * run.
 */
#include "PageTestSupport.h"

#include "PageEngine.h"
#include "PageEngineFactory.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>

namespace PageTestSupport {

QUrl FixtureUrl(const QString& fileName, const QString& query)
{
    QUrl url = QUrl::fromLocalFile(QDir(QStringLiteral(MORVANE_PAGE_FIXTURES)).filePath(fileName));
    // An empty query is left off, because setting an empty, non-null one would end the address in
    // a bare question mark.
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    // A real event loop rather than QTest::qWait: the engine's browser side runs its tasks
    // in this thread's event loop, and qWait's short sleeps between rounds slow every page
    // load down to about a second.
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (done())
            loop.quit();
    });
    // Ends the loop even if done() never holds. The last call of done() then decides, so a
    // condition met just at the deadline still counts.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    deadline.start(timeoutMs);
    loop.exec();
    return done();
}

morvane::page::DocumentReadyState ReadyStateOf(PageEngine& engine)
{
    const auto answer = Answer<morvane::page::DocumentReadyState>(
        [&](QObject* context, auto done) { engine.ReadyState(context, std::move(done)); });
    return answer.Ok() ? answer.Value() : morvane::page::DocumentReadyState::Uninitialized;
}

bool Load(PageEngine& engine, const QUrl& url, int timeoutMs)
{
    // A load still on its way (say, of a form just submitted) would swallow the completion
    // report of the next one, so let it finish first.
    WaitUntil([&]() { return ReadyStateOf(engine) == morvane::page::DocumentReadyState::Complete; },
              10000);
    // Starts recording before Navigate, so that an early completion report is not missed.
    QSignalSpy complete(&engine, &PageEngine::DocumentComplete);
    engine.Navigate(url.toString());
    return WaitUntil(
        [&]() {
            // Reports of other addresses may be in the list too, so each round searches all of it
            // for a full match, query included.
            for (const QList<QVariant>& arguments : complete)
                if (QUrl(arguments.at(0).toString()).matches(url, QUrl::None))
                    return true;
            return false;
        },
        timeoutMs);
}

QVariant Evaluate(PageEngine& engine, const QString& script)
{
    auto* view = qobject_cast<QWebEngineView*>(engine.View());
    // The callback holds its own share of this pair, so an answer that comes after the timeout
    // still writes to live memory. The flag is separate because an invalid QVariant can itself be
    // the script's result.
    auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    view->page()->runJavaScript(
        script, QWebEngineScript::UserWorld,
        [result](const QVariant& value) {
            result->first = true;
            result->second = value;
        });
    if (!WaitUntil([&]() { return result->first; }, 10000))
        return {};
    return result->second;
}

bool WaitUntilPainted(PageEngine& engine, int timeoutMs)
{
    return WaitUntil(
        [&]() {
            return Evaluate(engine,
                            QStringLiteral("performance.getEntriesByType('paint').length > 0"))
                .toBool();
        },
        timeoutMs);
}

void ShowView(PageEngine& engine)
{
    QWidget* view = engine.View();
    view->resize(800, 600);
    view->show();
}

std::unique_ptr<PageEngine> CreateShownEngine()
{
    std::unique_ptr<PageEngine> engine = morvane::page::CreateWebPageEngine(nullptr);
    ShowView(*engine);
    return engine;
}

int RunPageTest(int argc, char** argv, QObject& test)
{
    // Qt reads this attribute while the application object is constructed, so it has to be set
    // first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return QTest::qExec(&test, argc, argv);
}

DownloadFolderOverride::DownloadFolderOverride(const QString& folder)
    : m_old(qgetenv("XDG_CONFIG_HOME")), m_had(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    QFile userDirs(m_configuration.filePath(QStringLiteral("user-dirs.dirs")));
    m_ok = userDirs.open(QIODevice::WriteOnly) &&
           userDirs.write("XDG_DOWNLOAD_DIR=\"" + folder.toUtf8() + "\"\n") > 0;
    // Set even when the file could not be written; Ok() tells the two cases apart.
    qputenv("XDG_CONFIG_HOME", m_configuration.path().toUtf8());
}

DownloadFolderOverride::~DownloadFolderOverride()
{
    // qgetenv gives an empty value for an unset variable as well, so m_had decides between
    // restoring and removing it.
    if (m_had)
        qputenv("XDG_CONFIG_HOME", m_old);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace PageTestSupport
