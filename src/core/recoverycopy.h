#pragma once

#include "core/businessyear.h"
#include "core/documenttemplates.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The copy of a document with unsaved changes that survives a crash: written atomically, mode
// 0600 (it holds wages), into the XDG state folder. Besides the recent-files list it is the only
// thing Tarvolo keeps outside a document.
//
// Each running program writes its own copy and holds a lock beside it, so a second program
// neither overwrites the first one's copy nor offers it for recovery while the first one runs.
// A copy whose lock nobody holds was left by a program that did not end normally.
class RecoveryCopy
{
public:
    // $XDG_STATE_HOME/tarvolo, or ~/.local/state/tarvolo when that is not set.
    static QString defaultFolder();

    explicit RecoveryCopy(const QString &folder = defaultFolder());
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    // This program's copy.
    QString path() const;

    // Writes the document as this program's copy, with the file it belongs to (empty for a
    // document not yet saved). The old copy stays until the new one is complete.
    bool write(const BusinessYear &year, const QString &documentPath, QString *message);

    // Removes this program's copy: the document was saved or discarded, or the program ends.
    void remove();

    // The copies that programs which did not end normally left in the folder, newest first.
    static QStringList leftovers(const QString &folder = defaultFolder());

    struct Recovered
    {
        BusinessYear year;
        QString documentPath; // the file the copy belongs to; empty when it had none
    };
    // A left copy, read strictly as a document.
    static std::optional<Recovered> read(const QString &copy, const DocumentTemplates &templates,
                                         QString *message);
    // Removes a left copy and its lock.
    static void discard(const QString &copy);

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};
