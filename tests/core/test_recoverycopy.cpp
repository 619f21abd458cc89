/*
 * Tests RecoveryCopy, which writes an unsaved business year and its document path into a file in a
 * state folder, reads it back, lists copies left by programs that are no longer running, and
 * removes them. The folder defaults to tarvolo under XDG_STATE_HOME or ~/.local/state. One test
 * starts this same executable with --unsaved, so that a second process writes a copy and is then
 * killed; main picks between that role and the normal test run. Copies must be owner-only, and a
 * folder that cannot be made must be named in a German message.
 */
#include "core/recoverycopy.h"
#include "support/documentfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// Returns the permission bits of path, setuid, setgid and sticky included (mask 07777), or -1 if
// stat fails. It is used to check the 0600 file and the 0700 folder.
int modeOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// The child of copy_of_a_killed_program_is_offered: a program with unsaved changes, until it is
// killed (bounded, so a lost child ends by itself).
int runProgramWithUnsavedChanges(const QString &folder)
{
    // The copy goes into the folder given on the command line, so the parent process knows where
    // to look for leftovers.
    RecoveryCopy copy(folder);
    QString message;
    if (!copy.write(filledYear(documentTemplates(), 1), QStringLiteral("/home/a/Betrieb.tarvolo"),
                    &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    // The path is printed and then flushed, so the parent's canReadLine sees it at once rather
    // than after the long sleep.
    std::printf("%s\n", qPrintable(copy.path()));
    std::fflush(stdout);
    // Thirty seconds caps how long the child lives if the parent never kills it.
    QThread::sleep(30);
    return 0;
}

} // namespace

class TestRecoveryCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void default_folder_follows_xdg_data();
    void default_folder_follows_xdg();
    void copy_is_private_complete_and_removed();
    void copy_of_a_killed_program_is_offered();
    void unwritable_state_folder_is_named();

private:
    QTemporaryDir m_dir;
};

void TestRecoveryCopy::default_folder_follows_xdg_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("folder");

    // An absolute XDG_STATE_HOME is used as given, with tarvolo appended.
    QTest::newRow("XDG_STATE_HOME set") << QByteArray("/srv/zustand") << "/srv/zustand/tarvolo";
    QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/tarvolo";
    // the XDG rule: a relative path is invalid and ignored
    QTest::newRow("relative") << QByteArray("zustand")
                              << QDir::homePath() + "/.local/state/tarvolo";
}

void TestRecoveryCopy::default_folder_follows_xdg()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, folder);
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    // An empty row value means the variable is unset, not set to an empty string.
    if (state.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state);
    const QString found = RecoveryCopy::defaultFolder();
    qputenv("XDG_STATE_HOME", before);
    QCOMPARE(found, folder);
}

void TestRecoveryCopy::copy_is_private_complete_and_removed()
{
    const QString folder = m_dir.filePath(QStringLiteral("state/tarvolo"));
    const DocumentTemplates templates = documentTemplates();
    const BusinessYear year = filledYear(templates, 2);
    RecoveryCopy copy(folder);
    QString message;
    // The same copy is written twice. The read below must return the second document path, so a
    // later write replaces the earlier one.
    QVERIFY2(copy.write(year, QString(), &message), qPrintable(message));
    QVERIFY2(copy.write(year, QStringLiteral("/home/a/Betrieb 2027.tarvolo"), &message),
             qPrintable(message));
    // it holds wages: only the user reads it, from the moment it exists
    QCOMPARE(modeOf(copy.path()), 0600);
    // The folder is created owner-only as well, 0700.
    QCOMPARE(modeOf(folder), 0700);
    QVERIFY(copy.path().startsWith(folder + QLatin1Char('/')));

    const auto recovered = RecoveryCopy::read(copy.path(), templates, &message);
    QVERIFY2(recovered, qPrintable(message));
    // Only the year's inputs come back, so the comparison is against inputsOnly(year) rather than
    // the filled year.
    QCOMPARE(recovered->year, inputsOnly(year));
    QCOMPARE(recovered->documentPath, QStringLiteral("/home/a/Betrieb 2027.tarvolo"));
    // this program's own copy is not a leftover
    QVERIFY(RecoveryCopy::leftovers(folder).isEmpty());

    // After remove, no file is left in the folder, hidden files included.
    copy.remove();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestRecoveryCopy::copy_of_a_killed_program_is_offered()
{
    const QString folder = m_dir.filePath(QStringLiteral("killed/tarvolo"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // This test binary is run again in the child role. Its stderr is forwarded, so a failed write
    // shows up in the test log.
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--unsaved"), folder});
    // Waits up to ten seconds for the path line, and stops early if the child has already exited.
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() == QProcess::NotRunning,
                             10000);
    const QString copyPath = QString::fromLocal8Bit(program.readLine()).trimmed();
    QVERIFY2(QFileInfo::exists(copyPath), qPrintable(copyPath));
    // while that program runs its copy is its own
    QVERIFY(!RecoveryCopy::leftovers(folder).contains(copyPath));

    // A killed child cannot remove its copy, so that same file must now be the only leftover.
    program.kill();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(RecoveryCopy::leftovers(folder), QStringList{copyPath});
    QString message;
    const auto recovered = RecoveryCopy::read(copyPath, documentTemplates(), &message);
    QVERIFY2(recovered, qPrintable(message));
    QCOMPARE(recovered->documentPath, QStringLiteral("/home/a/Betrieb.tarvolo"));
    QCOMPARE(recovered->year.employees.at(0).name, QStringLiteral("Müller"));

    // discard removes a leftover by its path. Afterwards the folder must be empty and list no
    // leftovers.
    RecoveryCopy::discard(copyPath);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(RecoveryCopy::leftovers(folder).isEmpty());
}

void TestRecoveryCopy::unwritable_state_folder_is_named()
{
    // a file stands where the state folder belongs
    const QString blocker = m_dir.filePath(QStringLiteral("blocked"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The folder to create lies below a plain file, so creating it has to fail.
    RecoveryCopy copy(blocker + QStringLiteral("/tarvolo"));
    QString message;
    QVERIFY(!copy.write(filledYear(documentTemplates(), 1), QString(), &message));
    // The message quotes the full folder path in German quotation marks and gives the reason.
    QCOMPARE(message, QStringLiteral("Der Ordner „%1/tarvolo“ konnte nicht angelegt werden: Ein "
                                     "Teil des Pfades ist kein Ordner.")
                          .arg(blocker));
    // remove is called on a copy that was never written.
    copy.remove();
}

// The test runs as usual; with --unsaved FOLDER it plays the program that gets killed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Exactly two arguments after the program name select the child role. Anything else runs the
    // tests with the usual QTest options.
    if (argc == 3 && std::strcmp(argv[1], "--unsaved") == 0)
        return runProgramWithUnsavedChanges(QString::fromLocal8Bit(argv[2]));
    TestRecoveryCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recoverycopy.moc"
