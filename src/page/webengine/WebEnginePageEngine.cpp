#include "WebEnginePageEngine.h"

#include "FilteringWebPage.h"
#include "PageError.h"
#include "PageView.h"
#include "ScriptAnswers.h"

#include <QAction>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <utility>

namespace morvane::page {

namespace {

// A requested navigation that has shown neither the start of its load nor the commit of its
// address after this long never will (an address the engine cannot load, a redirect of a request
// made while another load was on its way).
constexpr int NavigationRequestLimitMs = 2000;
constexpr int UnreportedDocumentPollMs = 50;
constexpr int UnreportedDocumentLimitMs = 60000;
// A click or key in the page asks for what its handler starts at once: the first download or
// navigation this soon after it (a server may take its time to answer), and at most a few more
// that come right after that first one. Anything later waits for the next input.
constexpr int PersonInputAllowanceMs = 2000;
constexpr int InputBurstMs = 500;
constexpr int InputBurstLimit = 3;
// How long an address the person asked for may take to turn into a download.
constexpr int AskedAddressLimitMs = 60000;
constexpr qsizetype AskedAddressesKept = 8;

// Why a site's certificate was refused, in words for someone who does not know certificates.
QString CertificateProblem(QWebEngineCertificateError::Type type)
{
    switch (type) {
    case QWebEngineCertificateError::CertificateCommonNameInvalid:
        return WebEnginePageEngine::tr("网站出示的证书属于另一个网站");
    case QWebEngineCertificateError::CertificateDateInvalid:
        return WebEnginePageEngine::tr(
            "网站的证书已经过期或者还没有生效（也请检查电脑的日期和时间）");
    case QWebEngineCertificateError::CertificateAuthorityInvalid:
        return WebEnginePageEngine::tr("网站的证书不是由可信的机构签发的（可能是网站自己签发的）");
    case QWebEngineCertificateError::CertificateRevoked:
        return WebEnginePageEngine::tr("网站的证书已经被签发机构吊销");
    case QWebEngineCertificateError::CertificateWeakSignatureAlgorithm:
    case QWebEngineCertificateError::CertificateWeakKey:
        return WebEnginePageEngine::tr("网站的证书使用了不安全的加密方式");
    default:
        return WebEnginePageEngine::tr("网站的证书无效");
    }
}

DocumentReadyState ReadyStateFromNumber(int number)
{
    switch (number) {
    case static_cast<int>(DocumentReadyState::Loading):
        return DocumentReadyState::Loading;
    case static_cast<int>(DocumentReadyState::Interactive):
        return DocumentReadyState::Interactive;
    case static_cast<int>(DocumentReadyState::Complete):
        return DocumentReadyState::Complete;
    default:
        return DocumentReadyState::Uninitialized;
    }
}

// The value of a script that must answer.
const QJsonValue& Required(const std::optional<QJsonValue>& answer)
{
    if (!answer)
        throw PageError(
            QCoreApplication::translate("morvane::page::WebEnginePageEngine", "页面没有返回结果"));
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
      m_page(new FilteringWebPage(profile, m_view)), m_scripts(m_page.data()),
      m_unreportedWatch(new QTimer(this))
{
    m_unreportedWatch->setInterval(UnreportedDocumentPollMs);
    connect(m_unreportedWatch, &QTimer::timeout, this,
            &WebEnginePageEngine::CheckUnreportedDocument);

    FilteringWebPage* page = m_page.data();
    m_view->setPage(page);
    // The person's clicks and keys arrive at the view's child that shows the page, which the
    // engine may replace; each child is watched as it comes.
    WatchInputOf(m_view);
    for (QObject* child : m_view->children())
        WatchInputOf(child);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            &WebEnginePageEngine::ShowContextMenu);
    connect(page, &FilteringWebPage::NavigationAccepted, this,
            &WebEnginePageEngine::OnNavigationAccepted);
    connect(page, &QWebEnginePage::certificateError, this,
            &WebEnginePageEngine::OnCertificateError);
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
        if (!m_newWindowHandler) {
            return nullptr;
        }
        auto* engine = dynamic_cast<WebEnginePageEngine*>(m_newWindowHandler());
        if (engine == nullptr || engine == this)
            return nullptr;
        // Asked for by the person's click or key here: what it loads is theirs as well.
        engine->NoteInput();
        return engine->Page();
    });

