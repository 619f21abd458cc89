/*
 * Carries out the update component's check. NewVersionAvailable clears the previous result and
 * gets a connection from the network module, with its events forwarded to OnStatus and
 * OnFileProgress. It lets ask decide, raises OnAnswer and only then closes the session. ask
 * fetches and parses the control file and keeps it with its bytes. It then compares versions,
 * checks whether the listed files are already here and passes the what's-new lines to
 * OnDownloadedWhatsNew. Every status line goes through status, which hands it to OnStatus after
 * ShownText::line.
 */
#include "net/webupdate.h"

#include "core/controlfile.h"
#include "core/fileversion.h"
#include "core/showntext.h"
#include "net/networkmodule.h"

#include <QDir>
#include <QFileInfo>
#include <climits>
#include <memory>
#include <optional>

// Made at start on the GUI thread: nothing of the network is loaded or set up here.
TWebUpdate::TWebUpdate(Settings settings) : m_settings(std::move(settings)) {}

TWebUpdate::~TWebUpdate() = default;

void TWebUpdate::status(const QString &text, Status code, int err)
{
    // Without an OnStatus handler, the line is dropped.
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
    // Cleared first, so a failed check never leaves the previous check's control file readable
    // through controlFile().
    m_controlFile.reset();
    m_controlData.clear();
    const QFileInfo program(m_settings.localFile);
    // QDir::setCurrent changes the working folder of the whole process, not only of this thread.
    if (InitPath)
        QDir::setCurrent(program.absolutePath());

    QString moduleError;
    std::unique_ptr<UpdateConnection> session;
    // When the module cannot be loaded, session stays null and ask reports moduleError as a Failed
    // line.
    if (NetworkModule *network = networkModule(&moduleError)) {
        UpdateConnection::Events events;
        events.status = [this](const QString &text, int code, int err) {
            status(text, Status(code), err);
        };
        // The callback takes int, so larger values are clamped; a 3 GiB size arrives as
        // 2147483647.
        events.progress = [this](const QString &name, qint64 pos, qint64 size) {
            if (OnFileProgress)
                OnFileProgress(this, name, int(qMin<qint64>(pos, INT_MAX)),
                               int(qMin<qint64>(size, INT_MAX)));
        };
        session = network->updateConnection(m_settings, std::move(events));
    }
    const bool answer = ask(session.get(), moduleError, m_settings.localFile);
    if (OnAnswer)
        OnAnswer(this, answer);
    if (session)
        session->close();
    return answer;
}

bool TWebUpdate::ask(UpdateConnection *session, const QString &moduleError,
                     const QString &localFile)
{
    const QFileInfo program(localFile);
    if (!session) {
        status(QStringLiteral("Verbindung zum Server fehlgeschlagen: %1").arg(moduleError), Failed);
        return false;
    }
    if (!session->ready()) {
        status(QStringLiteral("Verbindung zum Server fehlgeschlagen: Die Netzwerkbibliothek "
                              "startet nicht."),
               Failed);
        return false;
    }
    const QString controlName = QFileInfo(m_settings.controlFile).fileName();
    QByteArray data;
    // A failed fetch adds no line here, and m_controlFile stays empty, which the wizard treats as
    // no connection.
    if (session->fetch(controlName, data) != UpdateConnection::Fetch::Ok)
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
    // A result at or below zero means the announced version is not above the local one.
    if (FourNumbers::compare(cf->version.text(), local) <= 0) {
        status(QStringLiteral("Keine neuere Version vorhanden"), Verdict);
        return false;
    }
    // An empty file list skips this test. A listed file counts as missing when it is absent, or
    // when the list gives a size (size >= 0) and the size differs. The update is refused only if
    // no file is missing.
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
        const UpdateConnection::Fetch got = session->fetch(cf->whatsNewFile, text);
        // An oversized or stopped what's-new fetch turns the whole answer false. Any other failure
        // keeps it true without text.
        if (got == UpdateConnection::Fetch::TooLarge || got == UpdateConnection::Fetch::Stopped)
            return false;
        if (got == UpdateConnection::Fetch::Ok && OnDownloadedWhatsNew) {
            QString all = QString::fromUtf8(text);
            // The \r\n pairs go first, then lone \r. For example, "a\r\nb\rc\n" becomes a, b, c,
            // because the final newline is chopped and leaves no empty last line.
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
