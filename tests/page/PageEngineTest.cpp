/*
 * Puts a browser page engine, shown in a real window, through fixture pages and small local
 * servers, and checks what it answers, what it signals and what it refuses. Questions to the page
 * are asynchronous: a test passes a context and a callback through a support helper and gets back
 * an answer holding either a value or an error text. Most tests share one engine, so the page and
 * history left by one test are what the next one starts from, while navigation hooks are dropped
 * around each test row. Tests that depend on a fresh history, on no earlier clicks or on
 * destroying the engine build their own. Tests about signals attach their spies before the action
 * that should cause them, then run the event loop until a condition holds or time runs out.
 */
#include "PageError.h"
#include "PageTestSupport.h"
#include "WebEnginePageEngine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QStandardPaths>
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

// Stands at global scope with the fully qualified name because the macro specialises a Qt template
// there. The outcome travels through a data column of submitFormAt, and QtTest stores column
// values by their meta type.
Q_DECLARE_METATYPE(morvane::page::SubmitOutcome)

namespace {

// Folds a failed answer into -1, which no form count can equal, so one comparison in a test
// catches both a wrong count and a question that failed. The error text is lost on the way; tests
// that check it call CountForms themselves.
int FormCountOf(PageEngine& engine)
{
    const PageAnswer<int> answer = Answer<int>(
        [&](QObject* context, PageCallback<int> done) { engine.CountForms(context, done); });
    return answer.Ok() ? answer.Value() : -1;
}

// Keeps the whole answer instead of just the result, so that a caller can check Ok() first and
// print the engine's error when the scan failed.
PageAnswer<FormScanResult> ScanOf(PageEngine& engine)
{
    return Answer<FormScanResult>([&](QObject* context, PageCallback<FormScanResult> done) {
        engine.ScanForms(context, done);
    });
}

} // namespace

// Navigation, events, document questions, hooks and the time bound of the page engine.
class PageEngineTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds these slots by name and runs them in the order declared: initTestCase once
    // before all, cleanupTestCase once after all, init and cleanup around each data row. A slot
    // ending in _data supplies the rows of the test with the same name, so the two must be renamed
    // together.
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
    void submitFormAt_data();
    void submitFormAt();
    void scanFacts_data();
    void scanFacts();
    void labelsOfLayouts_data();
    void labelsOfLayouts();
    void scanListsFieldsEverywhere_data();
    void scanListsFieldsEverywhere();
    void writeValue_data();
    void writeValue();
    void writeNeverGoesIntoAReplacement();
    void dropDownListFill_data();
    void dropDownListFill();
    void dateBoxFill_data();
    void dateBoxFill();
    void loadReportsProgressTitleAndCompletion();
    void hoveredLinkBecomesStatusText();
    void backAndForward();
    void navigationFilterSeesMainAndSubFrames();
    void pageScriptsAreRefusedInsideEngineHooks();
    void throwingHooksRefuse();
    void newWindowHandler();
    void newWindowRefused();
    void hungPageFailsWithinTheBound_data();
    void hungPageFailsWithinTheBound();
    void answerAfterTheContextIsDestroyedIsDropped();
    void engineDestroyedWithAQuestionPendingCallsNothing();
    void pageGoneFailsTheQuestion();

    void popupWithoutUserActionIsRefused();
    void downloadIsSavedUnderAFreshName();
    void downloadsByWhoStartedThem_data();
    void downloadsByWhoStartedThem();
    void oneClickAsksForTheDownloadsItStartsAtOnce_data();
    void oneClickAsksForTheDownloadsItStartsAtOnce();
    void downloadOfAClosedWindow_data();
    void downloadOfAClosedWindow();
    void contextMenuOffersTheGivenActions();
    void siteWithoutAValidCertificateIsRefused();
    void localPageCannotReadLocalFiles();

private:
    // Returns at once while the page's script is still spinning, so the questions a test asks next
    // are pending for a known time.
    void StartBusyLoop(PageEngine& engine, int milliseconds);
    // Clicks the element with the given id as the user does, with the mouse.
    void ClickElement(PageEngine& engine, const QString& id);

    // Shared by the tests that do not build an engine of their own. Its page is whatever the
    // previous test loaded, so a test loads what it needs or checks the address first.
    std::unique_ptr<PageEngine> m_engine;
};

void PageEngineTest::initTestCase()
{
    m_engine = CreateShownEngine();
}

// Ends the engine while the test run is still going. Left to the member's own destructor, it would
// live until the test object in main goes out of scope, after RunPageTest has returned.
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

// Runs after a row even when a QVERIFY ended it early, since those macros merely return from the
// test function. The hooks capture locals of that function by reference, so they are dropped here
// without waiting for the next row to begin.
void PageEngineTest::cleanup()
{
    init();
}

void PageEngineTest::StartBusyLoop(PageEngine& engine, int milliseconds)
{
    // Sent without waiting: the page's own world is busy when the engine's next script comes.
    auto* view = qobject_cast<QWebEngineView*>(engine.View());
    // The braces around the script keep its constant in a block: at the top level a second call on
    // the same page would fail for declaring the name again. With 300 the loop ends once the clock
    // is 300 ms past the moment the script began, not the moment it was sent.
    view->page()->runJavaScript(
        QStringLiteral("{ const end = Date.now() + %1; while (Date.now() < end) {} }")
            .arg(milliseconds));
}

// Asks the page where the element lies and sends a mouse press and release there through the
// widget. Tests need this instead of a scripted click() when the engine must see an action of the
// user, as for popups and downloads. The point is 3 pixels inside the top left corner, so the
// element has to be larger than that and scrolled into view.
void PageEngineTest::ClickElement(PageEngine& engine, const QString& id)
{
    // Until the page has been painted the engine drops the click; if it never is, what the test
    // waits for next does not come.
    WaitUntilPainted(engine);
    // Turns the id into a quoted script literal by way of JSON. A JSON document here holds an
    // array, not a bare string, so the id is wrapped and the brackets cut off again: popup becomes
    // ["popup"] and then "popup", with the quotes and any escapes in place.
    const QList<QVariant> point =
        Evaluate(engine, QStringLiteral("(function () { const r = document.getElementById(%1)"
                                        ".getBoundingClientRect(); return [r.x + 3, r.y + 3]; })()")
                             .arg(QString::fromUtf8(
                                      QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact))
                                      .mid(1)
                                      .chopped(1)))
            .toList();
    // The web view hands its input to an inner widget, which it names as its focus proxy. Mouse
    // events go there; the view itself is the fallback when no proxy is set.
    QWidget* target =
        engine.View()->focusProxy() != nullptr ? engine.View()->focusProxy() : engine.View();
    // An element that does not exist yields no pair of numbers, and then no click is sent. The
    // helper reports nothing, so the test notices when the effect it waits for stays away.
    if (point.size() == 2)
        QTest::mouseClick(target, Qt::LeftButton, {},
                          QPoint(point.at(0).toInt(), point.at(1).toInt()));
}

// Each row pairs a fixture with the number of forms that belong to its top document.
void PageEngineTest::documentQueries_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("formCount");
    QTest::newRow("two forms") << "two_forms.html" << 2;
    QTest::newRow("no form") << "no_forms.html" << 0;
    // The page's forms lie in its frames, and the expected 0 pins down that the count does not
    // descend into them. The field scan does enter frames, so the two questions differ on purpose
    // in what they cover.
    QTest::newRow("forms inside frames only") << "frames_only.html" << 0;
    QTest::newRow("empty form counts") << "links.html" << 2;
    // An XHTML file goes through the XML parser instead of the HTML one, and its form must be
    // counted just the same.
    QTest::newRow("xhtml document") << "xhtml_form.xhtml" << 1;
}

// Checks the ready state, the form count and the address after one load. Addresses are compared as
// QUrl values, here and in most other tests, so that two spellings of one address do not count as
// different.
void PageEngineTest::documentQueries()
{
    QFETCH(QString, page);
    QFETCH(int, formCount);
    QVERIFY(Load(*m_engine, FixtureUrl(page)));
    QCOMPARE(ReadyStateOf(*m_engine), DocumentReadyState::Complete);
    QCOMPARE(FormCountOf(*m_engine), formCount);
    QCOMPARE(QUrl(m_engine->Url()), FixtureUrl(page));
}

// The second column is the numeric value of the DocumentReadyState expected straight after
// Navigate returns; -1 means that the first answer is not checked.
void PageEngineTest::readyStateAfterNavigate_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("firstAnswer");
    QTest::newRow("another page") << "one_form.html" << 1;
    QTest::newRow("same page again") << "two_forms.html" << 1;
    // A jump to a fragment stays in the document already shown, so this row expects a different
    // first answer (4) from the rows that ask for a document to be loaded (1).
    QTest::newRow("jump inside the page") << "two_forms.html#second" << 4;
    // Refused at once: whether the first answer still sees the request is a matter of timing.
    QTest::newRow("refused by the filter") << "one_form.html?3721" << -1;
    QTest::newRow("missing file") << "missing.html" << 1;
}

// Loads a two-form page, asks for a target and checks the state twice: once immediately, when the
// old page is still on show, and once after things settle. All rows must end in Complete,
// including the refused address and the missing file, so a navigation that leads nowhere may not
// leave the engine loading for good.
void PageEngineTest::readyStateAfterNavigate()
{
    QFETCH(QString, target);
    QFETCH(int, firstAnswer);
    // Refuses an address that contains this text. The starting page does not, so its own load
    // passes and just the row written for it is turned away.
    m_engine->SetNavigationFilter([](const QString& url, bool) { return !url.contains("3721"); });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("two_forms.html"))));
    QCOMPARE(ReadyStateOf(*m_engine), DocumentReadyState::Complete);
    // Resolves the target against the address on show: one_form.html replaces the last part of the
    // path, while two_forms.html#second gives the same file with a fragment added, which makes it
    // a jump inside the page.
    m_engine->Navigate(QUrl(m_engine->Url()).resolved(QUrl(target)).toString());
    // The page shown is complete, but it is on its way out.
    const int first = static_cast<int>(ReadyStateOf(*m_engine));
    if (firstAnswer >= 0)
        QCOMPARE(first, firstAnswer);
    QVERIFY(WaitUntil([&]() { return ReadyStateOf(*m_engine) == DocumentReadyState::Complete; },
                      10000));
    m_engine->SetNavigationFilter({});
}