    // The profile serves every page of it; each engine saves the downloads of its own page.
    connect(
        page->profile(), &QWebEngineProfile::downloadRequested, this,
        [this](QWebEngineDownloadRequest* download) {
            if (download == nullptr || !m_page || download->page() != m_page.data())
                return;
            if (!PersonStarted(*download)) {
                download->cancel();
                emit StatusTextChange(tr("已阻止网页自行开始的下载"));
                return;
            }
            SaveDownload(download);
        });
    connect(
        page, &QWebEnginePage::linkHovered, this,
        [this](const QString& url) { emit StatusTextChange(url); });
    connect(
        page, &FilteringWebPage::LoadWanted, this,
        [this](const QUrl& url) { Load(url, DrawOnInput()); });
    connect(page, &FilteringWebPage::PopupBlocked, this, [this] {
        emit StatusTextChange(
            QCoreApplication::translate("morvane::page::WebEnginePageEngine", "已阻止弹出窗口"));
    });
    connect(
        page, &QWebEnginePage::loadStarted, this,
        [this]() {
            m_loading = true;
            m_unreportedWatch->stop();
            m_navigationRequested.invalidate();
            emit ProgressChange(0, ProgressMax);
        });
    connect(page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        emit ProgressChange(progress * (ProgressMax / 100), ProgressMax);
    });
    connect(
        page, &QWebEnginePage::loadFinished, this,
        [this](bool ok) {
            // A request made while this load was on its way is still pending: it goes on until its
            // own document is committed.
            m_loading = false;
            emit ProgressChange(-1, ProgressMax);
            if (!m_page)
                return;
            // The engine moves its address only when a document commits: a load that brought
            // none leaves the page's own.
            emit UrlChanged(m_page->url().toString());
            if (ok)
                emit DocumentComplete(m_page->url().toString());
        });
    connect(
        page, &QWebEnginePage::urlChanged, this,
        [this](const QUrl& url) {
            emit UrlChanged(url.toString());
            if (!m_navigationRequested.isValid() ||
                !url.matches(m_requestedUrl, QUrl::RemoveFragment)) {
                return;
            }
            m_navigationRequested.invalidate();
            if (!m_loading) {
                WatchUnreportedDocument(url);
            }
        });
    connect(page, &QWebEnginePage::titleChanged, this,
            [this](const QString& title) { emit TitleChanged(title); });
}

WebEnginePageEngine::~WebEnginePageEngine()
{
    // The page may answer the questions on their way while it is destroyed.
    m_scripts.Cancel();
    if (m_page)
        m_page->disconnect(this);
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
        throw PageError(
            QCoreApplication::translate("morvane::page::WebEnginePageEngine", "页面已经关闭"));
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
            NoteAskedAddress(target);
        if (target.isValid() && !sameDocument) {
            m_requestedUrl = target;
            m_navigationRequested.start();
        }
        page->load(target);
    });
}

void WebEnginePageEngine::GoBack()
{
    if (!LivePage()->history()->canGoBack())
        throw PageError(QCoreApplication::translate("morvane::page::WebEnginePageEngine",
                                                    "没有可以后退的页面"));
    StartLoad([](FilteringWebPage* page) { page->triggerAction(QWebEnginePage::Back); });
}

void WebEnginePageEngine::GoForward()
{
    if (!LivePage()->history()->canGoForward())
        throw PageError(QCoreApplication::translate("morvane::page::WebEnginePageEngine",
                                                    "没有可以前进的页面"));
    StartLoad([](FilteringWebPage* page) { page->triggerAction(QWebEnginePage::Forward); });
}

