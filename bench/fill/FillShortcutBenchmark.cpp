// Times the fill shortcut F3 in the whole program: from the key press in the browser window until
// the window's fill (FormFill, no widget) has written the proposed contents into the page and is
// gone. Three pages, each loaded anew before every run: the bundled sample form with the sample
// profile, and generated pages with 1,000 and 10,000 fillable fields in 200 forms. Every run is
// paired with one of the engine's floor (tests/page FloorScript: find the fields, read their
// layout, write them with their events, one script) on the page loaded anew, and F3's median is
// told as a ratio to the floor's (aim 2.5x). Each time is split into
// the key's handler (profile loaded, scan asked), the wait for the scan's answer with the
// proposals, the wait for the write's answer and the fill's deletion; the profile, the scan, the
// proposals and the write are then timed once more on their own. An F4 (fill and submit)
// afterwards checks that the contents really stood in the form.
//
// Build the target FillShortcutBenchmark and run it on a desktop, or headless (one line):
//   QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
//   <build folder>/bench/fill/FillShortcutBenchmark
// As root the engine also needs QTWEBENGINE_DISABLE_SANDBOX=1.

#include "BrowserEnvironment.h"
#include "BrowserWindow.h"
#include "ChoiceTables.h"
#include "FieldMatcher.h"
#include "FieldProposer.h"
#include "FieldRowTable.h"
#include "FloorScript.h"
#include "FormAccess.h"
#include "FormFill.h"
#include "KeyboardRouter.h"
#include "NameValueList.h"
#include "PageEngine.h"
#include "PageError.h"
#include "ProfileFolder.h"
#include "ProfileText.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

using namespace morvane;

namespace {

constexpr int Runs = 11;
constexpr int FormCount = 200;
// Applies to each wait on its own, not to a whole run.
constexpr int WaitLimitMs = 30000;

// Field names of the generated page, each with the input type it gets; the last is a name the
// sample profile does not know.
struct GeneratedField
{
    const char* name;
    const char* type;
};
// Six kinds against five fields a form shift the sequence from form to form: form 0 gets username
// to company, form 1 begins with qzx.
constexpr GeneratedField GeneratedFields[] = {
    {"username", "text"},    {"email", "email"},  {"tel", "tel"},
    {"address", "textarea"}, {"company", "text"}, {"qzx", "password"},
};
constexpr int GeneratedFieldKinds = sizeof(GeneratedFields) / sizeof(GeneratedFields[0]);

QString GeneratedPage(int fieldsPerForm)
{
    QString html;
    QTextStream out(&html);
    out << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Benchmark</title></head>"
           "<body>\n";
    for (int form = 0; form < FormCount; ++form) {
        out << "<form action=\"done.html\" method=\"get\">";
        for (int field = 0; field < fieldsPerForm; ++field) {
            // A check box between fields, so that element and field numbers differ.
            if (field == 2)
                out << "<input type=\"checkbox\" name=\"c" << form << "\">";
            const GeneratedField& kind =
                GeneratedFields[(form * fieldsPerForm + field) % GeneratedFieldKinds];
            QString name = QString::fromLatin1(kind.name);
            if (name == QLatin1String("qzx"))
                name += QStringLiteral("%1_%2").arg(form).arg(field);
            if (QLatin1String(kind.type) == QLatin1String("textarea"))
                out << "<textarea name=\"" << name << "\"></textarea>";
            else
                out << "<input type=\"" << kind.type << "\" name=\"" << name << "\">";
        }
        out << "</form>\n";
    }
    out << "</body></html>\n";
    return html;
}

// True only when the file opened and accepted every byte; existing contents are replaced.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Stops at the first name that cannot be copied and leaves the earlier copies in place. The target
// folder may exist already, since mkpath succeeds then too.
bool CopyFiles(const QString& from, const QStringList& names, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QString& name : names) {
        const QString target = to + QLatin1Char('/') + name;
        // QFile::copy refuses to replace an existing file, so an earlier copy has to go first.
        QFile::remove(target);
        if (!QFile::copy(from + QLatin1Char('/') + name, target))
            return false;
    }
    return true;
}

