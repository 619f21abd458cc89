// `make bench`: how fast and how light the real program is, offscreen, against its budgets.
// It reports; it never fails on a figure.
#include "core/settings.h"
#include "document_figures.h"
#include "figures.h"
#include "firstuse_child.h"
#include "networkisolation.h"
#include "processstartup.h"
#include "startup_child.h"
#include "window_figures.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Budgets for the medians; report() marks one above its budget "OVER BUDGET".
constexpr double kStartupBudgetMs = 60;
constexpr double kKeystrokeBudgetMs = 1;
constexpr double kPageSwitchBudgetMs = 5;
constexpr double kScreenshotBudgetMs = 60;
constexpr double kMemoryBudgetMiB = 60;
constexpr double kDocumentBudgetMs = 16; // one frame

constexpr int kStartupPairs = 100; // whole-process start-ups beside the floor; --pairs N
constexpr int kFirstUseRuns = 7;   // processes for each first use; --runs N
// Start-up children kept after the warm-up one: 11 of 12.
constexpr int kStartupRuns = 11;
constexpr int kKeystrokes = 301;
constexpr int kRounds = 101;
constexpr int kScreenshots = 15;
// Saves and opens kept, each after one warm-up in measureDocumentFigures.
constexpr int kDocumentRuns = 51;
// Twenty employees in the saved document, apart from the 50 on the page Betrieb.
constexpr int kDocumentEmployees = 20;

// Both lists are appended together from the same children, so they pair up one for one.
struct ChildFigures
{
    QList<double> startupMs;
    QList<double> peakMiB;
};

// Each start-up in a fresh process of this program, so no run inherits another's caches.
ChildFigures runStartupChildren(const QString &self, int runs)
{
    // The child's line, e.g. "startup_ms=41.2 peak_kib=51200", gives 41.2 ms and 51200 / 1024 = 50
    // MiB.
    static const QRegularExpression line(QStringLiteral(R"(startup_ms=(\S+) peak_kib=(\S+))"));
    ChildFigures figures;
    for (int i = 0; i < runs + 1; ++i) {
        QProcess child;
        // The child's stderr goes straight to ours; only stdout is read for the figure.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QStringLiteral("--child"), QStringLiteral("startup")});
        // A child that runs over 30 s, exits non-zero or reports a negative time is skipped; only
        // index 0 is dropped as warm-up, so when child 0 fails, child 1 is kept.
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            std::fprintf(stderr, "start-up child %d failed\n", i);
            continue;
        }
        const auto m = line.match(QString::fromLocal8Bit(child.readAllStandardOutput()));
        if (!m.hasMatch() || m.captured(1).toDouble() < 0) {
            std::fprintf(stderr, "start-up child %d did not report\n", i);
            continue;
        }
        if (i == 0)
            continue; // warm-up: the disk cache and fontconfig's cache filled once
        figures.startupMs.append(m.captured(1).toDouble());
        figures.peakMiB.append(m.captured(2).toDouble() / 1024);
    }
    return figures;
}

// Each first use in a fresh process of this program, after one to warm the caches.
QList<double> runFirstUseChildren(const QString &self, const char *key, int runs)
{
    static const QRegularExpression line(QStringLiteral(R"(first_use_ms=(\S+))"));
    QList<double> times;
    for (int i = 0; i < runs + 1; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QStringLiteral("--child"), QStringLiteral("first-use"),
                           QString::fromLatin1(key)});
        // The exit code is not checked here; the printed figure decides, and -1 counts as failed.
        const bool ended = child.waitForFinished(30000);
        const auto m = line.match(QString::fromLocal8Bit(child.readAllStandardOutput()));
        if (!ended || !m.hasMatch() || m.captured(1).toDouble() < 0) {
            std::fprintf(stderr, "first use %s, child %d failed\n", key, i);
            continue;
        }
        // Index 0 warms the caches and is dropped even when it succeeded.
        if (i > 0)
            times.append(m.captured(1).toDouble());
    }
    return times;
}

