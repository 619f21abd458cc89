#pragma once

#include "net/webupdate.h"

#include <QString>
#include <functional>
#include <memory>

class FtpFiles;
class QIODevice;

// Fetches files from the update server by passive FTP with the update component's settings;
// one login for every file of a session. Runs on the calling thread and ends within about a
// second once that thread is asked to stop (QThread::requestInterruption). The network module
// is loaded here, on the calling thread; when it cannot be, every fetch fails with its message.
class FtpFetch
{
public:
    explicit FtpFetch(TWebUpdate::Settings settings);
    ~FtpFetch();
    FtpFetch(const FtpFetch &) = delete;
    FtpFetch &operator=(const FtpFetch &) = delete;

    // Bytes received so far and the size the server told (0 while unknown).
    using Progress = std::function<void(qint64 received, qint64 size)>;

    // Fetches name from the FTP directory into out. More than maxSize bytes fail. The whole
    // fetch takes at most totalMs; a server that sends nothing for the reply time-out fails
    // sooner, and so does one that sends slower than the settings' low-speed limit. Returns an
    // empty text on success, else why (German, one line).
    QString fetch(const QString &name, QIODevice &out, qint64 maxSize, qint64 totalMs,
                  const Progress &progress = {});
    // The last fetch ended because the thread was asked to stop.
    bool stopped() const;
    // The last fetch ended because more than maxSize bytes came.
    bool tooLarge() const;

private:
    std::unique_ptr<FtpFiles> m_files;
    QString m_moduleError; // why the network module could not be loaded
};
