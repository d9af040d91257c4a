// Times the form scan and the fill over generated pages with 1,000, 10,000 and 100,000 fillable
// fields in 200 forms (or the field counts given on the command line), against the aims: scan +
// fill of 10,000 fields within 100 ms and of 100,000 within 1.5 s, growing in step with the
// number of fields. Run it on a desktop, or
// headless with QT_QPA_PLATFORM=offscreen (as root the engine also needs
// QTWEBENGINE_DISABLE_SANDBOX=1).

#include "ChoiceTables.h"
#include "FieldRowTable.h"
#include "FormAccess.h"
#include "PageEngine.h"
#include "PageEngineFactory.h"
#include "PageError.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace morvane::fill;
using namespace morvane::page;

namespace {

constexpr int FormCount = 200;
constexpr int DefaultSizes[] = {1000, 10000, 100000};

// Fewer runs for the bigger pages.
int RunsFor(int fieldCount)
{
    return fieldCount <= 1000 ? 15 : fieldCount <= 10000 ? 7 : 3;
}

// fieldCount fields spread evenly over the forms, repeating five types, each with a label for its
// id, and a check box before the third field of every five, so that element and field numbers
// differ.
QString GeneratedPage(int fieldCount)
{
    constexpr int TypeCount = 5;
    const char* const types[TypeCount] = {"text", "password", "email", "tel", "textarea"};
    const int fieldsPerForm = fieldCount / FormCount;
    QString html;
    QTextStream out(&html);
    out << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Benchmark</title></head>"
           "<body>\n";
    for (int form = 0; form < FormCount; ++form) {
        out << "<form action=\"#\">";
        for (int field = 0; field < fieldsPerForm; ++field) {
            const char* const type = types[field % TypeCount];
            if (field % TypeCount == 2)
                out << "<input type=\"checkbox\" name=\"c" << form << '_' << field << "\">";
            const QString id = QStringLiteral("f%1_%2").arg(form).arg(field);
            out << "<label for=\"" << id << "\">Field " << field << "</label>";
            if (QLatin1String(type) == QLatin1String("textarea"))
                out << "<textarea id=\"" << id << "\" name=\"" << id << "\"></textarea>";
            else
                out << "<input type=\"" << type << "\" id=\"" << id << "\" name=\"" << id << "\">";
        }
        out << "</form>\n";
    }
    out << "</body></html>\n";
    return html;
}

bool LoadPage(PageEngine& engine, const QUrl& url)
{
    bool complete = false;
    QEventLoop loop;
    QObject::connect(&engine, &PageEngine::DocumentComplete, &loop, [&]() {
        complete = true;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    engine.Navigate(url.toString());
    loop.exec();
    return complete;
}

// Asks the page one question and waits for its answer; PageError when it failed or did not come.
template <typename T, typename Ask> T Answer(const Ask& ask)
{
    std::optional<PageAnswer<T>> answer;
    QEventLoop loop;
    QObject context;
    ask(&context, [&](const PageAnswer<T>& given) {
        answer = given;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (!answer)
        loop.exec();
    if (!answer)
        throw PageError("the page did not answer");
    if (!answer->Ok())
        throw PageError(answer->Error());
    return answer->Value();
}

// Whether the last scan ran out of time for the fields' facts.
bool g_factsCut = false;

// The aim for scan + fill of fieldCount fields, in milliseconds: 10 µs a field.
double AimFor(int fieldCount)
{
    return fieldCount <= 10000 ? fieldCount / 100.0 : fieldCount * 0.015;
}

void Scan(PageEngine& engine, FieldRowTable& rows)
{
    const FormScanResult scan =
        Answer<FormScanResult>([&](QObject* context, PageCallback<FormScanResult> done) {
            engine.ScanForms(context, std::move(done));
        });
    g_factsCut = scan.factsCut;
    const ListedForms listed = ListScannedFields(scan, rows);
    if (listed.failure)
        throw PageError(*listed.failure);
}

void Fill(PageEngine& engine, const FieldRowTable& rows)
{
    using WriteResult = morvane::page::FieldWriteReport;
    const FillPlan plan = PlanFill(rows, morvane::profile::ChoiceTables());
    const WriteResult report =
        Answer<WriteResult>([&](QObject* context, PageCallback<WriteResult> done) {
            engine.WriteFieldValues(rows.DocumentToken(), plan.values, context, std::move(done));
        });
    if (report.failure)
        throw PageError(WriteFailureMessage(plan, *report.failure));
    if (plan.malformed)
        throw PageError(*plan.malformed);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Waits until the page answers again. Laying out or drawing anew a page of many fields keeps the
// engine busy for a while; a query that finds it still busy counts as a hung page, whose process
// the engine then ends. So the page is first left alone for a time that grows with its size.
// Raises PageError when the page does not answer.
void WaitUntilAtRest(PageEngine& engine, int fieldCount)
{
    QEventLoop loop;
    QTimer::singleShot(std::max(50, fieldCount / 10), &loop, &QEventLoop::quit);
    loop.exec();
    Answer<DocumentReadyState>([&](QObject* context, PageCallback<DocumentReadyState> done) {
        engine.ReadyState(context, std::move(done));
    });
}

// Times the scans and fills of one generated page; false when it could not be timed.
bool TimePage(PageEngine& engine, const QTemporaryDir& folder, int fieldCount)
{
    const QString path = folder.filePath(QStringLiteral("benchmark-%1.html").arg(fieldCount));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "Cannot create file %s\n", qPrintable(path));
        return false;
    }
    file.write(GeneratedPage(fieldCount).toUtf8());
    file.close();
    if (!LoadPage(engine, QUrl::fromLocalFile(path))) {
        std::fprintf(stderr, "The generated page of %d fields did not load\n", fieldCount);
        return false;
    }

    const int runs = RunsFor(fieldCount);
    // What was under way when an error came.
    const char* step = "the wait for the page at rest";
    try {
        // The scans run on a page at rest, as the fill dialog's scan does after a load; each
        // fill then writes new contents. An untimed round trip before each timing lets the
        // engine finish repainting the fields written by the previous fill.
        std::vector<double> scanTimes;
        std::vector<double> fillTimes;
        FieldRowTable rows;
        for (int run = 0; run < runs; ++run) {
            rows = FieldRowTable();
            step = "the wait for the page at rest";
            WaitUntilAtRest(engine, fieldCount);
            step = "a scan";
            QElapsedTimer timer;
            timer.start();
            Scan(engine, rows);
            scanTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        // Told before the fills, which on the biggest pages can run out of time.
        const double scan = Median(scanTimes);
        std::printf("%d fields\n", fieldCount);
        std::printf("  scan median of %d runs: %.1f ms (min %.1f, max %.1f)\n", runs, scan,
                    *std::min_element(scanTimes.begin(), scanTimes.end()),
                    *std::max_element(scanTimes.begin(), scanTimes.end()));
        std::fflush(stdout);
        // The scan looks at the fields' visibility for a limited time; the fields it had no
        // time for count as not checked, and no fill writes them.
        int shown = 0;
        for (int row = 0; row < rows.RowCount(); ++row) {
            const std::optional<ScannedField> field = rows.ScannedFieldOf(row);
            shown += field && field->visible ? 1 : 0;
        }
        int listed = 0;
        for (int run = 0; run < runs; ++run) {
            listed = 0;
            for (int row = 0; row < rows.RowCount(); ++row) {
                if (rows.Cell(row, FieldRowTable::LocatorColumn).isEmpty())
                    continue;
                ++listed;
                rows.SetCell(row, FieldRowTable::ContentColumn,
                             QStringLiteral("值 %1-%2").arg(run).arg(row));
                // Chosen, as by the person: written over what the previous run wrote, which
                // would otherwise count as typed in and be left alone.
                rows.SetContentChosen(row, true);
            }
            step = "the wait for the page at rest";
            WaitUntilAtRest(engine, fieldCount);
            step = "a fill";
            QElapsedTimer timer;
            timer.start();
            Fill(engine, rows);
            fillTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        const double fill = Median(fillTimes);
        std::printf("  %d fields listed in %d forms, %d of them found visible and filled\n", listed,
                    FormCount, shown);
        std::printf("  fill median of %d runs: %.1f ms (min %.1f, max %.1f)\n", runs, fill,
                    *std::min_element(fillTimes.begin(), fillTimes.end()),
                    *std::max_element(fillTimes.begin(), fillTimes.end()));
        std::printf("  scan + fill: %.1f ms (aim %.0f ms: %s)%s\n", scan + fill, AimFor(fieldCount),
                    scan + fill <= AimFor(fieldCount) ? "met" : "missed",
                    g_factsCut ? "; the scan ran out of time for the facts" : "");
        std::fflush(stdout);
    } catch (const PageError& error) {
        std::printf("%d fields, %s: %s\n", fieldCount, step, error.what());
        std::fflush(stdout);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    std::vector<int> sizes;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < FormCount) {
            std::fprintf(stderr, "usage: PageFormBenchmark [FIELD-COUNT (at least %d)]...\n",
                         FormCount);
            return 2;
        }
        sizes.push_back(size);
    }
    if (sizes.empty())
        sizes.assign(std::begin(DefaultSizes), std::end(DefaultSizes));

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "Cannot create a temporary folder\n");
        return 1;
    }
    auto engine = CreateWebPageEngine(nullptr);
    engine->View()->resize(1024, 768);
    engine->View()->show();
    bool allTimed = true;
    for (int size : sizes)
        allTimed = TimePage(*engine, folder, size) && allTimed;
    return allTimed ? 0 : 1;
}
