#include "net/webupdate.h"

#include "core/controlfile.h"
#include "core/fileversion.h"
#include "core/showntext.h"
#include "net/curlsetup.h"
#include "net/curltransfer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// A server's reply as one status line: visible, bounded.
QString replyText(const QString &s)
{
    return ShownText::line(s, 200).trimmed();
}

// QUIT may take this long to be answered before the connection is simply closed.
constexpr long kQuitWaitMs = 1000;

// A download in the temporary folder that has no name there: the system removes it once it is
// closed, also when the program ends by quick_exit, a crash or a kill while it is being written.
class UnnamedTempFile
{
public:
    UnnamedTempFile() = default;
    ~UnnamedTempFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UnnamedTempFile(const UnnamedTempFile &) = delete;
    UnnamedTempFile &operator=(const UnnamedTempFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }

    bool open()
    {
        const QByteArray dir = QFile::encodeName(QDir::tempPath());
        m_fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            // a file system without unnamed files: a named one whose name goes at once
            QByteArray name = dir + "/Tarvolo-XXXXXX.tmp";
            m_fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
            if (m_fd >= 0)
                ::unlink(name.constData());
        }
        return m_fd >= 0;
    }

    bool write(const char *data, size_t n)
    {
        while (n > 0) {
            const ssize_t w = ::write(m_fd, data, n);
            if (w <= 0)
                return false;
            data += w;
            n -= size_t(w);
        }
        return true;
    }

    std::optional<QByteArray> readAll() const
    {
        QByteArray out;
        char buffer[65536];
        off_t at = 0;
        for (;;) {
            const ssize_t r = ::pread(m_fd, buffer, sizeof buffer, at);
            if (r < 0)
                return std::nullopt;
            if (r == 0)
                return out;
            out.append(buffer, r);
            at += r;
        }
    }

private:
    int m_fd = -1;
};

} // namespace

// One connection to the update server: the transfer (kept for every file, so the login
// happens once), the replies seen, the files downloaded into the temporary folder.
class TWebUpdate::Session
{
public:
    enum class Fetch { Ok, Failed, TooLarge, Stopped };

    explicit Session(TWebUpdate &owner)
        : m_owner(owner), m_deadline(qMax(1, owner.m_settings.totalTimeoutMs)),
          m_transfer(std::make_unique<CurlTransfer>())
    {
        if (!m_transfer->isValid())
            return;
        const Settings &s = m_owner.m_settings;
        m_transfer->setFtpLogin(s.user, s.password);
        CURL *c = m_transfer->handle();
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxTextSize));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Session::onWrite);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
        m_transfer->onReply([this](const QString &line) { onReply(line); });
        m_transfer->onCommand([this](const QByteArray &line) {
            if (line.startsWith("RETR "))
                m_owner.status(QStringLiteral("Herunterladen: ") + m_name, Downloading);
        });
        m_transfer->onProgress([this](qint64 now, qint64 total) {
            const qint64 size = total > 0 ? total : now;
            if (now > 0 && (now != m_lastPos || size != m_lastSize))
                progress(now, size);
        });
    }

    ~Session() { close(); }

    bool ready() const { return m_transfer && m_transfer->isValid(); }

    Fetch fetch(const QString &name, QByteArray &data)
    {
        const Settings &s = m_owner.m_settings;
        const qint64 remaining = m_deadline.remainingTime();
        if (remaining <= 0) {
            m_owner.status(
                QStringLiteral("Herunterladen fehlgeschlagen: %1 (die Prüfung dauerte länger als "
                               "%2 ms)")
                    .arg(name, QString::number(s.totalTimeoutMs)),
                Failed, CURLE_OPERATION_TIMEDOUT);
            return Fetch::Failed;
        }
        if (!m_greeted)
            m_owner.status(
                QStringLiteral("Connect to host : %1 port %2").arg(s.host, QString::number(s.port)),
                Connecting);
        // opened when the first bytes arrive
        UnnamedTempFile file;
        m_noTempFile = false;
        m_file = &file;
        m_name = name;
        m_received = 0;
        m_tooLarge = false;
        m_lastPos = m_lastSize = -1;

        m_transfer->setUrl(url(name));
        m_transfer->setTimeouts(qBound(1, s.connectTimeoutMs, 10000),
                                long(qBound(qint64(1), remaining / 1000, qint64(10)) * 1000),
                                long(remaining));
        const CURLcode rc = m_transfer->perform();
        m_file = nullptr;
        const bool written = file.isOpen();
        if (m_noTempFile) {
            m_owner.status(
                QStringLiteral("Herunterladen fehlgeschlagen: keine Datei im temporären Ordner %1")
                    .arg(QDir::tempPath()),
                Failed);
            return Fetch::Failed;
        }
        if (rc != CURLE_OK || m_tooLarge)
            return failed(rc);
        if (!written) { // an empty file on the server
            data.clear();
            progress(0, 0);
            m_owner.status(QStringLiteral("Heruntergeladen: %1 (0 Bytes)").arg(name), Downloaded);
            return Fetch::Ok;
        }
        const std::optional<QByteArray> back = file.readAll();
        if (!back) {
            m_owner.status(
                QStringLiteral("Herunterladen fehlgeschlagen: %1 kann nicht gelesen werden")
                    .arg(name),
                Failed);
            return Fetch::Failed;
        }
        data = *back;
        if (m_lastPos != data.size())
            progress(data.size(), data.size());
        m_owner.status(QStringLiteral("Heruntergeladen: %1 (%2 Bytes)")
                           .arg(name, QString::number(data.size())),
                       Downloaded);
        return Fetch::Ok;
    }

    // Says goodbye to the server. libcurl sends QUIT when the connection ends; on a handle's
    // clean-up it waits for the reply as long as the last transfer's reply wait, so the
    // connection is ended by one more (empty) transfer with short waits instead.
    void close()
    {
        if (!m_transfer)
            return;
        CURL *c = m_transfer->handle();
        curl_socket_t live = CURL_SOCKET_BAD;
        if (m_transfer->isValid() &&
            curl_easy_getinfo(c, CURLINFO_ACTIVESOCKET, &live) == CURLE_OK &&
            live != CURL_SOCKET_BAD) {
            const Settings &s = m_owner.m_settings;
            // the folder itself, no file: nothing is fetched, and the connection is not kept
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
            m_transfer->setUrl(CurlTransfer::url(QStringLiteral("ftp"), s.host, s.port, "/%2F/"));
            m_transfer->setTimeouts(kQuitWaitMs, kQuitWaitMs, kQuitWaitMs);
            m_transfer->setDeadline(kQuitWaitMs);
            m_transfer->perform();
        }
        m_transfer.reset();
        if (m_greeted)
            m_owner.status(QStringLiteral("Verbindung zum Server getrennt"), Disconnected);
    }

