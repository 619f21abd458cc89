#pragma once

#include "core/moduleloader.h"
#include "core/updateinstall.h"

#include <QString>
#include <QtPlugin>
#include <functional>

// Unpacking an update's archive into the stage's tree with libarchive's safe extraction. Only
// an update that brings an archive needs libarchive, so it lives in the module "Archiv", loaded
// by the first such update on its worker thread.
class ArchiveUnpack
{
public:
    virtual ~ArchiveUnpack() = default;

    // Unpacks the archive file into the folder tree: only plain files, never through a link,
    // never outside; entry names with invisible characters are refused. Counts every byte
    // against budget, keeps its free-space margin, and stops within one block when stop says
    // so. On failure why is a German reason (a sentence after "cannot be unpacked:").
    virtual updateinstall::Step unpack(const QString &archive, const QString &tree,
                                       updateinstall::Budget &budget,
                                       const std::function<bool()> &stop, QString *why) = 0;
};

#define ArchiveUnpack_iid "de.pelvar.Tarvolo.Archive/1.0"
Q_DECLARE_INTERFACE(ArchiveUnpack, ArchiveUnpack_iid)

inline constexpr ModuleLoader::Module kArchiveModule{"libtarvolo-archive.so", "Archiv"};

namespace updateinstall {

// The path of an archive entry (or a journal line) below the target folder, "/"-separated
// without "." parts; empty when it would leave the folder.
QString safeEntryPath(const QString &raw);

// A name from an update as messages show it: in German quotes, on one line, bounded.
QString quotedName(const QString &name);

} // namespace updateinstall