// Runs start and waits until the engine completes a document; false after the wait limit.
bool WaitForDocument(page::PageEngine& engine, const std::function<void()>& start)
{
    bool complete = false;
    QEventLoop loop;
    // The loop is the context of both this connection and the timer below, so they end with it and
    // neither can touch these locals after the return.
    QObject::connect(&engine, &page::PageEngine::DocumentComplete, &loop, [&]() {
        complete = true;
        loop.quit();
    });
    QTimer::singleShot(WaitLimitMs, &loop, &QEventLoop::quit);
    start();
    // start may complete the document before it returns. The quit would then have come before exec
    // and been lost, and exec would sit out the whole limit.
    if (!complete)
        loop.exec();
    return complete;
}

// Counts the rows with a locator; a row whose locator cell is empty is not taken for a field.
int ListedFieldCount(const fill::FieldRowTable& rows)
{
    int count = 0;
    for (int row = 0; row < rows.RowCount(); ++row)
        if (!rows.Cell(row, fill::FieldRowTable::LocatorColumn).isEmpty())
            ++count;
    return count;
}

// Asks the page one question and waits for its answer; PageError when it failed or did not come.
template <typename T, typename Ask> T Answer(const Ask& ask)
{
    std::optional<page::PageAnswer<T>> answer;
    QEventLoop loop;
    // Handed to the engine along with the callback. It lives no longer than this call, just like
    // the answer and the loop that the callback captures by reference.
    QObject context;
    ask(&context, [&](const page::PageAnswer<T>& given) {
        answer = given;
        loop.quit();
    });
    QTimer::singleShot(WaitLimitMs, &loop, &QEventLoop::quit);
    // The callback may already have run inside ask; entering the loop then would only wait for the
    // timer.
    if (!answer)
        loop.exec();
    if (!answer)
        throw page::PageError("the page did not answer");
    // Two failures reach the caller as the same exception type: no answer within the limit, and an
    // answer that carries an error.
    if (!answer->Ok())
        throw page::PageError(answer->Error());
    return answer->Value();
}

// Collects one duration per run, given in nanoseconds and kept in milliseconds: 1,500,000 becomes
// 1.5. Median and Print need at least one value, as both read elements without testing for an
// empty series.
struct Series
{
    std::vector<double> values;

    void Add(qint64 nanoseconds) { values.push_back(static_cast<double>(nanoseconds) / 1e6); }
    double Median() const
    {
        // Sorts a copy, so that the values stay in the order of the runs. With 15 runs the median
        // is sorted[7]; an even number would give the mean of the two middle values.
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
    void Print(const char* what) const
    {
        std::printf("  %-44s median %7.1f ms (min %7.1f, max %7.1f)\n", what, Median(),
                    *std::min_element(values.begin(), values.end()),
                    *std::max_element(values.begin(), values.end()));
    }
};

class Benchmark
{
public:
    Benchmark(app::BrowserWindow& window, std::shared_ptr<QStringList> errors,
              std::filesystem::path profileFolder)
        : m_window(window), m_errors(std::move(errors)), m_profileFolder(std::move(profileFolder))
    {
    }

    // The timed runs of F3 on the page at url, then the parts on their own and the check.
    bool Run(const char* title, const QString& url);

private:
    bool Load(const QString& url);
    bool ActivateWindow();
    bool ReportErrors(const char* when) const;
    bool TimeParts(const QString& url);
    // One run of the floor script on the page at url loaded anew.
    bool TimeFloor(const QString& url, int run, Series& floor);
    bool CheckSubmittedForm(const QString& url);

