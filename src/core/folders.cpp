/*
 * Resolves the folders and help files named relative to the program file; programFolder returns
 * native separators, and helpFolderFile returns paths built by QDir.
 */
#include "core/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString programFolder(const QString &programFile, int kind)
{
    QString folder;
    switch (kind) {
    case 0:
        return QDir::toNativeSeparators(QFileInfo(programFile).absolutePath() + QLatin1Char('/'));
    case 1:
        // Linux has no machine-wide folder a user may write to: the user's data folder stands in
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case 2:
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        break;
    default:
        return {};
    }
    // Strips trailing slashes but keeps a lone root slash: /home/u/.local/share/ becomes
    // /home/u/.local/share, / stays /, and an empty location stays empty.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return QDir::toNativeSeparators(folder);
}

QString helpFolderFile(const QString &programFile, const QString &fileName)
{
    const QDir programDir = QFileInfo(programFile).absoluteDir();
    const QString name = QStringLiteral("Hilfedatei/") + fileName;
    const QString beside = programDir.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    // For a program in /usr/bin this is /usr/share/tarvolo/Hilfedatei/ followed by the name, once
    // cleanPath removes bin/..
    const QString shared =
        QDir::cleanPath(programDir.filePath(QStringLiteral("../share/tarvolo/") + name));
    if (QFileInfo::exists(shared))
        return shared;
    return beside;
}