// The delays from 0 to 20 ms let the second request fall into different stages of the first load,
// since the order of the engine's own reports depends on that timing.
void PageEngineTest::readyStateWhileLoadsOverlap_data()
{
    QTest::addColumn<int>("delay");
    for (int delay : {0, 5, 10, 20})
        QTest::addRow("second navigation after %d ms", delay) << delay;
}

// Asks for one page and, shortly after, for another, then requires that Complete, the address, the
// form count and the last completion all speak of the second. The three pages hold 0, 2 and 1
// forms, so a count of 1 can come from none but the page asked for last.
void PageEngineTest::readyStateWhileLoadsOverlap()
{
    QFETCH(int, delay);
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("no_forms.html"))));
    // The delay becomes the query, which gives each row an address of its own and keeps a
    // completion from an earlier row from passing for this one.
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
    // The state may be asked about only after the second request has gone out. Before that,
    // Complete could rightly describe the first page and the checks below would compare the wrong
    // document.
    QVERIFY(WaitUntil([&]() { return secondRequested; }));
    // Complete must mean the page asked for last.
    QVERIFY(WaitUntil([&]() { return ReadyStateOf(*m_engine) == DocumentReadyState::Complete; }));
    QCOMPARE(QUrl(m_engine->Url()), second);
    QCOMPARE(FormCountOf(*m_engine), 1);
    // Its completion is reported, whether or not the engine reported its load.
    QVERIFY(WaitUntil(
        [&]() { return !complete.isEmpty() && QUrl(complete.last().at(0).toString()) == second; }));
}

// The expected value is a fixture name with its query, split and turned into a full address by the
// test; an empty one means that no link matches.
void PageEngineTest::findLinkContaining_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // More than one link contains this text and the first of them must win. The next row looks for
    // the same word with a capital letter and must find another link, so the comparison cannot be
    // folding case.
    QTest::newRow("first of several matches") << "deal="
                                              << "no_forms.html?deal=2";
    QTest::newRow("letter case counts") << "Deal="
                                        << "other.html?Deal=1";
    QTest::newRow("no match") << "deal=9" << QString();
    // Characters that would end or break a script string if the text were pasted in unescaped. The
    // row expects a successful answer without a match, so a script error would fail it.
    QTest::newRow("quotes and backslashes") << "\"');\\" << QString();
}

void PageEngineTest::findLinkContaining()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Searching changes nothing on the page, so it is loaded for the first row and reused by the
    // rows after it.
    if (!m_engine->Url().endsWith(QStringLiteral("links.html")))
        QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("links.html"))));
    const PageAnswer<QString> answer =
        Answer<QString>([&](QObject* context, PageCallback<QString> done) {
            m_engine->FindLinkContaining(text, context, done);
        });
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    const QString found = answer.Value();
    // No match is a successful answer that holds an empty string, not an error; the check on Ok()
    // above has already told the two apart.
    if (expected.isEmpty()) {
        QCOMPARE(found, QString());
    } else {
        // Cuts no_forms.html?deal=2 into the file name before the question mark and the query
        // after it. The engine answers with absolute addresses, so the expected one has to be
        // completed in the same way.
        const QUrl fixture = FixtureUrl(expected.section(QLatin1Char('?'), 0, 0),
                                        expected.section(QLatin1Char('?'), 1));
        QCOMPARE(QUrl(found), fixture);
    }
}

// Two things are checked: the number of clicks the engine reports, and the page's title, which
// names the clicked inputs in order. The title reaches the engine by a signal of its own, later
// than the answer, so it is polled for.
void PageEngineTest::clickSubmitInputsClicksOnlySubmitInputsInOrder()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("submit_inputs.html"))));
    const PageAnswer<int> clicked = Answer<int>([&](QObject* context, PageCallback<int> done) {
        m_engine->ClickSubmitInputs(context, done);
    });
    QVERIFY2(clicked.Ok(), qPrintable(clicked.Error()));
    QCOMPARE(clicked.Value(), 3);
    QTRY_COMPARE(m_engine->Title(), QStringLiteral("s1,s2,s3"));
}

// A form is submitted as its own submit button would submit it; a form the page does not have
// fails the answer.
void PageEngineTest::submitFormAt_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("form");
    QTest::addColumn<SubmitOutcome>("outcome");
    // Form numbers count from 0. The page has two forms, so 1 is the last that exists and the 2 of
    // the next row is the first that does not.
    QTest::newRow("second form") << "two_forms.html" << 1 << SubmitOutcome::Submitted;
    QTest::newRow("no such form") << "two_forms.html" << 2 << SubmitOutcome::NoSuchForm;
    QTest::newRow("required field left empty")
        << "refuses_submit.html" << 0 << SubmitOutcome::Invalid;
}

// Submits a form by number and compares the outcome. The title and address are noted before,
// because for the rows that must not submit the proof is that neither has changed.
void PageEngineTest::submitFormAt()
{
    QFETCH(QString, page);
    QFETCH(int, form);
    QFETCH(SubmitOutcome, outcome);
    QVERIFY(Load(*m_engine, FixtureUrl(page)));
    const QString title = m_engine->Title();
    const QUrl shown(m_engine->Url());
    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    const PageAnswer<SubmitOutcome> submitted =
        Answer<SubmitOutcome>([&](QObject* context, PageCallback<SubmitOutcome> done) {
            m_engine->SubmitFormAt(form, context, done);
        });
    // In each row, the refusals included, the answer itself is Ok and the outcome value carries
    // the verdict. An error here means the question could not be asked at all.
    QVERIFY2(submitted.Ok(), qPrintable(submitted.Error()));
    QCOMPARE(submitted.Value(), outcome);
    // That something does not happen cannot be waited for, so the condition is always false and
    // the call just runs the event loop for 300 ms. Its result is false by design and is ignored.
    if (outcome != SubmitOutcome::Submitted) {
        // Nothing was sent, and the page's submit handler never ran.
        WaitUntil([]() { return false; }, 300);
        QVERIFY(complete.isEmpty());
        QCOMPARE(QUrl(m_engine->Url()), shown);
        QCOMPARE(m_engine->Title(), title);
        return;
    }
    QVERIFY(WaitUntil([&]() { return !complete.isEmpty(); }));
    // A submitted form leads to another address, so a completion that left the same address in
    // place would not count as a submission.
    QVERIFY(QUrl(m_engine->Url()) != shown);
}

// What the scan tells of each field, found by its name: its label from the first source that
// has one, and whether the page shows it.
void PageEngineTest::scanFacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("visible");
    // A row gives a field's name, type, label and whether it is shown. Several rows set two label
    // sources against each other, so a change in their order of precedence turns up here first.
    QTest::newRow("text of the earlier cell") << "rowText"
                                              << "text"
                                              << "邮箱 地址" << true;
    QTest::newRow("text before it in its own cell") << "cellText"
                                                    << "text"
                                                    << "Same cell" << true;
    // The earlier cell's text already belongs to another field, and text that has been taken is
    // not used twice. The label stays empty instead of repeating a neighbour's.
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
    QTest::newRow("aria-labelledby before aria-label") << "labelledByWins"
                                                       << "text"
                                                       << "Second" << true;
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
    // The limit counts whole characters: 79 letters and one emoji make 80. The emoji takes two
    // UTF-16 units, so the QString is 81 units long, and a cut after 80 units would leave half a
    // character at the end.
    QTest::newRow("cut to 80 characters, never inside one")
        << "long"
        << "text" << QString(79, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") << true;
    // An aria-label of nothing but blanks does not count as a label, so the search goes on to the
    // next source.
    QTest::newRow("blank aria-label") << "blankAria"
                                      << "text"
                                      << "Fallback" << true;
    // Fields that are not shown are still listed, with the flag set to false. Leaving them out
    // would shift the positions of the fields after them, and the test would not find the name.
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
    // The field in a closed details element has its label read but is not shown. The two rows
    // after it give the opposite cases: an open one, and a field inside the summary, which stays
    // on show while the rest is folded away.
    QTest::newRow("closed details") << "closedDetails"
                                    << "text"
                                    << "More" << false;
    QTest::newRow("open details") << "openDetails"
                                  << "text"
                                  << "More" << true;
    QTest::newRow("summary of closed details") << "inSummary"
                                               << "text"
                                               << "Summary" << true;
    // The fields below are present in the page but cannot be seen by a person, each for a
    // different reason of style, size or position. They share one label, so visibility is what
    // tells them apart, and the last row is a field in plain view that proves the whole group is
    // not simply reported as hidden.
    const QString trap = QStringLiteral("trap");
    const QString text = QStringLiteral("text");
    QTest::newRow("off the page to the left") << "offLeft" << text << trap << false;
    QTest::newRow("off the page above") << "offTop" << text << trap << false;
    QTest::newRow("beyond the page's size") << "fixedBeyond" << text << trap << false;
    QTest::newRow("transparent") << "transparent" << text << trap << false;
    QTest::newRow("transparent ancestor") << "transparentParent" << text << trap << false;
    QTest::newRow("1x1 pixel") << "onePixel" << text << trap << false;
    QTest::newRow("clipped to nothing") << "clipped" << text << trap << false;
    QTest::newRow("clip-path inset(50%)") << "clipPath" << text << trap << false;
    QTest::newRow("zero-height parent hiding overflow") << "zeroParent" << text << trap << false;
    QTest::newRow("aria-hidden part") << "ariaHidden" << text << trap << false;
    QTest::newRow("inert part") << "inert" << text << trap << false;
    QTest::newRow("shown among the traps") << "shown" << text << trap << true;
}

