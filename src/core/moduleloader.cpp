/*
 * Loads plugin modules on demand and keeps each root object for the rest of the process, in one
 * process-wide state keyed by file name and guarded by a single mutex. folder() resolves the
 * module folder lazily from the running executable through folderFor, unless setFolder named one
 * first. instance() answers from that cache, or checks the file, loads it with QPluginLoader and
 * hands the root object to the main thread when a worker loaded it. Failures return nullptr with a
 * German message naming the module, its path and a reinstall hint. wrongKind builds the message
 * used when the root object lacks the requested interface.
 */
#include "core/moduleloader.h"

#include "build_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QThread>
#include <mutex>

namespace {

// Shared by every ModuleLoader call; the mutex guards both the folder and the cache.
struct LoaderState
{
    std::mutex mutex;
    QString folder;
    QHash<QString, QObject *> loaded; // by file name; never unloaded
};

LoaderState &state()
{
    // A function-local static is initialised once, even with concurrent first calls, and lives
    // until the process exits.
    static LoaderState s;
    return s;
}

QString reinstallHint()
{
    return QStringLiteral("Bitte installieren Sie Tarvolo neu.");
}

} // namespace

QString ModuleLoader::folderFor(const QString &programFile)
{
    // a link to the program (a test's copy by link, /usr/local/bin/tarvolo pointing into /opt)
    // finds the modules that belong to the program file itself
    const QFileInfo program(programFile);
    // The canonical path is empty when the program file does not exist, so the program's own
    // directory serves instead.
    const QString real = program.canonicalFilePath();
    const QDir programDir = real.isEmpty() ? program.absoluteDir() : QFileInfo(real).absoluteDir();
    // The relative path from the build configuration is joined to the program folder; cleanPath
    // folds its ".." steps into a plain absolute folder.
    const QString installed =
        QDir::cleanPath(programDir.filePath(QStringLiteral(TARVOLO_MODULES_FROM_BIN)));
    // The installed layout wins only when that folder really exists; otherwise the "modules"
    // folder beside the program is used, whether it exists or not.
    if (QFileInfo(installed).isDir())
        return installed;
    return programDir.filePath(QStringLiteral("modules"));
}

QString ModuleLoader::folder()
{
    LoaderState &s = state();
    std::lock_guard lock(s.mutex);
    // An empty folder means not yet resolved, so setFolder with an empty string makes the next
    // call resolve it again.
    if (s.folder.isEmpty())
        s.folder = folderFor(QCoreApplication::applicationFilePath());
    return s.folder;
}

void ModuleLoader::setFolder(const QString &folder)
{
    LoaderState &s = state();
    std::lock_guard lock(s.mutex);
    s.folder = folder;
}

bool ModuleLoader::isLoaded(const Module &module)
{
    LoaderState &s = state();
    std::lock_guard lock(s.mutex);
    return s.loaded.contains(QString::fromLatin1(module.file));
}

QObject *ModuleLoader::instance(const Module &module, QString *error)
{
    // The folder is read before taking the lock because folder() locks the same non-recursive
    // mutex, and locking it twice would deadlock.
    const QString dir = folder();
    LoaderState &s = state();
    // The lock stays held through the whole load, so a second thread asking for the same module
    // waits and then finds it in the cache.
    std::lock_guard lock(s.mutex);
    const QString file = QString::fromLatin1(module.file);
    if (QObject *root = s.loaded.value(file))
        return root;
    const QString path = QDir(dir).filePath(file);
    const QString name = QString::fromUtf8(module.german);
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("Das Programmmodul „%1“ fehlt: Die Datei %2 ist nicht "
                                    "vorhanden. %3")
                         .arg(name, QDir::toNativeSeparators(path), reinstallHint());
        return nullptr;
    }
    // When this loader is destroyed, the plugin stays in memory, because unload() is never called.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if (!root) {
        if (error)
            *error = QStringLiteral("Das Programmmodul „%1“ (%2) kann nicht geladen werden: "
                                    "%3. %4")
                         .arg(name, QDir::toNativeSeparators(path), loader.errorString(),
                              reinstallHint());
        return nullptr;
    }
    // loaded on a worker thread, the module's object still belongs to the program's main
    // thread, which outlives every worker
    if (QCoreApplication *app = QCoreApplication::instance();
        app && root->thread() != app->thread() && root->thread() == QThread::currentThread())
        root->moveToThread(app->thread());
    // Only successful loads are cached, so a module that failed is tried again on the next call.
    s.loaded.insert(file, root);
    return root;
}

QString ModuleLoader::wrongKind(const Module &module)
{
    return QStringLiteral("Das Programmmodul „%1“ (%2) gehört nicht zu dieser Programmversion. %3")
        .arg(QString::fromUtf8(module.german), QString::fromLatin1(module.file), reinstallHint());
}