// The value of "--name N" on the command line, or the default.
int option(int argc, char *argv[], const char *name, int fallback)
{
    // Needs a value after the name; the value is at least 1, so "--runs 0" or a non-number gives
    // 1.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

// The handler in place before quietHandler, which gets every message not dropped.
QtMessageHandler previousHandler = nullptr;

// Offscreen's own chatter, which says nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Drops these two kinds of message and passes all else on.
    if (text.contains(QLatin1String("propagateSizeHints")) ||
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    previousHandler(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen unless the caller set a platform; every child started later inherits the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Silences the platform plugin's logging categories for this process and its children.
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    previousHandler = qInstallMessageHandler(quietHandler);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "startup") == 0)
        bench::runStartupChild(argc, argv);
    // runFirstUseChild never returns, so a first-use child never gets past here.
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0 &&
        std::strcmp(argv[2], "first-use") == 0) {
        const QString key = QString::fromLatin1(argv[3]);
        // Qt sees only the program name, not --child and the key.
        int qtArgc = 1;
        bench::runFirstUseChild(qtArgc, argv, key);
    }
    const int pairs = option(argc, argv, "--pairs", kStartupPairs);
    const int firstUseRuns = option(argc, argv, "--runs", kFirstUseRuns);
    // another build of the program for the start-up beside the floor (a before and after)
    QString program = QStringLiteral(TARVOLO_EXECUTABLE);
    // "--program PATH" replaces the built program for the start-up comparison; with several, the
    // last wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--program") == 0)
            program = QString::fromLocal8Bit(argv[i + 1]);
    }
    // before any thread exists; every program started from here on inherits it
    const QString network = bench::isolateNetwork();

    // Qt again sees only the program name, so the bench's options stay out of its parsing.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // screenshots land in a folder of their own, removed at the end
    QTemporaryDir data;
    // Set before any child is started from here, so each child inherits it.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // This same binary, started again with --child for each fresh-process figure.
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("Tarvolo (%s), platform %s\n", qPrintable(program),
                qPrintable(QGuiApplication::platformName()));
    bench::reportStartupPairs(bench::measureStartupPairs(program, pairs), network);
    // "--start-only" stops after the start-up comparison.
    if (std::any_of(argv + 1, argv + argc,
                    [](const char *a) { return std::strcmp(a, "--start-only") == 0; })) {
        std::fflush(nullptr);
        std::quick_exit(0);
    }

    std::printf("first uses, each in a fresh process from the click or key until shown and "
                "painted with the event loop idle; medians of %d:\n",
                firstUseRuns);
    for (const bench::FirstUse &use : bench::kFirstUses)
        bench::report(use.name, bench::median(runFirstUseChildren(self, use.key, firstUseRuns)),
                      use.budgetMs, "ms");

    std::printf("in the running program, offscreen; medians of %d start-ups, %d keystrokes, %d "
                "rounds of page switches, %d screenshots, %d saves and opens\n",
                kStartupRuns, kKeystrokes, kRounds, kScreenshots, kDocumentRuns);
    // These children give the memory figure as well as the start-up time.
    const ChildFigures children = runStartupChildren(self, kStartupRuns);
    bench::report("start-up", bench::median(children.startupMs), kStartupBudgetMs, "ms",
                  QStringLiteral("from Startup::create, the libraries already loaded"));

    const bench::WindowFigures w = bench::measureWindowFigures(kKeystrokes, kRounds, kScreenshots);
    bench::report("keystroke", bench::median(w.keystroke), kKeystrokeBudgetMs, "ms");
    // a switch is as fast as the slowest of the three
    double slowest = -1;
    // Starting at -1 leaves -1 when all three are unmeasured, since each median is -1 or more.
    for (const QList<double> &each : w.pageSwitch)
        slowest = std::max(slowest, bench::median(each));
    // The note gives each direction's median and the round's to two decimals.
    bench::report("page switch", slowest, kPageSwitchBudgetMs, "ms",
                  QStringLiteral("to Stundenlohnberechnung %1, to Urlaub %2, back %3 ms; "
                                 "the round %4 ms")
                      .arg(bench::median(w.pageSwitch[0]), 0, 'f', 2)
                      .arg(bench::median(w.pageSwitch[1]), 0, 'f', 2)
                      .arg(bench::median(w.pageSwitch[2]), 0, 'f', 2)
                      .arg(bench::median(w.pageRound), 0, 'f', 2));
    bench::report("screenshot", bench::median(w.screenshot), kScreenshotBudgetMs, "ms");
    const QString company = QStringLiteral("Betrieb, %1 employees, %2 cost lines")
                                .arg(bench::kCompanyEmployees)
                                .arg(bench::kCompanyCostLines);
    bench::report("keystroke", bench::median(w.company.keystroke), kKeystrokeBudgetMs, "ms",
                  company);
    // The company page's switch is the slower of its two directions; -1 only when both are
    // unmeasured.
    bench::report(
        "page switch",
        std::max(bench::median(w.company.pageSwitch[0]), bench::median(w.company.pageSwitch[1])),
        kPageSwitchBudgetMs, "ms",
        company + QStringLiteral("; to Betrieb %1, back %2 ms")
                      .arg(bench::median(w.company.pageSwitch[0]), 0, 'f', 2)
                      .arg(bench::median(w.company.pageSwitch[1]), 0, 'f', 2));
    // The document figures run in this process, after the window figures.
    const bench::DocumentFigures d =
        bench::measureDocumentFigures(kDocumentEmployees, kDocumentRuns);
    const QString employees =
        QStringLiteral("%1 employees, every input filled").arg(kDocumentEmployees);
    bench::report("save", bench::median(d.save), kDocumentBudgetMs, "ms",
                  employees + QStringLiteral("; the JSON %1 ms, the rest the file and its sync")
                                  .arg(bench::median(d.encode), 0, 'f', 2));
    bench::report("open", bench::median(d.open), kDocumentBudgetMs, "ms", employees);
    // The median of the start-up children's peaks, not this process's own.
    bench::report("peak memory", bench::median(children.peakMiB), kMemoryBudgetMiB, "MiB");
    data.remove(); // quick_exit runs no destructors
    // The folder of the settings the children ran with, since a child that leaves by quick_exit
    // runs no destructor.
    bench::removeDocumentFolder(bench::benchSettings());
    std::fflush(nullptr);
    // the windows go with the process, as in the program
    std::quick_exit(0);
}