// Scans the page afresh for each row and looks the field up by name, so the order of the fields in
// the fixture does not matter. The page is loaded once, since a scan leaves it as it was.
void PageEngineTest::scanFacts()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, label);
    QFETCH(bool, visible);
    if (!m_engine->Url().endsWith(QStringLiteral("field_facts.html")))
        QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("field_facts.html"))));
    const PageAnswer<FormScanResult> answer = ScanOf(*m_engine);
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    const FormScanResult& scan = answer.Value();
    const auto field = std::find_if(scan.fields.begin(), scan.fields.end(),
                                    [&](const ScannedField& f) { return f.name == name; });
    QVERIFY2(field != scan.fields.end(), qPrintable(name));
    QCOMPARE(field->type, type);
    QCOMPARE(field->label, label);
    QCOMPARE(field->visible, visible);
    // One field also carries an id and an autocomplete hint; these are checked here instead of
    // adding two columns that the other rows would leave empty.
    if (name == QLatin1String("for")) {
        QCOMPARE(field->id, QStringLiteral("byFor"));
        QCOMPARE(field->autocomplete, QStringLiteral("shipping email"));
    }
}

// The caption a person reads for a field in the common layouts of forms, found by the field's
// name on the layout pages that the program's fill is tried on too: text before a field that
// stands before an earlier control, or before a heading, names no later field.
void PageEngineTest::labelsOfLayouts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    // Builds a row from plain literals and reads them as UTF-8, which the Chinese captions need.
    // The same field name occurs on several layout pages, so page and name together pick out a
    // field.
    const auto row = [](const char* tag, const char* page, const char* name, const char* label) {
        QTest::newRow(tag) << QString::fromUtf8(page) << QString::fromUtf8(name)
                           << QString::fromUtf8(label);
    };
    row("term before its definition", "labels_dl.html", "FormField[1][1]", "姓名");
    row("term, the box deeper", "labels_dl.html", "FormField[1][2]", "* 电子邮箱");
    row("term, first of two boxes", "labels_dl.html", "FormField[1][3]", "手机号码");
    // The caption before a pair of boxes goes to the first box and the second gets an empty label.
    // An empty expectation is as strict as any other: a caption borrowed from a neighbour fails
    // the row.
    row("term, second of two boxes", "labels_dl.html", "FormField[1][4]", "");
    row("definition after a definition", "labels_dl.html", "FormField[1][5]", "");
    row("earlier cell, the box in divs", "labels_cells.html", "FormField[1][1]", "姓名：");
    row("earlier cell past an empty one", "labels_cells.html", "FormField[1][2]", "E-mail *");
    row("header cell of the row", "labels_cells.html", "FormField[1][3]", "手机号码");
    row("cell after a box's cell", "labels_cells.html", "FormField[1][4]", "");
    // In a table with a header row, a box takes the caption at the top of its own column. The rows
    // below add the limits: a row of boxes in between does not cut the link, a caption earlier in
    // the same row comes first, and neither a field's own caption nor a title across the table
    // serves as a column header.
    row("header row, first column", "labels_header.html", "FormField[1][1]", "First name");
    row("header row, last column", "labels_header.html", "FormField[1][3]", "E-mail");
    row("header row past a row of boxes", "labels_header.html", "FormField[2][2]", "Last name");
    row("earlier cell before the header", "labels_header.html", "FormField[3][1]", "姓名");
    row("under the caption of a box", "labels_header.html", "FormField[3][2]", "");
    row("under a title across the table", "labels_header.html", "FormField[3][3]", "");
    row("caption box of a grid row", "labels_grid.html", "FormField[1][1]", "First name");
    row("caption box, the box deeper", "labels_grid.html", "FormField[1][2]", "Last name");
    row("caption span of a flex row", "labels_grid.html", "FormField[1][3]", "E-mail");
    row("grid row, first of two boxes", "labels_grid.html", "FormField[1][4]", "手机号码");
    row("grid row, second of two boxes", "labels_grid.html", "FormField[1][5]", "");
    // A heading above the field is not its caption, so the label falls through to the placeholder.
    row("heading, then the placeholder", "labels_grid.html", "FormField[1][6]", "E-mail");
    row("paragraph, text after markup, before the placeholder", "labels_line.html",
        "FormField[1][1]", "1. 姓名:");
    row("list item, after a mark", "labels_line.html", "FormField[1][2]", "*E-mail");
    row("list item, the box in a span", "labels_line.html", "FormField[1][3]", "*手机号码");
    row("cell, text after markup", "labels_line.html", "FormField[1][4]", "First name");
    row("div, text after markup", "labels_line.html", "FormField[1][5]", "Last name:");
    row("div, after an earlier box", "labels_line.html", "FormField[1][6]", "");
}

// Finds one field by name on a layout page and compares its label and nothing else. Consecutive
// rows on the same page share one load.
void PageEngineTest::labelsOfLayouts()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, label);
    // These pages lie in a directory of their own, named by a build macro. It must expand to a
    // string literal, because it is joined with the slash at compile time.
    if (!m_engine->Url().endsWith(page))
        QVERIFY(Load(*m_engine,
                     QUrl::fromLocalFile(QStringLiteral(MORVANE_LAYOUT_FIXTURES "/") + page)));
    const PageAnswer<FormScanResult> answer = ScanOf(*m_engine);
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    const QList<ScannedField>& fields = answer.Value().fields;
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const ScannedField& f) { return f.name == name; });
    QVERIFY2(field != fields.end(), qPrintable(name));
    QCOMPARE(field->label, label);
}

// Fields are listed wherever they are: the forms' first, then, in document order, those outside
// any form, in shadow roots and in frames of the same site; with what the document tells of them.
void PageEngineTest::scanListsFieldsEverywhere_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locator"); // form,element
    QTest::addColumn<int>("scanNumber");
    QTest::addColumn<int>("formOwner");
    // Five facts packed into one string. For tel1, |0|3|3| means an empty value, not changed, a
    // maxLength of 3, a size of 3 and an empty placeholder; -1 stands for a box without a length
    // limit.
    QTest::addColumn<QString>("facts"); // value|changed|maxLength|size|placeholder
    const QString page = QStringLiteral("everywhere.html");
    QTest::newRow("typed into") << page << "first"
                                << "0,0" << 0 << 0 << "typed by hand|1|-1|0|";
    QTest::newRow("split box one") << page << "tel1"
                                   << "0,1" << 1 << 0 << "|0|3|3|";
    QTest::newRow("split box two") << page << "tel2"
                                   << "0,2" << 2 << 0 << "|0|4|4|";
    QTest::newRow("drop-down list") << page << "city"
                                    << "0,3" << 3 << 0 << "sh|0|-1|0|";
    // Here the element number and the scan number part ways: element 4 of the form is not in the
    // list, so element 5 gets scan number 4. Code that takes one number for the other would hit
    // the wrong field from here on.
    QTest::newRow("outside its form, tied by form=") << page << "owned"
                                                     << "0,5" << 4 << 0 << "|0|-1|0|Owned";
    QTest::newRow("outside any form") << page << "loose"
                                      << "-1,0" << 5 << -1 << "given|0|-1|0|";
    QTest::newRow("shadow root") << page << "shadow1"
                                 << "-1,1" << 6 << -1 << "|0|-1|0|";
    QTest::newRow("nested shadow root") << page << "shadow2"
                                        << "-1,2" << 7 << -1 << "|0|-1|0|";
    QTest::newRow("srcdoc frame") << page << "framed"
                                  << "-1,3" << 8 << -1 << "|0|-1|0|";
    QTest::newRow("drop-down list in a frame") << page << "framedcity"
                                               << "-1,4" << 9 << -1 << "|0|-1|0|";
    QTest::newRow("about:blank frame inside it") << page << "deep"
                                                 << "-1,5" << 10 << -1 << "|0|-1|0|";
    QTest::newRow("after the frames") << page << "last"
                                      << "-1,6" << 11 << -1 << "|0|-1|0|";
    QTest::newRow("page without a form") << "no_forms.html"
                                         << "loose"
                                         << "-1,0" << 0 << -1 << "|0|-1|0|";
}

// Checks the totals of the scan, then one field in detail. The page with everything has 12 fields,
// scan numbers 0 to 11, and the page without a form has one.
void PageEngineTest::scanListsFieldsEverywhere()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, locator);
    QFETCH(int, scanNumber);
    QFETCH(int, formOwner);
    QFETCH(QString, facts);
    if (!m_engine->Url().endsWith(page))
        QVERIFY(Load(*m_engine, FixtureUrl(page)));
    const PageAnswer<FormScanResult> answer = ScanOf(*m_engine);
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    const FormScanResult& scan = answer.Value();
    const bool everywhere = page == QLatin1String("everywhere.html");
    QCOMPARE(scan.fields.size(), everywhere ? 12 : 1);
    // The sandboxed frame counts as another site's.
    QCOMPARE(scan.unreadableFrames, everywhere ? 1 : 0);
    QVERIFY(!scan.factsCut);
    const auto field = std::find_if(scan.fields.begin(), scan.fields.end(),
                                    [&](const ScannedField& f) { return f.name == name; });
    QVERIFY2(field != scan.fields.end(), qPrintable(name));
    QCOMPARE(QStringLiteral("%1,%2").arg(field->locator.formIndex).arg(field->locator.elementIndex),
             locator);
    QCOMPARE(field->locator.scanNumber, scanNumber);
    // The scan number must equal the index in the returned list, so that either can be used to
    // find the field.
    QCOMPARE(field - scan.fields.begin(), scanNumber);
    QCOMPARE(field->formOwner, formOwner);
    // The split keeps empty parts, so the five positions read below exist even in a string such as
    // |0|-1|0| where the first and last are empty.
    const QStringList expected = facts.split(QLatin1Char('|'));
    QCOMPARE(field->value, expected.at(0));
    QCOMPARE(field->changed, expected.at(1) == QLatin1String("1"));
    QCOMPARE(field->maxLength, expected.at(2).toInt());
    QCOMPARE(field->size, expected.at(3).toInt());
    QCOMPARE(field->placeholder, expected.at(4));
    // The option list is filled for the two drop-down lists and must be empty for all other
    // fields.
    QCOMPARE(field->options.size(), name == QLatin1String("city")         ? 3
                                    : name == QLatin1String("framedcity") ? 2
                                                                          : 0);
    if (name == QLatin1String("city")) {
        QCOMPARE(field->options.at(1).value, QStringLiteral("bj"));
        QCOMPARE(field->options.at(1).text, QStringLiteral("Beijing"));
    }
    if (name == QLatin1String("shadow2"))
        QCOMPARE(field->label, QStringLiteral("Deep in shadow"));
}