void WebEnginePageEngine::Refresh()
{
    StartLoad([this](FilteringWebPage* page) {
        NoteAskedAddress(page->url());
        m_requestedUrl = page->url();
        m_navigationRequested.start();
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

namespace {

// name, or "name (1).ext", "name (2).ext", ... : the first that no file in folder has.
QString FreeFileName(const QDir& folder, const QString& name)
{
    const QFileInfo info(name.isEmpty() ? QStringLiteral("download") : name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = info.fileName();
    for (int i = 1; folder.exists(candidate); ++i)
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(i).arg(suffix);
    return candidate;
}

} // namespace

void WebEnginePageEngine::SaveDownload(QWebEngineDownloadRequest* download)
{
    const QString folderPath = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
        download->cancel();
        emit StatusTextChange(QCoreApplication::translate("morvane::page::WebEnginePageEngine",
                                                          "下载失败：没有可以保存下载的文件夹"));
        return;
    }
    const QString fileName =
        FreeFileName(folder, QFileInfo(download->downloadFileName()).fileName());
    download->setDownloadDirectory(folder.absolutePath());
    download->setDownloadFileName(fileName);
    const QString path = folder.absoluteFilePath(fileName);
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, path] {
        if (!download->isFinished())
            return;
        if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
            emit StatusTextChange(
                QCoreApplication::translate("morvane::page::WebEnginePageEngine", "已下载到 %1")
                    .arg(path));
        else
            emit StatusTextChange(
                QCoreApplication::translate("morvane::page::WebEnginePageEngine", "下载失败：%1")
                    .arg(download->interruptReasonString()));
    });
    download->accept();
    emit StatusTextChange(
        QCoreApplication::translate("morvane::page::WebEnginePageEngine", "正在下载到 %1")
            .arg(path));
}

bool WebEnginePageEngine::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == m_view.data())
            WatchInputOf(static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        NoteInput();
        break;
    case QEvent::KeyPress:
        // A key held down asks once.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            NoteInput();
        break;
    case QEvent::MouseButtonRelease:
        // The click ends here and its handler runs now: its time starts again, its count does not.
        m_lastInput.start();
        break;
    default:
        break;
    }
    return PageEngine::eventFilter(watched, event);
}

void WebEnginePageEngine::WatchInputOf(QObject* object)
{
    if (object != nullptr && object->isWidgetType())
        object->installEventFilter(this);
}

void WebEnginePageEngine::SetContextMenuActions(const QList<QAction*>& actions)
{
    m_contextMenuActions.clear();
    for (QAction* action : actions)
        m_contextMenuActions.append(action);
}

void WebEnginePageEngine::ShowContextMenu(const QPoint& position)
{
    if (!m_view)
        return;
    QMenu* menu = m_view->createStandardContextMenu();
    bool separated = false;
    for (const QPointer<QAction>& action : m_contextMenuActions) {
        if (!action)
            continue;
        if (!separated && !menu->isEmpty())
            menu->addSeparator();
        separated = true;
        menu->addAction(action.data());
    }
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    // A choice in the menu ("save link") is the person's, as a click in the page is.
    WatchInputOf(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_view->mapToGlobal(position));
}

void WebEnginePageEngine::NoteInput()
{
    m_lastInput.start();
    m_inputDraws = 0;
}

bool WebEnginePageEngine::DrawOnInput()
{
    if (!m_lastInput.isValid() || m_lastInput.elapsed() >= PersonInputAllowanceMs)
        return false;
    if (m_inputDraws == 0)
        m_inputBurst.start();
    else if (m_inputDraws >= InputBurstLimit || m_inputBurst.elapsed() >= InputBurstMs)
        return false;
    ++m_inputDraws;
    return true;
}

void WebEnginePageEngine::NoteAskedAddress(const QUrl& url)
{
    if (!url.isValid())
        return;
    AskedAddress asked{url.adjusted(QUrl::RemoveFragment), {}};
    asked.since.start();
    m_askedAddresses.prepend(asked);
    if (m_askedAddresses.size() > AskedAddressesKept)
        m_askedAddresses.removeLast();
}

