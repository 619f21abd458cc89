#pragma once

#include <QLoggingCategory>

// The program's logging category ("tarvolo"): what goes wrong where no window may show it.
Q_DECLARE_LOGGING_CATEGORY(lcTarvolo)
