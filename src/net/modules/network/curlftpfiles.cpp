/*
 * Fetches single files from the update server's FTP directory through one CurlTransfer whose login
 * is set once in the constructor, so one object serves many files. fetch resets the per-file
 * state, points the handle at the file, runs the transfer and turns the outcome into a German
 * reason. During perform, libcurl calls onWrite for each chunk; it counts the bytes, writes them
 * to the caller's device and sets the flags that fetch reads afterwards. An empty QString from
 * fetch means the file arrived whole.
 */
#include "net/modules/network/curlftpfiles.h"

#include "core/fileerror.h"
#include "core/showntext.h"
#include "net/modules/network/curltransfer.h"

#include <QFile>
#include <QIODevice>
#include <QThread>
#include <QUrl>
#include <cerrno>

CurlFtpFiles::CurlFtpFiles(UpdateServerSettings settings)
    : m_settings(std::move(settings)), m_transfer(std::make_unique<CurlTransfer>())
{
    // Without a handle nothing is set up, and fetch later reports that the library does not start.
    if (!m_transfer->isValid())
        return;
    m_transfer->setFtpLogin(m_settings.user, m_settings.password);
    CURL *c = m_transfer->handle();
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CurlFtpFiles::onWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    m_transfer->onReply([this](const QString &line) {
        // Only a reply's final line (no '-' after the three-digit code) is kept, so m_lastReply
        // holds the server's last complete answer for the error text.
        if (line.size() > 3 && line[3] != u'-')
            m_lastReply = ShownText::line(line, 200).trimmed();
    });
}

CurlFtpFiles::~CurlFtpFiles() = default;

QString CurlFtpFiles::fetch(const QString &name, QIODevice &out, qint64 maxSize, qint64 totalMs,
                            const Progress &progress)
{
    m_stopped = false;
    if (!m_transfer->isValid())
        return QStringLiteral("Die Netzwerkbibliothek startet nicht.");
    CURL *c = m_transfer->handle();
    // "%2F" makes the FTP directory absolute: CWD to it, then RETR the bare name
    QByteArray path = "/%2F";
    // Example: directory "pub/updates" and name "a b.zip" give "/%2F/pub/updates/a%20b.zip"; empty
    // segments from doubled or trailing slashes are dropped.
    for (const QString &part : m_settings.ftpDirectory.split(u'/', Qt::SkipEmptyParts))
        path += '/' + QUrl::toPercentEncoding(part);
    path += '/' + QUrl::toPercentEncoding(name);
    m_transfer->setUrl(
        CurlTransfer::url(QStringLiteral("ftp"), m_settings.host, m_settings.port, path));
    // The connect wait is bounded to 1–10000 ms and the reply wait to 1000–10000 ms; for example,
    // 500 gives 500 ms to connect but a 1000 ms reply wait.
    const long replyMs = qBound(1000, m_settings.connectTimeoutMs, 10000);
    m_transfer->setTimeouts(qBound(1, m_settings.connectTimeoutMs, 10000), replyMs,
                            long(qMax<qint64>(1, totalMs)));
    // a data connection that stalls or trickles ends like a silent server
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, long(qMax(1, m_settings.lowSpeedBytesPerSecond)));
    // The low-speed window is in whole seconds, rounded up and no longer than the reply wait:
    // lowSpeedTimeMs 3500 with replyMs 5000 gives 4 s.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME,
                     long(qMax(1, (qMin(m_settings.lowSpeedTimeMs, replyMs) + 999) / 1000)));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxSize));
    // The lambda holds progress by reference, so it is cleared right after perform, before the
    // caller's progress can go out of scope.
    m_transfer->onProgress([&progress](qint64 now, qint64 total) {
        if (progress)
            progress(now, total);
    });
    m_out = &out;
    m_received = 0;
    m_maxSize = maxSize;
    m_tooLarge = m_writeFailed = false;
    m_writeError = 0;
    m_lastReply.clear();

    const CURLcode rc = m_transfer->perform();
    m_transfer->onProgress({});
    m_out = nullptr;
    // A final call reports the file as complete, with the received count as both values.
    if (rc == CURLE_OK && !m_tooLarge && !m_writeFailed) {
        if (progress)
            progress(m_received, m_received);
        return {};
    }
    const QString reply =
        m_lastReply.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_lastReply);
    const QString shown = QStringLiteral("„%1“").arg(ShownText::line(name, 200));
    // Only an abort caused by the thread's stop request counts as stopped; other callback aborts
    // fall through to the generic text.
    if (rc == CURLE_ABORTED_BY_CALLBACK && QThread::currentThread()->isInterruptionRequested()) {
        m_stopped = true;
        return QStringLiteral("Abgebrochen.");
    }
    // This covers both libcurl's check against an announced size and the running count that
    // onWrite keeps.
    if (m_tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        m_tooLarge = true;
        return QStringLiteral("Die Datei %1 ist größer als %2 Bytes.")
            .arg(shown, QString::number(maxSize));
    }
    if (m_writeFailed) {
        const auto *file = qobject_cast<const QFile *>(&out);
        return QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2.")
            .arg(shown, fileErrorReason(file ? file->fileName() : QString(), m_writeError,
                                        out.errorString()));
    }
    // A timeout after some bytes arrived is taken as a trickling data connection caught by the
    // low-speed limit.
    if (rc == CURLE_OPERATION_TIMEDOUT && m_received > 0)
        return QStringLiteral("Die Datei %1 kam zu langsam an: Der Server sendet weniger als %2 "
                              "Bytes in der Sekunde.")
            .arg(shown)
            .arg(m_settings.lowSpeedBytesPerSecond);
    return QStringLiteral("Die Datei %1: %2%3").arg(shown, m_transfer->errorText(rc), reply);
}

size_t CurlFtpFiles::onWrite(char *data, size_t size, size_t count, void *user)
{
    auto *self = static_cast<CurlFtpFiles *>(user);
    const size_t n = size * count;
    self->m_received += qint64(n);
    // Returning less than the chunk size makes libcurl end the transfer with a write error; fetch
    // then reads the flags set here.
    if (self->m_received > self->m_maxSize) {
        self->m_tooLarge = true; // a server that told no size, or a wrong one
        return 0;
    }
    // errno is cleared first so that m_writeError holds only this write's errno, or 0 if the
    // device set none.
    errno = 0;
    if (self->m_out->write(data, qint64(n)) != qint64(n)) {
        self->m_writeError = errno;
        self->m_writeFailed = true;
        return 0;
    }
    return n;
}
