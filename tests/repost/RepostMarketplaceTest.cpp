#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FakeMarketplace.h"
#include "PageEngine.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace morvane::app;
using morvane::page::PageEngine;

namespace {

// The time a whole run on the marketplace may take.
constexpr int RunTimeoutMs = 30000;

const QString FinishedMessage =
    QStringLiteral("重发完毕。可能网络错误，如果信息重发没有完成，请点击"
                   "页面内的返回按钮，然后请再次重发。");
const QString StoppedMessage = QStringLiteral("重发已经被中止。");

// The submissions of offers 1 to count as the marketplace records them: both submit inputs of
// each deal page, and nothing of its image input or button.
QStringList BothSubmissionsOf(int count)
{
    QStringList submissions;
    for (int offer = 1; offer <= count; ++offer) {
        submissions.append(QStringLiteral("%1:first:first=repost").arg(offer));
        submissions.append(QStringLiteral("%1:second:second=repost").arg(offer));
    }
    submissions.sort();
    return submissions;
}

// A browser window on the real engine whose re-post settings point at the test's marketplace;
// its re-post messages are recorded instead of shown.
class MarketplaceProgram
{
public:
    explicit MarketplaceProgram(const FakeMarketplace& marketplace)
    {
        auto environment = std::make_shared<BrowserEnvironment>(*m_program.Environment());
        environment->repostSettings = {marketplace.ExpiredOffersAddress(),
                                       marketplace.DealLinkPattern()};
        environment->presentRepostMessage = [this](QWidget*, const QString& text) {
            m_messages.append(text);
        };
        m_window = new BrowserWindow(environment);
        QSignalSpy completed(&m_window->Engine(), &PageEngine::DocumentComplete);
        m_window->show();
        if (!completed.wait(20000))
            qWarning("the home page did not complete");
    }

    BrowserWindow* Window() const { return m_window; }
    const QStringList& Messages() const { return m_messages; }
    const QStringList& Errors() const { return m_program.Errors(); }

    // Loads the address and waits until it has completed.
    bool Open(const QString& address)
    {
        QSignalSpy completed(&m_window->Engine(), &PageEngine::DocumentComplete);
        m_window->Engine().Navigate(address);
        return WaitForCompletion(completed, address);
    }

    void PressRepost() { QTest::mouseClick(ToolButton(*m_window, "ToolButton16"), Qt::LeftButton); }

private:
    TestProgram m_program;
    QPointer<BrowserWindow> m_window;
    QStringList m_messages;
};

} // namespace

