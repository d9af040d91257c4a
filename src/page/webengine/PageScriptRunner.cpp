#include "PageScriptRunner.h"

#include "FilteringWebPage.h"
#include "PageError.h"
#include "ScriptContract.h"
#include "UnreadableAnswer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <csignal>
#include <memory>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace morvane::page {

namespace {

QString NoAnswerMessage()
{
    return PageScriptRunner::tr("页面没有响应");
}

QString PageGoneMessage()
{
    return PageScriptRunner::tr("页面已经关闭");
}

QString InHookMessage()
{
    return PageScriptRunner::tr("页面正在切换，现在不能读写页面");
}

QString MissingScriptMessage(const QString& name)
{
    return PageScriptRunner::tr("页面脚本 %1 缺失").arg(name);
}
constexpr int RendererEndLimitMs = 2000;

// The scripts are function expressions kept as resources; they are read once.
QString ScriptSource(const QString& name)
{
    static QHash<QString, QString> cache;
    auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    QFile file(QStringLiteral(":/morvane/page/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw PageError(MissingScriptMessage(name));
    QString source = QString::fromUtf8(file.readAll());
    cache.insert(name, source);
    return source;
}

// The scripts that walk the fields find what they share (fieldwalk.js) as FieldWalk.
bool UsesFieldWalk(const QString& name)
{
    return name == QLatin1String("scan.js") || name == QLatin1String("fill.js") ||
           name == QLatin1String("submit.js") || name == QLatin1String("undo.js");
}

// A question goes to the page in two scripts, run one after the other in the same world: the
// first leaves its argument where the second, the script stored as name, takes it. The second
// then never changes, so that the engine compiles it once and not at every question. A document
// that was replaced between the two has no argument, and the script answers nothing.
//
// The argument goes as the JSON text of a list holding it (QJsonDocument serialises only lists
// and objects) in a script text that JSON.parse reads: the engine reads JSON text faster than a
// script's literal of the same value.
QString ArgumentScript(const QJsonValue& argument)
{
    QByteArray json = QJsonDocument(QJsonArray{argument}).toJson(QJsonDocument::Compact);
    // Within quotes, only these two stand for something else: the JSON text holds no line
    // break, and both are single bytes in UTF-8.
    if (json.contains('\\'))
        json.replace('\\', QByteArrayLiteral("\\\\"));
    if (json.contains('\''))
        json.replace('\'', QByteArrayLiteral("\\'"));
    // void: the script's value, which the engine would convert for no one, is nothing.
    return QLatin1String("void (window[Symbol.for('morvane.question')] = JSON.parse('") +
           QString::fromUtf8(json) + QLatin1String("')[0]);");
}

// The request and answer of the script stored as name in the table of their members.
const contract::ScriptShape& ShapeOf(const QString& name)
{
    for (const contract::ScriptShape& shape : contract::Scripts)
        if (name == QLatin1String(shape.script))
            return shape;
    throw PageError(MissingScriptMessage(name));
}

// The script stored as name, called with the argument left for it once the argument has passed
// the check of its request (contract.js, over the table contract.json), its answer checked as
// well; the answer, or the exception of the script or of a check, as JSON text.
QString WrappedScript(const QString& name)
{
    static QHash<QString, QString> cache;
    auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    const contract::ScriptShape& shape = ShapeOf(name);
    const QString fieldWalk = UsesFieldWalk(name)
                                  ? QStringLiteral("  const FieldWalk = (%1\n)();\n")
                                        .arg(ScriptSource(QStringLiteral("fieldwalk.js")))
                                  : QString();
    const QString script =
        QStringLiteral("(function () {\n"
                       "  'use strict';\n"
                       "  const key = Symbol.for('morvane.question');\n"
                       "  if (!Object.prototype.hasOwnProperty.call(window, key))\n"
                       "    return undefined;\n"
                       "  const argument = window[key];\n"
                       "  delete window[key];\n"
                       "  const Contract = (%3\n)(%4);\n"
                       "%2"
                       "  try {\n"
                       "    const request = Contract.request('%5', argument);\n"
                       "    const value = Contract.answer('%6', (%1\n)(request));\n"
                       "    return JSON.stringify({ ok: true, value: value });\n"
                       "  } catch (e) {\n"
                       "    let text = '';\n"
                       "    try { text = String(e && e.message ? e.message : e); } "
                       "catch (ignored) { text = 'script error'; }\n"
                       "    return JSON.stringify({ ok: false, error: text });\n"
                       "  }\n"
                       "})()")
            .arg(ScriptSource(name), fieldWalk, ScriptSource(QStringLiteral("contract.js")),
                 ScriptSource(QStringLiteral("contract.json")), QLatin1String(shape.request),
                 QLatin1String(shape.answer));
    cache.insert(name, script);
    return script;
}

// Sends the question: the argument first, then the script that takes it (WrappedScript).
void SendQuestion(QWebEnginePage& page, const QString& script, const QJsonValue& argument,
                  const std::function<void(const QVariant&)>& answered)
{
    page.runJavaScript(ArgumentScript(argument), QWebEngineScript::ApplicationWorld);
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, answered);
}

// The script's answer: its value, nothing when the document was replaced before it answered,
// PageError when the script failed.
std::optional<QJsonValue> ParseAnswer(const QVariant& reply)
{
    if (reply.typeId() != QMetaType::QString)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument answer = QJsonDocument::fromJson(reply.toString().toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !answer.isObject())
        throw UnreadableAnswer(QStringLiteral("the answer is not the text of a JSON object"));
    const QJsonObject object = answer.object();
    if (!object.value(QStringLiteral("ok")).toBool())
        throw PageError(object.value(QStringLiteral("error")).toString());
    return object.value(QStringLiteral("value"));
}

// The watch of the person's input (typing.js) runs in the same world as the other scripts, in
// every frame, from the creation of each document on, before any script of the page.
void InstallInputWatch(QWebEnginePage& page)
{
    const QString name = QStringLiteral("morvane-input-watch");
    if (!page.scripts().find(name).isEmpty())
        return;
    QWebEngineScript watch;
    watch.setName(name);
    watch.setSourceCode(QStringLiteral("(%1\n)();").arg(ScriptSource(QStringLiteral("typing.js"))));
    watch.setInjectionPoint(QWebEngineScript::DocumentCreation);
    watch.setWorldId(QWebEngineScript::ApplicationWorld);
    watch.setRunsOnSubFrames(true);
    page.scripts().insert(watch);
}

} // namespace

PageScriptRunner::PageScriptRunner(FilteringWebPage* page)
    : m_page(page), m_rendererEndLimit(new QTimer(this))
{
    m_rendererEndLimit->setSingleShot(true);
    connect(m_rendererEndLimit, &QTimer::timeout, this, &PageScriptRunner::RendererGone);
    if (page != nullptr) {
        connect(page, &QWebEnginePage::renderProcessTerminated, this,
                &PageScriptRunner::RendererGone);
        connect(page, &QObject::destroyed, this, [this] { FailAll(PageGoneMessage()); });
        InstallInputWatch(*page);
    }
}

PageScriptRunner::~PageScriptRunner()
{
    Cancel();
}

void PageScriptRunner::Ask(const QString& name, const QJsonValue& argument,
                           std::function<void(const ScriptAnswer& answer)> done)
{
    const quint64 id = ++m_lastQuestion;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id] { TimedOut(id); });
    m_questions.emplace(id, Question{timer, std::move(done)});
    if (!m_page) {
        Deliver(id, ScriptAnswer::Failed(PageGoneMessage()));
        return;
    }
    if (m_page->InHook()) {
        Deliver(id, ScriptAnswer::Failed(InHookMessage()));
        return;
    }
    // The renderer is on its way out and answers nothing any more.
    if (m_rendererEnding) {
        Deliver(id, ScriptAnswer::Failed(NoAnswerMessage()));
        return;
    }
    QString script;
    try {
        script = WrappedScript(name);
    } catch (const PageError& error) {
        Deliver(id, ScriptAnswer::Failed(error.Message()));
        return;
    }
    timer->start(m_timeout);
    QPointer<PageScriptRunner> self(this);
    SendQuestion(*m_page, script, argument, [self, id](const QVariant& reply) {
        if (self)
            self->Answered(id, reply);
    });
}

