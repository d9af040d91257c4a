#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FakePageEngine.h"
#include "PageError.h"
#include "RepostSettings.h"
#include "RepostState.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

using namespace morvane::app;
using morvane::page::DocumentReadyState;
using morvane::page::PageError;
using morvane::test::FakePageEngine;

namespace {

using morvane::repost::RepostState;

const QString ExpiredOffers =
    QStringLiteral("http://china.alibaba.com/offer/manage.htm?show_type=expired");
const QString FinishedMessage =
    QStringLiteral("重发完毕。可能网络错误，如果信息重发没有完成，请点击"
                   "页面内的返回按钮，然后请再次重发。");
const QString StoppedMessage = QStringLiteral("重发已经被中止。");

QString DealLink(int offer)
{
    return QStringLiteral("http://china.alibaba.com/offer/deal_my_offer.htm?id=%1").arg(offer);
}

QString CountText(int count)
{
    return QStringLiteral("已重发%1个").arg(count);
}

bool BusyCursorShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// The states of one pass, in order.
const QList<RepostState> PassStates{
    RepostState::CountingForms,     RepostState::FindingLink,        RepostState::WaitingForDeal,
    RepostState::SettlingDeal,      RepostState::PausingBeforeClick, RepostState::Clicking,
    RepostState::PausingAfterClick, RepostState::WaitingForAnswer,   RepostState::SettlingAnswer,
};

// Which page a check of the ready state looks at: the deal page after its link was opened, or
// the page that answers the click of its submit inputs.
enum class Wait
{
    AfterLink,
    AfterClick,
};

// How a test closes the window during a run: in an event of its own, closed (and deleted later
// as the window deletes itself) or closed and deleted at once; or from inside the engine's
// navigation to the deal page, or inside a check of the ready state.
enum class Close
{
    Closed,
    Deleted,
    InDealLoad,
    InPageCheck,
};

// What the engine did, counted at one moment.
struct EngineActions
{
    qsizetype navigations = 0;
    int clicks = 0;
    int checks = 0;

    bool operator==(const EngineActions&) const = default;
};

// A browser window on the fake engine, serving a marketplace at the marketplace's real
// addresses: the expired-offers page lists a deal link for every offer not yet re-posted, a
// click of a deal page's submit inputs re-posts its offer (unless the offer is stuck) and shows
// the expired-offers page again. After a link, and after a click, the page answers a given
// number of checks as loading, then a given number as interactive, then as complete. Messages,
// error boxes, pauses and the states of the run are recorded; a pause ends in the next event;
// the clock moves by a step the test sets at every reading.
class RepostProgram
{
public:
    RepostProgram() : m_program(TestEngine::Fake)
    {
        auto environment = std::make_shared<BrowserEnvironment>(*m_program.Environment());
        environment->presentRepostMessage = [this](QWidget* parent, const QString& text) {
            m_messages.append(text);
            m_ownedByWindow = parent == m_window.data();
            m_busyAtBox = BusyCursorShown();
        };
        environment->presentError = [this](QWidget*, const QString& text) {
            m_errors.append(text);
            m_busyAtBox = BusyCursorShown();
            m_errorTime = m_now;
        };
        environment->repostHooks.pause = [this](std::chrono::milliseconds pause, QObject* context,
                                                std::function<void()> done) {
            m_pauses.append(static_cast<int>(pause.count()));
            QTimer::singleShot(0, context, std::move(done));
        };
        environment->repostHooks.clock = [this] { return m_now += m_clockStep; };
        environment->repostHooks.stateEntered = [this](RepostState state) {
            m_states.append(state);
            if (m_onState)
                m_onState(state, static_cast<int>(m_states.count(state)));
        };
        m_window = new BrowserWindow(environment);
        m_window->show();
        m_engine = &FakeEngineOf(*m_window);
        m_engine->OnNavigated([this](const QString& url) { Navigated(url); });
        m_engine->OnSubmitInputsClicked([this] { Clicked(); });
        m_engine->AnswerReadyState([this] { return Check(); });
    }

    BrowserWindow* Window() const { return m_window; }
    FakePageEngine& Engine() const { return *m_engine; }

