#include "WebEnginePageEngine.h"

#include "CertificateRefusal.h"
#include "DownloadPolicy.h"
#include "FilteringWebPage.h"
#include "LoadWatch.h"
#include "PageContextMenu.h"
#include "PageError.h"
#include "PageView.h"
#include "PersonInput.h"
#include "ProfileDownloads.h"
#include "ScriptAnswers.h"
#include "ScriptRequests.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <utility>

namespace morvane::page {

namespace {

// The value of a script that must answer.
const QJsonValue& Required(const std::optional<QJsonValue>& answer)
{
    if (!answer)
        throw PageError(WebEnginePageEngine::tr("页面没有返回结果"));
    return *answer;
}

// Asks the script and hands on what read makes of its value (read may raise PageError) while
// context lives (any null context: as long as the engine does).
template <typename T, typename Read>
void AskPage(PageScriptRunner& scripts, const QString& script, const QJsonValue& argument,
             QObject* context, PageCallback<T> done, Read read)
{
    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    scripts.Ask(script, argument,
                [guarded, guard, done = std::move(done),
                 read = std::move(read)](const ScriptAnswer& answer) {
                    if ((guarded && !guard) || !done)
                        return;
                    if (!answer.Ok()) {
                        done(PageAnswer<T>::Failed(answer.Error()));
                        return;
                    }
                    std::optional<PageAnswer<T>> result;
                    try {
                        result = PageAnswer<T>::Of(read(answer.Value()));
                    } catch (const PageError& error) {
                        result = PageAnswer<T>::Failed(error.Message());
                    }
                    done(*result);
                });
}

} // namespace

WebEnginePageEngine::WebEnginePageEngine(QWidget* parent, QWebEngineProfile* profile)
    : PageEngine(nullptr), m_view(new PageView(parent)),
      m_page(new FilteringWebPage(profile, m_view)), m_scripts(m_page.data())
{
    FilteringWebPage* page = m_page.data();
    m_view->setPage(page);
    m_input = new PersonInput(m_view, page, this);
    m_contextMenu = new PageContextMenu(m_view, *m_input, this);
    m_loads = new LoadWatch(page, m_scripts, this);
    connect(m_loads, &LoadWatch::ProgressChange, this, &PageEngine::ProgressChange);
    connect(m_loads, &LoadWatch::DocumentComplete, this, &PageEngine::DocumentComplete);
    connect(m_loads, &LoadWatch::UrlChanged, this, &PageEngine::UrlChanged);
    auto* downloads = new DownloadPolicy(*m_input, this);
    ProfileDownloads::Of(page->profile()).Add(page, downloads);
    connect(downloads, &DownloadPolicy::StatusText, this, &PageEngine::StatusTextChange);
    auto* certificates = new CertificateRefusal(page, this);
    connect(certificates, &CertificateRefusal::Refused, this, &PageEngine::CertificateRefused);
    connect(
        &m_scripts, &PageScriptRunner::RendererEnded, this,
        [this] {
            if (m_heldLoad && m_page)
                std::exchange(m_heldLoad, {})(m_page.data());
        });

    page->SetNavigationFilter([this](const QUrl& url, bool mainFrame) {
        return !m_navigationFilter || m_navigationFilter(url.toString(), mainFrame);
    });
    page->SetWindowFactory([this]() -> QWebEnginePage* {
        if (!m_newWindowHandler)
            return nullptr;
        auto* engine = dynamic_cast<WebEnginePageEngine*>(m_newWindowHandler());
        if (engine == nullptr || engine == this)
            return nullptr;
        // Asked for by the person's click or key here: what it loads is theirs as well.
        engine->m_input->NoteInput();
        return engine->Page();
    });
    connect(page, &QWebEnginePage::linkHovered, this, &PageEngine::StatusTextChange);
    connect(
        page, &FilteringWebPage::LoadWanted, this,
        [this](const QUrl& url) { Load(url, m_input->DrawOnInput()); });
    connect(page, &FilteringWebPage::PopupBlocked, this,
            [this] { emit StatusTextChange(tr("已阻止弹出窗口")); });
    connect(page, &QWebEnginePage::titleChanged, this, &PageEngine::TitleChanged);
}

WebEnginePageEngine::~WebEnginePageEngine()
{
    // The page may answer the questions on their way while it is destroyed.
    m_scripts.Cancel();
    if (m_page) {
        m_page->disconnect(this);
        for (QObject* part : children())
            m_page->disconnect(part);
    }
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

FilteringWebPage* WebEnginePageEngine::LivePage() const
{
    if (!m_page)
        throw PageError(WebEnginePageEngine::tr("页面已经关闭"));
    return m_page.data();
}

void WebEnginePageEngine::Navigate(const QString& url)
{
    Load(QUrl::fromUserInput(url), true);
}

void WebEnginePageEngine::Load(const QUrl& target, bool personAsked)
{
    StartLoad([this, target, personAsked](FilteringWebPage* page) {
        const bool sameDocument =
            target.hasFragment() &&
            target.adjusted(QUrl::RemoveFragment) == page->url().adjusted(QUrl::RemoveFragment);
        if (personAsked)
            m_input->NoteAskedAddress(target);
        if (target.isValid() && !sameDocument)
            m_loads->Requested(target);
        page->load(target);
    });
}

void WebEnginePageEngine::GoBack()
{
    if (!LivePage()->history()->canGoBack())
        throw PageError(WebEnginePageEngine::tr("没有可以后退的页面"));
    StartLoad([](FilteringWebPage* page) { page->triggerAction(QWebEnginePage::Back); });
}

void WebEnginePageEngine::GoForward()
{
    if (!LivePage()->history()->canGoForward())
        throw PageError(WebEnginePageEngine::tr("没有可以前进的页面"));
    StartLoad([](FilteringWebPage* page) { page->triggerAction(QWebEnginePage::Forward); });
}

void WebEnginePageEngine::Refresh()
{
    StartLoad([this](FilteringWebPage* page) {
        m_input->NoteAskedAddress(page->url());
        m_loads->Requested(page->url());
        page->triggerAction(QWebEnginePage::Reload);
    });
}

void WebEnginePageEngine::Stop()
{
    FilteringWebPage* page = LivePage();
    m_heldLoad = nullptr;
    page->triggerAction(QWebEnginePage::Stop);
}

void WebEnginePageEngine::StartLoad(std::function<void(FilteringWebPage* page)> load)
{
    FilteringWebPage* page = LivePage();
    if (m_scripts.RendererEnding()) {
        m_heldLoad = std::move(load);
        return;
    }
    m_heldLoad = nullptr;
    load(page);
}

void WebEnginePageEngine::FindText(const QString& text, bool backward)
{
    LivePage()->findText(text,
                         backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

double WebEnginePageEngine::ZoomFactor() const
{
    return m_page ? m_page->zoomFactor() : 1.0;
}

void WebEnginePageEngine::SetZoomFactor(double factor)
{
    LivePage()->setZoomFactor(std::clamp(factor, 0.25, 5.0));
}

QString WebEnginePageEngine::Title() const
{
    return m_page ? m_page->title() : QString();
}

QString WebEnginePageEngine::Url() const
{
    return m_page ? m_page->url().toString() : QString();
}

void WebEnginePageEngine::SetNavigationFilter(
    std::function<bool(const QString& url, bool mainFrame)> filter)
{
    m_navigationFilter = std::move(filter);
}

void WebEnginePageEngine::SetNewWindowHandler(std::function<PageEngine*()> handler)
{
    m_newWindowHandler = std::move(handler);
}

void WebEnginePageEngine::SetContextMenuActions(const QList<QAction*>& actions)
{
    m_contextMenu->SetActions(actions);
}

void WebEnginePageEngine::ReadyState(QObject* context, PageCallback<DocumentReadyState> done)
{
    // The renderer of a hung page is being ended and a load waits for it: the page is loading.
    if (m_heldLoad) {
        QPointer<QObject> guard(context);
        QTimer::singleShot(0, this, [guarded = context != nullptr, guard, done = std::move(done)] {
            if ((!guarded || guard) && done)
                done(PageAnswer<DocumentReadyState>::Of(DocumentReadyState::Loading));
        });
        return;
    }
    AskPage<DocumentReadyState>(m_scripts, QStringLiteral("readystate.js"), NoRequest(), context,
                                std::move(done), [this](const std::optional<QJsonValue>& answer) {
                                    // No answer: the document was being replaced, so a new one is
                                    // loading.
                                    return answer
                                               ? m_loads->PageState(ReadReadyStateAnswer(*answer))
                                               : DocumentReadyState::Loading;
                                });
}

void WebEnginePageEngine::ScanForms(QObject* context, PageCallback<FormScanResult> done)
{
    AskPage<FormScanResult>(
        m_scripts, QStringLiteral("scan.js"), ScanRequestFor(m_scripts.Timeout()), context,
        std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadScanAnswer(Required(answer)); });
}

void WebEnginePageEngine::WriteFieldValues(const QString& documentToken,
                                           const QList<FieldValue>& values, QObject* context,
                                           PageCallback<FieldWriteReport> done)
{
    const qsizetype count = values.size();
    AskPage<FieldWriteReport>(m_scripts, QStringLiteral("fill.js"),
                              WriteRequestFor(documentToken, values, m_scripts.Timeout()), context,
                              std::move(done), [count](const std::optional<QJsonValue>& answer) {
                                  return ReadWriteAnswer(Required(answer), count);
                              });
}

void WebEnginePageEngine::UndoLastFill(QObject* context, PageCallback<FillUndoReport> done)
{
    AskPage<FillUndoReport>(
        m_scripts, QStringLiteral("undo.js"), NoRequest(), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadUndoAnswer(Required(answer)); });
}

void WebEnginePageEngine::SubmitFormAt(int formIndex, QObject* context,
                                       PageCallback<SubmitOutcome> done)
{
    AskPage<SubmitOutcome>(
        m_scripts, QStringLiteral("submit.js"), SubmitRequestFor(formIndex), context,
        std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadSubmitAnswer(Required(answer)); });
}

void WebEnginePageEngine::CountForms(QObject* context, PageCallback<int> done)
{
    AskPage<int>(
        m_scripts, QStringLiteral("formcount.js"), NoRequest(), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadCountAnswer(Required(answer)); });
}

void WebEnginePageEngine::FindLinkContaining(const QString& text, QObject* context,
                                             PageCallback<QString> done)
{
    AskPage<QString>(
        m_scripts, QStringLiteral("findlink.js"), LinkRequestFor(text), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadLinkAnswer(Required(answer)); });
}

void WebEnginePageEngine::ClickSubmitInputs(QObject* context, PageCallback<int> done)
{
    AskPage<int>(
        m_scripts, QStringLiteral("clicksubmit.js"), NoRequest(), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadCountAnswer(Required(answer)); });
}

} // namespace morvane::page
