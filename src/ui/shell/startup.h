#pragma once

#include "core/settings.h"

#include <QObject>
#include <memory>

class Tf_Menue;
class Tselcomp;
class Tf_dbm;
class Tdlg_about;
class TUpdateThread;

// Program start: the application title, then the four windows in their order (the main window
// shown at once, the others hidden), then the event loop. Tests use the same object without
// the event loop and tear it down between tests.
class Startup : public QObject
{
    Q_OBJECT

public:
    explicit Startup(StartupSettings settings, QObject *parent = nullptr);
    ~Startup() override;

    void create();
    // create(), the event loop, then leaving without waiting for a running update check.
    [[noreturn]] static void runProgram(StartupSettings settings);

    const StartupSettings &settings() const { return m_settings; }
    Tf_Menue *f_Menue() const { return m_menue.get(); }
    Tselcomp *selcomp() const { return m_selcomp.get(); }
    Tf_dbm *f_dbm() const { return m_dbm.get(); }
    Tdlg_about *dlg_about() const { return m_about.get(); }
    // The update check's thread, once the main window has been shown; it runs from the event
    // loop's first idle with the window exposed.
    TUpdateThread *updateThread() const { return m_updateThread.get(); }

Q_SIGNALS:
    void updateCheckFinished(bool newVersion);

private:
    // How long tear-down waits for a stopped update check.
    static constexpr int kStopWaitMs = 5000;

    // The owner's end of the update check: asks the thread to stop and waits at most
    // kStopWaitMs, serving the GUI thread's events meanwhile (the check's first step may wait
    // for them). A thread that has ended is deleted; one still running is never destroyed while
    // it runs: it is left to itself and deletes itself once it ends.
    struct StopUpdateCheck
    {
        void operator()(TUpdateThread *check) const;
    };

    void startUpdateCheck();

    StartupSettings m_settings;
    // destroyed in reverse order: the about dialog first, the main window last
    std::unique_ptr<Tf_Menue> m_menue;
    std::unique_ptr<Tselcomp> m_selcomp;
    std::unique_ptr<Tf_dbm> m_dbm;
    std::unique_ptr<Tdlg_about> m_about;
    // no parent: never destroyed while it runs; stopped before the windows go
    std::unique_ptr<TUpdateThread, StopUpdateCheck> m_updateThread;
};
