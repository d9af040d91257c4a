#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

class QWidget;

namespace morvane::page {

class FilteringWebPage;

// What the person asked the page for: their clicks, keys and touches in the view and its menus,
// and the addresses they asked for (typed, or went to by a click or key, and where these
// redirect to). A download or navigation is theirs when it is one of these addresses, or comes
// right after their input (DrawOnInput).
class PersonInput final : public QObject
{
    Q_OBJECT
public:
    // Watches the view and each child the engine gives it; notes the page's main-frame
    // navigations.
    PersonInput(QWidget* view, FilteringWebPage* page, QObject* parent);

    // Watches another widget (a menu of the view) for the person's input as well.
    void WatchInputOf(QObject* object);
    // A new click, key or touch of the person in the page.
    void NoteInput();
    // Whether a download or navigation starting now is one that the person's last input asked
    // for: the first soon after it, or one of the few right after that first one; each true
    // answer counts.
    bool DrawOnInput();
    void NoteAskedAddress(const QUrl& url);
    // Whether the person asked for url a while ago; each true answer uses that one asking up.
    bool TakeAskedAddress(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnNavigationAccepted(const QUrl& url, QWebEnginePage::NavigationType type,
                              bool isMainFrame);

    QPointer<QWidget> m_view;
    // Since the person's last click or key in the view or its context menu.
    QElapsedTimer m_lastInput;
    // Since the first download or navigation drawn on that input, and how many were.
    QElapsedTimer m_inputBurst;
    int m_inputDraws = 0;
    struct AskedAddress
    {
        QUrl url;
        QElapsedTimer since;
    };
    QList<AskedAddress> m_askedAddresses;
    // The last main-frame navigation was one the person asked for (its redirects are too).
    bool m_lastNavigationAsked = false;
};

} // namespace morvane::page
