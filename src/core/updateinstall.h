#pragma once

#include <QList>
#include <QString>
#include <optional>

// Installing what an update brought into the program's folder: every new file is first
// written beside its old one under a temporary name ("staged"), archives are unpacked the same
// way, and only when everything is staged do the new files take the old ones' names, each by
// an atomic rename. No windows, no network.
namespace updateinstall {

struct StagedFile
{
    QString target; // absolute path the file is to have
    QString staged; // absolute path of the new content, in the same folder
};

// The pattern of staged and backup names, so that a left-over is recognisable.
inline constexpr char16_t kStagePrefix[] = u".tarvolo-";

// .tar.gz, .tgz and .cab files are unpacked; every other file is installed as it is.
bool isArchiveName(const QString &name);

// Whether a new file can be created in folder (the test is a real file, created and removed).
bool folderWritable(const QString &folder);

// Whether Debian's package manager installed programFile (it is listed in a *.list file of
// dpkgInfoDir); such a file is not replaced by the program itself.
bool isPackageManaged(const QString &programFile,
                      const QString &dpkgInfoDir = QStringLiteral("/var/lib/dpkg/info"));

// A new, empty staged file for target, created in target's folder; empty on failure.
QString createStagedFile(const QString &target, QString *error);

// Unpacks archive into staged files under folder (entries may name sub-folders, never leave
// folder). On failure nothing is left behind and error says why.
std::optional<QList<StagedFile>> unpackArchive(const QString &archive, const QString &folder,
                                               QString *error);

// Gives each staged file the permissions of the file it replaces (a new file keeps its own).
void takeOverPermissions(const StagedFile &file);

// Every staged file takes its target's name by an atomic rename. If one cannot, the ones
// already replaced get their old content back and error names the file and folder: then
// nothing has changed, and the staged files not yet installed are still there.
bool replaceFiles(const QList<StagedFile> &files, QString *error);

// Removes staged files that are not going to be installed.
void removeStaged(const QList<StagedFile> &files);

} // namespace updateinstall
