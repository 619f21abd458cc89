/*
 * Wraps the network module's FTP file access. The constructor loads the module and builds an
 * FtpFiles from the settings, or keeps the module's error text when loading fails. Without an
 * FtpFiles, fetch returns that text, and stopped and tooLarge both report false.
 */
#include "net/ftpfetch.h"

#include "net/networkmodule.h"

FtpFetch::FtpFetch(TWebUpdate::Settings settings)
{
    if (NetworkModule *network = networkModule(&m_moduleError))
        m_files = network->ftpFiles(settings);
}

FtpFetch::~FtpFetch() = default;

QString FtpFetch::fetch(const QString &name, QIODevice &out, qint64 maxSize, qint64 totalMs,
                        const Progress &progress)
{
    if (!m_files)
        return m_moduleError;
    return m_files->fetch(name, out, maxSize, totalMs, progress);
}

bool FtpFetch::stopped() const
{
    return m_files && m_files->stopped();
}

bool FtpFetch::tooLarge() const
{
    return m_files && m_files->tooLarge();
}
