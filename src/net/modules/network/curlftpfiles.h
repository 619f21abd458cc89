#pragma once

#include "net/networkmodule.h"

#include <QString>
#include <memory>

class CurlTransfer;

// FtpFiles over one libcurl handle: one login for every file of a session. Runs on the calling
// thread and ends within about a second once that thread is asked to stop.
class CurlFtpFiles : public FtpFiles
{
public:
    explicit CurlFtpFiles(UpdateServerSettings settings);
    ~CurlFtpFiles() override;
    CurlFtpFiles(const CurlFtpFiles &) = delete;
    CurlFtpFiles &operator=(const CurlFtpFiles &) = delete;

    QString fetch(const QString &name, QIODevice &out, qint64 maxSize, qint64 totalMs,
                  const Progress &progress) override;
    bool stopped() const override { return m_stopped; }
    bool tooLarge() const override { return m_tooLarge; }

private:
    static size_t onWrite(char *data, size_t size, size_t count, void *user);

    UpdateServerSettings m_settings;
    std::unique_ptr<CurlTransfer> m_transfer;
    QIODevice *m_out = nullptr;
    qint64 m_received = 0;
    qint64 m_maxSize = 0;
    bool m_tooLarge = false;
    bool m_writeFailed = false;
    int m_writeError = 0;
    bool m_stopped = false;
    QString m_lastReply;
};
