#include "FakePageEngine.h"

#include "PageError.h"

#include <QWidget>
#include <utility>

namespace morvane::test {

using page::PageError;

FakePageEngine::FakePageEngine(QWidget* parent) : m_view(new QWidget(parent))
{
    m_view->setFocusPolicy(Qt::StrongFocus);
}

FakePageEngine::~FakePageEngine()
{
    delete m_view.data();
}

QWidget* FakePageEngine::View() const
{
    return m_view.data();
}

void FakePageEngine::Navigate(const QString& url)
{
    m_navigations.append(url);
    if (!PageNavigates(url)) {
        // The engine starts a refused load and ends it without a document.
        emit ProgressChange(0, ProgressMax);
        emit ProgressChange(-1, ProgressMax);
        return;
    }
    m_history.erase(m_history.begin() + (m_historyIndex + 1), m_history.end());
    m_history.append(url);
    m_historyIndex = m_history.size() - 1;
    m_url = url;
    emit ProgressChange(0, ProgressMax);
    emit ProgressChange(ProgressMax, ProgressMax);
    emit ProgressChange(-1, ProgressMax);
    emit DocumentComplete(url);
    if (m_navigatedHandler)
        m_navigatedHandler(url);
}

void FakePageEngine::GoBack()
{
    if (m_historyIndex <= 0)
        throw PageError("没有可以后退的页面");
    m_url = m_history.at(--m_historyIndex);
    emit DocumentComplete(m_url);
}

void FakePageEngine::GoForward()
{
    if (m_historyIndex + 1 >= m_history.size())
        throw PageError("没有可以前进的页面");
    m_url = m_history.at(++m_historyIndex);
    emit DocumentComplete(m_url);
}

void FakePageEngine::Refresh()
{
    ++m_refreshes;
    emit DocumentComplete(m_url);
}

void FakePageEngine::Stop()
{
    ++m_stops;
}

page::DocumentReadyState FakePageEngine::ReadyStateBlocking()
{
    ThrowIfQueriesFail();
    return m_readyStateAnswer ? m_readyStateAnswer() : m_readyState;
}

int FakePageEngine::FormCountBlocking()
{
    ThrowIfQueriesFail();
    return m_scan.formTagCount;
}

int FakePageEngine::ClickSubmitInputsBlocking()
{
    ThrowIfQueriesFail();
    ++m_submitClicks;
    if (m_submitClickedHandler)
        m_submitClickedHandler();
    return m_submitInputs;
}

QString FakePageEngine::FindLinkContainingBlocking(const QString& text)
{
    ThrowIfQueriesFail();
    for (const QString& link : m_links)
        if (link.contains(text))
            return link;
    return {};
}

page::FormScanResult FakePageEngine::ScanFormsBlocking()
{
    ThrowIfQueriesFail();
    return m_scan;
}

std::optional<page::FieldWriteFailure>
FakePageEngine::WriteFieldValuesBlocking(const QString& documentToken,
                                 const QList<page::FieldValue>& values)
{
    ThrowIfQueriesFail();
    m_writtenToken = documentToken;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (m_refusal && m_refusal->index == i)
            return m_refusal;
        m_written.append(values.at(i));
    }
    return std::nullopt;
}

void FakePageEngine::SubmitFormAtBlocking(int formIndex)
{
    ThrowIfQueriesFail();
    if (formIndex < 0 || formIndex >= m_scan.formCount)
        throw PageError(QStringLiteral("当前页面上没有序号为 %1 的表单").arg(formIndex));
    m_submitted.append(formIndex);
}

void FakePageEngine::SetNavigationFilter(std::function<bool(const QString& url)> filter)
{
    m_navigationFilter = std::move(filter);
}

void FakePageEngine::SetNewWindowHandler(std::function<PageEngine*()> handler)
{
    m_newWindowHandler = std::move(handler);
}

void FakePageEngine::RefuseValueAt(qsizetype index, page::FieldWriteFailure::Reason reason,
                                   const QString& message)
{
    m_refusal = page::FieldWriteFailure{index, reason, message, QString()};
}

page::PageEngine* FakePageEngine::RequestNewWindow()
{
    return m_newWindowHandler ? m_newWindowHandler() : nullptr;
}

bool FakePageEngine::PageNavigates(const QString& url)
{
    return !m_navigationFilter || m_navigationFilter(url);
}

void FakePageEngine::ThrowIfQueriesFail() const
{
    if (!m_queryFailure.isEmpty())
        throw PageError(m_queryFailure);
}

} // namespace morvane::test
