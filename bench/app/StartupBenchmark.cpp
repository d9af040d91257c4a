// Times the program's start-up against a bare engine view (tests/page BareEngineView: the
// application, a profile that keeps its data in a folder, one maximised view, the page) in paired
// rounds that alternate which starts first: from the start of the process to the end of the home
// page's load event, by the page's own clock (its navigation timing and time origin), and the
// memory of the whole process tree (the browser and the engine's processes) once the page has
// loaded: the sum of their peaks (VmHWM) and of their proportional shares (Pss). Both load the
// program's Chinese home page from the build folder and keep their browsing data in a folder of
// their own, made in a first, untimed start. The page is read through the engine's remote
// debugging port (QTWEBENGINE_REMOTE_DEBUGGING), set for both alike. Aims: start-up within 1.1x
// and memory within 1.05x the bare view.
// Run it (one line) as
//   QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
//   taskset -c 2-5 build/bench/app/StartupBenchmark [ROUNDS]
// As root the engine also needs QTWEBENGINE_DISABLE_SANDBOX=1.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int DefaultRounds = 11;
constexpr int Port = 9317;
constexpr int WaitLimitMs = 20000;

double NowEpochMs()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One HTTP GET of the debugging port; empty when it did not answer.
QByteArray HttpGet(const QString& path)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), Port);
    if (!socket.waitForConnected(200))
        return {};
    socket.write(QStringLiteral("GET %1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
                     .arg(path)
                     .toLatin1());
    QByteArray reply;
    while (socket.waitForReadyRead(1000))
        reply += socket.readAll();
    reply += socket.readAll();
    const qsizetype body = reply.indexOf("\r\n\r\n");
    return body < 0 ? QByteArray() : reply.mid(body + 4);
}

// Reads exactly count bytes; false when the socket ran dry.
bool ReadExactly(QTcpSocket& socket, qsizetype count, QByteArray& into)
{
    into.clear();
    while (into.size() < count) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(WaitLimitMs))
            return false;
        into += socket.read(count - into.size());
    }
    return true;
}

// Sends one DevTools command over a web socket to the page target at path and returns the result
// object of its answer; nothing when there was none.
std::optional<QJsonObject> DevToolsCommand(const QString& path, const QJsonObject& command)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), Port);
    if (!socket.waitForConnected(1000))
        return std::nullopt;
    socket.write(QStringLiteral("GET %1 HTTP/1.1\r\nHost: 127.0.0.1:%2\r\nUpgrade: websocket\r\n"
                                "Connection: Upgrade\r\nSec-WebSocket-Key: "
                                "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
                     .arg(path)
                     .arg(Port)
                     .toLatin1());
    QByteArray handshake;
    while (!handshake.contains("\r\n\r\n")) {
        if (!socket.waitForReadyRead(WaitLimitMs))
            return std::nullopt;
        handshake += socket.read(1);
        while (socket.bytesAvailable() > 0 && !handshake.contains("\r\n\r\n"))
            handshake += socket.read(1);
    }
    if (!handshake.startsWith("HTTP/1.1 101"))
        return std::nullopt;

    // A client's frame is masked; a zero mask leaves the text as it is.
    const QByteArray payload = QJsonDocument(command).toJson(QJsonDocument::Compact);
    QByteArray frame;
    frame.append(char(0x81));
    if (payload.size() < 126) {
        frame.append(char(0x80 | payload.size()));
    } else {
        frame.append(char(0x80 | 126));
        frame.append(char((payload.size() >> 8) & 0xff));
        frame.append(char(payload.size() & 0xff));
    }
    frame.append(QByteArray(4, '\0'));
    frame.append(payload);
    socket.write(frame);

    for (;;) {
        QByteArray header;
        if (!ReadExactly(socket, 2, header))
            return std::nullopt;
        quint64 length = static_cast<unsigned char>(header[1]) & 0x7f;
        QByteArray extended;
        if (length == 126 || length == 127) {
            if (!ReadExactly(socket, length == 126 ? 2 : 8, extended))
                return std::nullopt;
            length = 0;
            for (char byte : extended)
                length = (length << 8) | static_cast<unsigned char>(byte);
        }
        QByteArray text;
        if (!ReadExactly(socket, static_cast<qsizetype>(length), text))
            return std::nullopt;
        const QJsonObject answer = QJsonDocument::fromJson(text).object();
        if (answer.value(QStringLiteral("id")).toInt() ==
            command.value(QStringLiteral("id")).toInt())
            return answer.value(QStringLiteral("result")).toObject();
    }
}

