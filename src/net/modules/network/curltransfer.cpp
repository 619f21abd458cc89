/*
 * Owns one libcurl easy handle and wires its callbacks back to this object. The debug callback
 * turns outgoing commands and incoming reply lines into the onCommand and onReply handlers and
 * fills m_replies. The progress callback feeds onProgress and stops the transfer on a thread stop
 * request or an expired deadline. Callers set up the handle, call perform, then read the replies
 * or the error texts.
 */
#include "net/modules/network/curltransfer.h"

#include "net/modules/network/curlerrors.h"
#include "net/modules/network/curlsetup.h"

#include <QThread>
#include <algorithm>

CurlTransfer::CurlTransfer()
{
    initCurlOnce();
    m_curl.reset(curl_easy_init());
    m_error[0] = '\0';
    CURL *c = m_curl.get();
    if (!c)
        return;
    // Stops libcurl from using signals, which matters because the transfers run on worker threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // libcurl writes its failure text into m_error during perform and keeps only the pointer, so
    // the buffer lives exactly as long as the handle inside this object.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L); // feeds the debug callback, prints nothing
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &CurlTransfer::debugCallback);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    // Without this, libcurl never calls the progress callback, so neither stopping nor the
    // deadline would take effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::progressCallback);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
}

// Closing the handle also ends a live connection (FTP sends QUIT there).
CurlTransfer::~CurlTransfer() = default;

QByteArray CurlTransfer::url(const QString &scheme, const QString &host, int port,
                             const QByteArray &path)
{
    const QString bracketed =
        host.contains(u':') && !host.startsWith(u'[') ? u'[' + host + u']' : host;
    return scheme.toUtf8() + "://" + bracketed.toUtf8() + ':' + QByteArray::number(port) + path;
}

void CurlTransfer::setUrl(const QByteArray &url)
{
    m_url = url; // libcurl copies it, but keep it for the life of the handle all the same
    curl_easy_setopt(m_curl.get(), CURLOPT_URL, m_url.constData());
}

void CurlTransfer::setFtpLogin(const QString &user, const QString &password)
{
    CURL *c = m_curl.get();
    // Any URL with another scheme is refused by this handle.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    // libcurl keeps its own copies of string options
    curl_easy_setopt(c, CURLOPT_USERNAME, user.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.toUtf8().constData());
}

void CurlTransfer::setTimeouts(long connectMs, long replyMs, long totalMs)
{
    CURL *c = m_curl.get();
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, connectMs));
    // For example, 1500 ms becomes 2 s and 1 ms becomes 1 s.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, (std::max(1L, replyMs) + 999) / 1000);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, std::max(1L, totalMs));
}

CURLcode CurlTransfer::perform()
{
    // Cleared so that errorDetail never shows text left over from an earlier run on this handle.
    m_error[0] = '\0';
    return curl_easy_perform(m_curl.get());
}

QString CurlTransfer::errorDetail(CURLcode rc) const
{
    return QString::fromUtf8(m_error[0] ? m_error : curl_easy_strerror(rc));
}

QString CurlTransfer::errorText(CURLcode rc) const
{
    long osError = 0;
    curl_easy_getinfo(m_curl.get(), CURLINFO_OS_ERRNO, &osError);
    return curlErrorText(rc, osError);
}

int CurlTransfer::debugCallback(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *self = static_cast<CurlTransfer *>(user);
    if (type == CURLINFO_HEADER_OUT && self->m_onCommand) {
        QByteArray line(data, qsizetype(size));
        // A sent command arrives with its line ending, which is stripped here.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        self->m_onCommand(line);
    }
    if (type != CURLINFO_HEADER_IN)
        return 0;
    const QString text = QString::fromUtf8(data, qsizetype(size));
    // One call may bring several reply lines; m_replies grows over the handle's whole life and is
    // never cleared here.
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        self->m_replies.append(line);
        if (self->m_onReply)
            self->m_onReply(line);
    }
    // libcurl requires the debug callback to return 0.
    return 0;
}

int CurlTransfer::progressCallback(void *user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t,
                                   curl_off_t)
{
    auto *self = static_cast<CurlTransfer *>(user);
    // libcurl passes the download total before the count; the handler receives them as now, then
    // total.
    if (self->m_onProgress)
        self->m_onProgress(qint64(dlnow), qint64(dltotal));
    // non-zero ends the transfer with CURLE_ABORTED_BY_CALLBACK
    return QThread::currentThread()->isInterruptionRequested() || self->m_deadline.hasExpired() ? 1
                                                                                                : 0;
}
