#include "PageError.h"
#include "PageTestSupport.h"
#include "WebEnginePageEngine.h"

#include <QApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace PageTestSupport;
using namespace morvane::page;
using namespace std::chrono_literals;

// Navigation, events, document queries, hooks and the bounded wait of the page engine.
class PageEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void documentQueries_data();
    void documentQueries();
    void readyStateAfterNavigate_data();
    void readyStateAfterNavigate();
    void readyStateWhileLoadsOverlap_data();
    void readyStateWhileLoadsOverlap();
    void findLinkContaining_data();
    void findLinkContaining();
    void clickSubmitInputsClicksOnlySubmitInputsInOrder();
    void scanFacts_data();
    void scanFacts();
    void dropDownListFill_data();
    void dropDownListFill();
    void loadReportsProgressTitleAndCompletion();
    void hoveredLinkBecomesStatusText();
    void backAndForward();
    void navigationFilterSeesMainAndSubFrames();
    void pageScriptsAreRefusedInsideEngineHooks();
    void throwingHooksRefuse();
    void newWindowHandler();
    void newWindowRefused();
    void unresponsivePageGivesAnError();
    void pageDestroyedWhileWaiting();

    void popupWithoutUserActionIsRefused();
    void downloadIsSavedUnderAFreshName();
    void localPageCannotReadLocalFiles();

private:
    void StartBusyLoop(PageEngine& engine, int milliseconds);
    // Clicks the element with the given id as the user does, with the mouse.
    void ClickElement(PageEngine& engine, const QString& id);

    std::unique_ptr<PageEngine> m_engine;
};

void PageEngineTest::initTestCase()
{
    m_engine = CreateShownEngine();
}

void PageEngineTest::cleanupTestCase()
{
    m_engine.reset();
}

// A test that fails half-way must not leave a hook behind that captures its dead locals.
void PageEngineTest::init()
{
    m_engine->SetNavigationFilter({});
    m_engine->SetNewWindowHandler({});
}

void PageEngineTest::cleanup()
{
    init();
}

void PageEngineTest::StartBusyLoop(PageEngine& engine, int milliseconds)
{
    // Sent without waiting: the page's own world is busy when the engine's next script comes.
    auto* view = qobject_cast<QWebEngineView*>(engine.View());
    view->page()->runJavaScript(
        QStringLiteral("{ const end = Date.now() + %1; while (Date.now() < end) {} }")
            .arg(milliseconds));
}

void PageEngineTest::ClickElement(PageEngine& engine, const QString& id)
{
    const QList<QVariant> point =
        Evaluate(engine, QStringLiteral("(function () { const r = document.getElementById(%1)"
                                        ".getBoundingClientRect(); return [r.x + 3, r.y + 3]; })()")
                             .arg(QString::fromUtf8(
                                      QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact))
                                      .mid(1)
                                      .chopped(1)))
            .toList();
    QWidget* target =
        engine.View()->focusProxy() != nullptr ? engine.View()->focusProxy() : engine.View();
    if (point.size() == 2)
        QTest::mouseClick(target, Qt::LeftButton, {},
                          QPoint(point.at(0).toInt(), point.at(1).toInt()));
}

void PageEngineTest::documentQueries_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("formCount");
    QTest::newRow("two forms") << "two_forms.html" << 2;
    QTest::newRow("no form") << "no_forms.html" << 0;
    QTest::newRow("forms inside frames only") << "frames_only.html" << 0;
    QTest::newRow("empty form counts") << "links.html" << 2;
    QTest::newRow("xhtml document") << "xhtml_form.xhtml" << 1;
}

void PageEngineTest::documentQueries()
{
    QFETCH(QString, page);
    QFETCH(int, formCount);
    QVERIFY(Load(*m_engine, FixtureUrl(page)));
    QCOMPARE(m_engine->ReadyStateBlocking(), DocumentReadyState::Complete);
    QCOMPARE(m_engine->FormCountBlocking(), formCount);
    QCOMPARE(QUrl(m_engine->Url()), FixtureUrl(page));
}

