/*
 * Stages, checks and installs update files into the program folder, and recovers after a kill. A
 * Stage makes a locked ".tarvolo-stage-" folder: its download folder receives the fetched files,
 * and its tree folder mirrors the program folder and is filled by addPlainFile() or unpack().
 * install() checks every tree file first, then writes a journal naming the stage and its files. It
 * renames each file into place, keeping the old content under the stage's backup folder, and
 * deletes the journal at the end. At the next start, finishInterrupted() renames whatever is left
 * of a journaled stage and deletes the unlocked staged entries. The Stage destructor removes the
 * folder unless leaveBehind() was called.
 */
#include "core/updateinstall.h"

#include "core/archiveunpack.h"
#include "core/fileerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updateinstall {

namespace {

// The journal name carries the stage prefix, so finishInterrupted()'s cleanup deletes the journal
// along with the stages.
const QString kJournalName = QStringLiteral(".tarvolo-journal");
// readJournal() ignores any journal whose first line is not exactly this.
const QByteArray kJournalHeader = "tarvolo-journal 1";

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

InstallHook &installHook()
{
    // One hook per process, empty by default, so install() calls nothing until setInstallHook()
    // sets one.
    static InstallHook hook;
    return hook;
}

// What stands at path, without following a link: 0 nothing, else the stat mode.
mode_t kindAt(const QString &path)
{
    struct stat st
    {
    };
    // lstat reports a link itself, not its target; any failure, not only absence, gives 0.
    if (::lstat(native(path).constData(), &st) != 0)
        return 0;
    return st.st_mode;
}

// Checks the folders on the way from folder to relative's file: each a real folder or not
// there yet (then created when create is set). Empty when fine, else a German reason.
QString checkWay(const QString &folder, const QString &relative, bool create, QStringList *created)
{
    // Only the parts before the last are folders: "lib/x/a.so" checks folder/lib and folder/lib/x,
    // never a.so.
    const QStringList parts = relative.split(u'/');
    QString at = folder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        at += u'/' + parts[i];
        const mode_t kind = kindAt(at);
        if (kind == 0) {
            // In the check pass a missing folder is fine; the install pass makes it.
            if (!create)
                continue;
            if (::mkdir(native(at).constData(), 0755) != 0)
                return QStringLiteral("Der Ordner %1 kann nicht angelegt werden: %2")
                    .arg(quotedName(parts.mid(0, i + 1).join(u'/')), fileErrorReason(at, errno));
            // Recorded so that install()'s undo can remove it again, deepest first.
            created->append(at);
        } else if (S_ISLNK(kind)) {
            return QStringLiteral("%1 im Programmordner ist eine Verknüpfung; durch sie hindurch "
                                  "wird nichts installiert")
                .arg(quotedName(parts.mid(0, i + 1).join(u'/')));
        } else if (!S_ISDIR(kind)) {
            return QStringLiteral("%1 im Programmordner ist kein Ordner")
                .arg(quotedName(parts.mid(0, i + 1).join(u'/')));
        }
    }
    return {};
}