// Waits for the page's load event and answers its navigation timing, as JSON text.
constexpr char TimingScript[] = R"JS(new Promise(resolve => {
  const tell = () => {
    const n = performance.getEntriesByType('navigation')[0];
    resolve(JSON.stringify({ url: location.href, origin: performance.timeOrigin,
                             response: n.responseEnd, domContentLoaded: n.domContentLoadedEventEnd,
                             loadStart: n.loadEventStart, loadEnd: n.loadEventEnd }));
  };
  const n = performance.getEntriesByType('navigation')[0];
  if (document.readyState === 'complete' && n && n.loadEventEnd > 0)
    tell();
  else
    addEventListener('load', () => setTimeout(tell, 0));
}))JS";

struct Timing
{
    double navigationStart = 0;  // after the process started
    double domContentLoaded = 0; // after the navigation started
    double loadEvent = 0;        // the load event's end, after the navigation started
    double startUp = 0;          // the load event's end, after the process started
};

// The home page's timing, once its load event is over; nothing when it did not come in time.
std::optional<Timing> HomePageTiming(const QString& homeFileName, double startedAt)
{
    const double giveUpAt = NowEpochMs() + WaitLimitMs;
    while (NowEpochMs() < giveUpAt) {
        const QJsonArray targets =
            QJsonDocument::fromJson(HttpGet(QStringLiteral("/json/list"))).array();
        for (const QJsonValue& target : targets) {
            const QJsonObject object = target.toObject();
            if (object.value(QStringLiteral("type")).toString() != QLatin1String("page") ||
                !object.value(QStringLiteral("url")).toString().endsWith(homeFileName))
                continue;
            const QString path =
                QUrl(object.value(QStringLiteral("webSocketDebuggerUrl")).toString()).path();
            const std::optional<QJsonObject> result = DevToolsCommand(
                path, QJsonObject{{QStringLiteral("id"), 1},
                                  {QStringLiteral("method"), QStringLiteral("Runtime.evaluate")},
                                  {QStringLiteral("params"),
                                   QJsonObject{{QStringLiteral("expression"),
                                                QString::fromUtf8(TimingScript)},
                                               {QStringLiteral("awaitPromise"), true},
                                               {QStringLiteral("returnByValue"), true}}}});
            if (!result)
                continue;
            const QJsonObject timing =
                QJsonDocument::fromJson(result->value(QStringLiteral("result"))
                                            .toObject()
                                            .value(QStringLiteral("value"))
                                            .toString()
                                            .toUtf8())
                    .object();
            // An evaluation that reached the blank document before the home page is asked again.
            if (!timing.value(QStringLiteral("url")).toString().endsWith(homeFileName))
                continue;
            const double origin = timing.value(QStringLiteral("origin")).toDouble();
            Timing found;
            found.navigationStart = origin - startedAt;
            found.domContentLoaded = timing.value(QStringLiteral("domContentLoaded")).toDouble();
            found.loadEvent = timing.value(QStringLiteral("loadEnd")).toDouble();
            found.startUp = origin + found.loadEvent - startedAt;
            return found;
        }
        QThread::msleep(20);
    }
    return std::nullopt;
}

// The process pid and all its descendants.
std::vector<qint64> ProcessTree(qint64 root)
{
    std::vector<std::pair<qint64, qint64>> parents;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parents.emplace_back(pid, fields.at(1).toLongLong());
    }
    std::vector<qint64> tree{root};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i])
                tree.push_back(pid);
    return tree;
}