    app::BrowserWindow& m_window;
    // Shared with the handlers that main installs in the environment, which append to it. Nothing
    // here empties it, so a single entry makes the next check fail.
    std::shared_ptr<QStringList> m_errors;
    std::filesystem::path m_profileFolder;
};

bool Benchmark::Load(const QString& url)
{
    if (WaitForDocument(m_window.Engine(), [&] { m_window.Engine().Navigate(url); }))
        return true;
    std::fprintf(stderr, "%s did not load\n", qPrintable(url));
    return false;
}

// Needed before each simulated key press; TimeParts, which calls the engine directly, does without
// it. The wait ends at Qt's default limit for qWaitForWindowActive.
bool Benchmark::ActivateWindow()
{
    m_window.activateWindow();
    if (QTest::qWaitForWindowActive(&m_window))
        return true;
    std::fprintf(stderr, "The browser window did not become active\n");
    return false;
}

bool Benchmark::ReportErrors(const char* when) const
{
    if (m_errors->isEmpty())
        return false;
    std::fprintf(stderr, "Error boxes %s:\n", when);
    for (const QString& error : *m_errors)
        std::fprintf(stderr, "  %s\n", qPrintable(error));
    return true;
}

bool Benchmark::Run(const char* title, const QString& url)
{
    std::printf("%s: F3, %d runs\n", title, Runs);
    Series handler;
    Series prepare;
    Series write;
    Series total;
    Series floor;
    int listed = 0;
    for (int run = 0; run < Runs; ++run) {
        // Paired with a run of the floor script on the same page loaded anew, before or after.
        const bool floorFirst = run % 2 == 0;
        if (floorFirst && !TimeFloor(url, run, floor))
            return false;
        if (!Load(url) || !ActivateWindow())
            return false;
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&m_window, Qt::Key_F3);
        const qint64 keyHandled = clock.nsecsElapsed();
        const QPointer<fill::FormFill> fill = m_window.findChild<fill::FormFill*>();
        if (!fill) {
            std::fprintf(stderr, "Run %d: F3 started no fill\n", run + 1);
            return false;
        }
        qint64 preparedAt = -1;
        qint64 filledAt = -1;
        qint64 goneAt = -1;
        QEventLoop loop;
        QObject::connect(
            fill, &fill::FormFill::Prepared, &loop,
            [&] {
                preparedAt = clock.nsecsElapsed();
                listed = ListedFieldCount(fill->Rows());
            });
        QObject::connect(fill, &fill::FormFill::Filled, &loop,
                         [&] { filledAt = clock.nsecsElapsed(); });
        QObject::connect(fill, &QObject::destroyed, &loop, [&] {
            goneAt = clock.nsecsElapsed();
            loop.quit();
        });
        QTimer::singleShot(WaitLimitMs, &loop, &QEventLoop::quit);
        loop.exec();

        if (ReportErrors("during F3"))
            return false;
        if (preparedAt < 0 || filledAt < 0 || goneAt < 0) {
            std::fprintf(stderr, "Run %d: the fill %s\n", run + 1,
                         preparedAt < 0 ? "listed no fields"
                         : filledAt < 0 ? "did not write the page"
                                        : "was not deleted");
            return false;
        }
        if (QApplication::topLevelWidgets().size() != windowsBefore) {
            std::fprintf(stderr, "Run %d: F3 left a new window\n", run + 1);
            return false;
        }
        handler.Add(keyHandled);
        prepare.Add(preparedAt - keyHandled);
        write.Add(filledAt - preparedAt);
        total.Add(goneAt);
        if (!floorFirst && !TimeFloor(url, run, floor))
            return false;
    }

    std::printf("  fields listed by the fill: %d\n", listed);
    total.Print("F3 until the page is filled, fill gone");
    floor.Print("floor script's scan + fill (round trip)");
    std::printf("  %-44s %.2fx (aim 2.5x)\n", "F3 / floor", total.Median() / floor.Median());
    handler.Print("  key handler (profile loaded, scan asked)");
    prepare.Print("  scan answered, fields listed and proposed");
    write.Print("  write answered");
    return TimeParts(url) && CheckSubmittedForm(url);
}

bool Benchmark::TimeFloor(const QString& url, int run, Series& floor)
{
    if (!Load(url))
        return false;
    const std::optional<PageFloor::FloorTimes> times = PageFloor::RunFloorScript(
        m_window.Engine(), QStringLiteral("底 %1-").arg(run), WaitLimitMs);
    if (!times) {
        std::fprintf(stderr, "Run %d: the floor script gave no answer\n", run + 1);
        return false;
    }
    floor.Add(static_cast<qint64>(times->roundTripMs * 1e6));
    return true;
}

