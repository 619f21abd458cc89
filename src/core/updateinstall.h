#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Installing what an update brought into the program's folder, all or nothing even when the
// program is killed on the way. Everything waits in one stage folder first: the fetched files
// in its "download" folder, what is to be installed in its "tree" folder, laid out as in the
// program's folder (archives are unpacked there with libarchive's safe extraction, in a
// module of its own). Only then is a journal of the renames written (atomically), the files
// take their places, and the journal goes. A start after a kill finishes a journal left behind
// and removes every staged file without one. No windows, no network.
namespace updateinstall {

// Staged files, the stage folder and the journal all begin so, and nothing else does.
inline constexpr char16_t kStagePrefix[] = u".tarvolo-";

// .tar.gz, .tgz and .cab files are unpacked; every other file is installed as it is.
bool isArchiveName(const QString &name);

// Whether a new file can be created in folder (the test is a real file, created and removed).
bool folderWritable(const QString &folder);

// Whether Debian's package manager installed programFile (it is listed in a *.list file of
// dpkgInfoDir); such a file is not replaced by the program itself.
bool isPackageManaged(const QString &programFile,
                      const QString &dpkgInfoDir = QStringLiteral("/var/lib/dpkg/info"));

// What one update may take: bytes downloaded and unpacked together, and the free space that
// must stay on the program folder's disk.
struct Budget
{
    qint64 limit = qint64(1) << 30;
    qint64 freeSpaceMargin = qint64(64) << 20;
    qint64 used = 0;
    qint64 remaining() const { return qMax<qint64>(0, limit - used); }
};

enum class Step { Done, Failed, Stopped };

// The stage folder ".tarvolo-stage-XXXXXX" of one update run. Removed with everything in it
// when the object goes, whichever way the run ends.
class Stage
{
public:
    explicit Stage(QString parentFolder);
    ~Stage();
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

    // Makes the folder; false with a German reason when it cannot.
    bool create(QString *error);
    QString path() const { return m_path; }
    QString downloadPath(const QString &name) const;
    QString treePath(const QString &relative = {}) const;

    // A new, empty file for the download of name (as the control file names it), opened for
    // writing; none, and a German reason naming it, when it cannot be made.
    std::unique_ptr<QFile> openDownload(const QString &name, QString *error);

    // The downloaded file name goes into the tree as it is.
    bool addPlainFile(const QString &name, QString *error);

    // Unpacks the downloaded archive name into the tree: only plain files, never through a
    // link, never outside; entry names with invisible characters are refused. Counts every
    // byte against budget, keeps the free-space margin, and stops within one block when stop
    // says so. On failure the reason names the archive as the control file names it. The
    // module "Archiv" does the unpacking, loaded here on first use; when it cannot be loaded,
    // the reason names the module and nothing is unpacked.
    Step unpack(const QString &name, Budget &budget, const std::function<bool()> &stop,
                QString *error);

    // The files of the tree, relative to it.
    QStringList treeFiles() const;

    void remove();
    // Leaves the stage for the next start (what a kill would leave).
    void leaveBehind() { m_leave = true; }

private:
    QString m_parent;
    QString m_path;
    bool m_leave = false;
    int m_lock = -1; // the stage folder, locked (flock) while the run lives
};

// The new program file (in the tree) must be a program for this system: an ELF file of this
// machine's kind that, started with --version, ends by itself with 0 within startTimeoutMs.
// Empty when it is, else a German reason naming shownName.
QString checkProgramFile(const QString &path, const QString &shownName, int startTimeoutMs);

// Moves every file of the stage's tree to its place in folder: checks first that none would
// go through a link or onto a folder, then writes the journal, renames, removes the journal.
// If a rename fails, the files already replaced get their old content back and error says
// why; then nothing has changed.
bool install(Stage &stage, const QString &folder, QString *error);

// Copies (or moves) the downloaded files names of the stage into keepFolder, replacing files
// of the same names there.
bool keepDownloads(const Stage &stage, const QStringList &names, const QString &keepFolder,
                   QString *error);

// At start: finishes an install that a kill interrupted (its journal is still there) and
// removes every staged file and folder of folder that no journal names. A stage that another
// running instance holds (locked) is left alone.
void finishInterrupted(const QString &folder);

// Test seam: called after each rename of install() with the number done so far; returning
// false stops install() there as a kill would (journal and stage stay).
using InstallHook = std::function<bool(int renamesDone)>;
void setInstallHook(InstallHook hook);

} // namespace updateinstall
