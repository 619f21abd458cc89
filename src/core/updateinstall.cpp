#include "core/updateinstall.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

namespace updateinstall {

namespace {

namespace fs = std::filesystem;

// An archive that unpacks to more than this is refused.
constexpr qint64 kMaxUnpacked = qint64(1) << 30;

fs::path native(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString reason(const std::error_code &ec)
{
    switch (ec.value()) {
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Schreibberechtigung");
    case EROFS:
        return QStringLiteral("schreibgeschütztes Dateisystem");
    case ENOSPC:
        return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case EISDIR:
        return QStringLiteral("an dieser Stelle steht ein Ordner");
    default:
        return QString::fromLocal8Bit(ec.message().c_str());
    }
}

QString reason(const QFileDevice &file)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("keine Schreibberechtigung");
    case QFileDevice::ResourceError:
        return QStringLiteral("kein Platz mehr auf dem Datenträger");
    default:
        return file.errorString();
    }
}

// The path of an archive entry below the target folder, or empty when it would leave it.
QString safeEntryPath(const char *raw)
{
    QString path = QString::fromUtf8(raw ? raw : "");
    path.replace(u'\\', u'/');
    QStringList parts;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u".." || part.contains(QChar(0)))
            return {};
        parts.append(part);
    }
    if (path.startsWith(u'/'))
        return {};
    return parts.join(u'/');
}

struct ArchiveFree
{
    void operator()(archive *a) const { archive_read_free(a); }
};

QFileDevice::Permissions permissionsOf(int mode)
{
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadUser | QFileDevice::WriteUser;
    if (mode & 0040)
        p |= QFileDevice::ReadGroup;
    if (mode & 0004)
        p |= QFileDevice::ReadOther;
    if (mode & 0100)
        p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & 0010)
        p |= QFileDevice::ExeGroup;
    if (mode & 0001)
        p |= QFileDevice::ExeOther;
    return p;
}

} // namespace

bool isArchiveName(const QString &name)
{
    const QString n = name.toLower();
    return n.endsWith(QStringLiteral(".tar.gz")) || n.endsWith(QStringLiteral(".tgz")) ||
           n.endsWith(QStringLiteral(".cab"));
}

bool folderWritable(const QString &folder)
{
    QTemporaryFile probe(
        QDir(folder).filePath(QString::fromUtf16(kStagePrefix) + QStringLiteral("probe-XXXXXX")));
    return probe.open(); // removed again by its destructor
}

bool isPackageManaged(const QString &programFile, const QString &dpkgInfoDir)
{
    const QString canonical = QFileInfo(programFile).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QByteArray wanted = QFile::encodeName(canonical);
    const QByteArray plain = QFile::encodeName(QFileInfo(programFile).absoluteFilePath());
    QDirIterator it(dpkgInfoDir, {QStringLiteral("*.list")}, QDir::Files);
    while (it.hasNext()) {
        QFile list(it.next());
        if (!list.open(QIODevice::ReadOnly))
            continue;
        while (!list.atEnd()) {
            const QByteArray line = list.readLine().trimmed();
            // /bin may be a link to /usr/bin: dpkg lists either spelling
            if (line == wanted || line == plain ||
                QFileInfo(QFile::decodeName(line)).canonicalFilePath() == canonical)
                return true;
        }
    }
    return false;
}

