/*
 * Checks the update installer when the archive module cannot be found. initTestCase runs before
 * either test and points ModuleLoader at a temporary module folder that was copied without that
 * module. The first test packs a real tar.gz with the system tar and stages it. It expects unpack
 * to fail with a message naming the missing library, to leave no staged tree and an unchanged
 * program folder, and to load no archive code. The second test stages a plain file and installs
 * it, showing the rest of the install path still works; each test uses its own program folder
 * under the one temporary directory.
 */
#include "core/archiveunpack.h"
#include "core/moduleloader.h"
#include "core/updateinstall.h"
#include "support/foldersnapshot.h"
#include "support/modulecopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace updateinstall;

namespace {

// Reads the process's own memory map (a Linux /proc file) and looks for the libarchive shared
// object; a map that cannot be opened gives false.
bool libarchiveMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libarchive.so");
}

} // namespace

// An installation whose module folder lacks the module "Archiv" (a copy of the build tree's
// module folder without it): an update that brings an archive fails with a message naming the
// module, changes nothing and leaves nothing staged; updates without an archive still install.
// A process of its own, since a module once loaded stays loaded.
class TestArchiveModuleMissing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void an_archive_fails_naming_the_module_and_changes_nothing();
    void an_update_without_an_archive_still_installs();

private:
    QTemporaryDir m_temp;
    QString m_modules;
};

void TestArchiveModuleMissing::initTestCase()
{
    QVERIFY(m_temp.isValid());
    m_modules = m_temp.filePath(QStringLiteral("modules"));
    QVERIFY(QDir().mkpath(m_modules));
    QVERIFY(testsupport::copyModulesWithout(kArchiveModule, m_modules));
    // Must be set before anything loads a module, which is why it sits in initTestCase, run before
    // every test slot.
    ModuleLoader::setFolder(m_modules);
}

void TestArchiveModuleMissing::an_archive_fails_naming_the_module_and_changes_nothing()
{
    const QString program = m_temp.filePath(QStringLiteral("program"));
    QVERIFY(testsupport::writeFile(QDir(program).filePath(QStringLiteral("liesmich.txt")), "alt"));
    QVERIFY(testsupport::writeFile(m_temp.filePath(QStringLiteral("neu/liesmich.txt")), "neu"));
    QProcess tar;
    // Builds a valid gzip tar holding liesmich.txt with "neu", so the archive itself cannot be why
    // unpacking fails.
    tar.start(QStringLiteral("tar"),
              {QStringLiteral("-czf"), m_temp.filePath("hilfe.tar.gz"), QStringLiteral("-C"),
               m_temp.filePath("neu"), QStringLiteral("liesmich.txt")});
    // Needs a tar program on the PATH; waits up to 20 seconds and requires exit code 0, so the
    // archive exists before it is copied into the stage.
    QVERIFY(tar.waitForFinished(20000) && tar.exitCode() == 0);
    // Taken before the stage exists and compared after the block below ends and the stage is
    // destroyed.
    const auto before = testsupport::folderSnapshot(program);
    {
        Stage stage(program);
        QString error;
        QVERIFY2(stage.create(&error), qPrintable(error));
        auto out = stage.openDownload(QStringLiteral("hilfe.tar.gz"), &error);
        QVERIFY2(out, qPrintable(error));
        // Copies the archive byte for byte into the stage's download file; write returns the byte
        // count, so > 0 means something was written.
        QVERIFY(out->write(testsupport::readFile(m_temp.filePath("hilfe.tar.gz"))) > 0);
        out->close();
        Budget budget;
        QCOMPARE(stage.unpack(QStringLiteral("hilfe.tar.gz"), budget, {}, &error), Step::Failed);
        const QString expected =
            QStringLiteral("Das Archiv „hilfe.tar.gz“ kann nicht entpackt werden: Das "
                           "Programmmodul „Archiv“ fehlt: Die Datei %1 ist nicht vorhanden. "
                           "Bitte installieren Sie Tarvolo neu.")
                .arg(QDir(m_modules).filePath(QStringLiteral("libtarvolo-archive.so")));
        // The message chains the archive name, the module name and the full path of the library
        // the loader looked for inside m_modules.
        QCOMPARE(error, expected);
        QVERIFY(stage.treeFiles().isEmpty());
    }
    // the stage went with the failed run, as after any failure of an install
    QCOMPARE(testsupport::folderSnapshot(program), before);
    // Neither the module nor libarchive may have been loaded by the failed attempt; since loaded
    // modules stay loaded, this holds only because this process never loaded them.
    QVERIFY(!ModuleLoader::isLoaded(kArchiveModule));
    QVERIFY(!libarchiveMapped());
}

void TestArchiveModuleMissing::an_update_without_an_archive_still_installs()
{
    // A folder of its own, so the first test's files and snapshot play no part.
    const QString program = m_temp.filePath(QStringLiteral("program2"));
    QVERIFY(testsupport::writeFile(QDir(program).filePath(QStringLiteral("liesmich.txt")), "alt"));
    {
        Stage stage(program);
        QString error;
        QVERIFY2(stage.create(&error), qPrintable(error));
        auto out = stage.openDownload(QStringLiteral("liesmich.txt"), &error);
        QVERIFY2(out, qPrintable(error));
        // "neu" is 3 bytes, so write must report all of them.
        QVERIFY(out->write("neu") == 3);
        out->close();
        QVERIFY2(stage.addPlainFile(QStringLiteral("liesmich.txt"), &error), qPrintable(error));
        QVERIFY2(install(stage, program, &error), qPrintable(error));
    }
    // The folder must hold exactly the new file, with nothing left over from staging.
    QCOMPARE(testsupport::folderSnapshot(program),
             (QMap<QString, QByteArray>{{QStringLiteral("liesmich.txt"), "neu"}}));
}

QTEST_GUILESS_MAIN(TestArchiveModuleMissing)
#include "test_archive_module_missing.moc"
