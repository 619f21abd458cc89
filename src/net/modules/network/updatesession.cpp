/*
 * Drives one libcurl handle as the update check's FTP connection. The constructor hooks the
 * handle's write, reply, command and progress callbacks to this object. Each fetch resets the
 * per-file state, points the handle at the file's URL and performs it, reporting its steps through
 * the status event. onWrite streams the body into an unnamed temp file that is opened on the first
 * bytes, and stops at the text size limit. onReply records the greeting and the login, and
 * failed() uses these to choose its message; one deadline set at construction bounds all fetches
 * together, and close() ends the connection with a short empty transfer.
 */
#include "net/modules/network/updatesession.h"

#include "core/showntext.h"
#include "net/modules/network/curltransfer.h"
#include "net/modules/network/unnamedtempfile.h"

#include <QDir>
#include <QUrl>

namespace {

// A server's reply as one status line: visible, bounded.
QString replyText(const QString &s)
{
    // The trim matters because onReply reads the three-digit code and the continuation dash from
    // the start of this string.
    return ShownText::line(s, 200).trimmed();
}

// QUIT may take this long to be answered before the connection is simply closed.
constexpr long kQuitWaitMs = 1000;

// Both the libcurl size option and onWrite's running count use this same bound.
constexpr qint64 kMaxTextSize = TWebUpdate::kMaxTextSize;

} // namespace

// The deadline starts here, so all fetches of one session share totalTimeoutMs; qMax keeps the
// bound at no less than 1 ms.
UpdateSession::UpdateSession(UpdateServerSettings settings, Events events)
    : m_settings(std::move(settings)), m_events(std::move(events)),
      m_deadline(qMax(1, m_settings.totalTimeoutMs)), m_transfer(std::make_unique<CurlTransfer>())
{
    // Without a handle nothing is set up, and ready() returns false.
    if (!m_transfer->isValid())
        return;
    m_transfer->setFtpLogin(m_settings.user, m_settings.password);
    CURL *c = m_transfer->handle();
    // libcurl refuses a file whose announced size exceeds the limit with CURLE_FILESIZE_EXCEEDED;
    // onWrite covers servers that announce no size.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxTextSize));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &UpdateSession::onWrite);
    // onWrite is static, so the session is passed as the write callback's user pointer.
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    m_transfer->onReply([this](const QString &line) { onReply(line); });
    m_transfer->onCommand([this](const QByteArray &line) {
        // The Downloading line appears only when RETR goes out, after the directory change, and
        // m_name was set by fetch before perform.
        if (line.startsWith("RETR "))
            status(QStringLiteral("Herunterladen: ") + m_name, TWebUpdate::Downloading);
    });
    // When the total is unknown (0), the received count is reported as the size; a zero position
    // is never reported here, and a report is sent only when the position or the size changed.
    m_transfer->onProgress([this](qint64 now, qint64 total) {
        const qint64 size = total > 0 ? total : now;
        if (now > 0 && (now != m_lastPos || size != m_lastSize))
            progress(now, size);
    });
}

UpdateSession::~UpdateSession()
{
    close();
}

bool UpdateSession::ready() const
{
    return m_transfer && m_transfer->isValid();
}

