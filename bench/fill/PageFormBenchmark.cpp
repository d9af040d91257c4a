// Times the form scan and the fill over generated pages with 1,000, 10,000 and 100,000 fillable
// fields in 200 forms (or the field counts given on the command line) against the engine's own
// floor in the same run: one script in the same isolated world that only finds the fields, reads
// their layout facts and writes them with their input and change events (tests/page
// FloorScript). Paired rounds alternate the floor and Morvane; the figures are medians, the ratios
// Morvane's over the floor's (aim: scan + fill within 1.5x). The fixed aims of before are printed
// too: scan + fill of 10,000 fields within 100 ms and of 100,000 within 1.5 s. Run it on a
// desktop, or headless with QT_QPA_PLATFORM=offscreen (as root the engine also needs
// QTWEBENGINE_DISABLE_SANDBOX=1); pin it to a few processors (taskset -c 2-5) for steady figures.

#include "ChoiceTables.h"
#include "FieldRowTable.h"
#include "FloorScript.h"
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

// Rounds of the floor and of Morvane's scan and fill, one after the other.
constexpr int Rounds = 11;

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

struct Series
{
    std::vector<double> values;

    void Add(double ms) { values.push_back(ms); }
    double Median() const { return ::Median(values); }
    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Max() const { return *std::max_element(values.begin(), values.end()); }
};

void PrintRow(const char* what, const Series& series)
{
    std::printf("  %-34s %9.1f ms (min %9.1f, max %9.1f)\n", what, series.Median(), series.Min(),
                series.Max());
}

void PrintRatio(const char* what, double morvane, double floor)
{
    std::printf("  %-34s %9.1f ms against %9.1f ms: %.2fx\n", what, morvane, floor,
                floor > 0 ? morvane / floor : 0.0);
}

// The floor script's times of one round.
struct FloorRound
{
    Series find, read, write, inPage, roundTrip, scanShare, fillShare;
    int fields = 0;
    int written = 0;
};

// Runs the floor script once on the page at rest; raises PageError when it gave no answer.
void RunFloor(PageEngine& engine, int fieldCount, int round, FloorRound& floor)
{
    WaitUntilAtRest(engine, fieldCount);
    const std::optional<PageFloor::FloorTimes> times =
        PageFloor::RunFloorScript(engine, QStringLiteral("底 %1-").arg(round), 120000);
    if (!times)
        throw PageError("the floor script gave no answer");
    floor.fields = times->fields;
    floor.written = times->written;
    floor.find.Add(times->findMs);
    floor.read.Add(times->readMs);
    floor.write.Add(times->writeMs);
    floor.inPage.Add(times->InPageMs());
    floor.roundTrip.Add(times->roundTripMs);
    // What the round trip adds to the work in the page, half to each of its two halves.
    const double overhead = std::max(0.0, times->roundTripMs - times->InPageMs()) / 2;
    floor.scanShare.Add(times->findMs + times->readMs + overhead);
    floor.fillShare.Add(times->writeMs + overhead);
}

// Times the scans and fills of one generated page against the floor script, in paired rounds
// that alternate which of the two goes first; false when it could not be timed.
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

    // What was under way when an error came.
    const char* step = "the wait for the page at rest";
    try {
        // Every scan runs on a page at rest, as the fill dialog's scan does after a load; the
        // fill then writes new contents. The wait before each timing lets the engine finish
        // repainting the fields written before.
        Series scanTimes;
        Series fillTimes;
        Series bothTimes;
        FloorRound floor;
        int listed = 0;
        int shown = 0;
        for (int round = 0; round < Rounds; ++round) {
            const bool floorFirst = round % 2 == 0;
            if (floorFirst) {
                step = "the floor script";
                RunFloor(engine, fieldCount, round, floor);
            }
            FieldRowTable rows;
            step = "the wait for the page at rest";
            WaitUntilAtRest(engine, fieldCount);
            step = "a scan";
            QElapsedTimer timer;
            timer.start();
            Scan(engine, rows);
            const double scan = timer.nsecsElapsed() / 1e6;
            // The scan looks at the fields' visibility for a limited time; the fields it had no
            // time for count as not checked, and no fill writes them.
            listed = 0;
            shown = 0;
            for (int row = 0; row < rows.RowCount(); ++row) {
                if (rows.Cell(row, FieldRowTable::LocatorColumn).isEmpty())
                    continue;
                ++listed;
                const std::optional<ScannedField> field = rows.ScannedFieldOf(row);
                shown += field && field->visible ? 1 : 0;
                rows.SetCell(row, FieldRowTable::ContentColumn,
                             QStringLiteral("值 %1-%2").arg(round).arg(row));
                // Chosen, as by the person: written over what was written before, which would
                // otherwise count as typed in and be left alone.
                rows.SetContentChosen(row, true);
            }
            step = "the wait for the page at rest";
            WaitUntilAtRest(engine, fieldCount);
            step = "a fill";
            timer.start();
            Fill(engine, rows);
            const double fill = timer.nsecsElapsed() / 1e6;
            scanTimes.Add(scan);
            fillTimes.Add(fill);
            bothTimes.Add(scan + fill);
            if (!floorFirst) {
                step = "the floor script";
                RunFloor(engine, fieldCount, round, floor);
            }
        }
        std::printf("%d fields, %d paired rounds (medians)\n", fieldCount, Rounds);
        std::printf("  Morvane: %d fields listed in %d forms, %d of them found visible and "
                    "filled%s\n",
                    listed, FormCount, shown,
                    g_factsCut ? "; the scan ran out of time for the facts" : "");
        std::printf("  floor:   %d fields found, %d of them found visible and written\n",
                    floor.fields, floor.written);
        PrintRow("Morvane scan", scanTimes);
        PrintRow("Morvane fill", fillTimes);
        PrintRow("Morvane scan + fill", bothTimes);
        PrintRow("floor: find the fields", floor.find);
        PrintRow("floor: read the layout facts", floor.read);
        PrintRow("floor: write, input and change", floor.write);
        PrintRow("floor: in the page", floor.inPage);
        PrintRow("floor: round trip (scan + fill)", floor.roundTrip);
        PrintRatio("scan / floor's find and reads", scanTimes.Median(), floor.scanShare.Median());
        PrintRatio("fill / floor's writes", fillTimes.Median(), floor.fillShare.Median());
        PrintRatio("scan + fill / floor (aim 1.5x)", bothTimes.Median(), floor.roundTrip.Median());
        std::printf("  (the floor's two shares each take half of what its round trip adds to its "
                    "time in the page)\n");
        std::printf("  scan + fill against the fixed aim: %.1f ms (aim %.0f ms: %s)\n",
                    bothTimes.Median(), AimFor(fieldCount),
                    bothTimes.Median() <= AimFor(fieldCount) ? "met" : "missed");
        if (listed != fieldCount || shown != fieldCount || floor.written != fieldCount)
            std::printf("  NOT EVERY FIELD: %d listed, %d filled, floor %d of %d\n", listed, shown,
                        floor.written, fieldCount);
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
