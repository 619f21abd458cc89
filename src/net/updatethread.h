#pragma once

#include <QStringList>
#include <QThread>
#include <memory>
#include <mutex>

class TWebUpdate;

// The update check on its own thread. It never touches a window: it only emits signals, and
// the windows act on them on the GUI thread, in the order they were emitted. It can be asked
// to stop (requestInterruption): a running transfer then ends within about a second, and the
// check ends without an answer.
class TUpdateThread : public QThread
{
    Q_OBJECT

public:
    explicit TUpdateThread(QObject *parent = nullptr);

    // The update component the check drives. Start-up hands it over once the component
    // container exists; the check reads it only after its first step (checkStarting).
    void setComponent(std::shared_ptr<TWebUpdate> component);

Q_SIGNALS:
    // The first step, before anything else. Connected blocking: the check goes on only once
    // the GUI thread has acted on it (emptied Update Info), which it does from its event loop.
    void checkStarting();
    // One status line of the component, with its status and error code.
    void statusLine(const QString &StatusStr, int StatusCode, int ErrCode);
    // Bytes received of the file being fetched, and its length.
    void fileProgress(const QString &FileName, int Pos, int Size);
    // The lines of the what's-new text, a copy of the component's list.
    void whatsNew(const QStringList &Text);
    // The check's answer: a newer version exists. Emitted as soon as it is known, before the
    // lines with which the component closes the connection. Not emitted when the check was
    // stopped or failed in an unforeseen way.
    void checkEnded(bool newVersion);

protected:
    void run() override { Execute(); }

private:
    void Execute();
    std::shared_ptr<TWebUpdate> component();

    std::mutex m_mutex;
    std::shared_ptr<TWebUpdate> m_component;
};