// The value in kB of a line "name: value kB" of a /proc file.
qint64 ProcValue(const QString& path, const QByteArray& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

struct Memory
{
    double peakMb = 0; // the sum of every process's peak resident size
    double pssMb = 0;  // the sum of their proportional shares now
};

Memory TreeMemory(qint64 root)
{
    Memory memory;
    for (qint64 pid : ProcessTree(root)) {
        memory.peakMb += ProcValue(QStringLiteral("/proc/%1/status").arg(pid), "VmHWM") / 1024.0;
        memory.pssMb += ProcValue(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss") / 1024.0;
    }
    return memory;
}

struct Run
{
    Timing timing;
    Memory memory;
};

// Starts program with arguments, reads the home page's timing and the memory, and ends it.
std::optional<Run> StartOnce(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment, const QString& homeFileName)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // The engine's notices (its debugging port, its graphics) are not the benchmark's.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const double startedAt = NowEpochMs();
    process.start(program, arguments);
    if (!process.waitForStarted(WaitLimitMs))
        return std::nullopt;
    std::optional<Run> run;
    if (const std::optional<Timing> timing = HomePageTiming(homeFileName, startedAt)) {
        // The engine's processes settle after the load; their peaks stay.
        QThread::msleep(500);
        run = Run{*timing, TreeMemory(process.processId())};
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Figures
{
    std::vector<double> navigationStart, domContentLoaded, loadEvent, startUp, peak, pss;

    void Add(const Run& run)
    {
        navigationStart.push_back(run.timing.navigationStart);
        domContentLoaded.push_back(run.timing.domContentLoaded);
        loadEvent.push_back(run.timing.loadEvent);
        startUp.push_back(run.timing.startUp);
        peak.push_back(run.memory.peakMb);
        pss.push_back(run.memory.pssMb);
    }
};

void PrintLine(const char* what, const char* unit, const std::vector<double>& program,
               const std::vector<double>& bare, const char* aim = "")
{
    const double ours = Median(program);
    const double floor = Median(bare);
    std::printf("  %-40s %8.1f %s  bare %8.1f %s  %.2fx%s\n", what, ours, unit, floor, unit,
                floor > 0 ? ours / floor : 0.0, aim);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int rounds = DefaultRounds;
    if (argc > 1) {
        bool ok = false;
        rounds = QString::fromLocal8Bit(argv[1]).toInt(&ok);
        if (!ok || rounds < 1) {
            std::fprintf(stderr, "usage: StartupBenchmark [ROUNDS]\n");
            return 2;
        }
    }
    const QString program = QStringLiteral(MORVANE_PROGRAM);
    const QString bareView = QStringLiteral(MORVANE_BARE_VIEW);
    const QString homeFileName = QStringLiteral("welcome-zh.html");
    const QString homePage =
        QFileInfo(program).absolutePath() + QStringLiteral("/pages/") + homeFileName;
    if (!QFileInfo::exists(homePage)) {
        std::fprintf(stderr, "No home page at %s\n", qPrintable(homePage));
        return 1;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "Cannot create a temporary folder\n");
        return 1;
    }

    // The program in Chinese, its browsing data in the temporary folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"),
                       QStringLiteral("127.0.0.1:%1").arg(Port));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    const QStringList bareArguments{QUrl::fromLocalFile(homePage).toString(),
                                    folder.filePath(QStringLiteral("bare"))};

    const auto startProgram = [&] { return StartOnce(program, {}, environment, homeFileName); };
    const auto startBare = [&] {
        return StartOnce(bareView, bareArguments, environment, homeFileName);
    };
    // The first start of each makes its folder of browsing data.
    if (!startProgram() || !startBare()) {
        std::fprintf(stderr, "The first starts did not load the home page\n");
        return 1;
    }
    Figures programFigures;
    Figures bareFigures;
    for (int round = 0; round < rounds; ++round) {
        const bool bareFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool bare = (turn == 0) == bareFirst;
            const std::optional<Run> run = bare ? startBare() : startProgram();
            if (!run) {
                std::fprintf(stderr, "Round %d: the %s did not load the home page\n", round + 1,
                             bare ? "bare view" : "program");
                return 1;
            }
            (bare ? bareFigures : programFigures).Add(*run);
        }
    }
    std::printf("Start-up to the home page, %d paired rounds (medians)\n", rounds);
    PrintLine("process start to navigation start", "ms", programFigures.navigationStart,
              bareFigures.navigationStart);
    PrintLine("navigation start to DOMContentLoaded", "ms", programFigures.domContentLoaded,
              bareFigures.domContentLoaded);
    PrintLine("navigation start to the load event's end", "ms", programFigures.loadEvent,
              bareFigures.loadEvent);
    PrintLine("process start to the load event's end", "ms", programFigures.startUp,
              bareFigures.startUp, " (aim 1.1x)");
    PrintLine("peak memory (sum of VmHWM)", "MB", programFigures.peak, bareFigures.peak,
              " (aim 1.05x)");
    PrintLine("memory after the load (sum of Pss)", "MB", programFigures.pss, bareFigures.pss);
    return 0;
}
