/*
 * Writes this process's recovery copy, named after its process id, into a private state folder and
 * holds a lock file beside it from the first write until remove. Other processes then find a copy
 * as left over only when they can take its lock, read it back as a document with the file it
 * belongs to, and discard it together with its lock.
 */
#include "core/recoverycopy.h"

#include "core/documentfile.h"
#include "core/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

const QString kLockSuffix = QStringLiteral(".lock");

// A lock is held as long as its program runs, however long that is; a lock whose program is gone
// is stale at once.
void holdForever(QLockFile &lock)
{
    lock.setStaleLockTime(0);
}

} // namespace

QString RecoveryCopy::defaultFolder()
{
    // Qt 6.4 names no state folder; the XDG rule is this
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG rule requires.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tarvolo");
}

RecoveryCopy::RecoveryCopy(const QString &folder) : m_folder(folder) {}

RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::path() const
{
    // The process id keeps the copies of programs that run at the same time apart.
    return QDir(m_folder).filePath(
        QStringLiteral("kalkulation-%1.tarvolo").arg(QCoreApplication::applicationPid()));
}

bool RecoveryCopy::write(const BusinessYear &year, const QString &documentPath, QString *message)
{
    // Cleared first, so that errno reflects only what mkpath set.
    errno = 0;
    if (!QDir().mkpath(m_folder)) {
        if (message)
            *message = QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden: %2.")
                           .arg(QDir::toNativeSeparators(m_folder),
                                fileErrorReason(m_folder + QStringLiteral("/."), errno));
        return false;
    }
    // Restricts the folder to its owner on every write, including a folder that already existed.
    QFile::setPermissions(m_folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The lock is created and taken once, at the first write, and kept until remove; tryLock(0)
    // does not wait.
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(path() + kLockSuffix);
        holdForever(*m_lock);
        m_lock->tryLock(0);
    }
    return DocumentFile::save(path(), year, message, documentPath,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void RecoveryCopy::remove()
{
    // The copy is deleted before the lock is released, so another program never finds an unlocked
    // copy of a document that was just saved.
    QFile::remove(path());
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

QStringList RecoveryCopy::leftovers(const QString &folder)
{
    const QFileInfoList copies =
        QDir(folder).entryInfoList({QStringLiteral("*.tarvolo")}, QDir::Files, QDir::Time);
    QStringList left;
    for (const QFileInfo &copy : copies) {
        QLockFile lock(copy.filePath() + kLockSuffix);
        holdForever(lock);
        // a lock that can be taken belongs to no running program
        if (lock.tryLock(0)) {
            left << copy.filePath();
            // Released at once; the copy stays in the folder until it is read or discarded.
            lock.unlock();
        }
    }
    return left;
}

std::optional<RecoveryCopy::Recovered>
RecoveryCopy::read(const QString &copy, const DocumentTemplates &templates, QString *message)
{
    Recovered recovered;
    // Loading also fills in the path of the document the copy belongs to.
    auto year = DocumentFile::load(copy, templates, message, &recovered.documentPath);
    if (!year)
        return std::nullopt;
    recovered.year = *year;
    return recovered;
}

void RecoveryCopy::discard(const QString &copy)
{
    QFile::remove(copy);
    // The lock left beside the copy is removed too, so the folder holds no orphaned lock.
    QFile::remove(copy + kLockSuffix);
}
