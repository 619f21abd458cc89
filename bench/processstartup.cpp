/*
 * Measures whole-process start-up of the given program against the fixed floor build by starting
 * each one repeatedly with the idle probe preloaded and parsing the report file the probe writes.
 * measureStartupPairs runs one more pair than asked for and drops the figures of the first, and it
 * alternates which program starts first. startOnce appends one run's figures to a ProcessStartups,
 * or counts the run as failed. reportStartupPairs prints the medians (median from figures.h), each
 * ratio against kRatioBudget through ratioLine, and the shared objects that only the measured
 * program maps, largest file first.
 */
#include "processstartup.h"

#include "figures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bench {

namespace {

// A ratio at or under this passes: with a floor median of 100 ms CPU, up to 130 ms is "ok". Wall
// time is printed with budget 0, so it gets no verdict.
constexpr double kRatioBudget = 1.3; // CPU and peak memory, Tarvolo against the floor
// How many of the extra shared objects are listed by name; the count and total size cover all of
// them.
constexpr int kOffenders = 12;

// The same clock the probe reads, in nanoseconds, so the probe can subtract this stamp from its
// own reading to get wall_ms.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One start of a program with the probe preloaded; false where it did not report.
bool startOnce(const QString &program, ProcessStartups &into, bool keep)
{
    // Only the first report line is matched. Each capture is \S+, so a figure the probe could not
    // take, printed as -1 or -1.000, still matches and is kept as a negative number.
    static const QRegularExpression head(
        QStringLiteral(R"(cpu_ms=(\S+) wall_ms=(\S+) peak_kib=(\S+) objects=(\S+))"));
    // The folder is removed when startOnce returns, together with the report file and the XDG
    // folders inside it, so no run sees an earlier run's files.
    QTemporaryDir home; // a user who has never run it: no recovery copy, no recent files
    const QString out = home.filePath(QStringLiteral("probe.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points XDG_CONFIG_HOME, XDG_STATE_HOME and XDG_CACHE_HOME at the subfolders "config",
    // "state" and "cache" of the temporary home.
    for (const char *kind : {"CONFIG", "STATE", "CACHE"}) {
        const QString folder = home.filePath(QString::fromLatin1(kind).toLower());
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(kind)), folder);
    }
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TARVOLO_IDLE_PROBE));
    env.insert(QStringLiteral("TARVOLO_PROBE_OUT"), out);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The stamp is taken after the rest of the environment is built and right before start, so the
    // bench's own setup is left out of wall_ms.
    env.insert(QStringLiteral("TARVOLO_PROBE_SPAWN_NS"), QString::number(monotonicNs()));
    child.setProcessEnvironment(env);
    child.start(program, {});
    // A program that has not ended after 30 s is killed and counted as failed below.
    const bool ended = child.waitForFinished(30000);
    if (!ended)
        child.kill();
    QFile report(out);
    // An unreadable report gives an empty list; lines.value(0) is then the empty string, which
    // does not match.
    const QStringList lines = report.open(QIODevice::ReadOnly)
                                  ? QString::fromLocal8Bit(report.readAll()).split(u'\n')
                                  : QStringList();
    const auto m = head.match(lines.value(0));
    // With merged channels, readAll gives the child's stdout and stderr together for this message.
    if (!ended || !m.hasMatch()) {
        std::fprintf(stderr, "%s did not reach its first idle: %s\n",
                     qPrintable(QFileInfo(program).fileName()),
                     qPrintable(QString::fromLocal8Bit(child.readAll()).trimmed()));
        ++into.failed;
        return false;
    }
    // Warm-up runs still add to failed when they do not report, but they add no figures.
    if (!keep)
        return true;
    into.cpuMs.append(m.captured(1).toDouble());
    into.wallMs.append(m.captured(2).toDouble());
    // The probe reports KiB: 51200 becomes 50.0 MiB.
    into.peakMiB.append(m.captured(3).toDouble() / 1024);
    into.objects.append(m.captured(4).toDouble());
    // Only the first kept run's list is stored. Splitting on '\n' leaves an empty string after the
    // last newline, which removeAll drops.
    if (into.mappedObjects.isEmpty()) {
        into.mappedObjects = lines.mid(1);
        into.mappedObjects.removeAll(QString());
    }
    return true;
}

