#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace testsupport {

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
            QFile f(path);
            entry = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
    }
    return entries;
}

} // namespace testsupport
