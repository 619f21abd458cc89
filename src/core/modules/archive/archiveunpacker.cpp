/*
 * Extracts one update archive (gzip-compressed or plain tar, GNU tar, cab) into a program tree
 * through libarchive's disk writer. Only regular files are accepted, each within a byte budget
 * shared across archives. For the whole extraction the working folder is switched to the tree
 * under a process-wide mutex, because the secure extraction options judge relative paths. Each
 * entry's name is checked for hidden characters, made safe and checked against size, free space
 * and duplicates; it is then written with a bounded mode and owner 0, and its data is copied block
 * by block. The first failure puts a German reason into *why and returns Failed; a stop request
 * returns Stopped.
 */
#include "core/modules/archive/archiveunpacker.h"

#include "core/fileerror.h"
#include "core/showntext.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/statvfs.h>

using updateinstall::Budget;
using updateinstall::quotedName;
using updateinstall::Step;

namespace {

QByteArray native(const QString &path)
{
    // Converts to the local 8-bit file name encoding that the POSIX and libarchive calls expect.
    return QFile::encodeName(path);
}

// mode for a new file: what the archive gives, never more than rwxr-xr-x, always readable
// and writable by its owner
mode_t plainMode(mode_t mode)
{
    // Worked examples: 0 gives 0644, 04777 gives 0755 (the set-id bit is dropped), and 0444 gives
    // 0644.
    return mode == 0 ? 0644 : ((mode & 0755) | 0600);
}

// Deleters let unique_ptr free the reader and the writer on every return path.
struct ReadFree
{
    void operator()(archive *a) const { archive_read_free(a); }
};
struct WriteFree
{
    void operator()(archive *a) const { archive_write_free(a); }
};

// libarchive's safe extraction works on paths relative to the working folder: it is the tree
// while an archive is unpacked, and one unpack at a time changes it.
class WorkingFolder
{
public:
    // m_lock is declared first, so the mutex is taken before the current folder is read and before
    // it is changed.
    explicit WorkingFolder(const QString &folder) : m_lock(mutex()), m_old(QDir::currentPath())
    {
        m_ok = QDir::setCurrent(folder);
    }
    // Restores the old folder even when the change failed; the mutex is released only afterwards,
    // when the members are destroyed.
    ~WorkingFolder() { QDir::setCurrent(m_old); }
    bool ok() const { return m_ok; }

private:
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    std::lock_guard<std::mutex> m_lock;
    QString m_old;
    bool m_ok = false;
};

qint64 freeBytes(const QString &folder)
{
    struct statvfs s
    {
    };
    if (::statvfs(native(folder).constData(), &s) != 0)
        return -1;
    // f_bavail counts the blocks available to unprivileged users; -1 means unknown, and the
    // callers then skip the space check.
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

bool exists(const QString &path)
{
    struct stat st
    {
    };
    // lstat does not follow links, so a dangling link at that path also counts as present.
    return ::lstat(native(path).constData(), &st) == 0;
}

} // namespace

Step ArchiveUnpacker::unpack(const QString &archivePath, const QString &tree, Budget &budget,
                             const std::function<bool()> &stop, QString *why)
{
    // Every failure goes through here, so why must point to a string.
    auto fail = [&](const QString &reason) {
        *why = reason;
        return Step::Failed;
    };
    const QString damaged = QStringLiteral("Es ist beschädigt oder hat kein unterstütztes Format");
    std::unique_ptr<archive, ReadFree> in(archive_read_new());
    std::unique_ptr<archive, WriteFree> out(archive_write_disk_new());
    if (!in || !out)
        return fail(QStringLiteral("Nicht genügend Arbeitsspeicher"));
    archive_read_support_filter_gzip(in.get());
    archive_read_support_format_tar(in.get());
    archive_read_support_format_gnutar(in.get());
    // Only these filters and formats are enabled; any other input fails at open or at the first
    // header and is reported as damaged.
    archive_read_support_format_cab(in.get());
    // never through a link, never "..", never an absolute path; no owner, ACL, attributes
    archive_write_disk_set_options(
        out.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                       ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS | ARCHIVE_EXTRACT_NO_OVERWRITE);
    // 65536 is the read block size in bytes.
    if (archive_read_open_filename(in.get(), native(archivePath).constData(), 65536) != ARCHIVE_OK)
        return fail(damaged);

    // Before anything is written, the disk must already hold at least the margin; an unknown free
    // space does not block the unpack.
    if (freeBytes(tree) >= 0 && freeBytes(tree) < budget.freeSpaceMargin)
        return fail(fileErrorReason(tree, ENOSPC));
    // Held until the function returns, so every entry below is written relative to the tree.
    const WorkingFolder working(tree);
    if (!working.ok())
        return fail(fileErrorReason(tree, errno));

    QSet<QString> written; // within this archive; across archives the tree refuses a second
    for (;;) {
        // Checked before each header, so a stop between entries leaves the files written so far in
        // place.
        if (stop && stop())
            return Step::Stopped;
        archive_entry *entry = nullptr;
        const int rc = archive_read_next_header(in.get(), &entry);
        if (rc == ARCHIVE_EOF)
            break;
        // A warning still yields a usable header; any worse result ends the unpack.
        if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN)
            return fail(damaged);
        const char *utf8 = archive_entry_pathname_utf8(entry);
        // The UTF-8 name is preferred; without one, the raw bytes are decoded with the local file
        // name encoding.
        const char *raw = utf8 ? utf8 : archive_entry_pathname(entry);
        const QString rawName = utf8 ? QString::fromUtf8(raw) : QFile::decodeName(raw);
        if (ShownText::hasHidden(rawName))
            return fail(QStringLiteral("Der Eintrag %1 enthält Steuer- oder unsichtbare Zeichen")
                            .arg(quotedName(rawName)));
        // An empty result is refused below as lying outside the program folder.
        const QString path = updateinstall::safeEntryPath(rawName);
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR)
            continue; // folders come with their files
        if (path.isEmpty())
            return fail(QStringLiteral("Der Eintrag %1 läge außerhalb des Programmordners")
                            .arg(quotedName(rawName)));
        // Hard link and symbolic link entries are refused even when their type reads as a regular
        // file.
        if (type != AE_IFREG || archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            return fail(
                QStringLiteral("Der Eintrag %1 ist keine gewöhnliche Datei").arg(quotedName(path)));
        // A declared size is refused ahead of any writing; for example, with 100 bytes of budget
        // left, an entry of 150 fails here. Entries without a size are limited only by the running
        // count in the data loop.
        if (archive_entry_size_is_set(entry)) {
            const qint64 size = archive_entry_size(entry);
            if (size > budget.remaining())
                return fail(QStringLiteral("Das Update ist größer als die erlaubten %1 Bytes")
                                .arg(budget.limit));
            const qint64 free = freeBytes(tree);
            // Example: 100 MiB free, a 64 MiB margin and a 40 MiB entry give 36 < 40, so the entry
            // fails.
            if (free >= 0 && free - budget.freeSpaceMargin < size)
                return fail(fileErrorReason(tree, ENOSPC));
        }
        // A file already present in the tree, such as one from an earlier archive of the same
        // update, counts as a repeat just like a second entry in this archive.
        if (written.contains(path) || exists(QDir(tree).filePath(path)))
            return fail(QStringLiteral("Der Eintrag %1 kommt im Update mehr als einmal vor")
                            .arg(quotedName(path)));
        written.insert(path);
        // The writer then creates exactly the checked relative name, under the working folder that
        // is now the tree.
        archive_entry_copy_pathname(entry, native(path).constData());
        archive_entry_set_perm(entry, plainMode(archive_entry_perm(entry)));
        archive_entry_set_uid(entry, 0);
        archive_entry_set_gid(entry, 0);
        if (archive_write_header(out.get(), entry) != ARCHIVE_OK) {
            const int err = archive_errno(out.get());
            const QString where = QDir(tree).filePath(path);
            // With ARCHIVE_EXTRACT_NO_OVERWRITE, an existing target makes the writer fail with
            // EEXIST.
            if (err == EEXIST)
                return fail(QStringLiteral("Der Eintrag %1 kommt im Update mehr als einmal vor")
                                .arg(quotedName(path)));
            // An error number of zero or below, or EINVAL, is taken as a refusal by the secure
            // options rather than a file system error.
            if (err <= 0 || err == EINVAL)
                return fail(QStringLiteral("Der Eintrag %1 führt über eine Verknüpfung oder aus "
                                           "dem Programmordner hinaus")
                                .arg(quotedName(path)));
            return fail(QStringLiteral("Der Eintrag %1: %2")
                            .arg(quotedName(path), fileErrorReason(where, err)));
        }
        for (;;) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int r = archive_read_data_block(in.get(), &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                break;
            // Warnings pass; only a failed or fatal read ends the entry as damaged.
            if (r < ARCHIVE_WARN)
                return fail(damaged);
            if (stop && stop())
                return Step::Stopped;
            // The budget counts the bytes actually read, across all archives of the run; for
            // example, 10 bytes below the limit, a 4096-byte block exceeds it.
            budget.used += qint64(size);
            if (budget.used > budget.limit)
                return fail(QStringLiteral("Das Update ist größer als die erlaubten %1 Bytes")
                                .arg(budget.limit));
            // The offset is passed along so that sparse entries land at their positions.
            if (archive_write_data_block(out.get(), block, size, offset) < ARCHIVE_OK)
                return fail(QStringLiteral("Der Eintrag %1: %2")
                                .arg(quotedName(path), fileErrorReason(QDir(tree).filePath(path),
                                                                       archive_errno(out.get()))));
        }
        // Finishing the entry applies its metadata; its failure is reported against the file like
        // a write error.
        if (archive_write_finish_entry(out.get()) < ARCHIVE_OK)
            return fail(QStringLiteral("Der Eintrag %1: %2")
                            .arg(quotedName(path), fileErrorReason(QDir(tree).filePath(path),
                                                                   archive_errno(out.get()))));
    }
    // Reached only at the archive's end, after every entry was written and finished.
    return Step::Done;
}