    // The expired-offers page with offers deal links, and a form when withForm.
    void OpenExpiredOffers(int offers, bool withForm = true)
    {
        m_offers = offers;
        m_withForm = withForm;
        m_engine->Navigate(ExpiredOffers);
    }
    void SetLoadingChecks(Wait wait, int checks) { Page(wait).loading = checks; }
    void SetInteractiveChecks(Wait wait, int checks) { Page(wait).interactive = checks; }
    // A click of this offer's deal page leaves it expired, its link on the expired-offers page.
    void SetStuckOffer(int offer) { m_stuckOffer = offer; }
    void SetClockStep(std::chrono::milliseconds step) { m_clockStep = step; }
    // Runs at every check of the ready state, before it is answered.
    void OnCheck(std::function<void(int pass, Wait wait)> action) { m_onCheck = std::move(action); }
    // Runs when a deal page has opened, inside the engine's navigation.
    void OnDealOpened(std::function<void(int pass)> action) { m_onDealOpened = std::move(action); }
    // Runs in an event of its own as the run enters a state, for the time-th time.
    void OnState(std::function<void(RepostState state, int time)> action)
    {
        m_onState = std::move(action);
    }

    void PressRepost() { QTest::mouseClick(ToolButton(*m_window, "ToolButton16"), Qt::LeftButton); }
    // Whether a message or an error box has been shown.
    bool Ended() const { return !m_messages.isEmpty() || !m_errors.isEmpty(); }

    const QStringList& Messages() const { return m_messages; }
    const QStringList& Errors() const { return m_errors; }
    const QList<int>& Pauses() const { return m_pauses; }
    const QList<RepostState>& States() const { return m_states; }
    // The deal links opened, in order.
    const QStringList& OpenedDeals() const { return m_openedDeals; }
    // The count panel's text at each click of the submit inputs.
    const QStringList& CountsAtClicks() const { return m_countsAtClicks; }
    bool BusyAtEveryClick() const { return m_busyAtEveryClick; }
    bool BusyAtBox() const { return m_busyAtBox; }
    bool OwnedByWindow() const { return m_ownedByWindow; }
    int Checks() const { return m_checks; }
    EngineActions Actions() const
    {
        return {m_engine->Navigations().size(), m_engine->SubmitClickCount(), m_checks};
    }
    std::chrono::milliseconds WaitStart() const { return m_waitStart; }
    std::chrono::milliseconds ErrorTime() const { return m_errorTime; }

private:
    struct PageLoad
    {
        int loading = 1;
        int interactive = 1;
    };

    PageLoad& Page(Wait wait) { return wait == Wait::AfterLink ? m_afterLink : m_afterClick; }

    void ShowExpiredOffers()
    {
        morvane::page::FormScanResult scan;
        scan.formTagCount = m_withForm ? 1 : 0;
        m_engine->SetScanResult(scan);
        QStringList links{QStringLiteral("http://china.alibaba.com/offer/view.htm?id=0"),
                          QStringLiteral("http://china.alibaba.com/OFFER/DEAL_MY_OFFER.htm?id=0")};
        for (int offer = 1; offer <= m_offers; ++offer)
            if (!m_reposted.contains(offer))
                links.append(DealLink(offer));
        m_engine->SetLinks(links);
    }

    void StartLoad(Wait wait)
    {
        m_wait = wait;
        m_load = Page(wait);
        m_waitStarted = false;
    }

    void Navigated(const QString& url)
    {
        if (url == ExpiredOffers) {
            ShowExpiredOffers();
            return;
        }
        if (!url.contains(QLatin1String("deal_my_offer")))
            return;
        m_openedDeals.append(url);
        m_dealOffer = QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("id")).toInt();
        StartLoad(Wait::AfterLink);
        morvane::page::FormScanResult scan;
        scan.formTagCount = 1;
        m_engine->SetScanResult(scan);
        m_engine->SetLinks({QStringLiteral("http://china.alibaba.com/offer/view.htm?id=0")});
        m_engine->SetSubmitInputCount(2);
        if (m_onDealOpened)
            m_onDealOpened(static_cast<int>(m_openedDeals.size()));
    }