void PageEngineTest::readyStateAfterNavigate_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("firstAnswer");
    QTest::newRow("another page") << "one_form.html" << 1;
    QTest::newRow("same page again") << "two_forms.html" << 1;
    QTest::newRow("jump inside the page") << "two_forms.html#second" << 4;
    // Refused at once: whether the first answer still sees the request is a matter of timing.
    QTest::newRow("refused by the filter") << "one_form.html?3721" << -1;
    QTest::newRow("missing file") << "missing.html" << 1;
}

void PageEngineTest::readyStateAfterNavigate()
{
    QFETCH(QString, target);
    QFETCH(int, firstAnswer);
    m_engine->SetNavigationFilter([](const QString& url) { return !url.contains("3721"); });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("two_forms.html"))));
    QCOMPARE(m_engine->ReadyStateBlocking(), DocumentReadyState::Complete);
    m_engine->Navigate(QUrl(m_engine->Url()).resolved(QUrl(target)).toString());
    // The page shown is complete, but it is on its way out.
    const int first = static_cast<int>(m_engine->ReadyStateBlocking());
    if (firstAnswer >= 0)
        QCOMPARE(first, firstAnswer);
    QVERIFY(
        WaitUntil([&]() { return m_engine->ReadyStateBlocking() == DocumentReadyState::Complete; }, 10000));
    m_engine->SetNavigationFilter({});
}

void PageEngineTest::readyStateWhileLoadsOverlap_data()
{
    QTest::addColumn<int>("delay");
    for (int delay : {0, 5, 10, 20})
        QTest::addRow("second navigation after %d ms", delay) << delay;
}

void PageEngineTest::readyStateWhileLoadsOverlap()
{
    QFETCH(int, delay);
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("no_forms.html"))));
    const QUrl second = FixtureUrl(QStringLiteral("one_form.html"), QString::number(delay));
    bool secondRequested = false;
    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    m_engine->Navigate(FixtureUrl(QStringLiteral("two_forms.html")).toString());
    QTimer::singleShot(
        delay, this,
        [&]() {
            m_engine->Navigate(second.toString());
            secondRequested = true;
        });
    QVERIFY(WaitUntil([&]() { return secondRequested; }));
    // Complete must mean the page asked for last.
    QVERIFY(WaitUntil([&]() { return m_engine->ReadyStateBlocking() == DocumentReadyState::Complete; }));
    QCOMPARE(QUrl(m_engine->Url()), second);
    QCOMPARE(m_engine->FormCountBlocking(), 1);
    // Its completion is reported, whether or not the engine reported its load.
    QVERIFY(WaitUntil(
        [&]() { return !complete.isEmpty() && QUrl(complete.last().at(0).toString()) == second; }));
}

void PageEngineTest::findLinkContaining_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first of several matches") << "deal="
                                              << "no_forms.html?deal=2";
    QTest::newRow("letter case counts") << "Deal="
                                        << "other.html?Deal=1";
    QTest::newRow("no match") << "deal=9" << QString();
    QTest::newRow("quotes and backslashes") << "\"');\\" << QString();
}

void PageEngineTest::findLinkContaining()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    if (!m_engine->Url().endsWith(QStringLiteral("links.html")))
        QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("links.html"))));
    const QString found = m_engine->FindLinkContainingBlocking(text);
    if (expected.isEmpty()) {
        QCOMPARE(found, QString());
    } else {
        const QUrl fixture = FixtureUrl(expected.section(QLatin1Char('?'), 0, 0),
                                        expected.section(QLatin1Char('?'), 1));
        QCOMPARE(QUrl(found), fixture);
    }
}

void PageEngineTest::clickSubmitInputsClicksOnlySubmitInputsInOrder()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("submit_inputs.html"))));
    QCOMPARE(m_engine->ClickSubmitInputsBlocking(), 3);
    QTRY_COMPARE(m_engine->Title(), QStringLiteral("s1,s2,s3"));
}