namespace {

// The value of the field with that name wherever it is (shadow roots, frames), read by the test.
QString FieldValueOf(PageEngine& engine, const QString& name)
{
    return Evaluate(engine,
                    QStringLiteral("(function find(root) {"
                                   "  for (const e of root.querySelectorAll('*')) {"
                                   "    if (e.name === '%1' && 'value' in e) return e.value;"
                                   "    const inner = e.shadowRoot || e.contentDocument;"
                                   "    const found = inner ? find(inner) : null;"
                                   "    if (found !== null) return found;"
                                   "  }"
                                   "  return null;"
                                   "})(document)")
                        .arg(name))
        .toString();
}

} // namespace

// One value written into a field found by a scan: left alone when it must be, and what it did.
void PageEngineTest::writeValue_data()
{
    using Reason = FieldWriteFailure::Reason;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("keepChanged");
    QTest::addColumn<int>("optionIndex"); // -1: none
    QTest::addColumn<QString>("locator"); // typed by hand, without the scan number; empty: scan's
    QTest::addColumn<QString>("prepare"); // a script run after the scan
    QTest::addColumn<int>("reason");      // -1: written (or silently left)
    QTest::addColumn<QString>("value");   // afterwards
    const int none = -1;
    // The page marked this box as typed into. With keepChanged it is left alone and reported; the
    // next row writes to the same box without it and succeeds.
    QTest::newRow("typed into, kept") << "first"
                                      << "new" << true << none << ""
                                      << "" << int(Reason::Typed) << "typed by hand";
    QTest::newRow("typed into, chosen anyway") << "first"
                                               << "new" << false << none << ""
                                               << "" << none << "new";
    // Five characters for a box that takes three. Nothing is cut to fit: the write is refused and
    // the box stays empty. The next row gives four characters to a box that takes four, which is
    // just allowed.
    QTest::newRow("longer than maxlength") << "tel1"
                                           << "12345" << false << none << ""
                                           << "" << int(Reason::TooLong) << "";
    QTest::newRow("as long as maxlength") << "tel2"
                                          << "5678" << false << none << ""
                                          << "" << none << "5678";
    // The content travels inside the text of a script: every character arrives as it was.
    const QString quoted = QStringLiteral("a'b\"c\\d\\'e\u2028f\u2029g</script>h");
    QTest::newRow("quotes, backslashes and line separators")
        << "first" << quoted << false << none << ""
        << "" << none << quoted;
    // Empty content leaves the field as it was and reports nothing, neither a failure nor a skip,
    // so a value that is missing cannot wipe out what the page filled in.
    QTest::newRow("empty content never written") << "loose"
                                                 << "" << false << none << ""
                                                 << "" << none << "given";
    QTest::newRow("nested shadow root") << "shadow2"
                                        << "s" << false << none << ""
                                        << "" << none << "s";
    QTest::newRow("frame inside a frame") << "deep"
                                          << "d" << false << none << ""
                                          << "" << none << "d";
    QTest::newRow("option by index") << "city"
                                     << "Beijing" << false << 1 << ""
                                     << "" << none << "bj";
    // The script runs after the scan and gives option 1 another value. The option noted by the
    // scan no longer matches, so the list keeps its first choice instead of taking whatever now
    // stands at that index.
    QTest::newRow("option at the index changed")
        << "city"
        << "Beijing" << false << 1 << ""
        << "document.forms[0].elements.city.options[1].value = 'xx'" << int(Reason::OptionChanged)
        << "sh";
    // A frame's controls belong to the frame's own script world.
    QTest::newRow("drop-down list in a frame, not typed into") << "framedcity"
                                                               << "Guangzhou" << true << 1 << ""
                                                               << "" << none << "gz";
    // Content alone, without a chosen option, does not select anything in a list.
    QTest::newRow("no option fits") << "city"
                                    << "Tianjin" << false << none << ""
                                    << "" << int(Reason::NoSuchOption) << "sh";
    QTest::newRow("typed by hand outside the forms") << "framed"
                                                     << "f" << false << none << "-1,3"
                                                     << "" << none << "f";
    // The fields outside the forms end at number 6, so 11 names nothing. The next row does the
    // same with a form number that is too high, and the two get different reasons.
    QTest::newRow("typed by hand, naming nothing") << "framed"
                                                   << "f" << false << none << "-1,11"
                                                   << "" << int(Reason::NoSuchElement) << "";
    QTest::newRow("typed by hand, no such form") << "framed"
                                                 << "f" << false << none << "7,0"
                                                 << "" << int(Reason::NoSuchForm) << "";
}

// Scans, builds one value to write from the scan and the row, lets the row's script alter the
// page, writes, and then reads the field back by a way of its own. Reading back matters because a
// report of success says nothing about what is in the box.
void PageEngineTest::writeValue()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(bool, keepChanged);
    QFETCH(int, optionIndex);
    QFETCH(QString, locator);
    QFETCH(QString, prepare);
    QFETCH(int, reason);
    QFETCH(QString, value);
    // Writing changes the page, so it is loaded anew for each row. The row's name becomes the
    // query, which makes each address different from the one before.
    QVERIFY(
        Load(*m_engine, FixtureUrl(QStringLiteral("everywhere.html"), QTest::currentDataTag())));
    const PageAnswer<FormScanResult> scan = ScanOf(*m_engine);
    QVERIFY2(scan.Ok(), qPrintable(scan.Error()));
    const auto field = std::find_if(scan.Value().fields.begin(), scan.Value().fields.end(),
                                    [&](const ScannedField& f) { return f.name == name; });
    QVERIFY(field != scan.Value().fields.end());
    FieldValue written{field->locator, content, name};
    // A locator typed by hand has just the form and element numbers. Its scan number stays at the
    // default, which is how it differs from a locator that comes out of a scan.
    if (!locator.isEmpty())
        written.locator = FieldLocator{locator.section(QLatin1Char(','), 0, 0).toInt(),
                                       locator.section(QLatin1Char(','), 1).toInt()};
    // The chosen option is the index together with the value and text the scan saw there.
    // QList::value gives a default option for an index past the end, where at() would abort the
    // test.
    if (optionIndex >= 0)
        written.option = ChosenOption{optionIndex, field->options.value(optionIndex)};
    written.keepChanged = keepChanged;
    if (!prepare.isEmpty())
        Evaluate(*m_engine, prepare);
    const PageAnswer<FieldWriteReport> answer =
        Answer<FieldWriteReport>([&](QObject* context, PageCallback<FieldWriteReport> done) {
            m_engine->WriteFieldValues(scan.Value().documentToken, {written}, context, done);
        });
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    const FieldWriteReport& report = answer.Value();
    // A problem can arrive in two ways: as the failure that ended the write, or as an entry in the
    // list of fields passed over. Both are brought into one variable so that the rows need a
    // single reason column.
    std::optional<FieldWriteFailure> failure = report.failure;
    // One value was written, so there can be one skipped entry at most, and a skip must not come
    // together with a failure.
    if (!report.skipped.isEmpty()) {
        QVERIFY(!failure);
        QCOMPARE(report.skipped.size(), 1);
        failure = report.skipped.first();
        QVERIFY(failure->Skipped());
    }
    QCOMPARE(failure ? static_cast<int>(failure->reason) : -1, reason);
    if (failure)
        QCOMPARE(failure->index, 0);
    // When the locator named nothing, the field of that name must still be empty: the value may
    // not have been put there on the strength of its name.
    if (reason != static_cast<int>(FieldWriteFailure::Reason::NoSuchElement) &&
        reason != static_cast<int>(FieldWriteFailure::Reason::NoSuchForm))
        QCOMPARE(FieldValueOf(*m_engine, name), value);
    else
        QCOMPARE(FieldValueOf(*m_engine, name), QString());
}

// The page puts a new password box of the same name in place of the scanned one on the first
// input event: the write stops there and writes nothing into the newcomer.
void PageEngineTest::writeNeverGoesIntoAReplacement()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("replaces_field.html"))));
    const PageAnswer<FormScanResult> scan = ScanOf(*m_engine);
    QVERIFY2(scan.Ok(), qPrintable(scan.Error()));
    QCOMPARE(scan.Value().fields.size(), 2);
    // The content contains the field's name, so a value that landed in the wrong box could be told
    // from the right one.
    QList<FieldValue> values;
    for (const ScannedField& field : scan.Value().fields)
        values.append(
            FieldValue{field.locator, QStringLiteral("secret-") + field.name, field.name});
    const PageAnswer<FieldWriteReport> answer =
        Answer<FieldWriteReport>([&](QObject* context, PageCallback<FieldWriteReport> done) {
            m_engine->WriteFieldValues(scan.Value().documentToken, values, context, done);
        });
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    // The first value stays written: a write that stops half-way is not undone. The index 1 names
    // the second value as the one that failed, and the name found there is the same as the name
    // expected.
    QVERIFY(answer.Value().failure);
    QCOMPARE(answer.Value().failure->index, 1);
    QCOMPARE(answer.Value().failure->reason, FieldWriteFailure::Reason::FieldChanged);
    QCOMPARE(answer.Value().failure->foundName, QStringLiteral("password"));
    QCOMPARE(FieldValueOf(*m_engine, QStringLiteral("user")), QStringLiteral("secret-user"));
    QCOMPARE(FieldValueOf(*m_engine, QStringLiteral("password")), QString());
}

