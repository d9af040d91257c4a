// Times the form scan and the fill over a generated page with 1,000 fillable fields in 200
// forms. Run it on a desktop, or headless with QT_QPA_PLATFORM=offscreen (as root the engine
// also needs QTWEBENGINE_DISABLE_SANDBOX=1).

#include "FieldRowTable.h"
#include "FormAccess.h"
#include "PageEngineFactory.h"
#include "PageError.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace morvane::fill;
using namespace morvane::page;

namespace {

constexpr int FormCount = 200;
constexpr int FieldsPerForm = 5;
constexpr int Runs = 15;

QString GeneratedPage()
{
    QString html;
    QTextStream out(&html);
    out << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Benchmark</title></head>"
           "<body>\n";
    const char* const types[FieldsPerForm] = {"text", "password", "email", "tel", "textarea"};
    for (int form = 0; form < FormCount; ++form) {
        out << "<form action=\"#\">";
        for (int field = 0; field < FieldsPerForm; ++field) {
            // A check box between fields, so that element and field numbers differ.
            if (field == 2)
                out << "<input type=\"checkbox\" name=\"c" << form << "\">";
            if (QLatin1String(types[field]) == QLatin1String("textarea"))
                out << "<textarea name=\"f" << form << '_' << field << "\"></textarea>";
            else
                out << "<input type=\"" << types[field] << "\" name=\"f" << form << '_' << field
                    << "\">";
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
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    engine.Navigate(url.toString());
    loop.exec();
    return complete;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("benchmark.html"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "Cannot create file %s\n", qPrintable(path));
        return 1;
    }
    file.write(GeneratedPage().toUtf8());
    file.close();

    auto engine = CreateWebPageEngine(nullptr);
    engine->View()->resize(1024, 768);
    engine->View()->show();
    if (!LoadPage(*engine, QUrl::fromLocalFile(path))) {
        std::fprintf(stderr, "The generated page did not load\n");
        return 1;
    }

    try {
        // The scans run on a page at rest, as the fill dialog's scan does after a load; each
        // fill then writes new contents. An untimed round trip before each timing lets the
        // engine finish repainting the fields written by the previous fill.
        std::vector<double> scanTimes;
        std::vector<double> fillTimes;
        FieldRowTable rows;
        for (int run = 0; run < Runs; ++run) {
            rows = FieldRowTable();
            QStringList formNumbers;
            int selectedForm = -1;
            engine->ReadyState();
            QElapsedTimer timer;
            timer.start();
            ScanFormFields(*engine, rows, formNumbers, selectedForm);
            scanTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        int listed = 0;
        for (int run = 0; run < Runs; ++run) {
            listed = 0;
            for (int row = 1; row < rows.RowCount(); ++row) {
                if (rows.Cell(row, FieldRowTable::LocatorColumn).isEmpty())
                    continue;
                ++listed;
                rows.SetCell(row, FieldRowTable::ContentColumn,
                             QStringLiteral("值 %1-%2").arg(run).arg(row));
            }
            engine->ReadyState();
            QElapsedTimer timer;
            timer.start();
            FillFormFields(*engine, rows);
            fillTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        const double scan = Median(scanTimes);
        const double fill = Median(fillTimes);
        std::printf("fields listed: %d in %d forms\n", listed, FormCount);
        std::printf("ScanFormFields median of %d runs: %.1f ms (min %.1f, max %.1f)\n", Runs, scan,
                    *std::min_element(scanTimes.begin(), scanTimes.end()),
                    *std::max_element(scanTimes.begin(), scanTimes.end()));
        std::printf("FillFormFields median of %d runs: %.1f ms (min %.1f, max %.1f)\n", Runs, fill,
                    *std::min_element(fillTimes.begin(), fillTimes.end()),
                    *std::max_element(fillTimes.begin(), fillTimes.end()));
        std::printf("scan + fill: %.1f ms\n", scan + fill);
    } catch (const PageError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