    void Clicked()
    {
        m_countsAtClicks.append(m_window->StatusPanelText(2));
        m_busyAtEveryClick = m_busyAtEveryClick && BusyCursorShown();
        if (m_dealOffer != m_stuckOffer)
            m_reposted.insert(m_dealOffer);
        ShowExpiredOffers();
        StartLoad(Wait::AfterClick);
    }

    DocumentReadyState Check()
    {
        ++m_checks;
        if (!m_waitStarted) {
            m_waitStarted = true;
            m_waitStart = m_now;
        }
        if (m_onCheck)
            m_onCheck(static_cast<int>(m_openedDeals.size()), m_wait);
        if (m_load.loading > 0) {
            --m_load.loading;
            return DocumentReadyState::Loading;
        }
        if (m_load.interactive > 0) {
            --m_load.interactive;
            return DocumentReadyState::Interactive;
        }
        return DocumentReadyState::Complete;
    }

    TestProgram m_program;
    QPointer<BrowserWindow> m_window;
    FakePageEngine* m_engine = nullptr;
    int m_offers = 0;
    bool m_withForm = true;
    QSet<int> m_reposted;
    int m_stuckOffer = 0;
    int m_dealOffer = 0;
    Wait m_wait = Wait::AfterLink;
    PageLoad m_afterLink;
    PageLoad m_afterClick;
    // What is left of the load of the page shown.
    PageLoad m_load{0, 0};
    bool m_waitStarted = false;
    int m_checks = 0;
    std::function<void(int, Wait)> m_onCheck;
    std::function<void(int)> m_onDealOpened;
    std::function<void(RepostState, int)> m_onState;
    QStringList m_messages;
    QStringList m_errors;
    QList<int> m_pauses;
    QList<RepostState> m_states;
    QStringList m_openedDeals;
    QStringList m_countsAtClicks;
    bool m_busyAtEveryClick = true;
    bool m_busyAtBox = false;
    bool m_ownedByWindow = false;
    std::chrono::milliseconds m_now{0};
    std::chrono::milliseconds m_clockStep{0};
    std::chrono::milliseconds m_waitStart{0};
    std::chrono::milliseconds m_errorTime{0};
};

// Whether the run, in state at its second pass, had opened the second deal page, had clicked
// its submit inputs, and had shown its count.
bool SecondDealOpenedIn(RepostState state)
{
    return PassStates.indexOf(state) >= PassStates.indexOf(RepostState::WaitingForDeal);
}
bool SecondClickMadeIn(RepostState state)
{
    return PassStates.indexOf(state) >= PassStates.indexOf(RepostState::PausingAfterClick);
}
bool SecondCountShownIn(RepostState state)
{
    return PassStates.indexOf(state) >= PassStates.indexOf(RepostState::SettlingDeal);
}

const char* StateName(RepostState state)
{
    switch (state) {
    case RepostState::Idle:
        return "Idle";
    case RepostState::CountingForms:
        return "CountingForms";
    case RepostState::FindingLink:
        return "FindingLink";
    case RepostState::WaitingForDeal:
        return "WaitingForDeal";
    case RepostState::SettlingDeal:
        return "SettlingDeal";
    case RepostState::PausingBeforeClick:
        return "PausingBeforeClick";
    case RepostState::Clicking:
        return "Clicking";
    case RepostState::PausingAfterClick:
        return "PausingAfterClick";
    case RepostState::WaitingForAnswer:
        return "WaitingForAnswer";
    case RepostState::SettlingAnswer:
        return "SettlingAnswer";
    }
    return "?";
}

} // namespace

Q_DECLARE_METATYPE(Wait)
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(RepostState)