// The ratio is -1 when the floor figure is not positive. With a budget of 0 the verdict is left
// empty. Example: 45.00 against 30.00 gives 1.50×, which is over 1.3, so the verdict is "OVER
// BUDGET".
QString ratioLine(const char *name, double tarvolo, double floor, const char *unit, double budget)
{
    const double ratio = floor > 0 ? tarvolo / floor : -1;
    QString verdict;
    if (budget > 0)
        verdict = QStringLiteral("(budget %1×) %2")
                      .arg(budget)
                      .arg(ratio < 0         ? QStringLiteral("not measured")
                           : ratio <= budget ? QStringLiteral("ok")
                                             : QStringLiteral("OVER BUDGET"));
    // The field width of -12 pads the name on the right, so the columns line up.
    return QStringLiteral("  %1 %2 %3 against %4 %3: %5×  %6")
        .arg(QLatin1String(name), -12)
        .arg(tarvolo, 7, 'f', 2)
        .arg(QLatin1String(unit))
        .arg(floor, 6, 'f', 2)
        .arg(ratio, 0, 'f', 2)
        .arg(verdict);
}

} // namespace

StartupPairs measureStartupPairs(const QString &tarvolo, int pairs)
{
    const QString floor = QStringLiteral(TARVOLO_FLOOR_EXECUTABLE);
    StartupPairs figures;
    // Iteration 0 is the warm-up pair; iterations 1 … pairs are kept.
    for (int i = 0; i < pairs + 1; ++i) {
        const bool keep = i > 0; // the first pair fills the disk and fontconfig caches
        // each goes first every other pair, so neither always finds the other's traces
        if (i % 2) {
            startOnce(floor, figures.floor, keep);
            startOnce(tarvolo, figures.tarvolo, keep);
        } else {
            startOnce(tarvolo, figures.tarvolo, keep);
            startOnce(floor, figures.floor, keep);
        }
    }
    return figures;
}

void reportStartupPairs(const StartupPairs &pairs, const QString &network)
{
    const ProcessStartups &t = pairs.tarvolo;
    const ProcessStartups &f = pairs.floor;
    // The count shown is the smaller number of kept, reported runs of the two programs.
    std::printf("start-up, whole process from its spawn to the first idle with the window exposed; "
                "medians of %lld interleaved pairs with the floor (a bare tab widget with 64 line "
                "edits); %s:\n",
                qlonglong(std::min(t.cpuMs.size(), f.cpuMs.size())), qPrintable(network));
    std::printf("%s\n",
                qPrintable(ratioLine("CPU", median(t.cpuMs), median(f.cpuMs), "ms", kRatioBudget)));
    std::printf("%s\n", qPrintable(ratioLine("wall", median(t.wallMs), median(f.wallMs), "ms", 0)));
    std::printf("%s\n", qPrintable(ratioLine("peak memory", median(t.peakMiB), median(f.peakMiB),
                                             "MiB", kRatioBudget)));
    if (t.failed || f.failed)
        std::printf("  runs that did not report: Tarvolo %d, floor %d\n", t.failed, f.failed);

    // what Tarvolo maps beyond the floor, the biggest files first
    const QSet<QString> floorSet(f.mappedObjects.begin(), f.mappedObjects.end());
    QList<QPair<qint64, QString>> extra;
    for (const QString &object : t.mappedObjects) {
        if (!floorSet.contains(object))
            extra.append({QFileInfo(object).size(), object});
    }
    // Largest file first, so the first kOffenders entries are the biggest.
    std::sort(extra.begin(), extra.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    qint64 extraBytes = 0;
    for (const auto &e : extra)
        extraBytes += e.first;
    std::printf("  shared objects mapped: Tarvolo %.0f, floor %.0f; %lld only in Tarvolo "
                "(%.1f MiB of files)%s\n",
                median(t.objects), median(f.objects), qlonglong(extra.size()),
                double(extraBytes) / (1 << 20), extra.isEmpty() ? "" : ", the biggest:");
    // Prints at most kOffenders lines, fewer when there are fewer extras.
    for (qsizetype i = 0; i < std::min<qsizetype>(extra.size(), kOffenders); ++i)
        std::printf("    %7.2f MiB  %s\n", double(extra[i].first) / (1 << 20),
                    qPrintable(extra[i].second));
    std::fflush(stdout);
}

} // namespace bench
