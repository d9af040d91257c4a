/*
 * Drives one web page in a view and answers questions about its document by running stored scripts
 * in it. A query goes through RunPageScript to TryRunPageScript, which wraps the script with its
 * JSON argument, waits in a nested event loop and unpacks the reply. Two pieces of state say
 * whether the page is loading: m_navigationRequested covers the gap after Navigate or Refresh, and
 * m_loading covers the time between the engine's own load reports. ReadyState combines both with
 * the document's answer. A watch timer stands in for the load report when a requested document is
 * committed without one.
 */
#include "WebEnginePageEngine.h"

#include "FilteringWebPage.h"
#include "PageError.h"

#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>
#include <utility>

namespace {

const char* const NoAnswerMessage = "页面没有响应";
const char* const PageGoneMessage = "页面已经关闭";

// The scripts are function expressions kept as resources; they are read once.
QString ScriptSource(const QString& name)
{
    // The cache has no lock, so it relies on calls from one thread. A script that cannot be opened
    // throws before the insert, so the next call tries the file again.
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

// Shared by the waiting call and the script callback, so an answer that comes after the wait has
// ended still has somewhere to go. The flag is separate from the value because an invalid QVariant
// is an answer too.
struct ScriptReply
{
    bool answered = false;
    QVariant value;
};

QString JsonLiteral(const QJsonValue& value)
{
    // QJsonDocument only serialises objects and arrays; wrap the value and unwrap it in the
    // script, so that every argument reaches the page as a JSON literal.
    QJsonArray wrapper{value};
    // The number 3 becomes [3] and a null value becomes [null]; the wrapper script takes element 0
    // back out.
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact));
}

// The script stored as name, called with argument. Its own exceptions come back as data, so
// that a failing script is told apart from a page that gives no answer at all.
QString WrappedScript(const QString& name, const QJsonValue& argument)
{
    // Both places are filled by one arg() call, which replaces them in a single pass, so a percent
    // sign with a digit inside the script or the argument stays as it is; two chained calls would
    // replace it. The line break after the script source keeps a trailing line comment there from
    // swallowing the closing bracket.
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

} // namespace

// The view belongs to its parent widget and the page is a child of the view, so both can go before
// this engine does. That is why they are held in QPointers and tested before use.
WebEnginePageEngine::WebEnginePageEngine(QWidget* parent, QWebEngineProfile* profile)
    : PageEngine(nullptr), m_view(new QWebEngineView(parent)), m_unreportedWatch(new QTimer(this))
{
    m_unreportedWatch->setInterval(50);
    connect(m_unreportedWatch, &QTimer::timeout, this,
            &WebEnginePageEngine::CheckUnreportedDocument);

    auto* page = new FilteringWebPage(profile, m_view);
    m_page = page;
    m_view->setPage(page);

    // The member is read at each navigation, so a filter set or replaced later takes effect at
    // once; with no filter every navigation may go on.
    page->SetNavigationFilter([this](const QUrl& url) {
        return !m_navigationFilter || m_navigationFilter(url.toString());
    });
    page->SetWindowFactory([this]() -> QWebEnginePage* {
        if (!m_newWindowHandler)
            return nullptr;
        // A handler that returns nothing, another kind of engine or this very engine yields a null
        // page, which means no window is opened.
        auto* engine = dynamic_cast<WebEnginePageEngine*>(m_newWindowHandler());
        return engine && engine != this ? engine->Page() : nullptr;
    });

    connect(page, &QWebEnginePage::linkHovered, this,
            [this](const QString& url) { emit StatusTextChange(url); });
    connect(page, &QWebEnginePage::loadStarted, this, [this]() {
        // From here m_loading takes over from the pending request, so ReadyState goes on reporting
        // 1 without a gap. The watch stops because this load will report its own end.
        m_loading = true;
        m_unreportedWatch->stop();
        m_navigationRequested.invalidate();
        emit ProgressChange(0, ProgressMax);
    });
    connect(page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        emit ProgressChange(progress * (ProgressMax / 100), ProgressMax);
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // A request made while this load was on its way is still pending: it goes on until its
        // own document is committed.
        m_loading = false;
        emit ProgressChange(-1, ProgressMax);
        // A failed load only ends the progress display with -1; DocumentComplete is not sent for
        // it.
        if (ok && m_page)
            emit DocumentComplete(m_page->url().toString());
    });
    connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        // The fragment is ignored in the comparison. After a redirect the address does not match,
        // and the request then ends by loadStarted or by the time limit in NavigationRequested.
        if (!m_navigationRequested.isValid() || !url.matches(m_requestedUrl, QUrl::RemoveFragment))
            return;
        m_navigationRequested.invalidate();
        // While a load is running its loadFinished is still to come and reports the document; only
        // without one does the watch have to.
        if (!m_loading)
            WatchUnreportedDocument(url);
    });
    connect(page, &QWebEnginePage::titleChanged, this,
            [this](const QString& title) { emit TitleChanged(title); });
}

