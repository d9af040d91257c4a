#include "PersonInput.h"

#include "FilteringWebPage.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace morvane::page {

namespace {

// A click or key in the page asks for what its handler starts at once: the first download or
// navigation this soon after it (a server may take its time to answer), and at most a few more
// that come right after that first one. Anything later waits for the next input.
constexpr int PersonInputAllowanceMs = 2000;
constexpr int InputBurstMs = 500;
constexpr int InputBurstLimit = 3;
// How long an address the person asked for may take to turn into a download.
constexpr int AskedAddressLimitMs = 60000;
constexpr qsizetype AskedAddressesKept = 8;

} // namespace

PersonInput::PersonInput(QWidget* view, FilteringWebPage* page, QObject* parent)
    : QObject(parent), m_view(view)
{
    // The person's clicks and keys arrive at the view's child that shows the page, which the
    // engine may replace; each child is watched as it comes.
    WatchInputOf(view);
    for (QObject* child : view->children())
        WatchInputOf(child);
    connect(page, &FilteringWebPage::NavigationAccepted, this, &PersonInput::OnNavigationAccepted);
}

bool PersonInput::eventFilter(QObject* watched, QEvent* event)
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
    return QObject::eventFilter(watched, event);
}

void PersonInput::WatchInputOf(QObject* object)
{
    if (object != nullptr && object->isWidgetType())
        object->installEventFilter(this);
}

void PersonInput::NoteInput()
{
    m_lastInput.start();
    m_inputDraws = 0;
}

bool PersonInput::DrawOnInput()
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

void PersonInput::NoteAskedAddress(const QUrl& url)
{
    if (!url.isValid())
        return;
    AskedAddress asked{url.adjusted(QUrl::RemoveFragment), {}};
    asked.since.start();
    m_askedAddresses.prepend(asked);
    if (m_askedAddresses.size() > AskedAddressesKept)
        m_askedAddresses.removeLast();
}

bool PersonInput::TakeAskedAddress(const QUrl& url)
{
    const QUrl bare = url.adjusted(QUrl::RemoveFragment);
    for (qsizetype i = 0; i < m_askedAddresses.size(); ++i) {
        if (m_askedAddresses.at(i).url == bare &&
            m_askedAddresses.at(i).since.elapsed() < AskedAddressLimitMs) {
            m_askedAddresses.removeAt(i);
            return true;
        }
    }
    return false;
}

// The person asked for a navigation of the page by a click or key a moment before it (a link, a
// form), or by the address itself; where it redirects to is asked for as well.
void PersonInput::OnNavigationAccepted(const QUrl& url, QWebEnginePage::NavigationType type,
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

} // namespace morvane::page
