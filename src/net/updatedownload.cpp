/*
 * Carries out one update run on a worker thread. run() calls download(), turns any exception into
 * a failed result, and posts a report unless the run was cancelled. download() first decides
 * whether the update can be installed at all (program installed by the package manager, writable
 * folder, signature). It then fetches every chosen file into a stage, checking it against the
 * control file's size and the byte budget and, when installing, against its SHA-256. Files that
 * cannot be installed go to a folder named after the version; otherwise archives are unpacked,
 * replaced files keep their old mode, a new program file is checked and the stage is installed,
 * all within one deadline for the whole run.
 */
#include "net/updatedownload.h"

#include "core/showntext.h"
#include "core/updateinstall.h"
#include "core/updatesignature.h"
#include "net/ftpfetch.h"
#include "net/logcategory.h"
#include "net/networkmodule.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include <exception>
#include <sys/stat.h>

using updateinstall::Stage;

namespace {

QString quoted(const QString &name)
{
    // Wraps the name, bounded to 200 characters, in German quotation marks.
    return QStringLiteral("„%1“").arg(ShownText::line(name, 200));
}

QString packageManagerAdvice(const QString &keptIn)
{
    return QStringLiteral("Das Update wurde nicht installiert. Bitte installieren Sie es mit der "
                          "Paketverwaltung des Systems. Die heruntergeladenen Dateien liegen im "
                          "Download-Ordner %1.")
        .arg(QDir::toNativeSeparators(keptIn));
}

QString keptSentence(const QString &keptIn)
{
    return QStringLiteral("Die heruntergeladenen Dateien liegen im Download-Ordner %1.")
        .arg(QDir::toNativeSeparators(keptIn));
}

const QString kCancelled = QStringLiteral("Das Update wurde abgebrochen; die installierte "
                                          "Version ist unverändert.");

// Returns nothing when the file cannot be opened or read; such a result never equals a checksum
// from the control file, so an unreadable file counts as damaged.
std::optional<QByteArray> sha256Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return std::nullopt;
    return hash.result();
}

// Returns 0 for a missing path or anything that is not a regular file, and the caller treats 0 as
// no mode to keep; only the 0777 permission bits are returned.
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return st.st_mode & 0777;
}

} // namespace

UpdateDownload::UpdateDownload(Job job, QObject *parent) : QThread(parent), m_job(std::move(job))
{
    setObjectName(QStringLiteral("UpdateDownload"));
}

void UpdateDownload::run()
{
    try {
        // result() reads m_result once the thread has finished.
        m_result = download();
    } catch (const std::exception &e) {
        qCWarning(lcTarvolo, "The update run ended with an exception: %s", e.what());
        m_result = {Outcome::Failed, QStringLiteral("Unerwarteter Fehler beim Update."), {}};
    } catch (...) {
        qCWarning(lcTarvolo, "The update run ended with an unknown exception");
        m_result = {Outcome::Failed, QStringLiteral("Unerwarteter Fehler beim Update."), {}};
    }
    // A cancelled run posts no report.
    if (m_result.outcome != Outcome::Cancelled)
        postReport(m_result.outcome);
}

