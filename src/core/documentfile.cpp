/*
 * Wraps DocumentFormat with disk access and German error sentences. load checks the path with
 * QFileInfo before opening, reads at most one byte over DocumentFormat::kMaxBytes and hands the
 * bytes to DocumentFormat::read. save builds the bytes first and writes them through QSaveFile.
 * Both report through say, and both take the reason for a failed open, write or commit from
 * fileErrorReason, using the errno they recorded.
 */
#include "core/documentfile.h"

#include "core/documentformat.h"
#include "core/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// Builds the whole load message from the path in native separators and a reason that starts with a
// capital and has no full stop, such as the text of a DocumentFormat refusal.
QString readFailure(const QString &path, const QString &problem)
{
    return QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2.")
        .arg(QDir::toNativeSeparators(path), problem);
}

QString writeFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Lets callers pass a null message when they only want the result.
void say(QString *message, const QString &text)
{
    if (message)
        *message = text;
}

} // namespace

std::optional<BusinessYear> DocumentFile::load(const QString &path,
                                               const DocumentTemplates &templates, QString *message,
                                               QString *origin)
{
    const QFileInfo info(path);
    // the errno table speaks of files to be written; what a reader meets first is said here
    if (!info.exists()) {
        // A missing folder is named as such, so the user looks one level up instead of for the
        // file.
        say(message,
            readFailure(path, info.dir().exists() ? QStringLiteral("Sie existiert nicht")
                                                  : QStringLiteral("Der Ordner existiert nicht")));
        return std::nullopt;
    }
    if (info.isDir()) {
        say(message, readFailure(path, QStringLiteral("Das ist ein Ordner, keine Datei")));
        return std::nullopt;
    }
    // a pipe or a device would block the reader or never end
    if (!info.isFile()) {
        say(message, readFailure(path, QStringLiteral("Das ist keine gewöhnliche Datei")));
        return std::nullopt;
    }
    QFile file(path);
    // Cleared so that fileErrorReason sees only the number the failed open leaves, not one left
    // over from an earlier call.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        say(message, readFailure(path, fileErrorReason(path, errno, file.errorString())));
        return std::nullopt;
    }
    // read one byte past the limit, so a larger file is told from one of exactly the limit
    const QByteArray bytes = file.read(DocumentFormat::kMaxBytes + 1);
    // Example: with kMaxBytes at 1048576, a file of exactly that size reads 1048576 bytes and
    // passes, while a larger one reads 1048577 and is refused without reading the rest.
    if (bytes.size() > DocumentFormat::kMaxBytes) {
        say(message, readFailure(path, QStringLiteral("Sie ist größer als 1 MiB und damit keine "
                                                      "Tarvolo-Kalkulation")));
        return std::nullopt;
    }
    // A failed read shows only in the device's error state, so it is checked on its own after the
    // size.
    if (file.error() != QFileDevice::NoError) {
        say(message, readFailure(path, fileErrorReason(path, errno, file.errorString())));
        return std::nullopt;
    }
    QString problem;
    // year is returned as it is, so a refused document gives nullopt, and message holds the path
    // and the format's reason.
    auto year = DocumentFormat::read(bytes, templates, &problem, origin);
    if (!year)
        say(message, readFailure(path, problem));
    return year;
}

bool DocumentFile::save(const QString &path, const BusinessYear &year, QString *message,
                        const QString &origin, QFileDevice::Permissions permissions)
{
    const QByteArray bytes = DocumentFormat::write(year, origin);
    // Nothing reaches the target before commit, so every early return below leaves the old file as
    // it was.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        say(message, writeFailure(path, fileErrorReason(path, errno, file.errorString())));
        return false;
    }
    // Set right after open and before any byte is written, so the temporary file never holds data
    // under looser permissions; an empty set keeps the default.
    if (permissions)
        file.setPermissions(permissions);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // Saved before cancelWriting, whose own file operations could change errno.
        const int error = errno;
        // Discards the temporary file, so a partial write never replaces the target.
        file.cancelWriting();
        say(message, writeFailure(path, fileErrorReason(path, error, file.errorString())));
        return false;
    }
    errno = 0;
    // A failure that shows only when the data is flushed or renamed into place is reported here.
    if (!file.commit()) {
        say(message, writeFailure(path, fileErrorReason(path, errno, file.errorString())));
        return false;
    }
    return true;
}
