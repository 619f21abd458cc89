#pragma once

#include "core/settings.h"

namespace testsupport {

// Settings for a test run: the built executable, the update check and the mail pointed at a
// closed loopback port, short time-outs, a fixed clock, no help video; the German locale pinned.
StartupSettings testSettings();

// The same without the update check, so the tab "Update" stays as the test leaves it.
StartupSettings quietSettings();

void pinGermanLocale();

} // namespace testsupport