UpdateDownload::Result UpdateDownload::download()
{
    const TWebUpdate::Settings &s = m_job.server;
    // One bound for the whole run, checked between files and between steps; qMax keeps it at no
    // less than 1 ms.
    const QDeadlineTimer runBound(qMax(1, s.runTimeoutMs));
    const QFileInfo program(s.localFile);
    const QString folder = program.absolutePath();
    // For example, version 2.3 gives <download folder>/Tarvolo-2.3.
    const QString keepFolder =
        QDir(m_job.downloadFolder)
            .filePath(QStringLiteral("Tarvolo-") + m_job.controlFile.version.text());
    const auto failed = [](const QString &message) { return Result{Outcome::Failed, message, {}}; };
    // Seconds are rounded up: 90500 ms gives 91.
    const auto overTime = [&] {
        return failed(QStringLiteral("Das Update dauerte länger als %1 Sekunden und wurde "
                                     "abgebrochen; die installierte Version ist unverändert.")
                          .arg((s.runTimeoutMs + 999) / 1000));
    };

    QString notInstalled; // why the files go to the download folder instead
    bool packageAdvice = true;
    // The first reason that applies wins, and the signature is checked only when the program
    // folder can be replaced; an empty reason means the update may be installed.
    if (updateinstall::isPackageManaged(program.absoluteFilePath())) {
        notInstalled = QStringLiteral("Das Programm im Ordner %1 wurde mit der Paketverwaltung "
                                      "des Systems installiert.")
                           .arg(QDir::toNativeSeparators(folder));
    } else if (!updateinstall::folderWritable(folder)) {
        notInstalled = QStringLiteral("Der Programmordner %1 ist nicht beschreibbar.")
                           .arg(QDir::toNativeSeparators(folder));
    } else {
        const auto verdict =
            UpdateSignature::check(m_job.controlData, m_job.signature, s.publicKey);
        notInstalled = UpdateSignature::reason(verdict);
        // The package manager advice fits only the first two reasons.
        packageAdvice = false;
    }
    // The keep folder is made only when files will be kept, and before anything is fetched.
    if (!notInstalled.isEmpty() && !QDir().mkpath(keepFolder))
        return failed(notInstalled +
                      QStringLiteral(" Auch der Download-Ordner %1 kann nicht angelegt werden.")
                          .arg(QDir::toNativeSeparators(keepFolder)));

    // The stage lives in the program folder when installing, and in the keep folder otherwise.
    Stage stage(notInstalled.isEmpty() ? folder : keepFolder);
    QString error;
    if (!stage.create(&error))
        return failed(error);

    updateinstall::Budget budget;
    budget.limit = s.maxUpdateBytes;
    budget.freeSpaceMargin = s.freeSpaceMarginBytes;
    const QString overLimit = QStringLiteral("Das Update ist größer als die erlaubten %1 Bytes "
                                             "(heruntergeladen und entpackt zusammen).")
                                  .arg(s.maxUpdateBytes);

    // A negative size from the control file is unknown. It is filled in from the server's
    // announced size or, after the fetch, from the bytes received, so the total grows as sizes
    // become known.
    QList<qint64> sizes;
    for (const ControlFile::File &f : std::as_const(m_job.files))
        sizes.append(f.size);
    auto total = [&sizes] {
        qint64 t = 0;
        for (qint64 size : std::as_const(sizes))
            t += qMax<qint64>(0, size);
        return t;
    };
    qint64 done = 0;
    QStringList names;
    QString damaged; // why a fetched file cannot be trusted
    FtpFetch fetch(s);
    for (qsizetype i = 0; i < m_job.files.size(); ++i) {
        const ControlFile::File &f = m_job.files[i];
        if (runBound.hasExpired())
            return overTime();
        std::unique_ptr<QFile> out = stage.openDownload(f.name, &error);
        if (!out)
            return failed(error);
        Q_EMIT fileProgress(f.name, 0, qMax<qint64>(0, f.size));
        Q_EMIT totalProgress(done, total());
        // a file may be no larger than the control file says, nor the update than its limit
        qint64 cap = budget.remaining();
        // The cap is the announced size when that fits the budget, and otherwise the remaining
        // budget; capIsSize later picks the message for a fetch that is too large. A size of 500
        // with 2000 bytes left caps at 500; a size of 5000 with 2000 left caps at 2000.
        const bool capIsSize = f.size >= 0 && f.size <= cap;
        if (capIsSize)
            cap = f.size;
        qint64 last = -1;
        // The fetch gets the rest of the run's time, at least 1 ms.
        error = fetch.fetch(f.name, *out, cap, qMax<qint64>(1, runBound.remainingTime()),
                            [&](qint64 received, qint64 size) {
                                if (sizes[i] < 0 && size > 0)
                                    sizes[i] = size;
                                // Repeated reports of the same byte count are dropped.
                                if (received == last)
                                    return;
                                last = received;
                                Q_EMIT fileProgress(f.name, received, qMax(size, sizes[i]));
                                Q_EMIT totalProgress(done + received, total());
                            });
        out->close();
        // A stop is checked before the error, so a cancel never shows as a failure.
        if (fetch.stopped() || isInterruptionRequested())
            return {Outcome::Cancelled, kCancelled, {}};
        if (!error.isEmpty()) {
            if (fetch.tooLarge())
                return failed(capIsSize ? QStringLiteral("Die Datei %1 ist größer als "
                                                         "angekündigt: Die Steuerdatei nennt %2 "
                                                         "Bytes.")
                                              .arg(quoted(f.name))
                                              .arg(f.size)
                                        : overLimit);
            // A fetch cut short by the run's deadline gets the overtime message instead of the
            // fetch error.
            if (runBound.hasExpired())
                return overTime();
            return failed(error);
        }
        // The size is checked on disk after the fetch, since a server may send fewer bytes than
        // announced.
        const qint64 got = QFileInfo(stage.downloadPath(f.name)).size();
        if (f.size >= 0 && got != f.size)
            return failed(QStringLiteral("Die Datei %1 hat %2 Bytes, angekündigt waren %3 Bytes.")
                              .arg(quoted(f.name), QString::number(got), QString::number(f.size)));
        // Downloaded bytes count against the same budget that unpacking uses later.
        budget.used += got;
        if (sizes[i] < 0)
            sizes[i] = got;
        done += got;
        Q_EMIT totalProgress(done, total());
        names.append(f.name);
        // Checksums are checked only when installing, and only until the first damaged file; the
        // remaining files are still fetched so that they can be kept.
        if (notInstalled.isEmpty() && damaged.isEmpty()) {
            if (f.sha256.isEmpty())
                damaged = QStringLiteral("Die Datei %1 hat in der Steuerdatei keine Prüfsumme "
                                         "(SHA-256), darum wird nichts installiert.")
                              .arg(quoted(f.name));
            else if (sha256Of(stage.downloadPath(f.name)) != f.sha256)
                damaged = QStringLiteral("Die Datei %1 ist beschädigt: Ihre Prüfsumme (SHA-256) "
                                         "stimmt nicht mit der Steuerdatei überein, darum wird "
                                         "nichts installiert.")
                              .arg(quoted(f.name));
        }
    }

    // A damaged file turns the run into keeping the downloads, with its own reason and without the
    // package manager advice.
    if (!damaged.isEmpty()) {
        notInstalled = damaged;
        packageAdvice = false;
    }
    if (!notInstalled.isEmpty()) {
        if (!updateinstall::keepDownloads(stage, names, keepFolder, &error))
            return failed(notInstalled + u' ' + error);
        return {Outcome::KeptInDownloadFolder,
                notInstalled + u' ' +
                    (packageAdvice ? packageManagerAdvice(keepFolder) : keptSentence(keepFolder)),
                keepFolder};
    }

    const auto stop = [this] { return isInterruptionRequested(); };
    // Files are staged in the order of the chosen list; archives are unpacked within the remaining
    // budget and can be stopped.
    for (const QString &name : std::as_const(names)) {
        if (runBound.hasExpired())
            return overTime();
        if (updateinstall::isArchiveName(name)) {
            switch (stage.unpack(name, budget, stop, &error)) {
            case updateinstall::Step::Done:
                break;
            case updateinstall::Step::Stopped:
                return {Outcome::Cancelled, kCancelled, {}};
            case updateinstall::Step::Failed:
                return failed(error);
            }
        } else if (!stage.addPlainFile(name, &error)) {
            return failed(error);
        }
    }
    // a file that replaces another keeps its mode: the program stays a program
    for (const QString &relative : stage.treeFiles()) {
        // A file with no old regular counterpart keeps the mode the stage gave it.
        if (const mode_t old = modeOf(QDir(folder).filePath(relative)))
            ::chmod(QFile::encodeName(stage.treePath(relative)).constData(), old);
    }
    const QString newProgram = stage.treePath(program.fileName());
    // Checked only when the update brings a new program file.
    if (QFileInfo::exists(newProgram)) {
        const QString why = updateinstall::checkProgramFile(newProgram, program.fileName(),
                                                            s.versionStartTimeoutMs);
        if (!why.isEmpty())
            return failed(why);
    }
    // The last point to stop or time out before anything in the program folder is replaced.
    if (isInterruptionRequested())
        return {Outcome::Cancelled, kCancelled, {}};
    if (runBound.hasExpired())
        return overTime();

    if (updateinstall::install(stage, folder, &error))
        return {Outcome::Installed, {}, {}};
    // nothing was replaced: the fetched files go to the download folder
    QString kept;
    // When the files can be kept, the result names their folder; the keep error in kept is not
    // shown, only the install error.
    if (updateinstall::keepDownloads(stage, names, keepFolder, &kept))
        return {Outcome::Failed, error + u' ' + keptSentence(keepFolder), keepFolder};
    return failed(error);
}

QByteArray UpdateDownload::reportData(const ControlFile &controlFile, Outcome outcome)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("Programm"), QStringLiteral("Tarvolo"));
    q.addQueryItem(QStringLiteral("Version"), controlFile.version.text());
    q.addQueryItem(QStringLiteral("Ergebnis"), outcome == Outcome::Installed
                                                   ? QStringLiteral("installiert")
                                                   : QStringLiteral("nicht installiert"));
    // For example Programm=Tarvolo&Version=2.3&Ergebnis=installiert; every outcome other than
    // Installed reports "nicht installiert", encoded.
    return q.query(QUrl::FullyEncoded).toUtf8();
}

void UpdateDownload::postReport(Outcome outcome)
{
    // An empty report URL means no report.
    if (m_job.reportUrl.isEmpty())
        return;
    // without the network module there is no report; the run's own message says enough
    NetworkModule *network = networkModule(nullptr);
    if (!network)
        return;
    // The answer is ignored, and the connect time-out bounds the wait.
    network->postForm(m_job.reportUrl.toUtf8(), reportData(m_job.controlFile, outcome),
                      m_job.server.connectTimeoutMs);
}
