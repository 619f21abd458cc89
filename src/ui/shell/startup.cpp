#include "ui/shell/startup.h"

#include "core/moduleloader.h"
#include "core/updateinstall.h"
#include "net/updatethread.h"
#include "ui/about/about_dlg.h"
#include "ui/shell/dbm_f.h"
#include "ui/shell/documentsession.h"
#include "ui/shell/germanlocale.h"
#include "ui/shell/menue_f.h"
#include "ui/update/update_fr.h"
#include "ui/update/uselcomp.h"
#include "widgets/look.h"
#include "widgets/programstyle.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Runs a call once the window has been exposed (so drawn) and the event loop has come round
// again: queued from the exposure, it runs after what was pending then, at the loop's first
// idle with the window up. A window the desktop never exposes gets the call after a while all
// the same. Goes with its parent, and the call with it.
class AfterFirstExposure : public QObject
{
public:
    static constexpr int kExposeWaitMs = 5000;

    AfterFirstExposure(QWindow *window, std::function<void()> call, QObject *parent)
        : QObject(parent), m_call(std::move(call))
    {
        if (!window || window->isExposed()) {
            queue();
            return;
        }
        window->installEventFilter(this);
        QTimer::singleShot(kExposeWaitMs, this, [this] { queue(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            queue();
        }
        return false;
    }

private:
    void queue()
    {
        if (m_queued)
            return;
        m_queued = true;
        QMetaObject::invokeMethod(
            this, [this] { m_call(); }, Qt::QueuedConnection);
    }

    std::function<void()> m_call;
    bool m_queued = false;
};

} // namespace

Startup::Startup(StartupSettings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{
}

Startup::~Startup()
{
    // Only tests tear the start-up down (the program leaves with quick_exit): the check is
    // stopped and waited for before the windows go, so that nothing it reports reaches a window
    // that is gone.
    m_updateThread.reset();
}

void Startup::create()
{
    QApplication::setApplicationName(QStringLiteral("Tarvolo"));
    ModuleLoader::setFolder(ModuleLoader::folderFor(m_settings.programFile));
    // an update that a kill interrupted is finished, and what it left staged goes
    updateinstall::finishInterrupted(QFileInfo(m_settings.programFile).absolutePath());
    useGermanLanguage();
    look::useProgramStyle();
    look::useProgramFont();
    m_menue = std::make_unique<Tf_Menue>(m_settings);
    m_menue->setUpdateCheckStarter([this] { startUpdateCheck(); });
    m_menue->FormCreate();
    m_menue->show(); // runs FormShow before the other windows exist
    m_selcomp = std::make_unique<Tselcomp>();
    m_dbm = std::make_unique<Tf_dbm>(m_settings);
    m_dbm->setUpdateFrame(m_menue->fr_update1());
    m_menue->fr_update1()->setUpdateComponent(m_dbm->wu_Update(), m_settings.updateReportUrl);
    if (m_updateThread) {
        // still waiting in its first step: the event loop has not run yet
        m_dbm->listenTo(m_updateThread.get());
        m_updateThread->setComponent(m_dbm->wu_Update());
    }
    m_about = std::make_unique<Tdlg_about>(m_settings);
    m_about->setMainWindow(m_menue.get());
    m_menue->setComponents(m_dbm.get(), m_about.get());
    m_about->stp_Wunsch()->setMailComponents(m_dbm->IdSMTP1(), m_dbm->IdMessage1());
    // with all windows there: a left recovery copy, then the file of the command line
    m_menue->documentSession()->start();
}

void Startup::startUpdateCheck()
{
    if (m_updateThread || !m_settings.startUpdateCheck)
        return; // one check per run
    m_updateThread.reset(new TUpdateThread);
    TUpdateThread *check = m_updateThread.get();
    // The first step empties Update Info and waits for it. The GUI thread serves it from its
    // event loop, after create() has made f_dbm and handed over its update component.
    connect(check, &TUpdateThread::checkStarting, m_menue->fr_update1(), &Tfr_update::clearInfo,
            Qt::BlockingQueuedConnection);
    connect(check, &TUpdateThread::checkEnded, m_menue.get(), &Tf_Menue::updateCheckEnded);
    connect(check, &TUpdateThread::checkEnded, this, &Startup::updateCheckFinished);
    // The thread starts once the main window is up and the loop idle: the start costs the
    // window nothing, and the network module is loaded by the thread itself.
    new AfterFirstExposure(
        m_menue->windowHandle(), [check] { check->start(); }, check);
}

void Startup::StopUpdateCheck::operator()(TUpdateThread *check) const
{
    check->requestInterruption();
    // a running transfer ends within about a second; meanwhile serve the check's first
    // step, should it still wait for the GUI thread
    QDeadlineTimer limit(kStopWaitMs);
    while (!check->wait(10) && !limit.hasExpired())
        QCoreApplication::processEvents();
    if (!check->isRunning()) { // ended, or never started (no idle came yet)
        delete check;
        return;
    }
    // still running (never seen): left to itself, it reaches no window once they are gone;
    // Qt deletes it on the GUI thread after it has ended
    QObject::connect(check, &QThread::finished, check, &QObject::deleteLater);
}

void Startup::runProgram(StartupSettings settings)
{
    int rc = 0;
    {
        auto *startup = new Startup(std::move(settings));
        startup->create();
        rc = QApplication::exec();
        // quick_exit runs no destructor: the recovery copy goes here
        startup->f_Menue()->documentSession()->endNormally();
        // Windows go with the process: an update check may still run and is never waited for.
    }
    std::fflush(nullptr);
    std::quick_exit(rc);
}