WebEnginePageEngine::~WebEnginePageEngine()
{
    // Disconnecting first keeps whatever the page emits while it is being deleted from running
    // this engine's handlers.
    if (m_page)
        m_page->disconnect(this);
    // Deletes the page along with the view. The pointer is null, and the delete does nothing, when
    // the parent widget has already destroyed the view.
    delete m_view.data();
}

QWidget* WebEnginePageEngine::View() const
{
    return m_view.data();
}

QWebEnginePage* WebEnginePageEngine::Page() const
{
    return m_page.data();
}

// For operations that need a page: raises PageError when it is gone, where Page() would return
// null.
FilteringWebPage* WebEnginePageEngine::LivePage() const
{
    if (!m_page)
        throw PageError(PageGoneMessage);
    return m_page.data();
}

void WebEnginePageEngine::Navigate(const QString& url)
{
    FilteringWebPage* page = LivePage();
    const QUrl target = QUrl::fromUserInput(url);
    // A move within the document, such as from page.html to page.html#part, loads nothing and so
    // would never report a start. Marking it as a request would make ReadyState claim loading
    // until the time limit ran out.
    const bool sameDocument =
        target.hasFragment() &&
        target.adjusted(QUrl::RemoveFragment) == page->url().adjusted(QUrl::RemoveFragment);
    if (target.isValid() && !sameDocument) {
        // Set before load() so that any report the load causes already finds the request. An
        // invalid address is not marked but is still passed on.
        m_requestedUrl = target;
        m_navigationRequested.start();
    }
    page->load(target);
}

void WebEnginePageEngine::GoBack()
{
    FilteringWebPage* page = LivePage();
    // Checked first so that the caller gets an error instead of an action without effect.
    if (!page->history()->canGoBack())
        throw PageError("没有可以后退的页面");
    page->triggerAction(QWebEnginePage::Back);
}

void WebEnginePageEngine::GoForward()
{
    FilteringWebPage* page = LivePage();
    if (!page->history()->canGoForward())
        throw PageError("没有可以前进的页面");
    page->triggerAction(QWebEnginePage::Forward);
}

void WebEnginePageEngine::Refresh()
{
    FilteringWebPage* page = LivePage();
    // A reload keeps its address, so it is normally loadStarted, not urlChanged, that ends this
    // request.
    m_requestedUrl = page->url();
    m_navigationRequested.start();
    page->triggerAction(QWebEnginePage::Reload);
}

void WebEnginePageEngine::Stop()
{
    LivePage()->triggerAction(QWebEnginePage::Stop);
}

QString WebEnginePageEngine::LocationName() const
{
    // Reading the title or the address of a page that is gone gives an empty string, not an error.
    return m_page ? m_page->title() : QString();
}

QString WebEnginePageEngine::LocationURL() const
{
    return m_page ? m_page->url().toString() : QString();
}

void WebEnginePageEngine::SetNavigationFilter(std::function<bool(const QString& url)> filter)
{
    m_navigationFilter = std::move(filter);
}

void WebEnginePageEngine::SetNewWindowHandler(std::function<PageEngine*()> handler)
{
    m_newWindowHandler = std::move(handler);
}

// There is one watch at a time: a new address replaces the old one and restarts the 60-second
// limit.
void WebEnginePageEngine::WatchUnreportedDocument(const QUrl& url)
{
    m_unreportedUrl = url;
    m_unreportedSince.start();
    m_unreportedWatch->start();
}

