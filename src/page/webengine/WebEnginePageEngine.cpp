#include "WebEnginePageEngine.h"

#include "FilteringWebPage.h"
#include "PageError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <utility>

namespace morvane::page {

namespace {

const char* const PageGoneMessage = "页面已经关闭";

// A requested navigation that has shown neither the start of its load nor the commit of its
// address after this long never will (an address the engine cannot load, a redirect of a request
// made while another load was on its way).
constexpr int NavigationRequestLimitMs = 2000;
constexpr int UnreportedDocumentPollMs = 50;
constexpr int UnreportedDocumentLimitMs = 60000;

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

FieldWriteFailure::Reason FailureReason(const QString& kind)
{
    if (kind == QLatin1String("form"))
        return FieldWriteFailure::Reason::NoSuchForm;
    if (kind == QLatin1String("element"))
        return FieldWriteFailure::Reason::NoSuchElement;
    if (kind == QLatin1String("field"))
        return FieldWriteFailure::Reason::FieldChanged;
    if (kind == QLatin1String("document"))
        return FieldWriteFailure::Reason::PageReplaced;
    if (kind == QLatin1String("time"))
        return FieldWriteFailure::Reason::OutOfTime;
    if (kind == QLatin1String("option"))
        return FieldWriteFailure::Reason::NoSuchOption;
    return FieldWriteFailure::Reason::Refused;
}

} // namespace

WebEnginePageEngine::WebEnginePageEngine(QWidget* parent, QWebEngineProfile* profile)
    : PageEngine(nullptr), m_view(new QWebEngineView(parent)),
      m_page(new FilteringWebPage(profile, m_view)), m_scripts(m_page.data()),
      m_unreportedWatch(new QTimer(this))
{
    m_unreportedWatch->setInterval(UnreportedDocumentPollMs);
    connect(m_unreportedWatch, &QTimer::timeout, this,
            &WebEnginePageEngine::CheckUnreportedDocument);

    FilteringWebPage* page = m_page.data();
    m_view->setPage(page);

    page->SetNavigationFilter([this](const QUrl& url) {
        return !m_navigationFilter || m_navigationFilter(url.toString());
    });
    page->SetWindowFactory([this]() -> QWebEnginePage* {
        if (!m_newWindowHandler) {
            return nullptr;
        }
        auto* engine = dynamic_cast<WebEnginePageEngine*>(m_newWindowHandler());
        return engine && engine != this ? engine->Page() : nullptr;
    });

    // The profile serves every page of it; each engine saves the downloads of its own page.
    connect(
        page->profile(), &QWebEngineProfile::downloadRequested, this,
        [this](QWebEngineDownloadRequest* download) {
            if (download != nullptr && m_page && download->page() == m_page.data())
                SaveDownload(download);
        });
    connect(
        page, &QWebEnginePage::linkHovered, this,
        [this](const QString& url) { emit StatusTextChange(url); });
    connect(
        page, &FilteringWebPage::LoadWanted, this,
        [this](const QUrl& url) { Navigate(url.toString()); });
    connect(page, &FilteringWebPage::PopupBlocked, this,
            [this] { emit StatusTextChange(QStringLiteral("已阻止弹出窗口")); });
    connect(
        page, &QWebEnginePage::loadStarted, this,
        [this]() {
            m_loading = true;
            m_unreportedWatch->stop();
            m_navigationRequested.invalidate();
            emit ProgressChange(0, ProgressMax);
        });
    connect(
        page, &QWebEnginePage::loadProgress, this,
        [this](int progress) { emit ProgressChange(progress * (ProgressMax / 100), ProgressMax); });
    connect(
        page, &QWebEnginePage::loadFinished, this,
        [this](bool ok) {
            // A request made while this load was on its way is still pending: it goes on until its
            // own document is committed.
            m_loading = false;
            emit ProgressChange(-1, ProgressMax);
            if (ok && m_page) {
                emit DocumentComplete(m_page->url().toString());
            }
        });
    connect(
        page, &QWebEnginePage::urlChanged, this,
        [this](const QUrl& url) {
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
        throw PageError(PageGoneMessage);
    return m_page.data();
}

void WebEnginePageEngine::Navigate(const QString& url)
{
    FilteringWebPage* page = LivePage();
    const QUrl target = QUrl::fromUserInput(url);
    const bool sameDocument =
        target.hasFragment() &&
        target.adjusted(QUrl::RemoveFragment) == page->url().adjusted(QUrl::RemoveFragment);
    if (target.isValid() && !sameDocument) {
        m_requestedUrl = target;
        m_navigationRequested.start();
    }
    page->load(target);
}

void WebEnginePageEngine::GoBack()
{
    FilteringWebPage* page = LivePage();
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
    m_requestedUrl = page->url();
    m_navigationRequested.start();
    page->triggerAction(QWebEnginePage::Reload);
}

void WebEnginePageEngine::Stop()
{
    LivePage()->triggerAction(QWebEnginePage::Stop);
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
    QString folderPath = m_downloadFolder;
    if (folderPath.isEmpty())
        folderPath = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
        download->cancel();
        emit StatusTextChange(QStringLiteral("下载失败：没有可以保存下载的文件夹"));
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
            emit StatusTextChange(QStringLiteral("已下载到 %1").arg(path));
        else
            emit StatusTextChange(
                QStringLiteral("下载失败：%1").arg(download->interruptReasonString()));
    });
    download->accept();
    emit StatusTextChange(QStringLiteral("正在下载到 %1").arg(path));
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

void WebEnginePageEngine::SetNavigationFilter(std::function<bool(const QString& url)> filter)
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

DocumentReadyState WebEnginePageEngine::ReadyStateBlocking()
{
    const std::optional<QJsonValue> answer =
        m_scripts.TryRun(QStringLiteral("readystate.js"), QJsonValue());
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

int WebEnginePageEngine::FormCountBlocking()
{
    return m_scripts.Run(QStringLiteral("formcount.js"), QJsonValue()).toInt();
}

QString WebEnginePageEngine::FindLinkContainingBlocking(const QString& text)
{
    return m_scripts.Run(QStringLiteral("findlink.js"), QJsonValue(text)).toString();
}

int WebEnginePageEngine::ClickSubmitInputsBlocking()
{
    return m_scripts.Run(QStringLiteral("clicksubmit.js"), QJsonValue()).toInt();
}

FormScanResult WebEnginePageEngine::ScanFormsBlocking()
{
    // The scan looks at the fields' labels and visibility for at most two fifths of the wait, so
    // that listing the rest of a huge page still answers in time.
    const qint64 budget = m_scripts.Timeout().count() * 2 / 5;
    const QJsonObject request{
        {QStringLiteral("deadline"), QDateTime::currentMSecsSinceEpoch() + budget},
        {QStringLiteral("budget"), budget},
    };
    const QJsonObject answer = m_scripts.Run(QStringLiteral("scan.js"), request).toObject();
    FormScanResult result;
    result.formTagCount = answer.value(QStringLiteral("formTagCount")).toInt();
    result.formCount = answer.value(QStringLiteral("formCount")).toInt();
    result.formsStarted = answer.value(QStringLiteral("formsStarted")).toInt();
    result.formFailed = answer.value(QStringLiteral("formFailed")).toBool();
    result.formFailure = answer.value(QStringLiteral("formFailure")).toString();
    result.elementFailed = answer.value(QStringLiteral("elementFailed")).toBool();
    result.documentToken = answer.value(QStringLiteral("documentToken")).toString();
    const QJsonArray fields = answer.value(QStringLiteral("fields")).toArray();
    result.fields.reserve(fields.size());
    for (const QJsonValue& entry : fields) {
        const QJsonArray field = entry.toArray();
        ScannedField scanned;
        scanned.locator = FieldLocator{field.at(0).toInt(), field.at(1).toInt()};
        scanned.name = field.at(2).toString();
        scanned.id = field.at(3).toString();
        scanned.type = field.at(4).toString();
        scanned.autocomplete = field.at(5).toString();
        scanned.label = field.at(6).toString();
        scanned.visible = field.at(7).toBool();
        result.fields.append(scanned);
    }
    return result;
}

std::optional<FieldWriteFailure>
WebEnginePageEngine::WriteFieldValuesBlocking(const QString& documentToken, const QList<FieldValue>& values)
{
    if (values.isEmpty())
        return std::nullopt;
    QJsonArray list;
    for (const FieldValue& value : values)
        list.append(QJsonArray{value.locator.formIndex, value.locator.elementIndex, value.content,
                               value.expectedName ? QJsonValue(*value.expectedName)
                                                  : QJsonValue(QJsonValue::Null)});
    // The script stops writing once three quarters of the wait are spent, counted from now (the
    // page may be busy before it starts), so that it has answered before the wait ends.
    const qint64 budget = m_scripts.Timeout().count() * 3 / 4;
    const QJsonObject request{
        {QStringLiteral("token"), documentToken},
        {QStringLiteral("deadline"), QDateTime::currentMSecsSinceEpoch() + budget},
        {QStringLiteral("budget"), budget},
        {QStringLiteral("values"), list},
    };
    const QJsonObject answer = m_scripts.Run(QStringLiteral("fill.js"), request).toObject();
    const int failed = answer.value(QStringLiteral("failed")).toInt(-1);
    if (failed < 0 || failed >= values.size())
        return std::nullopt;
    return FieldWriteFailure{failed, FailureReason(answer.value(QStringLiteral("kind")).toString()),
                             answer.value(QStringLiteral("message")).toString(),
                             answer.value(QStringLiteral("name")).toString()};
}

void WebEnginePageEngine::SubmitFormAtBlocking(int formIndex)
{
    const bool submitted = m_scripts.Run(QStringLiteral("submit.js"), formIndex).toBool();
    if (!submitted)
        throw PageError(QStringLiteral("当前页面上没有序号为 %1 的表单").arg(formIndex));
}

} // namespace morvane::page