UpdateConnection::Fetch UpdateSession::fetch(const QString &name, QByteArray &data)
{
    const UpdateServerSettings &s = m_settings;
    // Each fetch gets only what is left of the shared deadline; once that is spent, the fetch
    // fails without touching the network and reports libcurl's time-out code.
    const qint64 remaining = m_deadline.remainingTime();
    if (remaining <= 0) {
        status(QStringLiteral("Herunterladen fehlgeschlagen: %1 (die Prüfung dauerte länger als "
                              "%2 ms)")
                   .arg(name, QString::number(s.totalTimeoutMs)),
               TWebUpdate::Failed, CURLE_OPERATION_TIMEDOUT);
        return Fetch::Failed;
    }
    // The connect line is shown only until the server's 220 greeting has been seen; later fetches
    // reuse the connection.
    if (!m_greeted)
        status(QStringLiteral("Connect to host : %1 port %2").arg(s.host, QString::number(s.port)),
               TWebUpdate::Connecting);
    // opened when the first bytes arrive
    UnnamedTempFile file;
    // onWrite and the callbacks update this per-file state during the transfer, so it is reset
    // before perform.
    m_noTempFile = false;
    m_file = &file;
    m_name = name;
    m_received = 0;
    m_tooLarge = false;
    m_lastPos = m_lastSize = -1;

    m_transfer->setUrl(url(name));
    // The connect wait is kept within 1 to 10 s. The second value is the remaining time in whole
    // seconds, clamped to 1..10 and turned back into ms: 4500 ms left gives 4000, 30000 gives
    // 10000, 300 gives 1000. The third value is all the remaining time.
    m_transfer->setTimeouts(qBound(1, s.connectTimeoutMs, 10000),
                            long(qBound(qint64(1), remaining / 1000, qint64(10)) * 1000),
                            long(remaining));
    const CURLcode rc = m_transfer->perform();
    m_file = nullptr;
    const bool written = file.isOpen();
    // onWrite aborts with 0 when no temp file could be created; this case is checked before rc so
    // that it gets its own message instead of libcurl's write error.
    if (m_noTempFile) {
        status(QStringLiteral("Herunterladen fehlgeschlagen: keine Datei im temporären Ordner %1")
                   .arg(QDir::tempPath()),
               TWebUpdate::Failed);
        return Fetch::Failed;
    }
    // failed() tests m_tooLarge first, so an abort by onWrite is reported as too large and not as
    // a write error.
    if (rc != CURLE_OK || m_tooLarge)
        return failed(rc);
    // onWrite opens the file only when data arrives, so an unopened file after a successful
    // transfer means the server sent zero bytes.
    if (!written) { // an empty file on the server
        data.clear();
        progress(0, 0);
        status(QStringLiteral("Heruntergeladen: %1 (0 Bytes)").arg(name), TWebUpdate::Downloaded);
        return Fetch::Ok;
    }
    const std::optional<QByteArray> back = file.readAll();
    if (!back) {
        status(
            QStringLiteral("Herunterladen fehlgeschlagen: %1 kann nicht gelesen werden").arg(name),
            TWebUpdate::Failed);
        return Fetch::Failed;
    }
    data = *back;
    // A final progress event is sent unless the last one already reported this many bytes.
    if (m_lastPos != data.size())
        progress(data.size(), data.size());
    status(QStringLiteral("Heruntergeladen: %1 (%2 Bytes)").arg(name, QString::number(data.size())),
           TWebUpdate::Downloaded);
    return Fetch::Ok;
}

// Says goodbye to the server. libcurl sends QUIT when the connection ends; on a handle's
// clean-up it waits for the reply as long as the last transfer's reply wait, so the connection
// is ended by one more (empty) transfer with short waits instead.
void UpdateSession::close()
{
    // After the destructor or an earlier call there is no handle left, and nothing is done.
    if (!m_transfer)
        return;
    CURL *c = m_transfer->handle();
    curl_socket_t live = CURL_SOCKET_BAD;
    // Only a connection that is still open is ended this way; with no live socket the handle is
    // simply dropped.
    if (m_transfer->isValid() && curl_easy_getinfo(c, CURLINFO_ACTIVESOCKET, &live) == CURLE_OK &&
        live != CURL_SOCKET_BAD) {
        const UpdateServerSettings &s = m_settings;
        // the folder itself, no file: nothing is fetched, and the connection is not kept
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
        m_transfer->setUrl(CurlTransfer::url(QStringLiteral("ftp"), s.host, s.port, "/%2F/"));
        // Every wait of this last transfer, and its deadline, is kQuitWaitMs.
        m_transfer->setTimeouts(kQuitWaitMs, kQuitWaitMs, kQuitWaitMs);
        m_transfer->setDeadline(kQuitWaitMs);
        m_transfer->perform();
    }
    m_transfer.reset();
    if (m_greeted)
        status(QStringLiteral("Verbindung zum Server getrennt"), TWebUpdate::Disconnected);
}

QByteArray UpdateSession::url(const QString &name) const
{
    const UpdateServerSettings &s = m_settings;
    // "%2F" makes the FTP directory absolute: CWD to it, then RETR the bare name
    QByteArray path = "/%2F";
    // Empty parts are skipped, so "a//b/" and "/a/b" both give /%2F/a/b/<name>. Each part and the
    // name are percent-encoded, so a slash inside the name becomes %2F and does not add a folder
    // level.
    for (const QString &part : s.ftpDirectory.split(u'/', Qt::SkipEmptyParts))
        path += '/' + QUrl::toPercentEncoding(part);
    path += '/' + QUrl::toPercentEncoding(name);
    return CurlTransfer::url(QStringLiteral("ftp"), s.host, s.port, path);
}

