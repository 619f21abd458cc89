#include "net/updatewizardcheck.h"

#include "core/fileversion.h"
#include "net/ftpfetch.h"

#include <QBuffer>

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
        update.OnStatus = [&r](TWebUpdate *, const QString &line, int code, int) {
            if (code == TWebUpdate::Failed)
                r.failure = line;
        };
        update.OnDownloadedWhatsNew = [&r](TWebUpdate *, QStringList &text, int &) {
            r.whatsNew = text;
        };
        const bool newer = update.NewVersionAvailable(true);
        r.localVersion = GetFileVersion(m_settings.localFile);
        r.controlFile = update.controlFile();
        if (!r.controlFile)
            r.answer = Answer::CannotConnect;
        else if (!newer)
            r.answer = Answer::NoNewVersion;
        else
            r.answer = Answer::NewVersion;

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
    } catch (...) {
        m_result = Result{}; // shown as a server that cannot be reached
    }
}