bool linkOrCopy(const QString &from, const QString &to)
{
    // The mkpath result is ignored; a failure shows in the link or the copy.
    QDir().mkpath(QFileInfo(to).absolutePath());
    // A hard link is instant and keeps the source. Where linking fails, for example across file
    // systems, the file is copied. Neither replaces an existing file at to.
    if (::link(native(from).constData(), native(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

// Renames every file of the journal's stage that is still there to its place.
void rollForward(const QString &folder, const QString &stageName, const QStringList &files)
{
    // Built from folder and the stage name because no Stage object exists at this point.
    const QString tree = QDir(folder).filePath(stageName) + QStringLiteral("/tree/");
    for (const QString &relative : files) {
        const QString from = tree + relative;
        if (kindAt(from) == 0)
            continue; // renamed before the kill
        QStringList created;
        // A file whose way is blocked is skipped, and folders made here stay. A failed rename
        // leaves the file in the stage, which the cleanup then deletes.
        if (!checkWay(folder, relative, true, &created).isEmpty())
            continue;
        ::rename(native(from).constData(), native(folder + u'/' + relative).constData());
    }
}

std::optional<QPair<QString, QStringList>> readJournal(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The layout is the header, the percent-encoded stage name, then one percent-encoded relative
    // path per line. The final '\n' leaves an empty element, which the loop skips.
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.size() < 2 || lines[0] != kJournalHeader)
        return std::nullopt;
    const QString stage = QUrl::fromPercentEncoding(lines[1]);
    // The stage must be a bare name in folder with the stage prefix; otherwise the whole journal
    // counts as absent and is only deleted.
    if (!stage.startsWith(QStringLiteral(".tarvolo-stage-")) || stage.contains(u'/'))
        return std::nullopt;
    QStringList files;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        // Entries that safeEntryPath() returns empty for are dropped.
        const QString relative = safeEntryPath(QUrl::fromPercentEncoding(lines[i]));
        if (!relative.isEmpty())
            files.append(relative);
    }
    return qMakePair(stage, files);
}

} // namespace

bool isArchiveName(const QString &name)
{
    // Case-insensitive, so "Update.TAR.GZ" counts.
    const QString n = name.toLower();
    return n.endsWith(QStringLiteral(".tar.gz")) || n.endsWith(QStringLiteral(".tgz")) ||
           n.endsWith(QStringLiteral(".cab"));
}

bool folderWritable(const QString &folder)
{
    // The probe's name carries the stage prefix, so a probe left behind by a kill is removed by
    // finishInterrupted().
    QTemporaryFile probe(
        QDir(folder).filePath(QString::fromUtf16(kStagePrefix) + QStringLiteral("probe-XXXXXX")));
    return probe.open() && !probe.fileName().isEmpty(); // removed again by its destructor
}

bool isPackageManaged(const QString &programFile, const QString &dpkgInfoDir)
{
    // A file that does not exist has no canonical path, so it counts as not managed.
    const QString canonical = QFileInfo(programFile).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QByteArray wanted = QFile::encodeName(canonical);
    const QByteArray plain = QFile::encodeName(QFileInfo(programFile).absoluteFilePath());
    // Three spellings match: the canonical path, the absolute path as given, and any listed path
    // ending in "/name" that resolves to the same canonical file. For /bin/app, with /bin linked
    // to /usr/bin, the line "/usr/bin/app" matches the canonical path.
    const QByteArray ownName = '/' + QFile::encodeName(QFileInfo(canonical).fileName());
    QDirIterator it(dpkgInfoDir, {QStringLiteral("*.list")}, QDir::Files);
    while (it.hasNext()) {
        QFile list(it.next());
        // Unreadable list files are skipped.
        if (!list.open(QIODevice::ReadOnly))
            continue;
        while (!list.atEnd()) {
            const QByteArray line = list.readLine().trimmed();
            // /bin may be a link to /usr/bin: dpkg lists either spelling
            // only a line naming a file of the same name can be another spelling of it: the
            // others need no look at the disk (dpkg lists every file of the system)
            if (line == wanted || line == plain ||
                (line.endsWith(ownName) &&
                 QFileInfo(QFile::decodeName(line)).canonicalFilePath() == canonical))
                return true;
        }
    }
    return false;
}

// Nothing exists on disk until create().
Stage::Stage(QString parentFolder) : m_parent(std::move(parentFolder)) {}

Stage::~Stage()
{
    // Runs on every way out, failures included; leaveBehind() keeps the folder for
    // finishInterrupted().
    if (!m_leave)
        remove();
    if (m_lock >= 0)
        ::close(m_lock); // the lock goes with it, and with the process after a kill
}

bool Stage::create(QString *error)
{
    QByteArray name = native(QDir(m_parent).filePath(QStringLiteral(".tarvolo-stage-XXXXXX")));
    // mkdtemp replaces XXXXXX in place and makes the folder accessible only to its owner.
    if (!::mkdtemp(name.data())) {
        *error = QStringLiteral("Im Ordner %1 kann kein Arbeitsordner für das Update angelegt "
                                "werden: %2")
                     .arg(QDir::toNativeSeparators(m_parent),
                          fileErrorReason(QFile::decodeName(name), errno));
        return false;
    }
    m_path = QFile::decodeName(name);
    // held while this run lives: a second instance starting meanwhile leaves the stage alone
    m_lock = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock >= 0)
        ::flock(m_lock, LOCK_EX | LOCK_NB);
    QDir d(m_path);
    // m_path is already set here, so after a failure the destructor removes the half-made folder.
    if (!d.mkdir(QStringLiteral("download")) || !d.mkdir(QStringLiteral("tree"))) {
        *error = QStringLiteral("Im Ordner %1 kann kein Arbeitsordner für das Update angelegt "
                                "werden: %2")
                     .arg(QDir::toNativeSeparators(m_parent), fileErrorReason(m_path, errno));
        return false;
    }
    return true;
}

QString Stage::downloadPath(const QString &name) const
{
    return m_path + QStringLiteral("/download/") + name;
}

QString Stage::treePath(const QString &relative) const
{
    return relative.isEmpty() ? m_path + QStringLiteral("/tree")
                              : m_path + QStringLiteral("/tree/") + relative;
}