private:
    QByteArray url(const QString &name) const
    {
        const Settings &s = m_owner.m_settings;
        // "%2F" makes the FTP directory absolute: CWD to it, then RETR the bare name
        QByteArray path = "/%2F";
        for (const QString &part : s.ftpDirectory.split(u'/', Qt::SkipEmptyParts))
            path += '/' + QUrl::toPercentEncoding(part);
        path += '/' + QUrl::toPercentEncoding(name);
        return CurlTransfer::url(QStringLiteral("ftp"), s.host, s.port, path);
    }

    Fetch failed(CURLcode rc)
    {
        const QString reply =
            m_lastReply.isEmpty() ? QString() : QStringLiteral(" (") + m_lastReply + u')';
        QString line;
        Fetch result = Fetch::Failed;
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
            line = QStringLiteral("Anmeldung fehlgeschlagen: %1%2")
                       .arg(m_transfer->errorText(rc), reply);
        } else if (rc == CURLE_LOGIN_DENIED) {
            line = QStringLiteral("Anmeldung abgelehnt: Benutzer %1%2")
                       .arg(m_owner.m_settings.user, reply);
        } else if (rc == CURLE_REMOTE_FILE_NOT_FOUND || rc == CURLE_FTP_COULDNT_RETR_FILE) {
            line = QStringLiteral("Datei nicht gefunden: %1%2").arg(m_name, reply);
        } else if (rc == CURLE_REMOTE_ACCESS_DENIED) {
            line = QStringLiteral("Verzeichniswechsel fehlgeschlagen: %1%2")
                       .arg(m_owner.m_settings.ftpDirectory, reply);
        } else {
            line = QStringLiteral("Herunterladen fehlgeschlagen: %1: %2%3")
                       .arg(m_name, m_transfer->errorText(rc), reply);
        }
        m_owner.status(line, Failed, int(rc));
        return result;
    }

    void progress(qint64 pos, qint64 size)
    {
        m_lastPos = pos;
        m_lastSize = size;
        if (m_owner.OnFileProgress)
            m_owner.OnFileProgress(&m_owner, m_name, int(qMin<qint64>(pos, INT_MAX)),
                                   int(qMin<qint64>(size, INT_MAX)));
    }

    static size_t onWrite(char *data, size_t size, size_t count, void *user)
    {
        auto *self = static_cast<Session *>(user);
        const size_t n = size * count;
        self->m_received += qint64(n);
        if (self->m_received > kMaxTextSize) {
            self->m_tooLarge = true; // a server that sent no SIZE
            return 0;
        }
        if (!self->m_file->isOpen() && !self->m_file->open()) {
            self->m_noTempFile = true;
            return 0;
        }
        return self->m_file->write(data, n) ? n : 0;
    }

    // Reply lines of the server: the greeting and the login become steps of their own.
    void onReply(const QString &line)
    {
        const QString l = replyText(line);
        if (l.size() < 3)
            return;
        if (l.size() > 3 && l[3] == u'-')
            return; // a multi-line reply goes on
        m_lastReply = l;
        if (!m_greeted && l.startsWith(u"220")) {
            m_greeted = true;
            m_owner.status(QStringLiteral("Verbunden: %1").arg(l), Connected, 220);
        } else if (!m_loggedIn && l.startsWith(u"230")) {
            m_loggedIn = true;
            m_owner.status(QStringLiteral("Angemeldet: %1").arg(l), LoggedIn, 230);
        }
    }

    TWebUpdate &m_owner;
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

