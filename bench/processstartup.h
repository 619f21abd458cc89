#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

// One program's start-ups, each a fresh process from its spawn to its first idle with the window
// exposed, as the idle probe reports it.
struct ProcessStartups
{
    QList<double> cpuMs;  // user + system, every thread
    QList<double> wallMs; // from just before the spawn
    QList<double> peakMiB;
    QList<double> objects;     // shared objects mapped
    QStringList mappedObjects; // those of the first run
    int failed = 0;
};

struct StartupPairs
{
    ProcessStartups tarvolo;
    ProcessStartups floor;
};

// Starts the program (the one built beside the bench, or another build of it) and the floor
// `pairs` times each, interleaved (after one pair to warm the caches), each with fresh XDG
// config, state and cache folders and the idle probe preloaded.
StartupPairs measureStartupPairs(const QString &program, int pairs);

// Prints the medians, the ratios Tarvolo/floor against their budget, and the biggest shared
// objects that Tarvolo maps and the floor does not.
void reportStartupPairs(const StartupPairs &pairs, const QString &network);

} // namespace bench