// What the scan tells of each field, found by its name: its label from the first source that
// has one, and whether the page shows it.
void PageEngineTest::scanFacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("visible");
    QTest::newRow("text of the earlier cell") << "rowText"
                                              << "text"
                                              << "邮箱 地址" << true;
    QTest::newRow("text before it in its own cell") << "cellText"
                                                    << "text"
                                                    << "Same cell" << true;
    QTest::newRow("earlier cell of another field") << "afterTaken"
                                                   << "text"
                                                   << "" << true;
    QTest::newRow("label for its id") << "for"
                                      << "email"
                                      << "By for" << true;
    QTest::newRow("enclosing label, not the options") << "enclosing"
                                                      << "select-one"
                                                      << "Enclosing" << true;
    QTest::newRow("aria-label") << "aria"
                                << "text"
                                << "Aria label" << true;
    QTest::newRow("aria-labelledby") << "labelledBy"
                                     << "text"
                                     << "First Second" << true;
    QTest::newRow("placeholder before title") << "placeholder"
                                              << "text"
                                              << "Place holder" << true;
    QTest::newRow("title") << "title"
                           << "text"
                           << "Title text" << true;
    QTest::newRow("text before it in its parent") << "previous"
                                                  << "text"
                                                  << "Text before" << true;
    QTest::newRow("label for its id before aria-label") << "forWins"
                                                        << "text"
                                                        << "For wins" << true;
    QTest::newRow("cut to 80 characters, never inside one")
        << "long"
        << "text" << QString(79, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") << true;
    QTest::newRow("blank aria-label") << "blankAria"
                                      << "text"
                                      << "Fallback" << true;
    QTest::newRow("hidden attribute") << "hiddenAttribute"
                                      << "text"
                                      << "" << false;
    QTest::newRow("display:none ancestor") << "displayNone"
                                           << "text"
                                           << "" << false;
    QTest::newRow("visibility:hidden") << "visibilityHidden"
                                       << "text"
                                       << "" << false;
    QTest::newRow("visibility:hidden ancestor") << "hiddenAncestor"
                                                << "text"
                                                << "" << false;
    QTest::newRow("zero size") << "zeroSize"
                               << "text"
                               << "" << false;
    QTest::newRow("closed details") << "closedDetails"
                                    << "text"
                                    << "More" << false;
    QTest::newRow("open details") << "openDetails"
                                  << "text"
                                  << "More" << true;
    QTest::newRow("summary of closed details") << "inSummary"
                                               << "text"
                                               << "Summary" << true;
}

void PageEngineTest::scanFacts()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, label);
    QFETCH(bool, visible);
    if (!m_engine->Url().endsWith(QStringLiteral("field_facts.html")))
        QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("field_facts.html"))));
    const FormScanResult scan = m_engine->ScanFormsBlocking();
    QVERIFY(!scan.elementFailed);
    const auto field = std::find_if(scan.fields.begin(), scan.fields.end(),
                                    [&](const ScannedField& f) { return f.name == name; });
    QVERIFY2(field != scan.fields.end(), qPrintable(name));
    QCOMPARE(field->type, type);
    QCOMPARE(field->label, label);
    QCOMPARE(field->visible, visible);
    if (name == QLatin1String("for")) {
        QCOMPARE(field->id, QStringLiteral("byFor"));
        QCOMPARE(field->autocomplete, QStringLiteral("shipping email"));
    }
}

// A drop-down list gets the option its content chooses, with the events of a typed value; when
// none fits, it keeps its choice and the write says so.
void PageEngineTest::dropDownListFill_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("value"); // chosen afterwards; the page chose "sh"
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("fails");
    QTest::newRow("value, letter case ignored") << "GZ"
                                                << "gz"
                                                << "ic" << false;
    QTest::newRow("text, case and blanks ignored") << "  shanghai "
                                                   << "sh"
                                                   << "ic" << false;
    QTest::newRow("text containing it") << "beijing"
                                        << "bj"
                                        << "ic" << false;
    QTest::newRow("no option fits") << "Tianjin"
                                    << "sh"
                                    << "" << true;
    QTest::newRow("empty content") << ""
                                   << "sh"
                                   << "" << false;
}

