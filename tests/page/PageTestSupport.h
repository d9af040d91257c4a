#pragma once

#include "PageAnswer.h"
#include "PageEngine.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// Shared steps of the page tests: fixture addresses, loading a page and waiting for it, and
// reading the page from a script world of the test's own (the page's scripts cannot fake it).
namespace PageTestSupport {

using morvane::page::PageEngine;

QUrl FixtureUrl(const QString& fileName, const QString& query = {});
// Runs the event loop until done() holds or timeoutMs passed; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);
// Asks a question of the page through ask(context, done) and waits for its answer. An answer
// given inside the call that asked, or none within timeoutMs, comes back as a failed answer that
// says so.
template <typename T, typename Ask>
morvane::page::PageAnswer<T> Answer(Ask ask, int timeoutMs = 15000)
{
    using morvane::page::PageAnswer;
    QObject context;
    std::optional<PageAnswer<T>> answer;
    bool asking = true;
    bool answeredInside = false;
    ask(&context, morvane::page::PageCallback<T>([&](const PageAnswer<T>& given) {
        answeredInside = answeredInside || asking;
        answer = given;
    }));
    asking = false;
    if (answeredInside)
        return PageAnswer<T>::Failed(QStringLiteral("answered inside the call that asked"));
    if (!WaitUntil([&]() { return answer.has_value(); }, timeoutMs))
        return PageAnswer<T>::Failed(QStringLiteral("no answer in the test's time"));
    return *answer;
}
// The page's ready state; Uninitialized when the question failed.
morvane::page::DocumentReadyState ReadyStateOf(PageEngine& engine);
// Lets a load on its way finish, navigates and waits until the page has finished loading;
// false when it did not in timeoutMs.
bool Load(PageEngine& engine, const QUrl& url, int timeoutMs = 15000);
// Runs script in a script world of the test's own and returns its result (invalid when the
// page did not answer in time).
QVariant Evaluate(PageEngine& engine, const QString& script);
// Waits until the page on screen has been painted once: until then the engine drops the
// person's clicks and keys. False when it was not in timeoutMs.
bool WaitUntilPainted(PageEngine& engine, int timeoutMs = 15000);
// Creates a view of the engine shown off screen, so that the engine does not throttle it.
void ShowView(PageEngine& engine);
// A real engine whose view is shown off screen.
std::unique_ptr<PageEngine> CreateShownEngine();
// Names folder as the user's download folder for as long as it lives: the user's folders are
// named in the user-dirs.dirs file of the configuration folder.
class DownloadFolderOverride
{
public:
    explicit DownloadFolderOverride(const QString& folder);
    ~DownloadFolderOverride();
    DownloadFolderOverride(const DownloadFolderOverride&) = delete;
    DownloadFolderOverride& operator=(const DownloadFolderOverride&) = delete;

    bool Ok() const { return m_ok; }

private:
    QTemporaryDir m_configuration;
    QByteArray m_old;
    bool m_had;
    bool m_ok = false;
};

// Sets up the application as the program does and runs the test object.
int RunPageTest(int argc, char** argv, QObject& test);

} // namespace PageTestSupport