QString createStagedFile(const QString &target, QString *error)
{
    const QFileInfo info(target);
    QTemporaryFile file(info.absoluteDir().filePath(QString::fromUtf16(kStagePrefix) +
                                                    info.fileName() + QStringLiteral("-XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open()) {
        *error = QStringLiteral("Im Ordner %1 kann keine Datei angelegt werden: %2")
                     .arg(QDir::toNativeSeparators(info.absolutePath()), reason(file));
        return {};
    }
    return file.fileName();
}

std::optional<QList<StagedFile>> unpackArchive(const QString &archivePath, const QString &folder,
                                               QString *error)
{
    QList<StagedFile> staged;
    auto fail = [&](const QString &why) -> std::optional<QList<StagedFile>> {
        removeStaged(staged);
        *error = QStringLiteral("Das Archiv %1 kann nicht entpackt werden: %2")
                     .arg(QFileInfo(archivePath).fileName(), why);
        return std::nullopt;
    };

    std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
    if (!a)
        return fail(QStringLiteral("zu wenig Speicher"));
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_tar(a.get());
    archive_read_support_format_gnutar(a.get());
    archive_read_support_format_cab(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(archivePath).constData(), 65536) !=
        ARCHIVE_OK)
        return fail(QString::fromUtf8(archive_error_string(a.get())));

    const QDir root(folder);
    qint64 total = 0;
    for (;;) {
        archive_entry *entry = nullptr;
        const int rc = archive_read_next_header(a.get(), &entry);
        if (rc == ARCHIVE_EOF)
            break;
        if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN)
            return fail(QString::fromUtf8(archive_error_string(a.get())));
        const QString path = safeEntryPath(archive_entry_pathname(entry));
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR)
            continue; // folders come with their files
        if (path.isEmpty())
            return fail(QStringLiteral("der Eintrag %1 läge außerhalb des Programmordners")
                            .arg(QString::fromUtf8(archive_entry_pathname(entry))));
        if (type != AE_IFREG)
            return fail(QStringLiteral("der Eintrag %1 ist keine gewöhnliche Datei").arg(path));

        const QString target = root.filePath(path);
        if (!root.mkpath(QFileInfo(path).path()))
            return fail(QStringLiteral("der Ordner %1 kann nicht angelegt werden")
                            .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
        QString why;
        const QString stagedPath = createStagedFile(target, &why);
        if (stagedPath.isEmpty())
            return fail(why);
        staged.append({QFileInfo(target).absoluteFilePath(), stagedPath});
        QFile out(stagedPath);
        if (!out.open(QIODevice::WriteOnly))
            return fail(reason(out));
        char buffer[65536];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), buffer, sizeof buffer);
            if (n < 0)
                return fail(QString::fromUtf8(archive_error_string(a.get())));
            if (n == 0)
                break;
            total += n;
            if (total > kMaxUnpacked)
                return fail(QStringLiteral("es ist größer als %1 Bytes").arg(kMaxUnpacked));
            if (out.write(buffer, n) != n)
                return fail(reason(out));
        }
        if (!out.flush())
            return fail(reason(out));
        out.close();
        const int mode = int(archive_entry_perm(entry));
        QFile::setPermissions(stagedPath, permissionsOf(mode ? mode : 0644));
    }
    return staged;
}

void takeOverPermissions(const StagedFile &file)
{
    const QFileInfo old(file.target);
    if (old.isFile())
        QFile::setPermissions(file.staged, old.permissions());
    else
        QFile::setPermissions(file.staged, permissionsOf(0644));
}

bool replaceFiles(const QList<StagedFile> &files, QString *error)
{
    struct Done
    {
        QString target;
        QString backup; // empty: the target did not exist before
    };
    QList<Done> done;
    QStringList backups;
    auto undo = [&] {
        for (auto it = done.crbegin(); it != done.crend(); ++it) {
            std::error_code ec;
            if (it->backup.isEmpty())
                fs::remove(native(it->target), ec);
            else
                fs::rename(native(it->backup), native(it->target), ec);
        }
        for (const QString &b : std::as_const(backups))
            QFile::remove(b);
    };

    for (const StagedFile &f : files) {
        const QFileInfo target(f.target);
        const QString where = QDir::toNativeSeparators(target.absolutePath());
        QString backup;
        if (target.exists() || target.isSymLink()) {
            // the old content stays reachable under a second name until everything is in place
            QString why;
            backup = createStagedFile(f.target + QStringLiteral(".alt"), &why);
            if (backup.isEmpty()) {
                undo();
                *error = why;
                return false;
            }
            QFile::remove(backup);
            std::error_code ec;
            fs::create_hard_link(native(f.target), native(backup), ec);
            if (ec) {
                undo();
                *error = QStringLiteral("Die Datei %1 im Ordner %2 kann nicht ersetzt werden: %3")
                             .arg(target.fileName(), where, reason(ec));
                return false;
            }
            backups.append(backup);
        }
        std::error_code ec;
        fs::rename(native(f.staged), native(f.target), ec);
        if (ec) {
            undo();
            *error = QStringLiteral("Die Datei %1 im Ordner %2 kann nicht ersetzt werden: %3")
                         .arg(target.fileName(), where, reason(ec));
            return false;
        }
        done.append({f.target, backup});
    }
    for (const QString &b : std::as_const(backups))
        QFile::remove(b);
    return true;
}

void removeStaged(const QList<StagedFile> &files)
{
    for (const StagedFile &f : files)
        QFile::remove(f.staged);
}

} // namespace updateinstall
