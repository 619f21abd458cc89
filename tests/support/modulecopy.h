#pragma once

#include "core/moduleloader.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

// Copies the build tree's modules into folder, all but missing: the program as it stands when
// that module was lost or renamed. False when the build has no such module or a copy fails.
inline bool copyModulesWithout(const ModuleLoader::Module &missing, const QString &folder)
{
    const QDir built(QStringLiteral(TARVOLO_MODULE_DIR));
    const QString left = QString::fromLatin1(missing.file);
    if (!built.exists(left))
        return false;
    for (const QString &name : built.entryList(QDir::Files)) {
        if (name != left && !QFile::copy(built.filePath(name), QDir(folder).filePath(name)))
            return false;
    }
    return true;
}

} // namespace testsupport
