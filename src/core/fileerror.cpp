/*
 * Maps an errno value to a short German reason. When the number is zero or not listed, it falls
 * back to checks on the path, and to Qt's text only when those say nothing either.
 */
#include "core/fileerror.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

QString fileErrorReason(const QString &path, int error, const QString &fallback)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung");
    case ENOENT:
        // also what a folder that takes no files (such as /proc) answers
        return QFileInfo(path).dir().exists()
                   ? QStringLiteral("In diesem Ordner kann keine Datei angelegt werden")
                   : QStringLiteral("Der Ordner existiert nicht");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    default:
        break;
    }
    // Reached for errno 0 or an unlisted number; for example, a failed write to an existing
    // read-only file with errno 0 gives Keine Berechtigung.
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner");
    if (!file.dir().exists())
        return QStringLiteral("Der Ordner existiert nicht");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("Keine Berechtigung");
    // An empty fallback still gives a reason, so the caller's sentence after the colon is never
    // empty.
    return fallback.isEmpty() ? QStringLiteral("Unbekannter Fehler") : fallback;
}
