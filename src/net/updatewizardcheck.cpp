/*
 * Runs the update wizard's server check on its own thread. A TWebUpdate built from a copy of the
 * settings decides whether a newer version exists, and its callbacks write the last failure line
 * and the what's-new text into a local Result. For a newer version, the control file's signature
 * and the licence text it names are then fetched, each through its own FtpFetch. The Result
 * replaces m_result only at the end, and any exception leaves a default Result instead.
 */
#include "net/updatewizardcheck.h"

#include "core/fileversion.h"
#include "net/ftpfetch.h"
#include "net/logcategory.h"

#include <QBuffer>
#include <QFileInfo>
#include <exception>

UpdateWizardCheck::UpdateWizardCheck(TWebUpdate::Settings settings, QObject *parent)
    : QThread(parent), m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("UpdateWizardCheck"));
}

void UpdateWizardCheck::run()
{
    try {
        Result r;
        TWebUpdate update(m_settings);
        // Each Failed line overwrites the one before, so failure ends as the last one; lines with
        // other codes are dropped.
        update.OnStatus = [&r](TWebUpdate *, const QString &line, int code, int) {
            if (code == TWebUpdate::Failed)
                r.failure = line;
        };
        // Copied here, since the list is gone once the handler returns.
        update.OnDownloadedWhatsNew = [&r](TWebUpdate *, QStringList &text, int &) {
            r.whatsNew = text;
        };
        const bool newer = update.NewVersionAvailable(true);
        r.localVersion = GetFileVersion(m_settings.localFile);
        r.controlFile = update.controlFile();
        r.controlData = update.controlFileData();
        // A missing control file means no connection. It is tested first because newer is false in
        // that case as well.
        if (!r.controlFile)
            r.answer = Answer::CannotConnect;
        else if (!newer)
            r.answer = Answer::NoNewVersion;
        else
            r.answer = Answer::NewVersion;

        // An interruption request skips each of the remaining downloads.
        if (r.answer == Answer::NewVersion && !isInterruptionRequested()) {
            // A fetch that succeeds but writes nothing leaves sig null, so success turns it into
            // an empty non-null array. Only a failed fetch leaves signature null.
            QByteArray sig;
            QBuffer buffer(&sig);
            buffer.open(QIODevice::WriteOnly);
            FtpFetch fetch(m_settings);
            const QString name =
                QFileInfo(m_settings.controlFile).fileName() + QStringLiteral(".sig");
            // a signature is base64 of 64 bytes; anything much larger is none
            if (fetch.fetch(name, buffer, 4096, m_settings.totalTimeoutMs).isEmpty())
                r.signature = sig.isNull() ? QByteArray("") : sig;
        }
        // Dereferencing controlFile is sound here, because NewVersion is chosen only when a
        // control file exists.
        if (r.answer == Answer::NewVersion && !r.controlFile->licenseFile.isEmpty() &&
            !isInterruptionRequested()) {
            QByteArray text;
            QBuffer buffer(&text);
            buffer.open(QIODevice::WriteOnly);
            FtpFetch fetch(m_settings);
            r.licenseError = fetch.fetch(r.controlFile->licenseFile, buffer,
                                         TWebUpdate::kMaxTextSize, m_settings.totalTimeoutMs);
            if (r.licenseError.isEmpty())
                r.license = QString::fromUtf8(text);
        }
        m_result = std::move(r);
    } catch (const std::exception &e) {
        qCWarning(lcTarvolo, "The update wizard's check ended with an exception: %s", e.what());
        m_result = Result{}; // shown as a server that cannot be reached
    } catch (...) {
        qCWarning(lcTarvolo, "The update wizard's check ended with an unknown exception");
        m_result = Result{};
    }
}