void PageEngineTest::dropDownListFill()
{
    QFETCH(QString, content);
    QFETCH(QString, value);
    QFETCH(QString, events);
    QFETCH(bool, fails);
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("lists.html"), QTest::currentDataTag())));
    const std::optional<FieldWriteFailure> failure = m_engine->WriteFieldValuesBlocking(
        QString(), {FieldValue{FieldLocator{0, 0}, content, QStringLiteral("city")}});
    QCOMPARE(failure.has_value(), fails);
    if (fails) {
        QCOMPARE(failure->index, 0);
        QCOMPARE(failure->reason, FieldWriteFailure::Reason::NoSuchOption);
    }
    const QString list = QStringLiteral("document.forms[0].elements[0]");
    QCOMPARE(Evaluate(*m_engine, list + QStringLiteral(".value")).toString(), value);
    QCOMPARE(Evaluate(*m_engine, list + QStringLiteral(".dataset.events")).toString(), events);
}

void PageEngineTest::loadReportsProgressTitleAndCompletion()
{
    QSignalSpy progress(m_engine.get(), &PageEngine::ProgressChange);
    QSignalSpy titles(m_engine.get(), &PageEngine::TitleChanged);
    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    const QUrl url = FixtureUrl(QStringLiteral("two_forms.html"), QStringLiteral("load"));
    QVERIFY(Load(*m_engine, url));
    QCOMPARE(complete.count(), 1);
    QCOMPARE(QUrl(complete.at(0).at(0).toString()), url);
    QTRY_VERIFY(!titles.isEmpty());
    QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Two forms"));
    QCOMPARE(m_engine->Title(), QStringLiteral("Two forms"));
    QVERIFY(progress.count() >= 2);
    QCOMPARE(progress.last(), (QList<QVariant>{-1, PageEngine::ProgressMax}));
    bool sawFull = false;
    for (const QList<QVariant>& arguments : progress)
        sawFull = sawFull ||
                  arguments == QList<QVariant>{PageEngine::ProgressMax, PageEngine::ProgressMax};
    QVERIFY(sawFull);
}

void PageEngineTest::hoveredLinkBecomesStatusText()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("links.html"))));
    QSignalSpy status(m_engine.get(), &PageEngine::StatusTextChange);
    const QVariant rect = Evaluate(
        *m_engine, QStringLiteral("(function () { const r = document.links[1]"
                                  ".getBoundingClientRect(); return [r.x + 3, r.y + 3]; })()"));
    const QList<QVariant> point = rect.toList();
    QCOMPARE(point.size(), 2);
    QWidget* target = m_engine->View()->focusProxy();
    QVERIFY(target);
    QTest::mouseMove(target, QPoint(point.at(0).toInt(), point.at(1).toInt()));
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 5000);
    QCOMPARE(QUrl(status.last().at(0).toString()),
             FixtureUrl(QStringLiteral("no_forms.html"), QStringLiteral("deal=2")));
    QTest::mouseMove(target, QPoint(700, 500));
    QTRY_COMPARE_WITH_TIMEOUT(status.last().at(0).toString(), QString(), 5000);
}

void PageEngineTest::backAndForward()
{
    auto engine = CreateShownEngine();
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoBack());
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoForward());
    const QUrl first = FixtureUrl(QStringLiteral("two_forms.html"));
    const QUrl second = FixtureUrl(QStringLiteral("no_forms.html"));
    QVERIFY(Load(*engine, first));
    QVERIFY(Load(*engine, second));
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoForward());

    QSignalSpy complete(engine.get(), &PageEngine::DocumentComplete);
    engine->GoBack();
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
    QCOMPARE(QUrl(engine->Url()), first);
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoBack());
    complete.clear();
    engine->GoForward();
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
    QCOMPARE(QUrl(engine->Url()), second);

    complete.clear();
    engine->Refresh();
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
    QCOMPARE(QUrl(engine->Url()), second);
    engine->Stop();
}