// A drop-down list gets the option the fill chose, with the events of a typed value, while the
// option at that index is still the one the scan saw; otherwise, or without an option, it keeps
// its choice and the write says it skipped it. The content never chooses an option by itself.
void PageEngineTest::dropDownListFill_data()
{
    using Reason = FieldWriteFailure::Reason;
    QTest::addColumn<int>("index");         // -1: no option
    QTest::addColumn<QString>("seenValue"); // what the scan saw at the index
    QTest::addColumn<QString>("seenText");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("value"); // chosen afterwards; the page chose "sh"
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("skipped"); // -1: none
    const int none = -1;
    // The chosen option is given by index together with the value and text seen there, and all
    // three must still agree. The events column is the page's own record of what its list
    // received.
    QTest::newRow("option as the scan saw it") << 3 << "gz"
                                               << "Guangzhou"
                                               << "Guangzhou"
                                               << "gz"
                                               << "ic" << none;
    // This option is the one already chosen, and the events are sent all the same, so a page that
    // listens for them hears of the fill in either case.
    QTest::newRow("text trimmed as the scan reads it") << 2 << "sh"
                                                       << "Shanghai"
                                                       << "Shanghai"
                                                       << "sh"
                                                       << "ic" << none;
    QTest::newRow("content that a text contains, no option") << none << ""
                                                             << ""
                                                             << "beijing"
                                                             << "sh"
                                                             << "" << int(Reason::NoSuchOption);
    // The text agrees but the value does not. The next row turns this around, and the one after it
    // uses an index past the end; all three give the same reason and leave the list on its first
    // choice.
    QTest::newRow("another value at the index") << 1 << "tj"
                                                << "Beijing City"
                                                << "Beijing"
                                                << "sh"
                                                << "" << int(Reason::OptionChanged);
    QTest::newRow("another text at the index") << 1 << "bj"
                                               << "Beijing"
                                               << "Beijing"
                                               << "sh"
                                               << "" << int(Reason::OptionChanged);
    QTest::newRow("index past the options") << 9 << "bj"
                                            << "Beijing City"
                                            << "Beijing"
                                            << "sh"
                                            << "" << int(Reason::OptionChanged);
    // Empty content counts before the option is looked at: a valid option is given, yet nothing is
    // chosen, and no skip is reported either.
    QTest::newRow("empty content") << 1 << "bj"
                                   << "Beijing City"
                                   << ""
                                   << "sh"
                                   << "" << none;
}

// Writes without scanning first, with a locator and an option made by hand, so that a row can
// claim to have seen something the page does not hold.
void PageEngineTest::dropDownListFill()
{
    QFETCH(int, index);
    QFETCH(QString, seenValue);
    QFETCH(QString, seenText);
    QFETCH(QString, content);
    QFETCH(QString, value);
    QFETCH(QString, events);
    QFETCH(int, skipped);
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("lists.html"), QTest::currentDataTag())));
    FieldValue written{FieldLocator{0, 0}, content, QStringLiteral("city")};
    if (index >= 0)
        written.option = ChosenOption{index, FieldOption{seenValue, seenText}};
    const PageAnswer<FieldWriteReport> answer =
        Answer<FieldWriteReport>([&](QObject* context, PageCallback<FieldWriteReport> done) {
            m_engine->WriteFieldValues(QString(), {written}, context, done);
        });
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    // A list left alone does not end the write.
    QVERIFY(!answer.Value().failure);
    const QList<FieldWriteFailure>& left = answer.Value().skipped;
    // The number of skipped entries is checked before the first one is read, since first() on an
    // empty list would abort the run.
    QCOMPARE(left.size(), skipped >= 0 ? 1 : 0);
    if (skipped >= 0) {
        QCOMPARE(left.first().index, 0);
        QCOMPARE(static_cast<int>(left.first().reason), skipped);
    }
    const QString list = QStringLiteral("document.forms[0].elements[0]");
    // Reads both the choice and the events, because a list can end up with the right value without
    // the page having been told. A list that received nothing has an empty record.
    QCOMPARE(Evaluate(*m_engine, list + QStringLiteral(".value")).toString(), value);
    QCOMPARE(Evaluate(*m_engine, list + QStringLiteral(".dataset.events")).toString(), events);
}

// A date box is listed with its earliest and latest date, and takes a date as it writes dates
// with the events of a typed value; what is not such a date leaves it as it was.
void PageEngineTest::dateBoxFill_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("value"); // afterwards; the page gave it 2001-02-03
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("skipped");
    // The box takes year, month and day in this one order. The second row holds the same day in
    // another notation, which is not converted; the third has the right form but names a 30th of
    // February. Both leave the page's own date in place.
    QTest::newRow("as the box writes dates") << "1985-06-18"
                                             << "1985-06-18"
                                             << "ic" << false;
    QTest::newRow("another form") << "18.06.1985"
                                  << "2001-02-03"
                                  << "" << true;
    QTest::newRow("no such day") << "1985-02-30"
                                 << "2001-02-03"
                                 << "" << true;
}

// Checks what the scan says of the date box before writing, among it the two limits, then writes
// one value through the scan's locator. A refused date is a skipped field and not a failure, so it
// would not end a write of several values.
void PageEngineTest::dateBoxFill()
{
    QFETCH(QString, content);
    QFETCH(QString, value);
    QFETCH(QString, events);
    QFETCH(bool, skipped);
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("dates.html"), QTest::currentDataTag())));
    const PageAnswer<FormScanResult> scan = ScanOf(*m_engine);
    QVERIFY2(scan.Ok(), qPrintable(scan.Error()));
    QCOMPARE(scan.Value().fields.size(), 1);
    const ScannedField& box = scan.Value().fields.first();
    QCOMPARE(box.type, QStringLiteral("date"));
    QCOMPARE(box.label, QStringLiteral("出生日期"));
    QCOMPARE(box.value, QStringLiteral("2001-02-03"));
    QCOMPARE(box.min, QStringLiteral("1900-01-01"));
    QCOMPARE(box.max, QStringLiteral("2030-12-31"));
    const PageAnswer<FieldWriteReport> answer =
        Answer<FieldWriteReport>([&](QObject* context, PageCallback<FieldWriteReport> done) {
            m_engine->WriteFieldValues(scan.Value().documentToken,
                                       {FieldValue{box.locator, content, box.name}}, context, done);
        });
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    QVERIFY(!answer.Value().failure);
    QCOMPARE(answer.Value().skipped.size(), skipped ? 1 : 0);
    if (skipped)
        QCOMPARE(answer.Value().skipped.first().reason, FieldWriteFailure::Reason::NotADate);
    const QString element = QStringLiteral("document.forms[0].elements[0]");
    QCOMPARE(Evaluate(*m_engine, element + QStringLiteral(".value")).toString(), value);
    QCOMPARE(Evaluate(*m_engine, element + QStringLiteral(".dataset.events")).toString(), events);
}

// The three spies are attached before the load, as the first signals come while Load is still
// waiting. The query gives the page an address that no other test uses, so the single completion
// must belong to this load.
void PageEngineTest::loadReportsProgressTitleAndCompletion()
{
    QSignalSpy progress(m_engine.get(), &PageEngine::ProgressChange);
    QSignalSpy titles(m_engine.get(), &PageEngine::TitleChanged);
    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    const QUrl url = FixtureUrl(QStringLiteral("two_forms.html"), QStringLiteral("load"));
    QVERIFY(Load(*m_engine, url));
    QCOMPARE(complete.count(), 1);
    QCOMPARE(QUrl(complete.at(0).at(0).toString()), url);
    // The title may arrive after the completion, so it is polled for instead of being read at
    // once.
    QTRY_VERIFY(!titles.isEmpty());
    QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Two forms"));
    QCOMPARE(m_engine->Title(), QStringLiteral("Two forms"));
    // Two reports are the least that can satisfy the checks below: one that says full, and after
    // it the closing one with -1, which tells a progress display that the load is over. How many
    // come before them depends on the load.
    QVERIFY(progress.count() >= 2);
    QCOMPARE(progress.last(), (QList<QVariant>{-1, PageEngine::ProgressMax}));
    bool sawFull = false;
    for (const QList<QVariant>& arguments : progress)
        sawFull = sawFull ||
                  arguments == QList<QVariant>{PageEngine::ProgressMax, PageEngine::ProgressMax};
    QVERIFY(sawFull);
}

// Moves the mouse over the second link and expects its full address as status text, then moves
// away and expects an empty text, so the address does not stay behind in the status line.
void PageEngineTest::hoveredLinkBecomesStatusText()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("links.html"))));
    QSignalSpy status(m_engine.get(), &PageEngine::StatusTextChange);
    const QVariant rect = Evaluate(
        *m_engine, QStringLiteral("(function () { const r = document.links[1]"
                                  ".getBoundingClientRect(); return [r.x + 3, r.y + 3]; })()"));
    // The script returns the point as a list. Without the link it would be empty, and the size
    // check stops the test before an element is read.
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

// Uses an engine of its own, because the shared one has a history from earlier tests and the first
// two calls must find none. Asking to go where there is no entry throws a PageError; it is not
// quietly ignored.
void PageEngineTest::backAndForward()
{
    auto engine = CreateShownEngine();
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoBack());
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoForward());
    const QUrl first = FixtureUrl(QStringLiteral("two_forms.html"));
    const QUrl second = FixtureUrl(QStringLiteral("no_forms.html"));
    QVERIFY(Load(*engine, first));
    QVERIFY(Load(*engine, second));
    // Loading a page puts it at the end of the history, so there is a way back from here but none
    // forward.
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoForward());

    QSignalSpy complete(engine.get(), &PageEngine::DocumentComplete);
    engine->GoBack();
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
    QCOMPARE(QUrl(engine->Url()), first);
    QVERIFY_THROWS_EXCEPTION(PageError, engine->GoBack());
    // The spy is emptied before each move; otherwise the completion of the previous one would end
    // the next wait at once and the address would be read too early.
    complete.clear();
    engine->GoForward();
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
    QCOMPARE(QUrl(engine->Url()), second);

    complete.clear();
    engine->Refresh();
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
    QCOMPARE(QUrl(engine->Url()), second);
    // By now the page has finished loading. Nothing is compared afterwards; the call must simply
    // get through without throwing.
    engine->Stop();
}

