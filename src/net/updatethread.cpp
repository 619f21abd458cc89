#include "net/updatethread.h"

#include "net/logcategory.h"
#include "net/webupdate.h"

#include <exception>

TUpdateThread::TUpdateThread(QObject *parent) : QThread(parent)
{
    setObjectName(QStringLiteral("TUpdateThread"));
}

void TUpdateThread::setComponent(std::shared_ptr<TWebUpdate> component)
{
    std::lock_guard lock(m_mutex);
    m_component = std::move(component);
}

std::shared_ptr<TWebUpdate> TUpdateThread::component()
{
    std::lock_guard lock(m_mutex);
    return m_component;
}

void TUpdateThread::Execute()
{
    try {
        Q_EMIT checkStarting();
        const std::shared_ptr<TWebUpdate> update = component();
        if (!update || isInterruptionRequested())
            return; // start-up ended before the check could begin

        // The component's events become signals; the handlers hold this thread only while
        // the call runs.
        update->OnStatus = [this](TWebUpdate *, const QString &text, int code, int err) {
            Q_EMIT statusLine(text, code, err);
        };
        update->OnFileProgress = [this](TWebUpdate *, const QString &name, int pos, int size) {
            Q_EMIT fileProgress(name, pos, size);
        };
        update->OnDownloadedWhatsNew = [this](TWebUpdate *, QStringList &text, int &) {
            Q_EMIT whatsNew(text); // queued: the receiver gets a copy, all lines in one step
        };
        // the answer goes out as soon as it is known, before the server is said goodbye to
        bool answered = false;
        update->OnAnswer = [this, &answered](TWebUpdate *, bool answer) {
            answered = true;
            if (!isInterruptionRequested())
                Q_EMIT checkEnded(answer);
        };
        struct Unhook
        {
            TWebUpdate &u;
            ~Unhook()
            {
                u.OnStatus = {}, u.OnFileProgress = {}, u.OnDownloadedWhatsNew = {};
                u.OnAnswer = {};
            }
        } unhook{*update};

        const bool answer = update->NewVersionAvailable(false);
        if (!answered && !isInterruptionRequested())
            Q_EMIT checkEnded(answer);
    } catch (const std::exception &e) {
        // no window shows it, as for any other failure of the check; the log keeps it
        qCWarning(lcTarvolo, "The update check ended with an exception: %s", e.what());
    } catch (...) {
        qCWarning(lcTarvolo, "The update check ended with an unknown exception");
    }
}
