#include "net/updatedownload.h"

#include "core/updateinstall.h"
#include "net/curltransfer.h"
#include "net/ftpfetch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include <filesystem>

using updateinstall::StagedFile;

namespace {

// A second name for a fetched file, so it can be installed and still be kept should the
// installation fail.
QString stagedCopy(const StagedFile &download, QString *error)
{
    const QString copy = updateinstall::createStagedFile(download.target, error);
    if (copy.isEmpty())
        return {};
    QFile::remove(copy);
    std::error_code ec;
    std::filesystem::create_hard_link(QFile::encodeName(download.staged).toStdString(),
                                      QFile::encodeName(copy).toStdString(), ec);
    if (ec && !QFile::copy(download.staged, copy)) {
        *error = QStringLiteral("Die Datei %1 kann im Ordner %2 nicht angelegt werden.")
                     .arg(QFileInfo(download.target).fileName(),
                          QDir::toNativeSeparators(QFileInfo(download.target).absolutePath()));
        return {};
    }
    return copy;
}

QString packageManagerAdvice(const QString &keptIn)
{
    return QStringLiteral("Das Update wurde nicht installiert. Bitte installieren Sie es mit der "
                          "Paketverwaltung des Systems. Die heruntergeladenen Dateien liegen im "
                          "Download-Ordner %1.")
        .arg(QDir::toNativeSeparators(keptIn));
}

} // namespace

UpdateDownload::UpdateDownload(Job job, QObject *parent) : QThread(parent), m_job(std::move(job))
{
    setObjectName(QStringLiteral("UpdateDownload"));
}

void UpdateDownload::run()
{
    try {
        m_result = download();
    } catch (...) {
        m_result = {Outcome::Failed, QStringLiteral("Unerwarteter Fehler beim Update."), {}};
    }
    if (m_result.outcome != Outcome::Cancelled)
        postReport(m_result.outcome);
}

