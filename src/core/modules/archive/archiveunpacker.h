#pragma once

#include "core/archiveunpack.h"

#include <QObject>

// The module "Archiv": libarchive's safe extraction of an update's archives.
class ArchiveUnpacker : public QObject, public ArchiveUnpack
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ArchiveUnpack_iid)
    Q_INTERFACES(ArchiveUnpack)

public:
    updateinstall::Step unpack(const QString &archive, const QString &tree,
                               updateinstall::Budget &budget, const std::function<bool()> &stop,
                               QString *why) override;
};
