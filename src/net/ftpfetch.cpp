#include "net/ftpfetch.h"

#include "core/showntext.h"
#include "net/curltransfer.h"

#include <QIODevice>
#include <QUrl>

FtpFetch::FtpFetch(TWebUpdate::Settings settings)
    : m_settings(std::move(settings)), m_transfer(std::make_unique<CurlTransfer>())
{
    if (!m_transfer->isValid())
        return;
    m_transfer->setFtpLogin(m_settings.user, m_settings.password);
    CURL *c = m_transfer->handle();
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &FtpFetch::onWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    m_transfer->onReply([this](const QString &line) {
        if (line.size() > 3 && line[3] != u'-')
            m_lastReply = ShownText::line(line, 200).trimmed();
    });
}

FtpFetch::~FtpFetch() = default;

QString FtpFetch::fetch(const QString &name, QIODevice &out, qint64 maxSize, qint64 totalMs,
                        const Progress &progress)
{
    m_stopped = false;
    if (!m_transfer->isValid())
        return QStringLiteral("Die Netzwerkbibliothek startet nicht.");
    CURL *c = m_transfer->handle();
    // "%2F" makes the FTP directory absolute: CWD to it, then RETR the bare name
    QByteArray path = "/%2F";
    for (const QString &part : m_settings.ftpDirectory.split(u'/', Qt::SkipEmptyParts))
        path += '/' + QUrl::toPercentEncoding(part);
    path += '/' + QUrl::toPercentEncoding(name);
    m_transfer->setUrl(
        CurlTransfer::url(QStringLiteral("ftp"), m_settings.host, m_settings.port, path));
    const long replyMs = qBound(1000, m_settings.connectTimeoutMs, 10000);
    m_transfer->setTimeouts(qBound(1, m_settings.connectTimeoutMs, 10000), replyMs,
                            long(qMax<qint64>(1, totalMs)));
    // a data connection that stalls counts as a silent server
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, (replyMs + 999) / 1000);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxSize));
    m_transfer->onProgress([&progress](qint64 now, qint64 total) {
        if (progress)
            progress(now, total);
    });
    m_out = &out;
    m_received = 0;
    m_maxSize = maxSize;
    m_tooLarge = m_writeFailed = false;
    m_lastReply.clear();

    const CURLcode rc = m_transfer->perform();
    m_transfer->onProgress({});
    m_out = nullptr;
    if (rc == CURLE_OK && !m_tooLarge && !m_writeFailed) {
        if (progress)
            progress(m_received, m_received);
        return {};
    }
    const QString reply =
        m_lastReply.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_lastReply);
    switch (rc) {
    case CURLE_ABORTED_BY_CALLBACK:
        m_stopped = true;
        return QStringLiteral("Abgebrochen.");
    case CURLE_FILESIZE_EXCEEDED:
        return QStringLiteral("%1 ist größer als %2 Bytes.").arg(name, QString::number(maxSize));
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Der Server lehnt die Verbindung ab.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Der Name des Servers ist unbekannt.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Der Server antwortet nicht rechtzeitig.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Anmeldung abgelehnt%1.").arg(reply);
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return QStringLiteral("Datei %1 nicht gefunden%2.").arg(name, reply);
    default:
        break;
    }
    if (m_tooLarge)
        return QStringLiteral("%1 ist größer als %2 Bytes.").arg(name, QString::number(maxSize));
    if (m_writeFailed)
        return QStringLiteral("%1 kann nicht gespeichert werden: %2").arg(name, out.errorString());
    return QStringLiteral("%1: %2%3").arg(name, m_transfer->errorDetail(rc), reply);
}

size_t FtpFetch::onWrite(char *data, size_t size, size_t count, void *user)
{
    auto *self = static_cast<FtpFetch *>(user);
    const size_t n = size * count;
    self->m_received += qint64(n);
    if (self->m_received > self->m_maxSize) {
        self->m_tooLarge = true; // a server that told no size, or a wrong one
        return 0;
    }
    if (self->m_out->write(data, qint64(n)) != qint64(n)) {
        self->m_writeFailed = true;
        return 0;
    }
    return n;
}
