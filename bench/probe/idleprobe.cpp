// Preloaded by `make bench` into the program it measures (LD_PRELOAD), so that the program needs
// no option of its own: at the first moment the event loop would wait with a top-level window
// shown and exposed, it writes what the start has cost and ends the process at once.
//
// The line it writes to the file named by TARVOLO_PROBE_OUT:
//   cpu_ms=… wall_ms=… peak_kib=… objects=…
// then one mapped shared object per line. wall_ms counts from the CLOCK_MONOTONIC stamp (ns)
// that the bench puts into TARVOLO_PROBE_SPAWN_NS just before it starts the program.
#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage); // every thread of the process, since it was started
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long peakKiB()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kib;
}

// The shared objects mapped now, each once, without this probe itself.
QList<QByteArray> mappedObjects()
{
    Dl_info self{};
    dladdr(reinterpret_cast<void *>(&mappedObjects), &self);
    const QByteArray own = self.dli_fname ? QByteArray(self.dli_fname) : QByteArray();
    QList<QByteArray> objects;
    QSet<QByteArray> seen;
    FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return objects;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char *path = std::strchr(line, '/');
        if (!path)
            continue;
        QByteArray file(path);
        file = file.trimmed();
        const qsizetype so = file.lastIndexOf(".so");
        // "libfoo.so", "libfoo.so.6", "ld-linux-x86-64.so.2"; not a font or a cache file
        if (so < 0 || (so + 3 < file.size() && file.at(so + 3) != '.'))
            continue;
        if (file.endsWith(own.mid(own.lastIndexOf('/'))) || seen.contains(file))
            continue;
        seen.insert(file);
        objects.append(file);
    }
    std::fclose(maps);
    return objects;
}

bool windowShown()
{
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow *w) {
        const Qt::WindowType type = w->type();
        return (type == Qt::Window || type == Qt::Dialog) && w->isVisible() && w->isExposed();
    });
}

[[noreturn]] void reportAndEnd()
{
    // the figures first, before this report allocates anything
    const double cpu = cpuMs();
    const double now = monotonicMs();
    const long peak = peakKiB();
    const double spawned = qEnvironmentVariable("TARVOLO_PROBE_SPAWN_NS").toDouble() / 1e6;
    const QList<QByteArray> objects = mappedObjects();

    const QByteArray outName = qgetenv("TARVOLO_PROBE_OUT");
    FILE *out = outName.isEmpty() ? stdout : std::fopen(outName.constData(), "w");
    if (out) {
        std::fprintf(out, "cpu_ms=%.3f wall_ms=%.3f peak_kib=%ld objects=%lld\n", cpu,
                     spawned > 0 ? now - spawned : -1.0, peak, qlonglong(objects.size()));
        for (const QByteArray &object : objects)
            std::fprintf(out, "%s\n", object.constData());
        std::fflush(out);
    }
    // the program's own exit path (its windows, its files) is not part of the measurement
    _exit(out ? 0 : 3);
}

void watchForFirstIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        std::fprintf(stderr, "idle probe: no event dispatcher\n");
        return;
    }
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && windowShown())
            reportAndEnd();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstIdle)