void WebEnginePageEngine::CheckUnreportedDocument()
{
    // Gives up without reporting DocumentComplete when the page is gone, 60 seconds have passed or
    // the page shows another address.
    if (!m_page || m_unreportedSince.elapsed() > 60000 ||
        !m_page->url().matches(m_unreportedUrl, QUrl::None)) {
        m_unreportedWatch->stop();
        return;
    }
    QString script;
    try {
        script = WrappedScript(QStringLiteral("readystate.js"), QJsonValue());
    } catch (const PageError&) {
        m_unreportedWatch->stop();
        return;
    }
    // Asked without waiting: the answer comes back through the event loop.
    QPointer<WebEnginePageEngine> self(this);
    // Copied because m_unreportedUrl may name another document by the time the answer arrives.
    const QUrl url = m_unreportedUrl;
    m_page->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [self, url](const QVariant& value) {
            // The timer asks every 50 ms without waiting for earlier answers, so several can be on
            // their way. Those that arrive after the watch has ended, or that belong to an earlier
            // address, are dropped.
            if (!self || !self->m_unreportedWatch->isActive() || self->m_unreportedUrl != url ||
                !self->m_page)
                return;
            const QJsonObject answer = QJsonDocument::fromJson(value.toString().toUtf8()).object();
            // 4 means complete. A failed script or a missing answer reads as 0, and the next tick
            // asks again.
            if (answer.value(QStringLiteral("value")).toInt() != 4)
                return;
            // Stopped before the signals, so that a second answer of 4 does not report the same
            // document twice.
            self->m_unreportedWatch->stop();
            emit self->ProgressChange(-1, ProgressMax);
            emit self->DocumentComplete(self->m_page->url().toString());
        });
}

bool WebEnginePageEngine::NavigationRequested() const
{
    // A request ends when the engine reports the start of its load or the commit of its
    // address, usually within milliseconds; one that has shown neither after two seconds
    // never will (an address the engine cannot load, a redirect of a request made while
    // another load was on its way).
    return m_navigationRequested.isValid() && m_navigationRequested.elapsed() < 2000;
}

QJsonValue WebEnginePageEngine::RunPageScript(const QString& name, const QJsonValue& argument)
{
    std::optional<QJsonValue> value = TryRunPageScript(name, argument);
    // Only a missing answer is an error here; a script that returned null still fills the
    // optional.
    if (!value)
        throw PageError("页面没有返回结果");
    return *value;
}

