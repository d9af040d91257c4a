#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FakePageEngine.h"
#include "PageError.h"
#include "RepostSettings.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>

using namespace morvane::app;
using morvane::page::DocumentReadyState;
using morvane::page::PageError;
using morvane::test::FakePageEngine;

namespace {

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

bool BusyCursorShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// Which wait of a pass a page check belongs to: after opening the deal link, or after clicking
// the deal page's submit inputs.
enum class Wait
{
    AfterLink,
    AfterClick,
};

// When a test closes the window during a run.
enum class Moment
{
    DealOpening,
    WaitAfterLink,
    WaitAfterClick,
};

// A browser window on the fake engine, serving a marketplace at the marketplace's real
// addresses: the expired-offers page lists a deal link for every offer not yet re-posted, a
// click of a deal page's submit inputs re-posts its offer and shows the expired-offers page
// again. Each wait sees the page loading a given number of checks first. Messages, error boxes
// and pauses are recorded; the clock moves by a step the test sets at every reading.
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
        environment->repostHooks.pause = [this](std::chrono::milliseconds pause) {
            m_pauses.append(static_cast<int>(pause.count()));
        };
        environment->repostHooks.clock = [this] { return m_now += m_clockStep; };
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
    void SetLoadingChecks(Wait wait, int checks)
    {
        (wait == Wait::AfterLink ? m_loadingAfterLink : m_loadingAfterClick) = checks;
    }
    void SetClockStep(std::chrono::milliseconds step) { m_clockStep = step; }
    // Runs at every page check of a wait, before the check is answered.
    void OnCheck(std::function<void(int pass, Wait wait)> action) { m_onCheck = std::move(action); }
    // Runs when a deal page has opened.
    void OnDealOpened(std::function<void(int pass)> action) { m_onDealOpened = std::move(action); }

    void PressRepost() { QTest::mouseClick(ToolButton(*m_window, "ToolButton16"), Qt::LeftButton); }

    const QStringList& Messages() const { return m_messages; }
    const QStringList& Errors() const { return m_errors; }
    const QList<int>& Pauses() const { return m_pauses; }
    // The deal links opened, in order.
    const QStringList& OpenedDeals() const { return m_openedDeals; }
    // The count panel's text at each click of the submit inputs.
    const QStringList& CountsAtClicks() const { return m_countsAtClicks; }
    bool BusyAtEveryClick() const { return m_busyAtEveryClick; }
    bool BusyAtBox() const { return m_busyAtBox; }
    bool OwnedByWindow() const { return m_ownedByWindow; }
    int Checks() const { return m_checks; }
    std::chrono::milliseconds Now() const { return m_now; }
    std::chrono::milliseconds WaitStart() const { return m_waitStart; }
    std::chrono::milliseconds ErrorTime() const { return m_errorTime; }

private:
    void ShowExpiredOffers()
    {
        morvane::page::FormScanResult scan;
        scan.formTagCount = m_withForm ? 1 : 0;
        m_engine->SetScanResult(scan);
        QStringList links{QStringLiteral("http://china.alibaba.com/offer/view.htm?id=0"),
                          QStringLiteral("http://china.alibaba.com/OFFER/DEAL_MY_OFFER.htm?id=0")};
        for (int offer = m_reposted + 1; offer <= m_offers; ++offer)
            links.append(DealLink(offer));
        m_engine->SetLinks(links);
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
        ++m_pass;
        m_wait = Wait::AfterLink;
        m_loading = m_loadingAfterLink;
        m_waitStarted = false;
        morvane::page::FormScanResult scan;
        scan.formTagCount = 1;
        m_engine->SetScanResult(scan);
        m_engine->SetLinks({QStringLiteral("http://china.alibaba.com/offer/view.htm?id=0")});
        m_engine->SetSubmitInputCount(2);
        if (m_onDealOpened)
            m_onDealOpened(m_pass);
    }

    void Clicked()
    {
        m_countsAtClicks.append(m_window->StatusPanelText(2));
        m_busyAtEveryClick = m_busyAtEveryClick && BusyCursorShown();
        ++m_reposted;
        ShowExpiredOffers();
        m_wait = Wait::AfterClick;
        m_loading = m_loadingAfterClick;
        m_waitStarted = false;
    }

    DocumentReadyState Check()
    {
        ++m_checks;
        if (!m_waitStarted) {
            m_waitStarted = true;
            m_waitStart = m_now;
        }
        if (m_onCheck)
            m_onCheck(m_pass, m_wait);
        if (m_loading > 0) {
            --m_loading;
            return DocumentReadyState::Loading;
        }
        return DocumentReadyState::Interactive;
    }

