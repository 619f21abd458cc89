#pragma once

#include <QString>

namespace bench {

// Moves this process (and so every program it starts) into a network namespace of its own with
// only the loopback device up, so that the update check of the real program meets a refusing
// port 21 whatever this machine runs there. Must be called before the process has a second
// thread. Says how the programs' network is, for the report.
QString isolateNetwork();

} // namespace bench