UpdateConnection::Fetch UpdateSession::failed(CURLcode rc)
{
    // The last complete server reply, added in brackets to the later messages so that the user
    // sees the server's own words.
    const QString reply =
        m_lastReply.isEmpty() ? QString() : QStringLiteral(" (") + m_lastReply + u')';
    QString line;
    Fetch result = Fetch::Failed;
    // The order of the checks matters: a stop by callback and an oversize file are named before
    // any connection state, and the greeting and login flags then decide whether the failure is
    // put down to connecting or to logging in.
    if (rc == CURLE_ABORTED_BY_CALLBACK) {
        line = QStringLiteral("Update-Prüfung abgebrochen");
        result = Fetch::Stopped;
    } else if (m_tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        line = QStringLiteral("Herunterladen abgelehnt: %1 ist größer als %2 Bytes")
                   .arg(m_name, QString::number(kMaxTextSize));
        result = Fetch::TooLarge;
    } else if (!m_greeted) {
        // no host in these lines: only the "Connect to host" line names it
        const QString failed = QStringLiteral("Verbindung zum Server fehlgeschlagen: %1");
        line = failed.arg(m_transfer->errorText(rc));
    } else if (!m_loggedIn && rc == CURLE_OPERATION_TIMEDOUT) {
        line =
            QStringLiteral("Anmeldung fehlgeschlagen: %1%2").arg(m_transfer->errorText(rc), reply);
    } else if (rc == CURLE_LOGIN_DENIED) {
        line = QStringLiteral("Anmeldung abgelehnt: Benutzer %1%2").arg(m_settings.user, reply);
    } else if (rc == CURLE_REMOTE_FILE_NOT_FOUND || rc == CURLE_FTP_COULDNT_RETR_FILE) {
        line = QStringLiteral("Datei nicht gefunden: %1%2").arg(m_name, reply);
    } else if (rc == CURLE_REMOTE_ACCESS_DENIED) {
        line = QStringLiteral("Verzeichniswechsel fehlgeschlagen: %1%2")
                   .arg(m_settings.ftpDirectory, reply);
    } else {
        line = QStringLiteral("Herunterladen fehlgeschlagen: %1: %2%3")
                   .arg(m_name, m_transfer->errorText(rc), reply);
    }
    status(line, TWebUpdate::Failed, int(rc));
    return result;
}

void UpdateSession::status(const QString &text, Status code, int err)
{
    // Either event may be empty; then nothing is reported.
    if (m_events.status)
        m_events.status(text, int(code), err);
}

void UpdateSession::progress(qint64 pos, qint64 size)
{
    // These are kept so that fetch and the progress callback can skip repeated reports.
    m_lastPos = pos;
    m_lastSize = size;
    if (m_events.progress)
        m_events.progress(m_name, pos, size);
}

size_t UpdateSession::onWrite(char *data, size_t size, size_t count, void *user)
{
    auto *self = static_cast<UpdateSession *>(user);
    // The count is checked before writing, so a file exactly kMaxTextSize long still passes and
    // one more byte aborts the transfer.
    const size_t n = size * count;
    self->m_received += qint64(n);
    if (self->m_received > kMaxTextSize) {
        self->m_tooLarge = true; // a server that sent no SIZE
        return 0;
    }
    // The temp file opens on the first chunk; returning 0 makes libcurl abort with a write error.
    if (!self->m_file->isOpen() && !self->m_file->open()) {
        self->m_noTempFile = true;
        return 0;
    }
    // A failed write also returns 0 and aborts the transfer.
    return self->m_file->write(data, n) ? n : 0;
}

// Reply lines of the server: the greeting and the login become steps of their own.
void UpdateSession::onReply(const QString &line)
{
    const QString l = replyText(line);
    // A line too short to hold a three-digit code is ignored.
    if (l.size() < 3)
        return;
    if (l.size() > 3 && l[3] == u'-')
        return; // a multi-line reply goes on
    // Only the final line of a reply is kept, for failed().
    m_lastReply = l;
    // Each flag is set once per session, so a repeated 220 or 230 line changes nothing.
    if (!m_greeted && l.startsWith(u"220")) {
        m_greeted = true;
        status(QStringLiteral("Verbunden: %1").arg(l), TWebUpdate::Connected, 220);
    } else if (!m_loggedIn && l.startsWith(u"230")) {
        m_loggedIn = true;
        status(QStringLiteral("Angemeldet: %1").arg(l), TWebUpdate::LoggedIn, 230);
    }
}