    TestProgram m_program;
    QPointer<BrowserWindow> m_window;
    FakePageEngine* m_engine = nullptr;
    int m_offers = 0;
    bool m_withForm = true;
    int m_reposted = 0;
    int m_pass = 0;
    Wait m_wait = Wait::AfterLink;
    int m_loading = 0;
    int m_loadingAfterLink = 1;
    int m_loadingAfterClick = 1;
    bool m_waitStarted = false;
    int m_checks = 0;
    std::function<void(int, Wait)> m_onCheck;
    std::function<void(int)> m_onDealOpened;
    QStringList m_messages;
    QStringList m_errors;
    QList<int> m_pauses;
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

} // namespace

Q_DECLARE_METATYPE(Wait)
Q_DECLARE_METATYPE(Moment)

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
        program.Window()->SetStatusPanelText(2, QStringLiteral("已重发7个"));
        program.Engine().Navigate(address);
        const qsizetype before = program.Engine().Navigations().size();
        program.PressRepost();
        QCOMPARE(program.Engine().Navigations().mid(before), QStringList{ExpiredOffers});
        QCOMPARE(program.Checks(), 0);
        QCOMPARE(program.Engine().SubmitClickCount(), 0);
        QVERIFY(program.Messages().isEmpty());
        QVERIFY(program.Errors().isEmpty());
        QCOMPARE(program.Window()->StatusPanelText(2), QStringLiteral("已重发7个"));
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
        program.Window()->SetStatusPanelText(2, QStringLiteral("已重发7个"));
        program.OpenExpiredOffers(offers, withForm);
        program.PressRepost();
        QCOMPARE(program.Messages(), QStringList{FinishedMessage});
        QVERIFY(program.OwnedByWindow());
        QVERIFY(!program.BusyAtBox());
        QVERIFY(program.OpenedDeals().isEmpty());
        QCOMPARE(program.Engine().SubmitClickCount(), 0);
        QCOMPARE(program.Window()->StatusPanelText(2), QStringLiteral("已重发7个"));
    }

    // Every offer is opened in turn, its submit inputs clicked once the page is ready, with a
    // pause before and after the click and the wait cursor throughout; each run counts from 1.
    void repostsEveryOfferAndCountsEachRunFromOne()
    {
        RepostProgram program;
        program.SetLoadingChecks(Wait::AfterLink, 2);
        program.SetLoadingChecks(Wait::AfterClick, 3);
        program.OpenExpiredOffers(3);
        program.PressRepost();
        QCOMPARE(program.OpenedDeals(), (QStringList{DealLink(1), DealLink(2), DealLink(3)}));
        QCOMPARE(program.CountsAtClicks(),
                 (QStringList{QStringLiteral("已重发1个"), QStringLiteral("已重发2个"),
                              QStringLiteral("已重发3个")}));
        QCOMPARE(program.Engine().SubmitClickCount(), 3);
        // Each wait checks the page until it is ready: loading checks and one more.
        QCOMPARE(program.Checks(), 3 * (3 + 4));
        QCOMPARE(program.Pauses(), QList<int>(6, 300));
        QVERIFY(program.BusyAtEveryClick());
        QCOMPARE(program.Messages(), QStringList{FinishedMessage});
        QVERIFY(!program.BusyAtBox());
        QVERIFY(program.Errors().isEmpty());
        QCOMPARE(program.Window()->StatusPanelText(2), QStringLiteral("已重发3个"));

        program.OpenExpiredOffers(5);
        program.PressRepost();
        QCOMPARE(program.CountsAtClicks().mid(3),
                 (QStringList{QStringLiteral("已重发1个"), QStringLiteral("已重发2个")}));
        QCOMPARE(program.Window()->StatusPanelText(2), QStringLiteral("已重发2个"));
    }

    // A second press during a run (a double click) does nothing: no run starts inside it.
    void pressDuringARunDoesNothing()
    {
        RepostProgram program;
        program.OpenExpiredOffers(3);
        program.OnCheck([&program](int pass, Wait) {
            if (pass == 1)
                program.PressRepost();
        });
        program.PressRepost();
        QCOMPARE(program.OpenedDeals(), (QStringList{DealLink(1), DealLink(2), DealLink(3)}));
        QCOMPARE(program.Engine().Navigations().count(ExpiredOffers), 1);
        QCOMPARE(program.Engine().SubmitClickCount(), 3);
        QCOMPARE(program.Messages(), QStringList{FinishedMessage});

        // Once the run has ended, the button starts the next.
        program.OnCheck(nullptr);
        program.OpenExpiredOffers(4);
        program.PressRepost();
        QCOMPARE(program.OpenedDeals().size(), 4);
        QCOMPARE(program.Messages().size(), 2);
    }

    // Esc counts only in the wait after the click, pressed in any window of the program; in
    // the run's own window it is taken by the run, so that it never stops the page's load there.
    void escapeStopsOnlyTheWaitAfterTheClick_data()
    {
        QTest::addColumn<bool>("inRunWindow");
        QTest::newRow("run window") << true;
        QTest::newRow("other window") << false;
    }
    void escapeStopsOnlyTheWaitAfterTheClick()
    {
        QFETCH(bool, inRunWindow);
        RepostProgram program;
        BrowserWindow* window = program.Window();
        QWidget other;
        other.show();
        QWidget* target = inRunWindow ? static_cast<QWidget*>(window) : &other;
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target));
        program.OpenExpiredOffers(4);
        program.OnCheck([&](int pass, Wait wait) {
            if ((pass == 1 && wait == Wait::AfterLink) || (pass == 2 && wait == Wait::AfterClick)) {
                // A load under way, as the window sees it: Esc would stop it.
                emit program.Engine().ProgressChange(0, FakePageEngine::ProgressMax);
                QTest::keyClick(target, Qt::Key_Escape);
            }
        });
        program.PressRepost();
        QCOMPARE(program.Messages(), QStringList{StoppedMessage});
        QVERIFY(!program.BusyAtBox());
        QCOMPARE(program.OpenedDeals(), (QStringList{DealLink(1), DealLink(2)}));
        QCOMPARE(window->StatusPanelText(2), QStringLiteral("已重发2个"));
        QCOMPARE(program.Engine().StopCount(), 0);

        // After the run Esc is the window's again.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(program.Engine().StopCount(), inRunWindow ? 1 : 0);
    }

    // An error of the engine ends the run in the error box, with the normal cursor back.
    void engineErrorEndsTheRun_data()
    {
        QTest::addColumn<bool>("beforeFirstPass");
        QTest::newRow("before the first pass") << true;
        QTest::newRow("in a wait") << false;
    }
    void engineErrorEndsTheRun()
    {
        QFETCH(bool, beforeFirstPass);
        RepostProgram program;
        program.OpenExpiredOffers(3);
        if (beforeFirstPass)
            program.Engine().FailQueries(QStringLiteral("页面已经关闭"));
        program.OnCheck([](int pass, Wait wait) {
            if (pass == 2 && wait == Wait::AfterClick)
                throw PageError("页面没有响应");
        });
        program.PressRepost();
        QCOMPARE(program.Errors(), QStringList{beforeFirstPass ? QStringLiteral("页面已经关闭.")
                                                               : QStringLiteral("页面没有响应.")});
        QVERIFY(!program.BusyAtBox());
        QVERIFY(program.Messages().isEmpty());
        QCOMPARE(program.OpenedDeals().size(), beforeFirstPass ? 0 : 2);
    }

    // A page that never becomes ready ends the run after a minute, in either wait.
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
        QCOMPARE(program.Errors(),
                 QStringList{QStringLiteral("页面在 60 秒内没有打开，重发已经停止。可能网络错误，"
                                            "请稍后再次重发.")});
        QVERIFY(!program.BusyAtBox());
        const auto waited = program.ErrorTime() - program.WaitStart();
        QVERIFY2(waited >= std::chrono::seconds(60) && waited <= std::chrono::seconds(62),
                 qPrintable(QString::number(waited.count())));
        QVERIFY(program.Messages().isEmpty());
    }

    // The window closed during a run ends it at once and quietly: nothing of the window is used
    // afterwards, whether it is deleted while the run still waits or only later.
    void windowClosedEndsTheRunQuietly_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("deletedDuringRun");
        QTest::newRow("deleted in the wait after the link") << Moment::WaitAfterLink << true;
        QTest::newRow("deleted in the wait after the click") << Moment::WaitAfterClick << true;
        QTest::newRow("closed as the deal page opens") << Moment::DealOpening << false;
        QTest::newRow("closed during a page check") << Moment::WaitAfterClick << false;
    }
    void windowClosedEndsTheRunQuietly()
    {
        QFETCH(Moment, moment);
        QFETCH(bool, deletedDuringRun);
        RepostProgram program;
        QPointer<BrowserWindow> window = program.Window();
        program.OpenExpiredOffers(4);
        const auto close = [&] {
            if (!window || window->isHidden())
                return;
            // Closed and deleted by an event handled while the run waits (as a nested event
            // loop of the engine may do), or closed straight from inside the engine's call.
            if (deletedDuringRun)
                QTimer::singleShot(0, qApp, [window] {
                    if (window) {
                        window->close();
                        delete window.data();
                    }
                });
            else
                window->close();
        };
        int checksWhileClosed = 0;
        program.OnCheck([&](int pass, Wait wait) {
            if (window && window->isHidden())
                ++checksWhileClosed;
            if (pass == 2 && (wait == Wait::AfterLink ? Moment::WaitAfterLink
                                                      : Moment::WaitAfterClick) == moment)
                close();
        });
        program.OnDealOpened([&](int pass) {
            if (pass == 2 && moment == Moment::DealOpening)
                close();
        });
        program.PressRepost();
        if (deletedDuringRun)
            QVERIFY(window.isNull());
        QCOMPARE(checksWhileClosed, 0);
        QCOMPARE(program.OpenedDeals(), (QStringList{DealLink(1), DealLink(2)}));
        QVERIFY(program.Messages().isEmpty());
        QVERIFY(program.Errors().isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QTRY_VERIFY(window.isNull());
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
