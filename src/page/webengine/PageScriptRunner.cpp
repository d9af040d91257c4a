#include "PageScriptRunner.h"

#include "FilteringWebPage.h"
#include "PageError.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEngineScript>
#include <csignal>
#include <memory>
#include <sys/types.h>
#include <utility>

namespace morvane::page {

namespace {

const char* const NoAnswerMessage = "页面没有响应";
const char* const PageGoneMessage = "页面已经关闭";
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
        throw PageError(QStringLiteral("页面脚本 %1 缺失").arg(name));
    QString source = QString::fromUtf8(file.readAll());
    cache.insert(name, source);
    return source;
}

QString JsonLiteral(const QJsonValue& value)
{
    // QJsonDocument only serialises objects and arrays; wrap the value and unwrap it in the
    // script, so that every argument reaches the page as a JSON literal.
    QJsonArray wrapper{value};
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact));
}

// The script stored as name, called with argument, its answer or exception as JSON text.
QString WrappedScript(const QString& name, const QJsonValue& argument)
{
    return QStringLiteral("(function (wrapped) {\n"
                          "  'use strict';\n"
                          "  try {\n"
                          "    const value = (%1\n)(wrapped[0]);\n"
                          "    return JSON.stringify({ ok: true, value: value });\n"
                          "  } catch (e) {\n"
                          "    let text = '';\n"
                          "    try { text = String(e && e.message ? e.message : e); } "
                          "catch (ignored) { text = 'script error'; }\n"
                          "    return JSON.stringify({ ok: false, error: text });\n"
                          "  }\n"
                          "})(%2)")
        .arg(ScriptSource(name), JsonLiteral(argument));
}

struct ScriptReply
{
    bool answered = false;
    QVariant value;
};

// The script's answer: its value, nothing when the document was replaced before it answered,
// PageError when the script failed.
std::optional<QJsonValue> ParseAnswer(const QVariant& reply)
{
    if (reply.typeId() != QMetaType::QString)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument answer = QJsonDocument::fromJson(reply.toString().toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !answer.isObject())
        throw PageError("页面返回的结果无法识别");
    const QJsonObject object = answer.object();
    if (!object.value(QStringLiteral("ok")).toBool())
        throw PageError(object.value(QStringLiteral("error")).toString());
    return object.value(QStringLiteral("value"));
}

// A page that gives no answer in time is hung (an endless script) and would keep its window
// stuck: like a browser, end its renderer process, so that the next load starts a fresh one.
// The engine takes a moment to notice; a load asked for before then would be lost.
void EndRenderer(const QPointer<FilteringWebPage>& page)
{
    const qint64 pid = page->renderProcessPid();
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return;
    QEventLoop loop;
    QObject::connect(page.data(), &QWebEnginePage::renderProcessTerminated, &loop,
                     &QEventLoop::quit);
    QObject::connect(page.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(RendererEndLimitMs, &loop, &QEventLoop::quit);
    if (::kill(static_cast<pid_t>(pid), SIGKILL) == 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

PageScriptRunner::PageScriptRunner(FilteringWebPage* page) : m_page(page) {}

QJsonValue PageScriptRunner::Run(const QString& name, const QJsonValue& argument)
{
    std::optional<QJsonValue> value = TryRun(name, argument);
    if (!value)
        throw PageError("页面没有返回结果");
    return *value;
}

std::optional<QJsonValue> PageScriptRunner::TryRun(const QString& name, const QJsonValue& argument)
{
    QPointer<FilteringWebPage> page = m_page;
    if (!page)
        throw PageError(PageGoneMessage);
    if (page->InHook())
        throw PageError("页面正在切换，现在不能读写页面");
    const QString script = WrappedScript(name, argument);

    auto reply = std::make_shared<ScriptReply>();
    QEventLoop loop;
    QPointer<QEventLoop> loopGuard(&loop);
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                        [reply, loopGuard](const QVariant& value) {
                            reply->answered = true;
                            reply->value = value;
                            if (loopGuard)
                                loopGuard->quit();
                        });
    if (!reply->answered) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(page.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        timer.start(m_timeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Nothing of this object may be touched below: it can have been destroyed meanwhile together
    // with the page and its engine.
    if (!page)
        throw PageError(PageGoneMessage);
    if (!reply->answered) {
        EndRenderer(page);
        if (!page)
            throw PageError(PageGoneMessage);
        throw PageError(NoAnswerMessage);
    }
    return ParseAnswer(reply->value);
}

void PageScriptRunner::RunAsync(const QString& name, const QJsonValue& argument,
                                std::function<void(std::optional<QJsonValue>)> done)
{
    if (!m_page)
        return;
    QString script;
    try {
        script = WrappedScript(name, argument);
    } catch (const PageError&) {
        done(std::nullopt);
        return;
    }
    QPointer<FilteringWebPage> page = m_page;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          [page, done = std::move(done)](const QVariant& value) {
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