// Watches which navigations the filter is asked about and what it is told of their frame. Four
// cases follow: the page itself refused, a frame refused, a frame allowed and the page allowed.
void PageEngineTest::navigationFilterSeesMainAndSubFrames()
{
    // The two lists grow together, one entry per question to the filter, so the last entries of
    // both belong to the same navigation.
    QStringList asked;
    QList<bool> mainFrames;
    m_engine->SetNavigationFilter([&asked, &mainFrames](const QString& url, bool mainFrame) {
        asked << url;
        mainFrames << mainFrame;
        return !url.contains(QStringLiteral("3721"));
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    const QUrl page(m_engine->Url());
    QVERIFY(mainFrames.first());

    Evaluate(*m_engine, QStringLiteral("document.getElementById('refused').click()"));
    // The filter is asked some time after the click, so the test waits for the address to turn up
    // in the list and then reads the frame flag beside it.
    QTRY_VERIFY(asked.last().endsWith(QStringLiteral("submitted.html?3721")));
    QVERIFY(mainFrames.last());
    Evaluate(*m_engine,
             QStringLiteral("document.getElementById('frame').src = 'submitted.html?frame3721'"));
    QTRY_VERIFY(asked.last().endsWith(QStringLiteral("submitted.html?frame3721")));
    QVERIFY(!mainFrames.last());
    // A refusal has to leave both levels as they were: the page keeps its address and the frame
    // still shows its blank document.
    QCOMPARE(QUrl(m_engine->Url()), page);
    QCOMPARE(Evaluate(*m_engine, QStringLiteral("document.getElementById('frame')"
                                                ".contentDocument.location.href"))
                 .toString(),
             QStringLiteral("about:blank"));
    // A frame that navigates, allowed: still not the page itself.
    Evaluate(*m_engine,
             QStringLiteral("document.getElementById('frame').src = 'submitted.html?inFrame'"));
    QTRY_VERIFY(asked.last().endsWith(QStringLiteral("submitted.html?inFrame")));
    QVERIFY(!mainFrames.last());
    QCOMPARE(QUrl(m_engine->Url()), page);

    Evaluate(*m_engine, QStringLiteral("document.getElementById('allowed').click()"));
    // Waits on the engine's address instead of the filter's list, since this navigation is allowed
    // and must really arrive.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->Url().endsWith(QStringLiteral("?fine")), 10000);
    QVERIFY(mainFrames.last());
    m_engine->SetNavigationFilter({});
}

// Asks the engine a question from inside its own filter. The question must fail, and its callback
// must come after the filter has returned, so that a caller's code is not entered again in the
// middle of the hook.
void PageEngineTest::pageScriptsAreRefusedInsideEngineHooks()
{
    std::optional<PageAnswer<DocumentReadyState>> answer;
    // This flag is true just while ReadyState is being called. A callback that arrives in that
    // time was made directly from the call, and the second flag remembers it across all questions
    // of the load.
    bool inHook = false;
    bool answeredInHook = false;
    m_engine->SetNavigationFilter([&](const QString&, bool) {
        inHook = true;
        m_engine->ReadyState(this, [&](const PageAnswer<DocumentReadyState>& given) {
            answeredInHook = answeredInHook || inHook;
            answer = given;
        });
        inHook = false;
        return true;
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("no_forms.html"), QStringLiteral("hook"))));
    // The filter is taken away before the wait, so no further navigation can put a new question
    // and replace the answer under test.
    m_engine->SetNavigationFilter({});
    QVERIFY(WaitUntil([&]() { return answer.has_value(); }));
    QVERIFY(!answeredInHook);
    QVERIFY2(!answer->Ok(), "a page script ran inside the navigation hook");
    QCOMPARE(answer->Error(), QStringLiteral("页面正在切换，现在不能读写页面"));
}

// A hook that throws counts as a refusal: the exception must not escape through the browser's
// event handling, the popup does not open and the page stays. One counter serves both hooks, so it
// reads 1 after the popup and 2 after the navigation.
void PageEngineTest::throwingHooksRefuse()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    const QString page = m_engine->Url();
    int asked = 0;
    // The return type has to be written out here and in the next lambda: a body that does nothing
    // but throw would otherwise be taken as returning void and would not fit the hook.
    m_engine->SetNavigationFilter([&](const QString&, bool) -> bool {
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
    // After the refused navigation the engine must settle on Complete again, and the address must
    // be the one noted at the start.
    QVERIFY(WaitUntil([&]() { return ReadyStateOf(*m_engine) == DocumentReadyState::Complete; }));
    QCOMPARE(m_engine->Url(), page);
    m_engine->SetNavigationFilter({});
    m_engine->SetNewWindowHandler({});
}

// The handler supplies the engine that will show the popup. It hands over a bare pointer and the
// test keeps the ownership, so the engine must stay alive for as long as the popup is in use.
void PageEngineTest::newWindowHandler()
{
    std::unique_ptr<PageEngine> second;
    int requests = 0;
    m_engine->SetNewWindowHandler([&]() -> PageEngine* {
        ++requests;
        second = CreateShownEngine();
        // The new engine is sent to another page before it is handed over. The popup's own page
        // must win: two_forms.html with 2 forms, where the page asked for here has none.
        second->Navigate(FixtureUrl(QStringLiteral("no_forms.html")).toString());
        return second.get();
    });
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("navigation.html"))));
    ClickElement(*m_engine, QStringLiteral("popup"));
    QTRY_COMPARE(requests, 1);
    QTRY_VERIFY_WITH_TIMEOUT(second->Url().endsWith(QStringLiteral("two_forms.html")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(FormCountOf(*second), 2, 10000);
    // The handler captures the pointer and the counter by reference, so it is removed first and
    // the second engine ended after it.
    m_engine->SetNewWindowHandler({});
    second.reset();
}

// A null engine from the handler means that no window is opened. The popup's address must not be
// loaded in the page that asked either, so that page keeps its address and still answers
// questions.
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
    QCOMPARE(FormCountOf(*m_engine), 0);
    m_engine->SetNewWindowHandler({});
}

// A page whose script never ends fails every question on its way once the time for an answer
// is spent, and its renderer is ended; a load asked for at once afterwards is not lost.
void PageEngineTest::hungPageFailsWithinTheBound_data()
{
    QTest::addColumn<QString>("load");
    // The row's name is both the way of loading that is tried after the hang and the query of the
    // hanging page.
    QTest::newRow("refresh") << "refresh";
    QTest::newRow("navigate") << "navigate";
    QTest::newRow("back") << "back";
}

// Hangs the page, asks two questions, and checks that both fail with the same text soon after the
// time limit. Then it asks for a load at once and checks that this load arrives and that the page
// answers again.
void PageEngineTest::hungPageFailsWithinTheBound()
{
    QFETCH(QString, load);
    // The time limit is a matter of the concrete engine and not of the PageEngine interface, hence
    // the cast. The check before the change records the value that is put back later.
    auto* engine = dynamic_cast<WebEnginePageEngine*>(m_engine.get());
    QVERIFY(engine);
    QCOMPARE(engine->ScriptTimeout(), 5000ms);
    // Two loads, so that the history has an entry for the row that goes back.
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("one_form.html"))));
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("two_forms.html"), load)));
    // The limit of 300 ms is far below the 60 seconds that the script runs, so an answer within
    // the test's time can come from the limit and not from the script finishing.
    engine->SetScriptTimeout(300ms);
    StartBusyLoop(*m_engine, 60000);
    // Declared before its context, so the context is destroyed first when the test returns early,
    // and a late callback does not write into an optional that is gone.
    std::optional<PageAnswer<DocumentReadyState>> other;
    QObject otherContext;
    m_engine->ReadyState(&otherContext,
                         [&](const PageAnswer<DocumentReadyState>& given) { other = given; });
    QElapsedTimer elapsed;
    elapsed.start();
    const PageAnswer<int> count = Answer<int>(
        [&](QObject* context, PageCallback<int> done) { m_engine->CountForms(context, done); });
    const qint64 waited = elapsed.elapsed();
    // Put back before the first check that can end the test, because later tests use the same
    // engine and need the usual limit.
    engine->SetScriptTimeout(5000ms);
    QVERIFY(!count.Ok());
    QCOMPARE(count.Error(), QStringLiteral("页面没有响应"));
    // The bound leaves a slow machine ten times the limit that was set, but stays below the usual
    // 5 seconds, so a limit that was not taken over would be noticed.
    QVERIFY2(waited < 3000, qPrintable(QString::number(waited)));
    QVERIFY(WaitUntil([&]() { return other.has_value(); }, 1000));
    QVERIFY(!other->Ok());
    QCOMPARE(other->Error(), QStringLiteral("页面没有响应"));

    // Nothing is waited for between the failed questions and the new load: a request made while
    // the renderer is being ended is just the one that could get lost.
    QSignalSpy complete(m_engine.get(), &PageEngine::DocumentComplete);
    QUrl expected = FixtureUrl(QStringLiteral("two_forms.html"), load);
    int forms = 2;
    if (load == QLatin1String("refresh")) {
        m_engine->Refresh();
    } else if (load == QLatin1String("navigate")) {
        expected = FixtureUrl(QStringLiteral("no_forms.html"));
        forms = 0;
        m_engine->Navigate(expected.toString());
    } else {
        expected = FixtureUrl(QStringLiteral("one_form.html"));
        forms = 1;
        m_engine->GoBack();
    }
    QVERIFY(WaitUntil([&]() { return !complete.isEmpty(); }, 15000));
    QCOMPARE(QUrl(m_engine->Url()), expected);
    // An address alone could be right with no page behind it; the form count has to come from a
    // script in the new page.
    QCOMPARE(FormCountOf(*m_engine), forms);
}

