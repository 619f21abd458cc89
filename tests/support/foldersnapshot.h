#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace testsupport {

// Writes a file, making its folder first.
inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file's bytes; "<none>" when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Every entry below a folder, hidden ones too, links not followed: a file with its content, a
// folder as "<folder>", a link as "-> target". Two snapshots are equal when nothing was added,
// removed or changed.
inline QMap<QString, QByteArray> folderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray &entry = entries[QDir(folder).relativeFilePath(path)];
        if (info.isSymLink()) {
            entry = "-> " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            entry = "<folder>";
        } else {
            entry = readFile(path);
        }
    }
    return entries;
}

} // namespace testsupport