// The person asked for a navigation of the page by a click or key a moment before it (a link, a
// form), or by the address itself; where it redirects to is asked for as well.
void WebEnginePageEngine::OnNavigationAccepted(const QUrl& url, QWebEnginePage::NavigationType type,
                                               bool isMainFrame)
{
    if (!isMainFrame)
        return;
    const QUrl bare = url.adjusted(QUrl::RemoveFragment);
    const bool alreadyAsked = std::any_of(
        m_askedAddresses.cbegin(), m_askedAddresses.cend(), [&](const AskedAddress& asked) {
            return asked.url == bare && asked.since.elapsed() < AskedAddressLimitMs;
        });
    // Loads of this engine's own (typed, refreshed, a local link loaded anew) were noted when
    // the person asked for them.
    const bool asked =
        alreadyAsked ||
        (type == QWebEnginePage::NavigationTypeRedirect ? m_lastNavigationAsked : DrawOnInput());
    m_lastNavigationAsked = asked;
    if (asked && !alreadyAsked)
        NoteAskedAddress(url);
}

bool WebEnginePageEngine::PersonStarted(const QWebEngineDownloadRequest& download)
{
    if (download.isSavePageDownload())
        return true;
    const QUrl url = download.url().adjusted(QUrl::RemoveFragment);
    for (qsizetype i = 0; i < m_askedAddresses.size(); ++i) {
        if (m_askedAddresses.at(i).url == url &&
            m_askedAddresses.at(i).since.elapsed() < AskedAddressLimitMs) {
            // One download for each time the person asked.
            m_askedAddresses.removeAt(i);
            return true;
        }
    }
    return DrawOnInput();
}

// A site that cannot prove its identity is never shown: the engine refuses it (and shows its
// error page); the person is told why once the engine's call has returned.
void WebEnginePageEngine::OnCertificateError(const QWebEngineCertificateError& error)
{
    QWebEngineCertificateError refused(error);
    refused.rejectCertificate();
    const QString url = error.url().toString();
    const QString reason = CertificateProblem(error.type());
    QTimer::singleShot(0, this, [this, url, reason] { emit CertificateRefused(url, reason); });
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

void WebEnginePageEngine::WatchUnreportedDocument(const QUrl& url)
{
    m_unreportedUrl = url;
    m_unreportedSince.start();
    m_unreportedWatch->start();
}

void WebEnginePageEngine::CheckUnreportedDocument()
{
    if (!m_page || m_unreportedSince.elapsed() > UnreportedDocumentLimitMs ||
        !m_page->url().matches(m_unreportedUrl, QUrl::None)) {
        m_unreportedWatch->stop();
        return;
    }
    // Asked without waiting: the answer comes back through the event loop.
    QPointer<WebEnginePageEngine> self(this);
    const QUrl url = m_unreportedUrl;
    m_scripts.RunAsync(QStringLiteral("readystate.js"), QJsonValue(),
                       [self, url](std::optional<QJsonValue> answer) {
                           if (!self || !self->m_unreportedWatch->isActive() ||
                               self->m_unreportedUrl != url || !self->m_page)
                               return;
                           if (!answer || ReadyStateFromNumber(answer->toInt()) !=
                                              DocumentReadyState::Complete)
                               return;
                           self->m_unreportedWatch->stop();
                           emit self->ProgressChange(-1, ProgressMax);
                           emit self->DocumentComplete(self->m_page->url().toString());
                       });
}

bool WebEnginePageEngine::NavigationRequested() const
{
    // A request ends when the engine reports the start of its load or the commit of its
    // address, usually within milliseconds.
    return m_navigationRequested.isValid() &&
           m_navigationRequested.elapsed() < NavigationRequestLimitMs;
}

DocumentReadyState
WebEnginePageEngine::PageReadyState(const std::optional<QJsonValue>& answer) const
{
    // No answer: the document was being replaced, so a new one is loading.
    if (!answer)
        return DocumentReadyState::Loading;
    const DocumentReadyState state = ReadyStateFromNumber(answer->toInt());
    // While a load is on its way the old document, still shown, is complete; the page as a
    // whole is loading until the new document takes its place.
    if (state == DocumentReadyState::Complete && (m_loading || NavigationRequested()))
        return DocumentReadyState::Loading;
    return state;
}

QJsonObject WebEnginePageEngine::ScanRequest() const
{
    // The scan looks at the fields' labels and visibility for at most two fifths of the time for
    // an answer, so that listing the rest of a huge page still answers in time.
    const qint64 budget = m_scripts.Timeout().count() * 2 / 5;
    return QJsonObject{
        {QStringLiteral("deadline"), QDateTime::currentMSecsSinceEpoch() + budget},
        {QStringLiteral("budget"), budget},
    };
}

QJsonObject WebEnginePageEngine::WriteRequest(const QString& documentToken,
                                              const QList<FieldValue>& values) const
{
    QJsonArray list;
    for (const FieldValue& value : values)
        list.append(QJsonArray{
            value.locator.formIndex, value.locator.elementIndex, value.locator.scanNumber,
            value.content,
            value.expectedName ? QJsonValue(*value.expectedName) : QJsonValue(QJsonValue::Null),
            value.optionIndex ? QJsonValue(*value.optionIndex) : QJsonValue(QJsonValue::Null),
            value.keepChanged});
    // The script stops writing once three quarters of the time for an answer are spent, counted
    // from now (the page may be busy before it starts), so that it has answered before then.
    const qint64 budget = m_scripts.Timeout().count() * 3 / 4;
    return QJsonObject{
        {QStringLiteral("token"), documentToken},
        {QStringLiteral("deadline"), QDateTime::currentMSecsSinceEpoch() + budget},
        {QStringLiteral("budget"), budget},
        {QStringLiteral("values"), list},
    };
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
    AskPage<DocumentReadyState>(
        m_scripts, QStringLiteral("readystate.js"), QJsonValue(), context, std::move(done),
        [this](const std::optional<QJsonValue>& answer) { return PageReadyState(answer); });
}

void WebEnginePageEngine::ScanForms(QObject* context, PageCallback<FormScanResult> done)
{
    AskPage<FormScanResult>(
        m_scripts, QStringLiteral("scan.js"), ScanRequest(), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadScanAnswer(Required(answer)); });
}