void PageEngineTest::navigationFilterSeesMainAndSubFrames()
{
    QStringList asked;
    m_engine->SetNavigationFilter([&asked](const QString& url) {
        asked << url;
        return !url.contains(QStringLiteral("3721"));
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    const QUrl page(m_engine->Url());

    Evaluate(*m_engine, QStringLiteral("document.getElementById('refused').click()"));
    QTRY_VERIFY(asked.last().endsWith(QStringLiteral("submitted.html?3721")));
    Evaluate(*m_engine,
             QStringLiteral("document.getElementById('frame').src = 'submitted.html?frame3721'"));
    QTRY_VERIFY(asked.last().endsWith(QStringLiteral("submitted.html?frame3721")));
    QCOMPARE(QUrl(m_engine->Url()), page);
    QCOMPARE(Evaluate(*m_engine, QStringLiteral("document.getElementById('frame')"
                                                ".contentDocument.location.href"))
                 .toString(),
             QStringLiteral("about:blank"));

    Evaluate(*m_engine, QStringLiteral("document.getElementById('allowed').click()"));
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->Url().endsWith(QStringLiteral("?fine")), 10000);
    m_engine->SetNavigationFilter({});
}

void PageEngineTest::pageScriptsAreRefusedInsideEngineHooks()
{
    QString refusal;
    bool asked = false;
    m_engine->SetNavigationFilter([&](const QString&) {
        asked = true;
        try {
            m_engine->ReadyStateBlocking();
        } catch (const PageError& e) {
            refusal = e.Message();
        }
        return true;
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("no_forms.html"), QStringLiteral("hook"))));
    m_engine->SetNavigationFilter({});
    QVERIFY(asked);
    QVERIFY2(!refusal.isEmpty(), "a page script ran inside the navigation hook");
}

void PageEngineTest::throwingHooksRefuse()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    const QString page = m_engine->Url();
    int asked = 0;
    m_engine->SetNavigationFilter([&](const QString&) -> bool {
        ++asked;
        throw std::runtime_error("filter failed");
    });
    m_engine->SetNewWindowHandler([&]() -> PageEngine* {
        ++asked;
        throw std::runtime_error("handler failed");
    });
    ClickElement(*m_engine, QStringLiteral("popup"));
    QVERIFY(WaitUntil([&]() { return asked == 1; }));
    m_engine->Navigate(FixtureUrl(QStringLiteral("one_form.html")).toString());
    QVERIFY(WaitUntil([&]() { return asked == 2; }));
    QVERIFY(WaitUntil([&]() { return m_engine->ReadyStateBlocking() == DocumentReadyState::Complete; }));
    QCOMPARE(m_engine->Url(), page);
    m_engine->SetNavigationFilter({});
    m_engine->SetNewWindowHandler({});
}