void PageScriptRunner::Cancel()
{
    for (auto& [id, question] : m_questions)
        delete question.timer;
    m_questions.clear();
    // Answers already on their way through the event loop are dropped with it.
    ++m_generation;
}

void PageScriptRunner::Answered(quint64 id, const QVariant& reply)
{
    try {
        Deliver(id, ScriptAnswer::Of(ParseAnswer(reply)));
    } catch (const PageError& error) {
        Deliver(id, ScriptAnswer::Failed(error.Message()));
    }
}

void PageScriptRunner::TimedOut(quint64 id)
{
    if (m_questions.find(id) == m_questions.end())
        return;
    // The questions still on their way were asked of the same hung renderer.
    EndRenderer();
    FailAll(NoAnswerMessage());
}

void PageScriptRunner::Deliver(quint64 id, ScriptAnswer answer)
{
    const auto found = m_questions.find(id);
    if (found == m_questions.end())
        return;
    found->second.timer->deleteLater();
    std::function<void(const ScriptAnswer&)> done = std::move(found->second.done);
    m_questions.erase(found);
    QTimer::singleShot(
        0, this,
        [this, generation = m_generation, done = std::move(done), answer = std::move(answer)] {
            if (generation != m_generation)
                return;
            // A page that went away meanwhile may have answered with nothing on its way out.
            done(m_page || !answer.Ok() ? answer : ScriptAnswer::Failed(PageGoneMessage()));
        });
}

void PageScriptRunner::FailAll(const QString& message)
{
    std::vector<quint64> ids;
    for (const auto& [id, question] : m_questions)
        ids.push_back(id);
    for (quint64 id : ids)
        Deliver(id, ScriptAnswer::Failed(message));
}

// A page that gives no answer in time is hung (an endless script) and would keep its window
// stuck: like a browser, end its renderer process, so that the next load starts a fresh one.
void PageScriptRunner::EndRenderer()
{
    if (!m_page || m_rendererEnding)
        return;
    const qint64 pid = m_page->renderProcessPid();
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return;
    if (::kill(static_cast<pid_t>(pid), SIGKILL) != 0)
        return;
    m_rendererEnding = true;
    m_rendererEndLimit->start(RendererEndLimitMs);
}

void PageScriptRunner::RendererGone()
{
    if (!m_rendererEnding)
        return;
    m_rendererEnding = false;
    m_rendererEndLimit->stop();
    emit RendererEnded();
}

void PageScriptRunner::RunAsync(const QString& name, const QJsonValue& argument,
                                std::function<void(std::optional<QJsonValue>)> done)
{
    if (!m_page)
        return;
    QString script;
    try {
        script = WrappedScript(name);
    } catch (const PageError&) {
        done(std::nullopt);
        return;
    }
    QPointer<FilteringWebPage> page = m_page;
    SendQuestion(*m_page, script, argument, [page, done = std::move(done)](const QVariant& value) {
        if (!page)
            return;
        std::optional<QJsonValue> answer;
        try {
            answer = ParseAnswer(value);
        } catch (const PageError&) {
        }
        done(answer);
    });
}

} // namespace morvane::page