// An answer that comes after its context is gone is dropped; a later question is answered.
void PageEngineTest::answerAfterTheContextIsDestroyedIsDropped()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("two_forms.html"))));
    StartBusyLoop(*m_engine, 300);
    int calls = 0;
    auto* context = new QObject;
    m_engine->CountForms(context, [&](const PageAnswer<int>&) { ++calls; });
    delete context;
    // Answers come in the order asked.
    QCOMPARE(FormCountOf(*m_engine), 2);
    QCOMPARE(calls, 0);
}

// Destroys the engine 100 ms into a second of busy script, with two questions open. One has a
// context that outlives the engine and the other has none, so it is the engine and not a dead
// context that must keep the callbacks from being made.
void PageEngineTest::engineDestroyedWithAQuestionPendingCallsNothing()
{
    auto engine = CreateShownEngine();
    QVERIFY(Load(*engine, FixtureUrl(QStringLiteral("two_forms.html"))));
    StartBusyLoop(*engine, 1000);
    int calls = 0;
    engine->CountForms(
        this, [&](const PageAnswer<int>&) { ++calls; });
    engine->ScanForms(
        nullptr, [&](const PageAnswer<FormScanResult>&) { ++calls; });
    QTimer::singleShot(
        100, this, [&engine]() { engine.reset(); });
    QVERIFY(WaitUntil([&]() { return !engine; }));
    // Longer than the page stays busy.
    WaitUntil([]() { return false; }, 1500);
    QCOMPARE(calls, 0);
}

// The page goes away with the widget that holds it while the engine lives on.
void PageEngineTest::pageGoneFailsTheQuestion()
{
    auto parent = std::make_unique<QWidget>();
    parent->resize(800, 600);
    auto engine = std::make_unique<WebEnginePageEngine>(parent.get());
    engine->View()->resize(800, 600);
    parent->show();
    QVERIFY(Load(*engine, FixtureUrl(QStringLiteral("two_forms.html"))));
    StartBusyLoop(*engine, 1000);
    // The widget is removed while the question below is waiting for the busy page. The reference
    // to the owning pointer lets the test confirm afterwards that this really happened during the
    // wait.
    QTimer::singleShot(
        100, this, [&parent]() { parent.reset(); });
    const PageAnswer<int> count = Answer<int>(
        [&](QObject* context, PageCallback<int> done) { engine->CountForms(context, done); });
    QVERIFY(!parent);
    QVERIFY(!count.Ok());
    QCOMPARE(count.Error(), QStringLiteral("页面已经关闭"));
    // A question put after the page has gone must be answered too, with the same text, and not be
    // left open for ever.
    const PageAnswer<int> later = Answer<int>(
        [&](QObject* context, PageCallback<int> done) { engine->CountForms(context, done); });
    QCOMPARE(later.Error(), QStringLiteral("页面已经关闭"));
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

// A download goes into the user's download folder, never over a file that is there, and the
// status says where it went.
void PageEngineTest::downloadIsSavedUnderAFreshName()
{
    QTemporaryDir folder;
    {
        QFile existing(folder.filePath(QStringLiteral("note.txt")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
    }
    // From here on the standard download location is the temporary folder. The check below asks
    // QStandardPaths, so the test stops before it could write into the real folder of whoever runs
    // it.
    const DownloadFolderOverride downloads(folder.path());
    QVERIFY(downloads.Ok());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), folder.path());
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("download.html"))));
    QSignalSpy status(m_engine.get(), &PageEngine::StatusTextChange);
    ClickElement(*m_engine, QStringLiteral("file"));
    const QString saved = folder.filePath(QStringLiteral("note (1).txt"));
    // Waits for the exact final message with the full path, which comes once the file is complete,
    // so the content can be read straight after.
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
}

// Downloads by who started them: those a page starts by itself, with no click or key of the
// person (a timer clicking a download link, a frame pointing at an attachment), are refused and
// the status says so; an address the person asked for that turns out to be a file is saved.
void PageEngineTest::downloadsByWhoStartedThem_data()
{
    QTest::addColumn<QString>("path"); // on the test's server; empty: the timer fixture
    QTest::addColumn<bool>("saved");
    QTest::newRow("timer clicks a download link") << QString() << false;
    QTest::newRow("frame points at an attachment") << "/page" << false;
    QTest::newRow("address asked for is a file") << "/file" << true;
}

// Runs one way of starting a download and looks at two things, the status text and the files in
// the folder. The server listens on a port chosen by the system, so test runs side by side do not
// collide.
void PageEngineTest::downloadsByWhoStartedThem()
{
    QFETCH(QString, path);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const DownloadFolderOverride downloads(folder.path());
    QVERIFY(downloads.Ok());
    // /file is an attachment; any other path a page whose frame shows /file.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, this, [&]() {
        while (QTcpSocket* socket = server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                const QByteArray request = socket->readAll();
                // The blank after the path belongs to the match: a request line reads GET /file
                // HTTP/1.1, so a longer path that merely begins with /file is not taken for it.
                const bool file = request.startsWith("GET /file ");
                const QByteArray body =
                    file ? QByteArray("attached") : QByteArray("<iframe src=\"/file\"></iframe>");
                socket->write(
                    "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\n" +
                    (file ? "Content-Type: application/octet-stream\r\n"
                            "Content-Disposition: attachment; filename=\"attached.txt\"\r\n"
                          : "Content-Type: text/html\r\n") +
                    "\r\n" + body);
                // Closes after the bytes still waiting have been written, as the response's
                // Connection: close announces. The length in the header is counted from the body,
                // so the browser can tell that it got everything.
                socket->disconnectFromHost();
            });
    });
    // An engine of its own, which has seen no click of an earlier test.
    std::unique_ptr<PageEngine> engine = CreateShownEngine();
    QSignalSpy status(engine.get(), &PageEngine::StatusTextChange);
    if (path.isEmpty())
        engine->Navigate(FixtureUrl(QStringLiteral("download_by_timer.html")).toString());
    else
        engine->Navigate(
            QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    const QString refusal = QStringLiteral("已阻止网页自行开始的下载");
    // Either outcome ends the wait. Waiting just for the expected one would turn a wrong decision
    // into a timeout that says nothing about what happened.
    QVERIFY(WaitUntil([&]() {
        return status.contains(QVariantList{refusal}) ||
               (!status.isEmpty() &&
                status.last().at(0).toString().startsWith(QStringLiteral("已下载到")));
    }));
    QCOMPARE(status.contains(QVariantList{refusal}), !saved);
    // The list of files must match exactly, so a refused download may not leave an empty or
    // half-written file behind either.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files, saved ? QStringList{QStringLiteral("attached.txt")} : QStringList());
}

// A click asks for the downloads its handler starts at once, a few at most; those the page starts
// a while later, without a new click or key, are refused and the status says so.
void PageEngineTest::oneClickAsksForTheDownloadsItStartsAtOnce_data()
{
    QTest::addColumn<int>("now");   // started by the click's handler
    QTest::addColumn<int>("later"); // started by the page 1.5 s later
    QTest::addColumn<int>("saved");
    // One download is saved and the 3 that come later are refused, although a click can cover more
    // than one. So time counts as well as number.
    QTest::newRow("one, then more") << 1 << 3 << 1;
    QTest::newRow("two at once, then more") << 2 << 2 << 2;
    // Ten at once exceed what a click allows: 3 are saved, and the other 7 are refused together
    // with the 10 later ones, 17 in all.
    QTest::newRow("ten at once, then ten") << 10 << 10 << 3;
}

// Starts both batches with a single mouse click and sorts the status texts into saved and refused.
// Since each download must end in one of the two, their sum tells when the test may count.
void PageEngineTest::oneClickAsksForTheDownloadsItStartsAtOnce()
{
    QFETCH(int, now);
    QFETCH(int, later);
    QFETCH(int, saved);
    QTemporaryDir folder;
    const DownloadFolderOverride downloads(folder.path());
    QVERIFY(downloads.Ok());
    std::unique_ptr<PageEngine> engine = CreateShownEngine();
    QVERIFY(Load(*engine, FixtureUrl(QStringLiteral("download_burst.html"),
                                     QStringLiteral("now=%1&later=%2").arg(now).arg(later))));
    QSignalSpy status(engine.get(), &PageEngine::StatusTextChange);
    QSignalSpy titles(engine.get(), &PageEngine::TitleChanged);
    ClickElement(*engine, QStringLiteral("start"));
    const QString refusal = QStringLiteral("已阻止网页自行开始的下载");
    // Counts the status texts that begin with the given words, as the message for a saved file
    // goes on with its path.
    const auto count = [&](const QString& start) {
        return std::count_if(
            status.cbegin(), status.cend(),
            [&](const QList<QVariant>& text) { return text.at(0).toString().startsWith(start); });
    };
    // Both conditions are needed: the title shows that the later batch has been started, and the
    // sum that all downloads are settled. In the last row that is 20 messages.
    const bool ended = WaitUntil(
        [&]() {
            return titles.contains(QVariantList{QStringLiteral("later")}) &&
                   count(refusal) + count(QStringLiteral("已下载到")) == now + later;
        },
        15000);
    // Collects the status texts and titles for the failure message, so that a run that timed out
    // shows how far it got.
    QStringList told;
    for (const QList<QVariant>& text : std::as_const(status))
        told.append(text.at(0).toString());
    for (const QList<QVariant>& text : std::as_const(titles))
        told.append(QStringLiteral("title ") + text.at(0).toString());
    QVERIFY2(ended, qPrintable(told.join(QLatin1Char('\n'))));
    QCOMPARE(count(QStringLiteral("已下载到")), saved);
    QCOMPARE(count(refusal), now + later - saved);
    // The folder has to agree with the messages: as many files as were reported saved.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), saved);
}