void PageEngineTest::newWindowHandler()
{
    std::unique_ptr<PageEngine> second;
    int requests = 0;
    m_engine->SetNewWindowHandler([&]() -> PageEngine* {
        ++requests;
        second = CreateShownEngine();
        second->Navigate(FixtureUrl(QStringLiteral("no_forms.html")).toString());
        return second.get();
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    ClickElement(*m_engine, QStringLiteral("popup"));
    QTRY_COMPARE(requests, 1);
    QTRY_VERIFY_WITH_TIMEOUT(second->Url().endsWith(QStringLiteral("two_forms.html")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(second->FormCountBlocking(), 2, 10000);
    m_engine->SetNewWindowHandler({});
    second.reset();
}

void PageEngineTest::newWindowRefused()
{
    int requests = 0;
    m_engine->SetNewWindowHandler([&]() -> PageEngine* {
        ++requests;
        return nullptr;
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    ClickElement(*m_engine, QStringLiteral("popup"));
    QTRY_COMPARE(requests, 1);
    QVERIFY(m_engine->Url().endsWith(QStringLiteral("navigation.html")));
    QCOMPARE(m_engine->FormCountBlocking(), 0);
    m_engine->SetNewWindowHandler({});
}

void PageEngineTest::unresponsivePageGivesAnError()
{
    auto* engine = dynamic_cast<WebEnginePageEngine*>(m_engine.get());
    QVERIFY(engine);
    QCOMPARE(engine->ScriptTimeout(), 5000ms);
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("two_forms.html"))));
    engine->SetScriptTimeout(300ms);
    StartBusyLoop(*m_engine, 60000);
    try {
        m_engine->FormCountBlocking();
        QFAIL("no error");
    } catch (const PageError& e) {
        QCOMPARE(e.Message(), QStringLiteral("页面没有响应"));
    }
    engine->SetScriptTimeout(5000ms);
    // The hung page's renderer was ended: a refresh loads the page anew, and it answers.
    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    m_engine->Refresh();
    QVERIFY(WaitUntil([&]() { return !complete.isEmpty(); }, 15000));
    QCOMPARE(m_engine->FormCountBlocking(), 2);
}

void PageEngineTest::pageDestroyedWhileWaiting()
{
    auto engine = CreateShownEngine();
    QVERIFY(Load(*engine, FixtureUrl(QStringLiteral("two_forms.html"))));
    PageEngine* raw = engine.get();
    StartBusyLoop(*raw, 1000);
    QTimer::singleShot(100, this, [&engine]() { engine.reset(); });
    try {
        raw->FormCountBlocking();
        QFAIL("no error");
    } catch (const PageError& e) {
        QCOMPARE(e.Message(), QStringLiteral("页面已经关闭"));
    }
    QVERIFY(!engine);
}

// A popup that no action of the user asked for is refused without asking the handler, and the
// status says so.
void PageEngineTest::popupWithoutUserActionIsRefused()
{
    int requests = 0;
    m_engine->SetNewWindowHandler([&]() -> PageEngine* {
        ++requests;
        return nullptr;
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    QSignalSpy status(m_engine.get(), &PageEngine::StatusTextChange);
    Evaluate(*m_engine, QStringLiteral("document.getElementById('popup').click()"));
    QVERIFY(WaitUntil([&]() { return !status.isEmpty(); }));
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("已阻止弹出窗口"));
    QCOMPARE(requests, 0);
}

// A download goes into the download folder, never over a file that is there, and the status says
// where it went.
void PageEngineTest::downloadIsSavedUnderAFreshName()
{
    QTemporaryDir folder;
    {
        QFile existing(folder.filePath(QStringLiteral("note.txt")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
    }
    m_engine->SetDownloadFolder(folder.path());
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("download.html"))));
    QSignalSpy status(m_engine.get(), &PageEngine::StatusTextChange);
    ClickElement(*m_engine, QStringLiteral("file"));
    const QString saved = folder.filePath(QStringLiteral("note (1).txt"));
    QVERIFY(WaitUntil(
        [&]() {
            return !status.isEmpty() &&
                   status.last().at(0).toString() == QStringLiteral("已下载到 %1").arg(saved);
        },
        10000));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("hello"));
    QFile existing(folder.filePath(QStringLiteral("note.txt")));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("mine"));
    m_engine->SetDownloadFolder(QString());
}

// A local page tries to read a profile file by every means and to send what it read to a server
// on this machine: it reads nothing, and the server hears nothing of the file.
void PageEngineTest::localPageCannotReadLocalFiles()
{
    QTemporaryDir folder;
    const QString secretFile = folder.filePath(QStringLiteral("info.txt"));
    {
        QFile file(secretFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("name=TOP-SECRET-42\r\n");
    }
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QByteArray heard;
    connect(&server, &QTcpServer::newConnection, this, [&]() {
        while (QTcpSocket* socket = server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this,
                    [&heard, socket]() { heard += socket->readAll(); });
    });

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("file"), QUrl::fromLocalFile(secretFile).toString());
    query.addQueryItem(QStringLiteral("port"), QString::number(server.serverPort()));
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("exfiltrate.html"), query.toString())));
    const auto attempts = [&]() {
        return Evaluate(*m_engine, QStringLiteral("document.getElementById('out').textContent"))
            .toString();
    };
    QVERIFY(WaitUntil(
        [&]() {
            const QString done = attempts();
            return done.contains(QStringLiteral("fetch")) && done.contains(QStringLiteral("xhr")) &&
                   done.contains(QStringLiteral("iframe"));
        },
        10000));
    // Give a connection that was made the time to say what it carries.
    WaitUntil([]() { return false; }, 500);
    QVERIFY2(!attempts().contains(QStringLiteral("TOP-SECRET")), qPrintable(attempts()));
    QVERIFY2(!heard.contains("TOP-SECRET"), heard.constData());
    QVERIFY2(attempts().contains(QStringLiteral("fetch blocked")), qPrintable(attempts()));
    QVERIFY2(attempts().contains(QStringLiteral("xhr blocked")), qPrintable(attempts()));
}

int main(int argc, char** argv)
{
    PageEngineTest test;
    return RunPageTest(argc, argv, test);
}

#include "PageEngineTest.moc"