TWebUpdate::TWebUpdate(Settings settings) : m_settings(std::move(settings))
{
    initCurlOnce();
}

TWebUpdate::~TWebUpdate() = default;

void TWebUpdate::status(const QString &text, Status code, int err)
{
    if (OnStatus)
        OnStatus(this, ShownText::line(text), int(code), err);
}

QString TWebUpdate::versionCompareLine(const QString &path, const QString &local,
                                       const QString &announcedText, const QString &announced)
{
    return QStringLiteral("Version check : %1")
        .arg(QStringLiteral("Version compare of ") + path + u':' + local +
             QStringLiteral(" with ") + announcedText + u':' + announced);
}

bool TWebUpdate::NewVersionAvailable(bool InitPath)
{
    m_controlFile.reset();
    m_controlData.clear();
    const QFileInfo program(m_settings.localFile);
    if (InitPath)
        QDir::setCurrent(program.absolutePath());

    Session session(*this);
    const bool answer = ask(session, m_settings.localFile);
    if (OnAnswer)
        OnAnswer(this, answer);
    session.close();
    return answer;
}

bool TWebUpdate::ask(Session &session, const QString &localFile)
{
    const QFileInfo program(localFile);
    if (!session.ready()) {
        status(QStringLiteral("Verbindung zum Server fehlgeschlagen: Die Netzwerkbibliothek "
                              "startet nicht."),
               Failed);
        return false;
    }
    const QString controlName = QFileInfo(m_settings.controlFile).fileName();
    QByteArray data;
    if (session.fetch(controlName, data) != Session::Fetch::Ok)
        return false;
    QString error;
    const std::optional<ControlFile> cf = ControlFile::parse(data, &error);
    if (!cf) {
        status(QStringLiteral("Steuerdatei fehlerhaft: %1: %2").arg(m_settings.controlFile, error),
               Failed);
        return false;
    }
    m_controlFile = cf;
    m_controlData = data;

    const QString local = GetFileVersion(m_settings.localFile);
    status(versionCompareLine(m_settings.localFile, local, cf->versionText, cf->version.text()),
           VersionCompare);
    if (FourNumbers::compare(cf->version.text(), local) <= 0) {
        status(QStringLiteral("Keine neuere Version vorhanden"), Verdict);
        return false;
    }
    if (!cf->files.isEmpty()) {
        const QDir folder = program.absoluteDir();
        bool missing = false;
        for (const ControlFile::File &f : cf->files) {
            const QFileInfo here(folder.filePath(f.name));
            if (!here.isFile() || (f.size >= 0 && here.size() != f.size))
                missing = true;
        }
        if (!missing) {
            status(QStringLiteral("Alle Dateien des Updates sind schon vorhanden"), Verdict);
            return false;
        }
    }
    status(QStringLiteral("Neuere Version vorhanden"), Verdict);

    if (!cf->whatsNewFile.isEmpty()) {
        QByteArray text;
        const Session::Fetch got = session.fetch(cf->whatsNewFile, text);
        if (got == Session::Fetch::TooLarge || got == Session::Fetch::Stopped)
            return false;
        if (got == Session::Fetch::Ok && OnDownloadedWhatsNew) {
            QString all = QString::fromUtf8(text);
            all.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            if (all.endsWith(u'\n'))
                all.chop(1);
            QStringList lines = all.split(u'\n');
            int res = 0;
            OnDownloadedWhatsNew(this, lines, res);
        }
    }
    return true;
}
