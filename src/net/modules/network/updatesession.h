#pragma once

#include "net/networkmodule.h"
#include "net/webupdate.h"

#include <QDeadlineTimer>
#include <curl/curl.h>
#include <memory>

class CurlTransfer;
class UnnamedTempFile;

// The update check's connection to the update server over one libcurl handle, kept for every
// file so the login happens once; the files are downloaded into the temporary folder. Every step
// becomes a status line.
class UpdateSession : public UpdateConnection
{
public:
    UpdateSession(UpdateServerSettings settings, Events events);
    ~UpdateSession() override;

    bool ready() const override;
    Fetch fetch(const QString &name, QByteArray &data) override;
    void close() override;

private:
    using Status = TWebUpdate::Status;

    QByteArray url(const QString &name) const;
    Fetch failed(CURLcode rc);
    void status(const QString &text, Status code, int err = 0);
    void progress(qint64 pos, qint64 size);
    static size_t onWrite(char *data, size_t size, size_t count, void *user);
    void onReply(const QString &line);

    UpdateServerSettings m_settings;
    Events m_events;
    QDeadlineTimer m_deadline;
    std::unique_ptr<CurlTransfer> m_transfer;
    UnnamedTempFile *m_file = nullptr;
    bool m_noTempFile = false;
    QString m_name;
    qint64 m_received = 0;
    bool m_tooLarge = false;
    qint64 m_lastPos = -1;
    qint64 m_lastSize = -1;
    bool m_greeted = false;
    bool m_loggedIn = false;
    QString m_lastReply;
};