UpdateDownload::Result UpdateDownload::download()
{
    const QFileInfo program(m_job.server.localFile);
    const QString folder = program.absolutePath();
    const QString keepFolder =
        QDir(m_job.downloadFolder)
            .filePath(QStringLiteral("Tarvolo-") + m_job.controlFile.version.text());
    QString notInstalled; // why the files go to the download folder instead
    if (updateinstall::isPackageManaged(program.absoluteFilePath()))
        notInstalled = QStringLiteral("Das Programm im Ordner %1 wurde mit der Paketverwaltung "
                                      "des Systems installiert.")
                           .arg(QDir::toNativeSeparators(folder));
    else if (!updateinstall::folderWritable(folder))
        notInstalled = QStringLiteral("Der Programmordner %1 ist nicht beschreibbar.")
                           .arg(QDir::toNativeSeparators(folder));
    const QDir dest(notInstalled.isEmpty() ? folder : keepFolder);
    if (!notInstalled.isEmpty() && !QDir().mkpath(dest.path()))
        return {Outcome::Failed,
                notInstalled + QStringLiteral(" Auch der Download-Ordner %1 kann nicht angelegt "
                                              "werden.")
                                   .arg(QDir::toNativeSeparators(dest.path())),
                {}};

    QList<StagedFile> downloads;
    QList<StagedFile> install;
    auto giveUp = [&](Outcome outcome, const QString &message) {
        updateinstall::removeStaged(downloads);
        updateinstall::removeStaged(install);
        return Result{outcome, message, {}};
    };

    QList<qint64> sizes;
    for (const ControlFile::File &f : std::as_const(m_job.files))
        sizes.append(f.size);
    auto total = [&sizes] {
        qint64 t = 0;
        for (qint64 s : std::as_const(sizes))
            t += qMax<qint64>(0, s);
        return t;
    };
    qint64 done = 0;
    FtpFetch fetch(m_job.server);
    for (qsizetype i = 0; i < m_job.files.size(); ++i) {
        const ControlFile::File &f = m_job.files[i];
        QString error;
        const QString target = dest.filePath(f.name);
        const QString staged = updateinstall::createStagedFile(target, &error);
        if (staged.isEmpty())
            return giveUp(Outcome::Failed, error);
        downloads.append({target, staged});
        QFile out(staged);
        if (!out.open(QIODevice::WriteOnly))
            return giveUp(Outcome::Failed, out.errorString());
        Q_EMIT fileProgress(f.name, 0, qMax<qint64>(0, f.size));
        Q_EMIT totalProgress(done, total());
        qint64 last = -1;
        error = fetch.fetch(f.name, out, kMaxFileSize, kMaxFileSize / 1024,
                            [&](qint64 received, qint64 size) {
                                if (sizes[i] < 0 && size > 0)
                                    sizes[i] = size;
                                if (received == last)
                                    return;
                                last = received;
                                Q_EMIT fileProgress(f.name, received, qMax(size, sizes[i]));
                                Q_EMIT totalProgress(done + received, total());
                            });
        out.close();
        if (fetch.stopped() || isInterruptionRequested())
            return giveUp(Outcome::Cancelled, QStringLiteral("Abgebrochen."));
        if (!error.isEmpty())
            return giveUp(Outcome::Failed, QStringLiteral("%1: %2").arg(f.name, error));
        const qint64 got = QFileInfo(staged).size();
        if (f.size >= 0 && got != f.size)
            return giveUp(Outcome::Failed,
                          QStringLiteral("Die Datei %1 hat %2 Bytes, angekündigt waren %3 Bytes.")
                              .arg(f.name, QString::number(got), QString::number(f.size)));
        if (sizes[i] < 0)
            sizes[i] = got;
        done += got;
        Q_EMIT totalProgress(done, total());
    }

    if (!notInstalled.isEmpty()) {
        QString error;
        if (!updateinstall::replaceFiles(downloads, &error))
            return giveUp(Outcome::Failed, notInstalled + u' ' + error);
        return {Outcome::KeptInDownloadFolder,
                notInstalled + u' ' + packageManagerAdvice(keepFolder), keepFolder};
    }

    for (const StagedFile &d : std::as_const(downloads)) {
        QString error;
        if (updateinstall::isArchiveName(d.target)) {
            const auto entries = updateinstall::unpackArchive(d.staged, folder, &error);
            if (!entries)
                return giveUp(Outcome::Failed, error);
            install += *entries;
        } else {
            const QString copy = stagedCopy(d, &error);
            if (copy.isEmpty())
                return giveUp(Outcome::Failed, error);
            install.append({d.target, copy});
            updateinstall::takeOverPermissions(install.last());
        }
    }
    if (isInterruptionRequested())
        return giveUp(Outcome::Cancelled, QStringLiteral("Abgebrochen."));

    QString error;
    if (updateinstall::replaceFiles(install, &error)) {
        updateinstall::removeStaged(downloads);
        return {Outcome::Installed, {}, {}};
    }
    // nothing was replaced: the fetched files go to the download folder
    updateinstall::removeStaged(install);
    install.clear();
    QList<StagedFile> kept;
    if (QDir().mkpath(keepFolder)) {
        for (const StagedFile &d : std::as_const(downloads)) {
            QString why;
            const QString copy = updateinstall::createStagedFile(
                QDir(keepFolder).filePath(QFileInfo(d.target).fileName()), &why);
            if (copy.isEmpty())
                break;
            QFile::remove(copy);
            if (!QFile::copy(d.staged, copy))
                break;
            kept.append({QDir(keepFolder).filePath(QFileInfo(d.target).fileName()), copy});
        }
    }
    if (kept.size() != downloads.size() || !updateinstall::replaceFiles(kept, &error)) {
        updateinstall::removeStaged(kept);
        return giveUp(Outcome::Failed, error);
    }
    updateinstall::removeStaged(downloads);
    return {Outcome::KeptInDownloadFolder, error + u' ' + packageManagerAdvice(keepFolder),
            keepFolder};
}

QByteArray UpdateDownload::reportData(const ControlFile &controlFile, Outcome outcome)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("Programm"), QStringLiteral("Tarvolo"));
    q.addQueryItem(QStringLiteral("Version"), controlFile.version.text());
    q.addQueryItem(QStringLiteral("Ergebnis"), outcome == Outcome::Installed
                                                   ? QStringLiteral("installiert")
                                                   : QStringLiteral("nicht installiert"));
    return q.query(QUrl::FullyEncoded).toUtf8();
}

void UpdateDownload::postReport(Outcome outcome)
{
    if (m_job.reportUrl.isEmpty())
        return;
    CurlTransfer post;
    if (!post.isValid())
        return;
    const QByteArray data = reportData(m_job.controlFile, outcome);
    CURL *c = post.handle();
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, data.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(data.size()));
    curl_easy_setopt(
        c, CURLOPT_WRITEFUNCTION,
        +[](char *, size_t size, size_t count, void *) { return size * count; });
    post.setUrl(m_job.reportUrl.toUtf8());
    const long connectMs = qBound(1, m_job.server.connectTimeoutMs, 10000);
    post.setTimeouts(connectMs, connectMs, 2 * connectMs);
    post.perform(); // the answer changes nothing
}
