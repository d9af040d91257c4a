#pragma once

#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace morvane::page {

class FilteringWebPage;

// Runs the page scripts kept in the resources (each a function expression) in the page's isolated
// application world, where the page's own scripts can neither see nor change them. The argument
// reaches the script as a JSON literal and the answer comes back as JSON; a script's own
// exception comes back as data, so that a failing script is told apart from a page that gives no
// answer at all.
class PageScriptRunner
{
public:
    explicit PageScriptRunner(FilteringWebPage* page);

    // Runs the script and waits for its answer in a local event loop that delivers no user input,
    // for at most Timeout(). Raises PageError when the script fails, the page does not answer in
    // time (its renderer process is then ended, so that the page can be loaded again), the page
    // goes away meanwhile, or the page is inside one of its navigation hooks (a wait there would
    // wait for the page it serves). Nothing of the caller may be touched after
    // a PageError: the page and its engine can have been destroyed during the wait.
    QJsonValue Run(const QString& name, const QJsonValue& argument);
    // The same, but empty instead of an error when the document gave no answer because it was
    // replaced while the script was on its way.
    std::optional<QJsonValue> TryRun(const QString& name, const QJsonValue& argument);
    // Starts the script without waiting; done receives its value, or nothing when the script
    // failed or the document was replaced. done is not called when the page goes away.
    void RunAsync(const QString& name, const QJsonValue& argument,
                  std::function<void(std::optional<QJsonValue>)> done);

    std::chrono::milliseconds Timeout() const { return m_timeout; }
    void SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    QPointer<FilteringWebPage> m_page;
    std::chrono::milliseconds m_timeout{5000};
};

} // namespace morvane::page
