#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QObject;

namespace morvane::page {
class PageEngine;
}

// Shared steps of the page tests: fixture addresses, loading a page and waiting for it, and
// reading the page from a script world of the test's own (the page's scripts cannot fake it).
namespace PageTestSupport {

using morvane::page::PageEngine;

QUrl FixtureUrl(const QString& fileName, const QString& query = {});
// Runs the event loop until done() holds or timeoutMs passed; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);
// Lets a load on its way finish, navigates and waits until the page has finished loading;
// false when it did not in time.
bool Load(PageEngine& engine, const QUrl& url);
// Runs script in a script world of the test's own and returns its result (invalid when the
// page did not answer in time).
QVariant Evaluate(PageEngine& engine, const QString& script);
// Creates a view of the engine shown off screen, so that the engine does not throttle it.
void ShowView(PageEngine& engine);
// A real engine whose view is shown off screen.
std::unique_ptr<PageEngine> CreateShownEngine();
// Sets up the application as the program does and runs the test object.
int RunPageTest(int argc, char** argv, QObject& test);

} // namespace PageTestSupport
