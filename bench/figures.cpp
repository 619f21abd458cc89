/*
 * Helpers that the figures share: the settings they run with, cleanup of the folder those settings
 * write to, a median, one aligned report line and a reading of peak memory; none of them keeps
 * state.
 */
#include "figures.h"

#include "core/settings.h"
#include "support/testsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace bench {

StartupSettings benchSettings()
{
    // the test settings, but the real clock and the help video as the program has them: the
    // figures measure the program as it runs
    StartupSettings s = testsupport::testSettings();
    s.now = StartupSettings().now;
    s.helpVideo = StartupSettings().helpVideo;
    return s;
}

void removeDocumentFolder(const StartupSettings &settings)
{
    // Removes the parent of the recovery folder with all it holds, not the recovery folder alone.
    QDir(QFileInfo(settings.recoveryFolder).path()).removeRecursively();
}

double median(QList<double> values)
{
    // -1 for no values, which report() prints as "not measured".
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // An odd count takes the middle value after sorting and an even one averages the two middle
    // ones, e.g. {4, 1, 3, 2} sorts to 1 2 3 4 and gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char *name, double value, double budget, const char *unit, const QString &note)
{
    // A value exactly on the budget is still "ok".
    const char *verdict = value < 0 ? "not measured" : (value <= budget ? "ok" : "OVER BUDGET");
    const QString limit = QStringLiteral("(budget %1 %2)").arg(budget).arg(QLatin1String(unit));
    std::printf("%-15s %7.2f %-3s  %-17s %s%s%s\n", name, value, unit, qPrintable(limit), verdict,
                note.isEmpty() ? "" : "  ", qPrintable(note));
    std::fflush(stdout);
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace bench