void WebEnginePageEngine::WriteFieldValues(const QString& documentToken,
                                           const QList<FieldValue>& values, QObject* context,
                                           PageCallback<FieldWriteReport> done)
{
    const qsizetype count = values.size();
    AskPage<FieldWriteReport>(m_scripts, QStringLiteral("fill.js"),
                              WriteRequest(documentToken, values), context, std::move(done),
                              [count](const std::optional<QJsonValue>& answer) {
                                  return ReadWriteAnswer(Required(answer), count);
                              });
}

void WebEnginePageEngine::SubmitFormAt(int formIndex, QObject* context,
                                       PageCallback<SubmitOutcome> done)
{
    AskPage<SubmitOutcome>(
        m_scripts, QStringLiteral("submit.js"), formIndex, context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return ReadSubmitAnswer(Required(answer)); });
}

void WebEnginePageEngine::CountForms(QObject* context, PageCallback<int> done)
{
    AskPage<int>(
        m_scripts, QStringLiteral("formcount.js"), QJsonValue(), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return Required(answer).toInt(); });
}

void WebEnginePageEngine::FindLinkContaining(const QString& text, QObject* context,
                                             PageCallback<QString> done)
{
    AskPage<QString>(
        m_scripts, QStringLiteral("findlink.js"), QJsonValue(text), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return Required(answer).toString(); });
}

void WebEnginePageEngine::ClickSubmitInputs(QObject* context, PageCallback<int> done)
{
    AskPage<int>(
        m_scripts, QStringLiteral("clicksubmit.js"), QJsonValue(), context, std::move(done),
        [](const std::optional<QJsonValue>& answer) { return Required(answer).toInt(); });
}

} // namespace morvane::page
