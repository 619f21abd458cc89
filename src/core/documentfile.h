#pragma once

#include "core/businessyear.h"
#include "core/documenttemplates.h"

#include <QFileDevice>
#include <QString>
#include <optional>

// A business year on disk. Both directions name the file and the reason in one German sentence
// when they fail, and a failure changes nothing: a refused file gives no document, and a file
// that cannot be written completely leaves the old one as it was.
class DocumentFile
{
public:
    // The document in the file at path, read strictly against the templates (DocumentFormat).
    // origin receives the file a recovery copy belongs to.
    static std::optional<BusinessYear> load(const QString &path, const DocumentTemplates &templates,
                                            QString *message, QString *origin = nullptr);

    // Writes beside the target and renames at the end (QSaveFile). permissions, when any are given,
    // are the new file's from its creation on (a recovery copy: 0600).
    static bool save(const QString &path, const BusinessYear &year, QString *message,
                     const QString &origin = QString(), QFileDevice::Permissions permissions = {});
};