// The re-post run pressed in a browser window, on the fake engine.
class RepostRunTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        DestroyAllWindows();
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Only the exact address of the expired-offers page starts a run; on any other the press
    // sends the engine there and does nothing else.
    void pressElsewhereOnlyNavigates_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("other page") << QStringLiteral("http://china.alibaba.com/");
        QTest::newRow("letter case")
            << QStringLiteral("http://china.alibaba.com/offer/manage.htm?show_type=Expired");
        QTest::newRow("added parameter") << ExpiredOffers + QStringLiteral("&page=2");
        QTest::newRow("closing slash") << ExpiredOffers + QLatin1Char('/');
    }
    void pressElsewhereOnlyNavigates()
    {
        QFETCH(QString, address);
        RepostProgram program;
        program.Window()->SetStatusPanelText(2, CountText(7));
        program.Engine().Navigate(address);
        const qsizetype before = program.Engine().Navigations().size();
        program.PressRepost();
        QCOMPARE(program.Engine().Navigations().mid(before), QStringList{ExpiredOffers});
        // A run would show the wait cursor from the press on.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(program.States().isEmpty());
        QCOMPARE(program.Checks(), 0);
        QCOMPARE(program.Engine().SubmitClickCount(), 0);
        QVERIFY(!program.Ended());
        QCOMPARE(program.Window()->StatusPanelText(2), CountText(7));
    }

    // Without a form, or without a link that contains the pattern with the same letter case,
    // the run ends at once with the completion message; the count panel keeps its text.
    void noDealLinkFinishesAtOnce_data()
    {
        QTest::addColumn<int>("offers");
        QTest::addColumn<bool>("withForm");
        QTest::newRow("no form") << 2 << false;
        QTest::newRow("no matching link") << 0 << true;
    }
    void noDealLinkFinishesAtOnce()
    {
        QFETCH(int, offers);
        QFETCH(bool, withForm);
        RepostProgram program;
        program.Window()->SetStatusPanelText(2, CountText(7));
        program.OpenExpiredOffers(offers, withForm);
        program.PressRepost();
        QVERIFY(BusyCursorShown());
        QTRY_COMPARE(program.Messages(), QStringList{FinishedMessage});
        QVERIFY(program.OwnedByWindow());
        QVERIFY(!program.BusyAtBox());
        QVERIFY(program.OpenedDeals().isEmpty());
        QCOMPARE(program.Engine().SubmitClickCount(), 0);
        QCOMPARE(program.Window()->StatusPanelText(2), CountText(7));
    }

    // Every offer is opened in turn, its submit inputs clicked once the page is ready and has
    // completed, with a pause before and after the click and the wait cursor throughout; the
    // answer is awaited the same way. Each run counts from 1.
    void repostsEveryOfferAndCountsEachRunFromOne()
    {
        RepostProgram program;
        program.SetLoadingChecks(Wait::AfterLink, 2);
        program.SetInteractiveChecks(Wait::AfterLink, 1);
        program.SetLoadingChecks(Wait::AfterClick, 3);
        program.SetInteractiveChecks(Wait::AfterClick, 2);
        program.OpenExpiredOffers(3);
        program.PressRepost();
        QTRY_COMPARE(program.Messages(), QStringList{FinishedMessage});
        QCOMPARE(program.OpenedDeals(), (QStringList{DealLink(1), DealLink(2), DealLink(3)}));
        QCOMPARE(program.CountsAtClicks(), (QStringList{CountText(1), CountText(2), CountText(3)}));
        QCOMPARE(program.Engine().SubmitClickCount(), 3);
        // Each page is checked while loading, while interactive, and once complete.
        QCOMPARE(program.Checks(), 3 * ((2 + 1 + 1) + (3 + 2 + 1)));
        QCOMPARE(program.Pauses(), QList<int>(6, 300));
        QCOMPARE(program.States(), PassStates + PassStates + PassStates + PassStates.mid(0, 2));
        QVERIFY(program.BusyAtEveryClick());
        QVERIFY(!program.BusyAtBox());
        QVERIFY(program.Errors().isEmpty());
        QCOMPARE(program.Window()->StatusPanelText(2), CountText(3));

        program.OpenExpiredOffers(5);
        program.PressRepost();
        QTRY_COMPARE(program.Messages().size(), 2);
        QCOMPARE(program.CountsAtClicks().mid(3), (QStringList{CountText(1), CountText(2)}));
        QCOMPARE(program.Window()->StatusPanelText(2), CountText(2));
    }

    // A page that never completes is given a second by the clock, then the run goes on.
    void pageThatNeverCompletesSettlesInASecond_data()
    {
        QTest::addColumn<Wait>("wait");
        QTest::newRow("deal page") << Wait::AfterLink;
        QTest::newRow("answer") << Wait::AfterClick;
    }
    void pageThatNeverCompletesSettlesInASecond()
    {
        QFETCH(Wait, wait);
        RepostProgram program;
        program.SetClockStep(std::chrono::milliseconds(250));
        program.SetInteractiveChecks(wait, INT_MAX);
        program.OpenExpiredOffers(2);
        program.PressRepost();
        QTRY_COMPARE(program.Messages(), QStringList{FinishedMessage});
        QCOMPARE(program.Engine().SubmitClickCount(), 2);
        QVERIFY(program.Errors().isEmpty());
        // Per pass: on the page that completes, a loading, an interactive and a complete check;
        // on the other, a loading and an interactive check, then a second of checks at a
        // quarter of a second each.
        QCOMPARE(program.Checks(), 2 * (3 + 2 + 4));
    }

    // A page that keeps offering the link of an offer already opened in the run (its re-post did
    // not take) ends the run as finished instead of having the offer re-posted again.
    void linkAlreadyOpenedFinishesTheRun_data()
    {
        QTest::addColumn<int>("stuckOffer");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("first offer") << 1 << QStringList{DealLink(1)};
        QTest::newRow("later offer") << 2 << QStringList{DealLink(1), DealLink(2)};
    }
    void linkAlreadyOpenedFinishesTheRun()
    {
        QFETCH(int, stuckOffer);
        QFETCH(QStringList, opened);
        RepostProgram program;
        program.SetStuckOffer(stuckOffer);
        program.OpenExpiredOffers(3);
        program.PressRepost();
        QTRY_COMPARE(program.Messages(), QStringList{FinishedMessage});
        QCOMPARE(program.OpenedDeals(), opened);
        QCOMPARE(program.Engine().SubmitClickCount(), opened.size());
        QCOMPARE(program.Window()->StatusPanelText(2), CountText(static_cast<int>(opened.size())));

        // The next run starts with nothing remembered.
        program.SetStuckOffer(0);
        program.OpenExpiredOffers(3);
        program.PressRepost();
        QTRY_COMPARE(program.Messages().size(), 2);
        QCOMPARE(program.OpenedDeals().mid(opened.size()).first(), DealLink(stuckOffer));
    }

    // A second press during a run (a double click) does nothing, in whatever state the run is:
    // no run starts inside it, and the deal page shown is not left for the expired-offers page.
    void pressDuringARunDoesNothing_data()
    {
        QTest::addColumn<RepostState>("state");
        for (RepostState state : {RepostState::FindingLink, RepostState::WaitingForDeal,
                                  RepostState::PausingAfterClick})
            QTest::newRow(StateName(state)) << state;
    }
    void pressDuringARunDoesNothing()
    {
        QFETCH(RepostState, state);
        RepostProgram program;
        program.OpenExpiredOffers(3);
        program.OnState([&program, state](RepostState entered, int time) {
            if (entered == state && time == 1)
                program.PressRepost();
        });
        program.PressRepost();
        QTRY_COMPARE(program.Messages(), QStringList{FinishedMessage});
        QCOMPARE(program.OpenedDeals(), (QStringList{DealLink(1), DealLink(2), DealLink(3)}));
        QCOMPARE(program.Engine().Navigations().count(ExpiredOffers), 1);
        QCOMPARE(program.Engine().SubmitClickCount(), 3);
        QCOMPARE(program.States().count(RepostState::CountingForms), 4);

        // Once the run has ended, the button starts the next.
        program.OnState(nullptr);
        program.OpenExpiredOffers(4);
        program.PressRepost();
        QTRY_COMPARE(program.Messages().size(), 2);
        QCOMPARE(program.OpenedDeals().size(), 4);
    }

    // One press of Esc stops the run in whatever state it is, pressed in any window of the
    // program; nothing more is done to the page. In the run's own window the press is taken by
    // the run, so that it does not also stop the page's load there; after the run Esc is the
    // window's again.
    void escapeStopsTheRunInAnyState_data()
    {
        QTest::addColumn<RepostState>("state");
        QTest::addColumn<bool>("inRunWindow");
        for (RepostState state : PassStates)
            QTest::addRow("%s", StateName(state)) << state << true;
        QTest::newRow("other window") << RepostState::WaitingForAnswer << false;
    }
    void escapeStopsTheRunInAnyState()
    {
        QFETCH(RepostState, state);
        QFETCH(bool, inRunWindow);
        RepostProgram program;
        BrowserWindow* window = program.Window();
        QWidget other;
        other.show();
        QWidget* target = inRunWindow ? static_cast<QWidget*>(window) : &other;
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target));
        program.OpenExpiredOffers(4);
        EngineActions atPress;
        program.OnState([&](RepostState entered, int time) {
            if (entered != state || time != 2)
                return;
            // A load under way, as the window sees it: Esc would stop it.
            emit program.Engine().ProgressChange(0, FakePageEngine::ProgressMax);
            atPress = program.Actions();
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY(QApplication::overrideCursor() == nullptr);
        });
        program.PressRepost();
        QTRY_VERIFY(program.Ended());
        QCOMPARE(program.Messages(), QStringList{StoppedMessage});
        QVERIFY(program.Errors().isEmpty());
        QVERIFY(!program.BusyAtBox());
        QVERIFY(program.OwnedByWindow());
        const EngineActions atEnd = program.Actions();
        QCOMPARE(atEnd.navigations, atPress.navigations);
        QCOMPARE(atEnd.checks, atPress.checks);
        QCOMPARE(program.OpenedDeals().size(), SecondDealOpenedIn(state) ? 2 : 1);
        // A click asked for may have been made before its answer was cancelled.
        if (state == RepostState::Clicking)
            QVERIFY(atEnd.clicks == 1 || atEnd.clicks == 2);
        else
            QCOMPARE(atEnd.clicks, SecondClickMadeIn(state) ? 2 : 1);
        QCOMPARE(window->StatusPanelText(2), CountText(SecondCountShownIn(state) ? 2 : 1));
        QCOMPARE(program.Engine().StopCount(), 0);
        QCOMPARE(program.States().count(state), 2);

        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(program.Engine().StopCount(), inRunWindow ? 1 : 0);
    }

    // An error of the engine ends the run in the error box, with the normal cursor back.
    void engineErrorEndsTheRun_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("opened");
        QTest::newRow("before the first pass") << QStringLiteral("query") << 0;
        QTest::newRow("in a wait") << QStringLiteral("check") << 2;
        QTest::newRow("at the click") << QStringLiteral("click") << 2;
    }
    void engineErrorEndsTheRun()
    {
        QFETCH(QString, where);
        QFETCH(int, opened);
        RepostProgram program;
        program.OpenExpiredOffers(3);
        if (where == QLatin1String("query"))
            program.Engine().FailQueries(QStringLiteral("页面已经关闭"));
        program.OnCheck([where](int pass, Wait wait) {
            if (where == QLatin1String("check") && pass == 2 && wait == Wait::AfterClick)
                throw PageError("页面没有响应");
        });
        program.OnState([&program, where](RepostState state, int time) {
            if (where == QLatin1String("click") && state == RepostState::Clicking && time == 2)
                program.Engine().FailQueries(QStringLiteral("页面没有响应"));
        });
        program.PressRepost();
        QTRY_VERIFY(program.Ended());
        QCOMPARE(program.Errors(),
                 QStringList{where == QLatin1String("query") ? QStringLiteral("页面已经关闭.")
                                                             : QStringLiteral("页面没有响应.")});
        QVERIFY(!program.BusyAtBox());
        QVERIFY(program.Messages().isEmpty());
        QCOMPARE(program.OpenedDeals().size(), opened);
    }

    // A page that never becomes interactive ends the run after a minute, in either wait.
    void pageNeverReadyEndsAfterAMinute_data()
    {
        QTest::addColumn<Wait>("wait");
        QTest::newRow("after the link") << Wait::AfterLink;
        QTest::newRow("after the click") << Wait::AfterClick;
    }
    void pageNeverReadyEndsAfterAMinute()
    {
        QFETCH(Wait, wait);
        RepostProgram program;
        program.SetClockStep(std::chrono::seconds(1));
        program.SetLoadingChecks(wait, INT_MAX);
        program.OpenExpiredOffers(2);
        program.PressRepost();
        QTRY_VERIFY(program.Ended());
        QCOMPARE(program.Errors(),
                 QStringList{QStringLiteral("页面在 60 秒内没有打开，重发已经停止。可能网络错误，"
                                            "请稍后再次重发.")});
        QVERIFY(!program.BusyAtBox());
        const auto waited = program.ErrorTime() - program.WaitStart();
        QVERIFY2(waited >= std::chrono::seconds(60) && waited <= std::chrono::seconds(62),
                 qPrintable(QString::number(waited.count())));
        QVERIFY(program.Messages().isEmpty());
    }

    // The window closed during a run, in whatever state, ends it at once and quietly: the normal
    // cursor is back, nothing more is asked of the page and nothing is shown, whether the window
    // is deleted at once or only later. The same holds for a close from inside the engine's own
    // calls.
    void windowClosedEndsTheRunQuietly_data()
    {
        QTest::addColumn<RepostState>("state");
        QTest::addColumn<Close>("how");
        for (RepostState state : PassStates) {
            QTest::addRow("%s, closed", StateName(state)) << state << Close::Closed;
            QTest::addRow("%s, deleted", StateName(state)) << state << Close::Deleted;
        }
        QTest::newRow("inside the deal page's load") << RepostState::Idle << Close::InDealLoad;
        QTest::newRow("inside a page check") << RepostState::Idle << Close::InPageCheck;
    }
    void windowClosedEndsTheRunQuietly()
    {
        QFETCH(RepostState, state);
        QFETCH(Close, how);
        RepostProgram program;
        QPointer<BrowserWindow> window = program.Window();
        program.OpenExpiredOffers(4);
        std::optional<EngineActions> atClose;
        const auto close = [&] {
            if (atClose)
                return;
            atClose = program.Actions();
            window->close();
            QVERIFY(QApplication::overrideCursor() == nullptr);
            if (how == Close::Deleted)
                delete window.data();
        };
        program.OnState([&](RepostState entered, int time) {
            if (entered == state && time == 2)
                close();
        });
        program.OnCheck([&](int pass, Wait wait) {
            if (how == Close::InPageCheck && pass == 2 && wait == Wait::AfterClick)
                close();
        });
        program.OnDealOpened([&](int pass) {
            if (how == Close::InDealLoad && pass == 2)
                close();
        });
        program.PressRepost();
        QTRY_VERIFY(window.isNull());
        QVERIFY(atClose.has_value());
        QCOMPARE(program.Actions(), *atClose);
        QCOMPARE(program.OpenedDeals().size(),
                 state == RepostState::Idle || SecondDealOpenedIn(state) ? 2 : 1);
        QVERIFY(!program.Ended());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void settingsFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QString>("expectedAddress");
        QTest::addColumn<QString>("expectedPattern");
        const QString pattern = QStringLiteral("alibaba.com/offer/deal_my_offer.htm");
        QTest::newRow("unset") << QByteArray() << QByteArray() << ExpiredOffers << pattern;
        QTest::newRow("empty") << QByteArray("") << QByteArray("") << ExpiredOffers << pattern;
        QTest::newRow("both") << QByteArray("http://127.0.0.1:8080/expired")
                              << QByteArray("127.0.0.1:8080/deal")
                              << "http://127.0.0.1:8080/expired"
                              << "127.0.0.1:8080/deal";
    }
    void settingsFromTheEnvironment()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, pattern);
        QFETCH(QString, expectedAddress);
        QFETCH(QString, expectedPattern);
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("MORVANE_EXPIRED_OFFERS_ADDRESS", address);
        set("MORVANE_DEAL_LINK_PATTERN", pattern);
        const morvane::repost::RepostSettings settings =
            morvane::repost::RepostSettingsFromEnvironment();
        qunsetenv("MORVANE_EXPIRED_OFFERS_ADDRESS");
        qunsetenv("MORVANE_DEAL_LINK_PATTERN");
        QCOMPARE(settings.expiredOffersAddress, expectedAddress);
        QCOMPARE(settings.dealLinkPattern, expectedPattern);
    }
};

int main(int argc, char** argv)
{
    RepostRunTest test;
    return RunAppTest(argc, argv, test);
}

#include "RepostRunTest.moc"