std::unique_ptr<QFile> Stage::openDownload(const QString &name, QString *error)
{
    const QString path = downloadPath(name);
    // O_EXCL and O_NOFOLLOW refuse an existing file or a link at the name, so each name is
    // downloaded at most once per stage; mode 0600 while it waits.
    const int fd = ::open(native(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        *error = QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2")
                     .arg(quotedName(name), fileErrorReason(path, errno));
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    // unbuffered: a full disk shows at the write, with its error number
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2")
                     .arg(quotedName(name), fileErrorReason(path, EIO, file->errorString()));
        return nullptr;
    }
    return file;
}

bool Stage::addPlainFile(const QString &name, QString *error)
{
    const QString to = treePath(name);
    // When the link succeeds, the download and the tree file share one inode, so the chmod below
    // applies to both.
    if (!linkOrCopy(downloadPath(name), to)) {
        *error = QStringLiteral("Die Datei %1 kann nicht bereitgestellt werden: %2")
                     .arg(quotedName(name), fileErrorReason(to, errno));
        return false;
    }
    ::chmod(native(to).constData(), 0644);
    return true;
}

Step Stage::unpack(const QString &name, Budget &budget, const std::function<bool()> &stop,
                   QString *error)
{
    QString why;
    Step step = Step::Failed;
    // When loading fails, step stays Failed and why holds the loader's reason.
    if (auto *unpacker = ModuleLoader::load<ArchiveUnpack>(kArchiveModule, &why))
        step = unpacker->unpack(downloadPath(name), treePath(), budget, stop, &why);
    // Stopped is not an error: error stays untouched.
    if (step == Step::Failed)
        *error = QStringLiteral("Das Archiv %1 kann nicht entpackt werden: %2")
                     .arg(quotedName(name), why);
    return step;
}

QStringList Stage::treeFiles() const
{
    QStringList files;
    const QDir tree(treePath());
    // Hidden and System also list dot files and special entries; folders themselves are not
    // listed.
    QDirIterator it(tree.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(tree.relativeFilePath(it.next()));
    // Sorted, so the journal and the renames follow a fixed order.
    files.sort();
    return files;
}

void Stage::remove()
{
    // Empty before create(), so nothing is removed then.
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}

QString checkProgramFile(const QString &path, const QString &shownName, int startTimeoutMs)
{
    // One message for every failure of the header checks below.
    const QString notAProgram = QStringLiteral("Die Datei %1 ist kein Programm für dieses System "
                                               "und wird nicht installiert.")
                                    .arg(quotedName(shownName));
    QFile mine(QStringLiteral("/proc/self/exe"));
    QFile theirs(path);
    if (!mine.open(QIODevice::ReadOnly) || !theirs.open(QIODevice::ReadOnly))
        return notAProgram;
    // The running program's own ELF header is the reference.
    const QByteArray own = mine.read(sizeof(Elf64_Ehdr));
    const QByteArray head = theirs.read(sizeof(Elf64_Ehdr));
    if (head.size() < qsizetype(sizeof(Elf64_Ehdr)) || own.size() != head.size() ||
        std::memcmp(head.constData(), ELFMAG, SELFMAG) != 0)
        return notAProgram;
    Elf64_Ehdr a{}, b{};
    std::memcpy(&a, own.constData(), sizeof a);
    std::memcpy(&b, head.constData(), sizeof b);
    // Word size, byte order and machine must equal this program's; the type must be an executable
    // or a shared object (a position-independent program is ET_DYN).
    if (b.e_ident[EI_CLASS] != a.e_ident[EI_CLASS] || b.e_ident[EI_DATA] != a.e_ident[EI_DATA] ||
        b.e_machine != a.e_machine || (b.e_type != ET_EXEC && b.e_type != ET_DYN))
        return notAProgram;

    QProcess start;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets a Qt program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    start.setProcessEnvironment(env);
    // The output is merged but never read.
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(path, {QStringLiteral("--version")});
    // Each wait takes up to startTimeoutMs, so the probe can last up to twice that.
    if (!start.waitForStarted(startTimeoutMs))
        return QStringLiteral("Die Datei %1 lässt sich nicht starten und wird nicht installiert.")
            .arg(quotedName(shownName));
    if (!start.waitForFinished(startTimeoutMs)) {
        start.kill();
        // Reaps the killed process, waiting at most one second.
        start.waitForFinished(1000);
        return QStringLiteral("Die Datei %1 hat sich beim Probestart mit --version nicht "
                              "innerhalb von %2 Sekunden beendet und wird nicht installiert.")
            .arg(quotedName(shownName))
            .arg((startTimeoutMs + 999) / 1000);
    }
    // A crash and a non-zero exit are both refused.
    if (start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0)
        return QStringLiteral("Die Datei %1 ist beim Probestart mit --version gescheitert und "
                              "wird nicht installiert.")
            .arg(quotedName(shownName));
    return {};
}

bool install(Stage &stage, const QString &folder, QString *error)
{
    const QStringList files = stage.treeFiles();
    // first every check, so that a refusal changes nothing
    for (const QString &relative : files) {
        // create is false here, so a refusal in this pass leaves the disk as it was.
        if (const QString why = checkWay(folder, relative, false, nullptr); !why.isEmpty()) {
            *error = QStringLiteral("Die Datei %1 kann nicht installiert werden: %2")
                         .arg(quotedName(relative), why);
            return false;
        }
        const QString target = folder + u'/' + relative;
        const mode_t kind = kindAt(target);
        // A file cannot replace a folder by rename.
        if (S_ISDIR(kind)) {
            *error = QStringLiteral("Die Datei %1 kann nicht installiert werden: %2")
                         .arg(quotedName(relative), fileErrorReason(target, EISDIR));
            return false;
        }
        QString parent = QFileInfo(target).absolutePath();
        // Walks up to the nearest existing ancestor, where the file or its new folders would be
        // made: for folder/new/sub/a with only folder present, folder is checked.
        while (kindAt(parent) == 0)
            parent = QFileInfo(parent).absolutePath();
        if (::access(native(parent).constData(), W_OK) != 0) {
            *error = QStringLiteral("Die Datei %1 kann nicht installiert werden: %2")
                         .arg(quotedName(relative), fileErrorReason(target, errno));
            return false;
        }
    }

    const QString journalPath = QDir(folder).filePath(kJournalName);
    {
        QSaveFile journal(journalPath);
        // Without the direct-write fallback the journal appears only complete, by rename, or not
        // at all.
        journal.setDirectWriteFallback(false);
        if (journal.open(QIODevice::WriteOnly)) {
            journal.write(kJournalHeader + '\n');
            // Only the stage folder's name is stored; readJournal() rebuilds the path within
            // folder.
            journal.write(QUrl::toPercentEncoding(QFileInfo(stage.path()).fileName()) + '\n');
            for (const QString &relative : files)
                journal.write(QUrl::toPercentEncoding(relative, "/") + '\n');
        }
        // Also fails when open failed, so that case reports here too.
        if (!journal.commit()) {
            *error = QStringLiteral("Im Programmordner kann das Protokoll des Updates nicht "
                                    "geschrieben werden: %1")
                         .arg(fileErrorReason(journalPath, errno, journal.errorString()));
            return false;
        }
    }

    struct Done
    {
        QString target;
        QString backup; // empty: there was no file before
    };
    QList<Done> done;
    QStringList created;
    // Reverses in the opposite order: each backup is renamed back over its target or a new file is
    // unlinked, then the made folders are removed deepest first (rmdir only takes empty ones),
    // then the journal.
    auto undo = [&] {
        for (auto it = done.crbegin(); it != done.crend(); ++it) {
            if (it->backup.isEmpty())
                ::unlink(native(it->target).constData());
            else
                ::rename(native(it->backup).constData(), native(it->target).constData());
        }
        for (auto it = created.crbegin(); it != created.crend(); ++it)
            ::rmdir(native(*it).constData());
        QFile::remove(journalPath);
    };

    // Backups live in the stage and go with it; linkOrCopy() makes their parent folders.
    const QString backups = stage.path() + QStringLiteral("/backup/");
    int renames = 0;
    for (const QString &relative : files) {
        const QString target = folder + u'/' + relative;
        if (const QString why = checkWay(folder, relative, true, &created); !why.isEmpty()) {
            undo();
            *error = QStringLiteral("Die Datei %1 kann nicht installiert werden: %2")
                         .arg(quotedName(relative), why);
            return false;
        }
        QString backup;
        if (kindAt(target) != 0) {
            // the old content stays reachable until everything is in place
            backup = backups + relative;
            if (!linkOrCopy(target, backup)) {
                // Saved before undo(), whose calls can change errno.
                const int err = errno;
                undo();
                *error = QStringLiteral("Die Datei %1 kann nicht installiert werden: %2")
                             .arg(quotedName(relative), fileErrorReason(backup, err));
                return false;
            }
        }
        // The rename replaces the target in one step; its old content survives under backup.
        if (::rename(native(stage.treePath(relative)).constData(), native(target).constData()) !=
            0) {
            const int err = errno;
            undo();
            *error = QStringLiteral("Die Datei %1 kann nicht installiert werden: %2")
                         .arg(quotedName(relative), fileErrorReason(target, err));
            return false;
        }
        // Recorded only after a successful rename, so undo() never touches a target that was not
        // replaced.
        done.append({target, backup});
        ++renames;
        // A hook returning false acts like a kill: no undo, and the journal and the stage stay for
        // the next start.
        if (installHook() && !installHook()(renames)) {
            stage.leaveBehind();
            *error = QStringLiteral("angehalten");
            return false;
        }
    }
    // After the last rename the journal goes; the Stage destructor then deletes the backups and
    // what is left of the tree.
    QFile::remove(journalPath);
    return true;
}

bool keepDownloads(const Stage &stage, const QStringList &names, const QString &keepFolder,
                   QString *error)
{
    if (!QDir().mkpath(keepFolder)) {
        *error = QStringLiteral("Der Download-Ordner %1 kann nicht angelegt werden.")
                     .arg(QDir::toNativeSeparators(keepFolder));
        return false;
    }
    for (const QString &name : names) {
        const QString from = stage.downloadPath(name);
        const QString to = QDir(keepFolder).filePath(name);
        // into a name of its own first, so a file of that name is replaced only when complete
        QTemporaryFile copy(QDir(keepFolder).filePath(QStringLiteral(".tarvolo-XXXXXX")));
        if (!copy.open() || copy.fileName().isEmpty()) {
            *error = QStringLiteral("Die Datei %1 kann im Download-Ordner %2 nicht gespeichert "
                                    "werden: %3")
                         .arg(quotedName(name), QDir::toNativeSeparators(keepFolder),
                              fileErrorReason(to, errno, copy.errorString()));
            return false;
        }
        // The temporary file only reserves a unique name; it is deleted so that linkOrCopy(),
        // which does not overwrite, can create it.
        copy.close();
        const QString temp = copy.fileName();
        QFile::remove(temp);
        if (!linkOrCopy(from, temp) ||
            ::rename(native(temp).constData(), native(to).constData()) != 0) {
            // Saved before QFile::remove() can change errno.
            const int err = errno;
            QFile::remove(temp);
            *error = QStringLiteral("Die Datei %1 kann im Download-Ordner %2 nicht gespeichert "
                                    "werden: %3")
                         .arg(quotedName(name), QDir::toNativeSeparators(keepFolder),
                              fileErrorReason(to, err));
            return false;
        }
        // After the rename nothing exists under the temporary name, so nothing is removed.
        copy.setAutoRemove(false);
        // the user's own copy, to be installed by hand: readable like any download
        ::chmod(native(to).constData(), 0644);
    }
    return true;
}

void finishInterrupted(const QString &folder)
{
    // Without write access no stage or journal could have been made here, and nothing could be
    // removed.
    if (::access(native(folder).constData(), W_OK) != 0)
        return; // nothing could have been staged here
    const QDir dir(folder);
    // Matches every entry with the prefix: stage folders, left-over probe files and the journal.
    const QStringList left = dir.entryList({QString::fromUtf16(kStagePrefix) + u'*'},
                                           QDir::AllEntries | QDir::Hidden | QDir::System);
    if (left.isEmpty())
        return;
    // a stage whose run is still alive (another instance of the program) is not ours to touch
    QStringList busy;
    for (const QString &name : left) {
        // A plain file or a link fails to open here and so is never counted as busy.
        const int fd = ::open(native(dir.filePath(name)).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A lock held by a live run makes this fail; a lock taken here goes with the close just
        // after.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            busy.append(name);
        ::close(fd);
    }
    const QString journalPath = dir.filePath(kJournalName);
    const auto journal = readJournal(journalPath);
    // Returns before any removal, so this start cleans nothing in folder.
    if (journal && busy.contains(journal->first))
        return; // that instance is installing right now and finishes its journal itself
    if (journal) {
        // An interrupted install is only completed, never undone; the backups are not restored.
        rollForward(folder, journal->first, journal->second);
        // the renames reach the disk before the journal that would redo them goes
        const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::syncfs(fd);
            ::close(fd);
        }
    }
    // The journal and its stage are removed here too, since both carry the prefix and are not
    // busy.
    for (const QString &name : left) {
        if (busy.contains(name))
            continue;
        const QString path = dir.filePath(name);
        // kindAt() does not follow links, so a link with the prefix is removed as a link.
        if (S_ISDIR(kindAt(path)))
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

void setInstallHook(InstallHook hook)
{
    // Replaces the process-wide hook; an empty function turns it off.
    installHook() = std::move(hook);
}

} // namespace updateinstall
