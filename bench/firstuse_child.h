#pragma once

#include <QString>

namespace bench {

// What a user opens for the first time in a run of the program, each timed in a process of its
// own from the click or key until it is shown and painted with the event loop idle.
struct FirstUse
{
    const char *key;  // its name on the child's command line
    const char *name; // in the report
    double budgetMs;
};

// Opening a window that already exists is an action (one frame); building one on first use may
// take longer.
inline constexpr double kActionBudgetMs = 16;
inline constexpr double kFirstUseBudgetMs = 100;

inline constexpr FirstUse kFirstUses[] = {
    {"help", "help window", kFirstUseBudgetMs},       // F1 on a page
    {"about", "about dialog", kActionBudgetMs},       // the status bar's "Info"
    {"video", "video frame", kFirstUseBudgetMs},      // the tab "Video", until its first frame
    {"holiday", "holiday dialog", kFirstUseBudgetMs}, // the calendar button of "Ausfallfaktoren"
    {"preview", "print preview", kFirstUseBudgetMs},  // Ctrl+P on a page
    {"wizard", "update wizard", kFirstUseBudgetMs},   // Ctrl+U, then the page's "Update" button
};

// The child process for one first use: the real start-up offscreen, then, with the main window
// active and the update check over, the use. Prints "first_use_ms=…" (-1: not reached).
[[noreturn]] void runFirstUseChild(int argc, char *argv[], const QString &key);

} // namespace bench