std::optional<QJsonValue> WebEnginePageEngine::TryRunPageScript(const QString& name,
                                                                const QJsonValue& argument)
{
    QPointer<FilteringWebPage> page = LivePage();
    // The engine's navigation and new-window hooks must not wait for the page they serve.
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
                            // After a timeout the loop no longer exists when a late answer comes,
                            // hence the guard.
                            if (loopGuard)
                                loopGuard->quit();
                        });
    // quit() has no effect on a loop that is not yet running, so an answer delivered during the
    // call itself must skip the wait, or it would last until the timeout.
    if (!reply->answered) {
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Ends the wait at once when the page is destroyed, since its answer may never come.
        connect(page.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        timer.start(m_scriptTimeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Nothing of this object may be touched below: it can have been destroyed meanwhile
    // together with its page.
    if (!page)
        throw PageError(PageGoneMessage);
    if (!reply->answered)
        throw PageError(NoAnswerMessage);
    // The wrapper returns JSON text for success and failure alike, so any other type means the
    // script gave no result.
    if (reply->value.typeId() != QMetaType::QString)
        return std::nullopt;

    QJsonParseError parseError;
    const QJsonDocument answer =
        QJsonDocument::fromJson(reply->value.toString().toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !answer.isObject())
        throw PageError("页面返回的结果无法识别");
    const QJsonObject object = answer.object();
    if (!object.value(QStringLiteral("ok")).toBool())
        throw PageError(object.value(QStringLiteral("error")).toString());
    // JSON.stringify leaves out an undefined value, so a script that returns nothing gives an
    // undefined QJsonValue here, which toInt() reads as 0.
    return object.value(QStringLiteral("value"));
}

// Returns 1 while loading and 4 when complete; other states pass through as the document gave
// them. Right after Navigate the old document still answers 4, and the pending request turns that
// into 1.
int WebEnginePageEngine::ReadyState()
{
    const std::optional<QJsonValue> answer =
        TryRunPageScript(QStringLiteral("readystate.js"), QJsonValue());
    // No answer: the document was being replaced, so a new one is loading.
    if (!answer)
        return 1;
    const int state = answer->toInt();
    // While a load is on its way the old document, still shown, is complete; the page as a
    // whole is loading until the new document takes its place.
    if (state == 4 && (m_loading || NavigationRequested()))
        return 1;
    return state;
}

int WebEnginePageEngine::FormCount()
{
    return RunPageScript(QStringLiteral("formcount.js"), QJsonValue()).toInt();
}

QString WebEnginePageEngine::FindLinkContaining(const QString& text)
{
    return RunPageScript(QStringLiteral("findlink.js"), QJsonValue(text)).toString();
}

int WebEnginePageEngine::ClickSubmitInputs()
{
    return RunPageScript(QStringLiteral("clicksubmit.js"), QJsonValue()).toInt();
}

FormScanResult WebEnginePageEngine::ScanForms()
{
    const QJsonObject answer = RunPageScript(QStringLiteral("scan.js"), QJsonValue()).toObject();
    FormScanResult result;
    // Keys missing from the answer read as 0, false or an empty string.
    result.formTagCount = answer.value(QStringLiteral("formTagCount")).toInt();
    result.formCount = answer.value(QStringLiteral("formCount")).toInt();
    result.formsStarted = answer.value(QStringLiteral("formsStarted")).toInt();
    result.formFailed = answer.value(QStringLiteral("formFailed")).toBool();
    result.formFailure = answer.value(QStringLiteral("formFailure")).toString();
    result.elementFailed = answer.value(QStringLiteral("elementFailed")).toBool();
    const QJsonArray fields = answer.value(QStringLiteral("fields")).toArray();
    result.fields.reserve(fields.size());
    for (const QJsonValue& entry : fields) {
        const QJsonArray field = entry.toArray();
        // An entry is an array of form index, element index and name: [0,2,"city"] gives locator
        // 0,2 and the name city. The other members keep their defaults.
        result.fields.append(
            ScannedField{field.at(0).toInt(), field.at(1).toInt(), field.at(2).toString()});
    }
    return result;
}

void WebEnginePageEngine::WriteFieldValues(const QList<FieldValue>& values)
{
    // With nothing to write no script runs, so an empty list raises no error even when the page is
    // gone.
    if (values.isEmpty())
        return;
    QJsonArray list;
    for (const FieldValue& value : values)
        list.append(QJsonArray{value.formIndex, value.elementIndex, value.content});
    const QJsonObject answer = RunPageScript(QStringLiteral("fill.js"), list).toObject();
    // The script names the failing value by its position in the list. With three values, 1 means
    // the second; a missing key reads as -1, which counts as no failure.
    const int failed = answer.value(QStringLiteral("failed")).toInt(-1);
    if (failed < 0 || failed >= values.size())
        return;
    const FieldValue& value = values.at(failed);
    const QString locator = QStringLiteral("%1,%2").arg(value.formIndex).arg(value.elementIndex);
    const QString kind = answer.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("form"))
        throw PageError(QStringLiteral("第 %1 行：当前页面上没有序号为 %2 的表单（定位 %3）")
                            .arg(value.row)
                            .arg(value.formIndex)
                            .arg(locator));
    if (kind == QLatin1String("element"))
        throw PageError(QStringLiteral("第 %1 行：表单 %2 中没有序号为 %3 的元素（定位 %4）")
                            .arg(value.row)
                            .arg(value.formIndex)
                            .arg(value.elementIndex)
                            .arg(locator));
    // The message is filled in last, so a percent sign in it is not taken for a place to fill.
    throw PageError(QStringLiteral("第 %1 行：%2")
                        .arg(value.row)
                        .arg(answer.value(QStringLiteral("message")).toString()));
}

void WebEnginePageEngine::SubmitFormAt(int formIndex)
{
    // False, which any answer other than a boolean also reads as, is reported as a form that does
    // not exist.
    const bool submitted = RunPageScript(QStringLiteral("submit.js"), formIndex).toBool();
    if (!submitted)
        throw PageError(QStringLiteral("当前页面上没有序号为 %1 的表单").arg(formIndex));
}