// A download whose window closes while it is on its way: one the engine asks about only after
// the window has gone (its answer came late) is refused, as nobody can tell who started it; one
// that the engine starts again after its connection broke goes on into the file chosen before.
// Either way the next download, in another window, is saved as ever.
void PageEngineTest::downloadOfAClosedWindow_data()
{
    QTest::addColumn<bool>("answerAfterClosing"); // else: the answer trickles, then breaks
    QTest::addColumn<QStringList>("files");
    QTest::newRow("answer comes after the window closed")
        << true << QStringList{QStringLiteral("note.txt")};
    QTest::newRow("connection breaks after the window closed")
        << false << QStringList{QStringLiteral("note.txt"), QStringLiteral("slow.bin")};
}

// Starts a download from a window, closes the window at a chosen moment and lets the server decide
// how the transfer goes on. Afterwards a second window downloads a file of its own, which shows
// that the closed one left nothing behind that hinders later downloads.
void PageEngineTest::downloadOfAClosedWindow()
{
    QFETCH(bool, answerAfterClosing);
    QFETCH(QStringList, files);
    QTemporaryDir folder;
    const DownloadFolderOverride downloads(folder.path());
    QVERIFY(downloads.Ok());
    // /slow is an attachment of 1000 bytes. The first time it is asked for, the answer is held
    // (answerAfterClosing) or its bytes trickle in, one every 20 ms; the next time it comes at
    // once. Any other path is a page with a link that downloads /slow.
    const QByteArray head("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n"
                          "Content-Type: application/octet-stream\r\n"
                          "Content-Disposition: attachment; filename=\"slow.bin\"\r\n\r\n");
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The pointer turns null by itself when the socket is deleted, so the timer and the waits
    // below can test it at any time.
    QPointer<QTcpSocket> first;
    // True once the response head has gone out. The timer may send body bytes only after it, or
    // they would come before the head and spoil the response. At one byte per 20 ms the 1000 bytes
    // take 20 seconds, far longer than the test needs to close the window.
    bool headSent = false;
    int asked = 0;
    QTimer trickle;
    connect(&trickle, &QTimer::timeout, this, [&]() {
        if (first && headSent)
            first->write("x");
    });
    trickle.start(20);
    connect(&server, &QTcpServer::newConnection, this, [&]() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            socket->setParent(&server);
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket]() {
                const QByteArray request = socket->readAll();
                // The counter goes up just for requests for /slow, because the second half of the
                // condition is not evaluated for others. The first such request is kept open and
                // gets no body here; a second one falls through to the complete answer.
                if (request.startsWith("GET /slow ") && ++asked == 1) {
                    first = socket;
                    headSent = !answerAfterClosing;
                    if (headSent)
                        socket->write(head);
                    return;
                }
                const QByteArray body =
                    request.startsWith("GET /slow ")
                        ? QByteArray(1000, 'y')
                        : QByteArray(
                              "<!DOCTYPE html><a id=\"slow\" href=\"/slow\" download>slow</a>");
                socket->write(request.startsWith("GET /slow ")
                                  ? head + body
                                  : "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: "
                                    "text/html\r\nContent-Length: " +
                                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
    std::unique_ptr<PageEngine> closing = CreateShownEngine();
    QVERIFY(
        Load(*closing, QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(server.serverPort()))));
    QSignalSpy closingStatus(closing.get(), &PageEngine::StatusTextChange);
    ClickElement(*closing, QStringLiteral("slow"));
    // Brings the download to the stage its row is about before closing: either the request has
    // reached the server without a reply, or bytes already lie in the partial file and the status
    // has named the target.
    if (answerAfterClosing) {
        QVERIFY(WaitUntil([&]() { return first != nullptr; }));
    } else {
        QVERIFY(WaitUntil([&]() {
            return QFileInfo(folder.filePath(QStringLiteral("slow.bin.download"))).size() > 0;
        }));
        QVERIFY(std::any_of(
            closingStatus.cbegin(), closingStatus.cend(), [](const QList<QVariant>& text) {
                return text.at(0).toString().startsWith(QStringLiteral("正在下载到"));
            }));
    }
    closing.reset();
    QVERIFY(first != nullptr);
    // The head goes out only now, with the window gone, and it is what tells the browser that this
    // is a download. The test then waits for the connection to end.
    if (answerAfterClosing) {
        first->write(head);
        headSent = true;
        // Refused: the engine hangs up.
        QVERIFY(WaitUntil(
            [&]() { return !first || first->state() == QAbstractSocket::UnconnectedState; }));
    } else {
        // The flag is cleared before the connection is cut, so the timer does not write to a
        // closed socket. The browser asks again, the server now sends all 1000 bytes at once, and
        // the file under its final name must have exactly that size.
        headSent = false;
        first->abort();
        QVERIFY(WaitUntil(
            [&]() { return QFileInfo(folder.filePath(QStringLiteral("slow.bin"))).size() == 1000; },
            15000));
    }

    std::unique_ptr<PageEngine> other = CreateShownEngine();
    QVERIFY(Load(*other, FixtureUrl(QStringLiteral("download.html"))));
    QSignalSpy status(other.get(), &PageEngine::StatusTextChange);
    ClickElement(*other, QStringLiteral("file"));
    const QString saved = folder.filePath(QStringLiteral("note.txt"));
    QVERIFY(WaitUntil(
        [&]() { return status.contains(QVariantList{QStringLiteral("已下载到 %1").arg(saved)}); }));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("hello"));
    // The whole folder is compared, so a leftover partial file would fail the test. In the refused
    // case the later download is the sole file there.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), files);
}

// The page's context menu holds the engine's own entries and, after them, the actions given.
void PageEngineTest::contextMenuOffersTheGivenActions()
{
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("one_form.html"))));
    QAction given(QStringLiteral("given"));
    m_engine->SetContextMenuActions({&given});
    // The action lives on the stack and the engine holds its address. The guard is declared after
    // it, so it takes the action out of the engine first, also when a check ends the test early.
    const auto clear = qScopeGuard([&]() { m_engine->SetContextMenuActions({}); });
    QWidget* target = m_engine->View()->focusProxy();
    QVERIFY(target != nullptr);
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(300, 300));
    QMenu* menu = nullptr;
    // The click goes through the page before the menu opens, so it is not there yet when the call
    // returns, and the test looks for it repeatedly.
    QVERIFY(WaitUntil([&]() {
        menu = m_engine->View()->findChild<QMenu*>();
        return menu != nullptr && menu->isVisible();
    }));
    const QList<QAction*> actions = menu->actions();
    // Three is the least that makes sense here: an entry of the engine, the separator and the
    // given action. The check also covers the index used for the separator.
    QVERIFY(actions.size() >= 3);
    QCOMPARE(actions.last(), &given);
    QVERIFY(actions.at(actions.size() - 2)->isSeparator());
    auto* view = qobject_cast<QWebEngineView*>(m_engine->View());
    QVERIFY(actions.contains(view->page()->action(QWebEnginePage::Back)));
    menu->close();
}

// A site whose certificate no trusted authority signed is not shown: the engine refuses it and
// reports which site and why.
void PageEngineTest::siteWithoutAValidCertificateIsRefused()
{
    QTemporaryDir folder;
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // Makes a new key and certificate for each run, so no key needs to be kept with the tests. The
    // key is written without a passphrase, because it is read below without one.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath});
    // Without the tool the wait fails, since the process never started, and the test is skipped
    // instead of failing for a reason that has nothing to do with the engine.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        QSKIP("openssl cannot make a certificate here");
    QFile keyFile(keyPath);
    QFile certificateFile(certificatePath);
    QVERIFY(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    QSslServer server;
    server.setSslConfiguration(configuration);
    QVERIFY(server.listen(QHostAddress::LocalHost));

    QSignalSpy refused(m_engine.get(), &PageEngine::CertificateRefused);
    QSignalSpy completions(m_engine.get(), &PageEngine::DocumentComplete);
    const QString address = QStringLiteral("https://127.0.0.1:%1/secret").arg(server.serverPort());
    m_engine->Navigate(address);
    QVERIFY(WaitUntil([&]() { return !refused.isEmpty(); }, 20000));
    QCOMPARE(refused.first().at(0).toString(), address);
    QCOMPARE(refused.first().at(1).toString(),
             QStringLiteral("网站的证书不是由可信的机构签发的（可能是网站自己签发的）"));
    // The refusal may be followed by other completions, so the check is for this one address and
    // not for an empty list.
    QVERIFY(!completions.contains(QVariantList{address}));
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
    // Gathers what arrives on all connections. No reply is sent, as the test is about what the
    // page tries to send and not about what it gets back.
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
    // Reads the notes in which the page records how each attempt ended. It is called again for
    // each check, so the failure messages show the latest state.
    const auto attempts = [&]() {
        return Evaluate(*m_engine, QStringLiteral("document.getElementById('out').textContent"))
            .toString();
    };
    // Waits until all three ways of reading have left a note. Before that, a missing marker could
    // simply mean that an attempt was still on its way.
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
    // The page has to report the refusals itself. Without these two checks the test would also
    // pass if the attempts had not been made.
    QVERIFY2(attempts().contains(QStringLiteral("fetch blocked")), qPrintable(attempts()));
    QVERIFY2(attempts().contains(QStringLiteral("xhr blocked")), qPrintable(attempts()));
}

// The test object is created here and outlives the run that it is handed to. The class is declared
// in a source file and not in a header, so its generated meta-object code is included at the end.
int main(int argc, char** argv)
{
    PageEngineTest test;
    return RunPageTest(argc, argv, test);
}

#include "PageEngineTest.moc"