// The re-post run pressed in a browser window on the real engine, against a marketplace that
// the test serves on 127.0.0.1.
class RepostMarketplaceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_marketplace = std::make_unique<FakeMarketplace>();
        QVERIFY(m_marketplace->IsListening());
    }
    void cleanup()
    {
        DestroyAllWindows();
        m_marketplace->Reset(0);
    }
    void cleanupTestCase() { m_marketplace.reset(); }

    // The first press on another page only opens the expired-offers page; the next re-posts
    // every offer (its deal link stands outside the page's form), counting to the last.
    void firstPressOpensThePageThenEveryOfferIsReposted()
    {
        m_marketplace->Reset(3);
        MarketplaceProgram program(*m_marketplace);
        BrowserWindow* window = program.Window();
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        program.PressRepost();
        QVERIFY(WaitForCompletion(completed, m_marketplace->ExpiredOffersAddress()));
        QVERIFY(program.Messages().isEmpty());
        QVERIFY(window->StatusPanelText(2).isEmpty());

        program.PressRepost();
        QTRY_COMPARE_WITH_TIMEOUT(program.Messages(), QStringList{FinishedMessage}, RunTimeoutMs);
        QCOMPARE(window->StatusPanelText(2), QStringLiteral("已重发3个"));
        QCOMPARE(m_marketplace->DealPagesOpened(), (QList<int>{1, 2, 3}));
        QCOMPARE(m_marketplace->Submissions(), BothSubmissionsOf(3));
        QVERIFY(program.Errors().isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // One press of Esc stops the run, whether the deal page is loading or the answer to its
    // submission is awaited.
    void escapeStopsTheRun_data()
    {
        QTest::addColumn<bool>("whileSubmitting");
        QTest::newRow("deal page") << false;
        QTest::newRow("submission") << true;
    }
    void escapeStopsTheRun()
    {
        QFETCH(bool, whileSubmitting);
        m_marketplace->Reset(3);
        MarketplaceProgram program(*m_marketplace);
        BrowserWindow* window = program.Window();
        QVERIFY(program.Open(m_marketplace->ExpiredOffersAddress()));
        m_marketplace->HoldReplies([&](const FakeMarketplace::Request& request) {
            const bool hold =
                request.offer == 2 &&
                (whileSubmitting ? request.part == QLatin1String("second") : request.IsDealPage());
            if (hold)
                QTimer::singleShot(0, window,
                                   [window] { QTest::keyClick(window, Qt::Key_Escape); });
            return hold;
        });
        program.PressRepost();
        QTRY_VERIFY_WITH_TIMEOUT(!program.Messages().isEmpty(), RunTimeoutMs);
        QCOMPARE(program.Messages(), QStringList{StoppedMessage});
        QCOMPARE(window->StatusPanelText(2),
                 whileSubmitting ? QStringLiteral("已重发2个") : QStringLiteral("已重发1个"));
        QCOMPARE(m_marketplace->DealPagesOpened(), (QList<int>{1, 2}));
        QVERIFY(program.Errors().isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // An offer whose re-post does not take stays listed: its deal page is opened once, and the
    // run ends as finished when it is offered again.
    void offerListedAgainIsNotRepostedAgain()
    {
        m_marketplace->Reset(3);
        m_marketplace->SetStuckOffer(1);
        MarketplaceProgram program(*m_marketplace);
        BrowserWindow* window = program.Window();
        QVERIFY(program.Open(m_marketplace->ExpiredOffersAddress()));
        program.PressRepost();
        QTRY_COMPARE_WITH_TIMEOUT(program.Messages(), QStringList{FinishedMessage}, RunTimeoutMs);
        QCOMPARE(m_marketplace->DealPagesOpened(), QList<int>{1});
        QCOMPARE(m_marketplace->Submissions(), BothSubmissionsOf(1));
        QCOMPARE(window->StatusPanelText(2), QStringLiteral("已重发1个"));
        QVERIFY(program.Errors().isEmpty());
    }

    // On an expired-offers page without a form the run ends at once; the count stays.
    void pageWithoutFormFinishesAtOnce()
    {
        m_marketplace->Reset(2, false);
        MarketplaceProgram program(*m_marketplace);
        BrowserWindow* window = program.Window();
        QVERIFY(program.Open(m_marketplace->ExpiredOffersAddress()));
        window->SetStatusPanelText(2, QStringLiteral("已重发5个"));
        program.PressRepost();
        QTRY_COMPARE_WITH_TIMEOUT(program.Messages(), QStringList{FinishedMessage}, RunTimeoutMs);
        QCOMPARE(window->StatusPanelText(2), QStringLiteral("已重发5个"));
        QVERIFY(m_marketplace->DealPagesOpened().isEmpty());
    }

    // The window closed while the run waits for a deal page, or for the answer to its
    // submission, ends the run quietly.
    void windowClosedEndsTheRun_data()
    {
        QTest::addColumn<bool>("whileSubmitting");
        QTest::newRow("deal page") << false;
        QTest::newRow("submission") << true;
    }
    void windowClosedEndsTheRun()
    {
        QFETCH(bool, whileSubmitting);
        m_marketplace->Reset(3);
        MarketplaceProgram program(*m_marketplace);
        QPointer<BrowserWindow> window = program.Window();
        QVERIFY(program.Open(m_marketplace->ExpiredOffersAddress()));
        m_marketplace->HoldReplies([&](const FakeMarketplace::Request& request) {
            const bool closing =
                request.offer == 2 &&
                (whileSubmitting ? request.part == QLatin1String("second") : request.IsDealPage());
            if (closing && window)
                window->close();
            return closing;
        });
        program.PressRepost();
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), RunTimeoutMs);
        QVERIFY(program.Messages().isEmpty());
        QVERIFY(program.Errors().isEmpty());
        QCOMPARE(m_marketplace->DealPagesOpened(), (QList<int>{1, 2}));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

private:
    std::unique_ptr<FakeMarketplace> m_marketplace;
};

int main(int argc, char** argv)
{
    RepostMarketplaceTest test;
    return RunAppTest(argc, argv, test);
}

#include "RepostMarketplaceTest.moc"
