/*
 * Keeps the recent-documents list as a JSON object holding one array, reread from disk by every
 * call and written whole through QSaveFile, so no list is held in memory between calls. add moves
 * a path to the front and trims the list to kMaximum. remove writes only when something was
 * removed, and files hides paths that no longer exist without rewriting the file.
 */
#include "core/recentfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kFilesKey = QStringLiteral("zuletzt");

} // namespace

QString RecentFiles::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tarvolo/zuletzt.json");
}

RecentFiles::RecentFiles(const QString &file) : m_file(file) {}

QStringList RecentFiles::stored() const
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // a list that is not ours (or damaged) is no list; it is written anew at the next add
    QStringList files;
    // At most 64 KiB is read; anything longer no longer parses and counts as no list. Empty and
    // repeated paths are dropped, and reading stops adding once the list holds kMaximum paths.
    for (const QJsonValue &value :
         QJsonDocument::fromJson(file.read(64 * 1024)).object().value(kFilesKey).toArray()) {
        const QString path = value.toString();
        if (!path.isEmpty() && !files.contains(path) && files.size() < kMaximum)
            files << path;
    }
    return files;
}

bool RecentFiles::store(const QStringList &files) const
{
    // Creates the configuration folder when it is missing.
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QJsonObject root;
    root.insert(kFilesKey, QJsonArray::fromStringList(files));
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    // Commit replaces the old file only when every write succeeded; otherwise the old list stays
    // as it was.
    return file.commit();
}

QStringList RecentFiles::files() const
{
    QStringList files = stored();
    files.removeIf([](const QString &path) { return !QFileInfo(path).isFile(); });
    return files;
}

bool RecentFiles::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = stored();
    // Matching is by exact absolute path, so adding an entry that is already listed moves it to
    // the front instead of repeating it.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMaximum)
        files.removeLast();
    return store(files);
}

bool RecentFiles::remove(const QString &path)
{
    QStringList files = stored();
    // When nothing matched, the file is left untouched and the call reports success.
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) == 0)
        return true;
    return store(files);
}