// The steps of a fill, called directly on a page loaded anew.
bool Benchmark::TimeParts(const QString& url)
{
    Series loadProfile;
    Series scan;
    Series propose;
    Series fillFields;
    int proposals = 0;
    page::PageEngine& engine = m_window.Engine();
    try {
        for (int run = 0; run < Runs; ++run) {
            if (!Load(url))
                return false;
            QElapsedTimer timer;
            timer.start();
            profile::NameValueList keyList;
            profile::NameValueList infoList;
            profile::LoadProfileLists(m_profileFolder, profile::FillLanguage::Chinese, keyList,
                                      infoList);
            loadProfile.Add(timer.nsecsElapsed());

            fill::FieldRowTable rows;
            timer.start();
            const page::FormScanResult result = Answer<page::FormScanResult>(
                [&](QObject* context, page::PageCallback<page::FormScanResult> done) {
                    engine.ScanForms(context, std::move(done));
                });
            fill::ListScannedFields(result, rows);
            scan.Add(timer.nsecsElapsed());

            timer.start();
            proposals = 0;
            const profile::ChoiceTables tables =
                profile::ChoiceTables::Load(m_profileFolder / "choices");
            const profile::FieldProposer proposer(keyList, tables);
            std::vector<int> proposedRows;
            std::vector<profile::FieldFacts> fields;
            for (int row = 0; row < rows.RowCount(); ++row) {
                const profile::FieldFacts* facts = rows.FactsOf(row);
                if (facts == nullptr)
                    continue;
                proposedRows.push_back(row);
                fields.push_back(*facts);
            }
            const auto found = proposer.ProposeAll(fields, infoList);
            for (std::size_t i = 0; i < found.size(); ++i) {
                const int row = proposedRows[i];
                const auto& proposal = found[i];
                if (!proposal)
                    continue;
                ++proposals;
                const profile::FieldMatch& match = proposal->match;
                rows.SetCell(row, fill::FieldRowTable::LabelColumn,
                             profileqt::FromProfileText(match.label));
                rows.SetCell(row, fill::FieldRowTable::ContentColumn,
                             profileqt::FromProfileText(match.content));
                rows.SetCell(row, fill::FieldRowTable::KeywordColumn,
                             profileqt::FromProfileText(match.keyword));
            }
            propose.Add(timer.nsecsElapsed());

            using WriteResult = page::FieldWriteReport;
            timer.start();
            const fill::FillPlan plan = fill::PlanFill(rows, morvane::profile::ChoiceTables());
            const WriteResult report =
                Answer<WriteResult>([&](QObject* context, page::PageCallback<WriteResult> done) {
                    engine.WriteFieldValues(rows.DocumentToken(), plan.values, context,
                                            std::move(done));
                });
            fillFields.Add(timer.nsecsElapsed());
            if (report.failure)
                throw page::PageError(fill::WriteFailureMessage(plan, *report.failure));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return false;
    }
    std::printf("  the same steps on their own (%d fields with a proposal):\n", proposals);
    loadProfile.Print("  LoadProfileLists");
    scan.Print("  ScanForms and ListScannedFields");
    propose.Print("  ProposeField for every field");
    fillFields.Print("  PlanFill and WriteFieldValues");
    return true;
}

// F4 fills the page and submits its first form by GET: every submitted value must be the content
// the profile proposes for its field (empty without a proposal).
bool Benchmark::CheckSubmittedForm(const QString& url)
{
    if (!Load(url) || !ActivateWindow())
        return false;
    // The key press is the action that starts the wait: submitting the form loads its target, and
    // that document's completion ends the wait.
    const bool submitted =
        WaitForDocument(m_window.Engine(), [&] { QTest::keyClick(&m_window, Qt::Key_F4); });
    // Checked before the missing query, since a recorded error explains more than the bare fact
    // that nothing was submitted.
    if (ReportErrors("during F4"))
        return false;
    // GET puts the fields into the address, as in done.html?username=..., so an address without a
    // query means that no form was sent.
    const QUrl result(m_window.Engine().Url());
    if (!submitted || !result.hasQuery()) {
        std::fprintf(stderr, "F4 did not submit the form (page %s)\n",
                     qPrintable(result.toString()));
        return false;
    }
    profile::NameValueList keyList;
    profile::NameValueList infoList;
    profile::LoadProfileLists(m_profileFolder, profile::FillLanguage::Chinese, keyList, infoList);
    int checked = 0;
    int filled = 0;
    // A form sent by GET writes spaces as "+", which QUrlQuery leaves alone.
    QString query = result.query(QUrl::FullyEncoded);
    // Must happen while the query is still encoded: a plus sign in a value stands there as %2B and
    // survives. "a+b%2Bc" becomes "a%20b%2Bc" and decodes to "a b+c"; after decoding, the two
    // could not be told apart.
    query.replace(QLatin1Char('+'), QStringLiteral("%20"));
    for (const auto& [name, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded)) {
        // The sample form's hidden language field is not the dialog's to fill.
        if (name == QLatin1String("lang"))
            continue;
        // The expected content comes from the field's name alone, while a proposal can also draw
        // on id, type, autocomplete and label. The check therefore suits pages whose names alone
        // lead to the same content.
        const auto match = profile::MatchField(name.toStdString(), keyList, infoList);
        const QString expected = match ? QString::fromStdString(match->content) : QString();
        // A form's text fields submit their line breaks as CR LF.
        QString submittedValue = value;
        // Only the copy for the comparison is changed; the message below prints the value as it
        // was submitted.
        submittedValue.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (submittedValue != expected) {
            std::fprintf(stderr, "Field %s was submitted as \"%s\", not \"%s\"\n", qPrintable(name),
                         qPrintable(value), qPrintable(expected));
            return false;
        }
        // On the generated page form 0 sends its five fields, username to company. Its check box
        // is absent from the query as long as it is unchecked.
        ++checked;
        if (!expected.isEmpty())
            ++filled;
    }
    // Without this test a form sent entirely empty could pass, because an empty value equals the
    // empty expectation of an unknown name.
    if (filled == 0) {
        std::fprintf(stderr, "F4 submitted no filled field\n");
        return false;
    }
    std::printf("  check: F4 submitted %d fields as proposed, %d of them filled\n", checked,
                filled);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    app::KeyboardRouter router;
    application.installEventFilter(&router);

    QTemporaryDir folder;
    const QString source = QStringLiteral(MORVANE_SOURCE_DIR);
    const QString pages = folder.filePath(QStringLiteral("pages"));
    if (!folder.isValid() ||
        !CopyFiles(
            source + QStringLiteral("/data"),
            {QStringLiteral("key.txt"), QStringLiteral("info.txt"), QStringLiteral("infoen.txt")},
            folder.path()) ||
        !CopyFiles(source + QStringLiteral("/src/app/pages"),
                   {QStringLiteral("about.html"), QStringLiteral("pages.css"),
                    QStringLiteral("registered.html"), QStringLiteral("welcome-en.html"),
                    QStringLiteral("welcome-zh.html")},
                   pages) ||
        !WriteFile(pages + QStringLiteral("/generated-1000.html"), GeneratedPage(5).toUtf8()) ||
        !WriteFile(pages + QStringLiteral("/generated-10000.html"), GeneratedPage(50).toUtf8()) ||
        !WriteFile(pages + QStringLiteral("/done.html"),
                   QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                     "<title>Done</title></head><body></body></html>\n"))) {
        std::fprintf(stderr, "Cannot set up the program folder in %s\n", qPrintable(folder.path()));
        return 1;
    }
    const std::filesystem::path programFolder(QFile::encodeName(folder.path()).toStdString());

    auto errors = std::make_shared<QStringList>();
    auto environment = std::make_shared<app::BrowserEnvironment>(
        app::DefaultBrowserEnvironment(programFolder, programFolder / "pages",
                                       programFolder / "choices", app::ProgramLanguage::Chinese));
    environment->presentError = [errors](QWidget*, const QString& text) { errors->append(text); };
    environment->showNotice = [errors](QWidget*, const QString& text) {
        errors->append(QStringLiteral("notice: ") + text);
    };
    environment->openFile = [](const QString&, std::function<void(bool)> done) { done(true); };

    const QString sampleUrl =
        QUrl::fromLocalFile(pages + QStringLiteral("/welcome-zh.html")).toString();
    const auto generatedUrl = [&](int fieldCount) {
        return QUrl::fromLocalFile(pages + QStringLiteral("/generated-%1.html").arg(fieldCount))
            .toString();
    };

    auto* window = new app::BrowserWindow(environment);
    app::SetMainBrowserWindow(window);
    window->SetStartAddress(sampleUrl);
    if (!WaitForDocument(window->Engine(), [&] { window->show(); })) {
        std::fprintf(stderr, "The start page did not load\n");
        delete window;
        return 1;
    }

    Benchmark benchmark(*window, errors, programFolder);
    const bool passed =
        benchmark.Run("Sample form (welcome-zh.html)", sampleUrl) &&
        benchmark.Run("Generated page (1,000 fields in 200 forms)", generatedUrl(1000)) &&
        benchmark.Run("Generated page (10,000 fields in 200 forms)", generatedUrl(10000));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window;
    return passed ? 0 : 1;
}
