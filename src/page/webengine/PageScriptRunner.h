#pragma once

#include "PageAnswer.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

class QTimer;

namespace morvane::page {

class FilteringWebPage;

// What a page script answered: its value, or nothing when the document was replaced before it
// answered.
using ScriptAnswer = PageAnswer<std::optional<QJsonValue>>;

// Runs the page scripts kept in the resources (each a function expression) in the page's isolated
// application world, where the page's own scripts can neither see nor change them. The argument
// reaches the script as a JSON literal and the answer comes back as JSON; a script's own
// exception comes back as data, so that a failing script is told apart from a page that gives no
// answer at all. In the same world, every document of the page (of its frames too) gets the watch
// of the person's input from its creation on (typing.js), which tells the scans and fills what
// the person typed.
class PageScriptRunner final : public QObject
{
    Q_OBJECT
public:
    explicit PageScriptRunner(FilteringWebPage* page);
    ~PageScriptRunner() override;

    // Starts the script and returns at once; done receives its answer once, later, and never
    // inside this call. The answer fails when the script fails, the page goes away, the page is
    // inside one of its navigation hooks, or no answer came within Timeout(): such a page is hung
    // (an endless script), so its renderer process is ended, and every other question on its way
    // fails with it. done is not called once the runner is destroyed or Cancel() is called.
    void Ask(const QString& name, const QJsonValue& argument,
             std::function<void(const ScriptAnswer& answer)> done);
    // Drops every question on its way without answering it.
    void Cancel();
    // True from the end of a hung renderer until the engine has noticed it; a load asked for
    // meanwhile would be lost, so it waits for RendererEnded.
    bool RendererEnding() const { return m_rendererEnding; }

    // Starts the script without waiting and without a time limit; done receives its value, or
    // nothing when the script failed or the document was replaced. done is not called when the
    // page goes away.
    void RunAsync(const QString& name, const QJsonValue& argument,
                  std::function<void(std::optional<QJsonValue>)> done);

    std::chrono::milliseconds Timeout() const { return m_timeout; }
    void SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

signals:
    // The renderer ended for a hung page is gone; a load can start a fresh one.
    void RendererEnded();

private:
    struct Question
    {
        QTimer* timer = nullptr;
        std::function<void(const ScriptAnswer&)> done;
    };

    void Answered(quint64 id, const QVariant& reply);
    void TimedOut(quint64 id);
    // Hands the answer on through the event loop.
    void Deliver(quint64 id, ScriptAnswer answer);
    void FailAll(const QString& message);
    void EndRenderer();
    void RendererGone();

    QPointer<FilteringWebPage> m_page;
    std::chrono::milliseconds m_timeout{5000};
    std::map<quint64, Question> m_questions;
    quint64 m_lastQuestion = 0;
    // Advanced by Cancel(): answers handed on before then are dropped.
    quint64 m_generation = 0;
    bool m_rendererEnding = false;
    QTimer* m_rendererEndLimit = nullptr;
};

} // namespace morvane::page
