/*
 * Tests the staged update: a Stage is created in the program folder, archives are written into it
 * through openDownload and unpacked under a shared Budget. install() then moves the staged tree
 * into the program folder, keeping a journal that finishInterrupted completes or discards on the
 * next start. Archives are built at test time by a Python tarfile script, so entries that ordinary
 * packers avoid (parent paths, links, fifos, control characters, duplicates) can be fed in.
 * Refused work must leave the folder snapshot unchanged, and each kill point must end in the old
 * or the new version.
 */
#include "core/updateinstall.h"
#include "support/foldersnapshot.h"

#include "core/moduleloader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace updateinstall;

namespace {

// A .tar.gz written by Python's tarfile, which writes any entry it is given: each entry is
// "name" (a file), or "name|type|link" with type one of file, symlink, hardlink, fifo, dir.
bool makeArchive(const QString &path, const QStringList &entries, int size = 3)
{
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        QStringList{QStringLiteral("-c"),
                    QStringLiteral("import io,sys,tarfile\n"
                                   "kinds={'file':tarfile.REGTYPE,'symlink':tarfile.SYMTYPE,"
                                   "'hardlink':tarfile.LNKTYPE,'fifo':tarfile.FIFOTYPE,"
                                   "'dir':tarfile.DIRTYPE}\n"
                                   "t=tarfile.open(sys.argv[1],'w:gz')\n"
                                   "n=int(sys.argv[2])\n"
                                   "for e in sys.argv[3:]:\n"
                                   "  name,kind,link=(e.split('|')+['file',''])[:3]\n"
                                   "  i=tarfile.TarInfo(name);i.type=kinds[kind];i.linkname=link\n"
                                   "  i.mode=0o644\n"
                                   "  if kind=='file':\n"
                                   "    i.size=n;t.addfile(i,io.BytesIO(b'n'*n))\n"
                                   "  else:\n"
                                   "    t.addfile(i)\n"
                                   "t.close()\n"),
                    path, QString::number(size)} +
            entries);
    // Waits up to 20 seconds. A time-out, a missing interpreter or a Python error all give false,
    // so the caller's QVERIFY stops rather than using a half-written archive.
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

// Puts an archive (or any file) into the stage's download folder as if it had been fetched.
bool fetched(Stage &stage, const QString &name, const QString &from)
{
    QString error;
    auto out = stage.openDownload(name, &error);
    // A null device from openDownload fails, and so does a write of zero bytes, so an empty source
    // file never counts as fetched.
    return out && out->write(testsupport::readFile(from)) > 0;
}

QStringList leftovers(const QString &folder)
{
    // Matches the .tarvolo- prefix of the stage folders and the journal seen in these tests.
    // Hidden is needed because the names start with a dot, and System also lists broken links and
    // special files.
    return QDir(folder).entryList({QStringLiteral(".tarvolo-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

class TestUpdateInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // archives are unpacked by the build tree's module "Archiv"
    void initTestCase() { ModuleLoader::setFolder(QStringLiteral(TARVOLO_MODULE_DIR)); }
    // Clears any install hook after each test, so a stop set by the kill test cannot stop a later
    // install.
    void cleanup() { setInstallHook({}); }
    void archive_entries_are_checked_data();
    void archive_entries_are_checked();
    void a_symlinked_sub_folder_is_not_followed();
    void a_folder_where_a_file_should_go_is_named();
    void a_kill_leaves_the_old_or_the_new_version_data();
    void a_kill_leaves_the_old_or_the_new_version();
    void a_second_start_leaves_a_running_update_alone();
    void archives_together_are_bounded_by_one_limit();
    void unpacking_keeps_free_space_and_stops_when_asked();
    void the_program_file_must_stay_a_program_data();
    void the_program_file_must_stay_a_program();
    void package_manager_files_are_recognised();
};

void TestUpdateInstall::archive_entries_are_checked_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("refusal"); // empty: unpacked
    QTest::newRow("plain name") << QStringList{"liesmich.txt"} << QString();
    // The folder entry comes first so the file inside it has a place to unpack to.
    QTest::newRow("sub-folder") << QStringList{"Hilfedatei/|dir", "Hilfedatei/neu.txt"}
                                << QString();
    QTest::newRow("parent folder")
        << QStringList{"../boese.txt"} << "„../boese.txt“ läge außerhalb des Programmordners";
    QTest::newRow("absolute") << QStringList{"/tmp/boese.txt"}
                              << "„/tmp/boese.txt“ läge außerhalb des Programmordners";
    // The symlink comes before a file that would land through it. The refusal names the link, the
    // first entry that is not a regular file.
    QTest::newRow("symlink") << QStringList{"Hilfedatei|symlink|/tmp", "Hilfedatei/neu.txt"}
                             << "„Hilfedatei“ ist keine gewöhnliche Datei";
    // The hard link points at a system file and is refused like any other entry that is not a
    // regular file.
    QTest::newRow("hard link") << QStringList{"a.txt", "b.txt|hardlink|/etc/passwd"}
                               << "„b.txt“ ist keine gewöhnliche Datei";
    QTest::newRow("fifo") << QStringList{"rohr|fifo"} << "„rohr“ ist keine gewöhnliche Datei";
    // Only the shared tail of the message is compared, because the name itself appears with
    // placeholders for its control characters.
    QTest::newRow("line break") << QStringList{"neu\nzeile.txt"}
                                << "enthält Steuer- oder unsichtbare Zeichen";
    QTest::newRow("escape") << QStringList{"\x1b[31mrot.txt"}
                            << "enthält Steuer- oder unsichtbare Zeichen";
    // Here the start of the message is checked, showing the name quoted with the override written
    // as <U+202E>.
    QTest::newRow("direction override")
        << QStringList{"rechts\u202etxt.exe"} << "„rechts<U+202E>txt.exe“ enthält Steuer- oder";
    QTest::newRow("zero width") << QStringList{"null\u200bbreite.txt"}
                                << "enthält Steuer- oder unsichtbare Zeichen";
    // A repeated name is refused even though both entries would write identical bytes.
    QTest::newRow("twice the same name")
        << QStringList{"a.txt", "a.txt"} << "„a.txt“ kommt im Update mehr als einmal vor";
}

void TestUpdateInstall::archive_entries_are_checked()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(d.mkdir("program") && d.mkdir("outside"));
    const QString program = d.filePath("program");
    QVERIFY(testsupport::writeFile(QDir(program).filePath("liesmich.txt"), "alt"));
    const QString archive = d.filePath("made.tar.gz");
    QVERIFY(makeArchive(archive, entries));
    // The snapshot is taken after the archive exists. For refused rows the whole temporary tree,
    // program and sibling folder included, must look the same afterwards.
    const auto before = testsupport::folderSnapshot(dir.path());
    {
        // The Stage is scoped to this block. Inside it a stage folder may still be present, and
        // after the block none may remain, so leaving scope cleans up.
        Stage stage(program);
        QString error;
        QVERIFY2(stage.create(&error), qPrintable(error));
        QVERIFY(fetched(stage, "hilfe.tar.gz", archive));
        Budget budget;
        // {} passes no stop callback, so unpacking runs to its end.
        const Step step = stage.unpack("hilfe.tar.gz", budget, {}, &error);
        if (refusal.isEmpty()) {
            QCOMPARE(step, Step::Done);
            QVERIFY2(install(stage, program, &error), qPrintable(error));
            // For the sub-folder row entries.last() is the nested file. The default archive size
            // of 3 gives the content "nnn".
            QCOMPARE(testsupport::readFile(QDir(program).filePath(entries.last())),
                     QByteArray("nnn"));
            // After a successful install only a stage folder may remain, never the journal.
            QVERIFY(leftovers(program).isEmpty() ||
                    leftovers(program).first().startsWith(".tarvolo-stage-"));
        } else {
            QCOMPARE(step, Step::Failed);
            // named as the control file names it, never by the staged file
            QVERIFY2(error.startsWith(
                         QStringLiteral("Das Archiv „hilfe.tar.gz“ kann nicht entpackt werden: ")),
                     qPrintable(error));
            // Only the start and the reason are fixed; the words between them may vary per
            // refusal.
            QVERIFY2(error.contains(refusal), qPrintable(error));
        }
    }
    QVERIFY(leftovers(program).isEmpty());
    if (!refusal.isEmpty())
        QCOMPARE(testsupport::folderSnapshot(dir.path()), before);
    // No row may write into the sibling folder.
    QVERIFY(QDir(d.filePath("outside")).isEmpty());
}

void TestUpdateInstall::a_symlinked_sub_folder_is_not_followed()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(d.mkdir("program") && d.mkdir("outside"));
    const QString program = d.filePath("program");
    // Hilfedatei in the program folder is a link to the sibling folder. The archive itself holds
    // only plain entries, so unpacking succeeds and install must catch the link.
    QVERIFY(QFile::link(d.filePath("outside"), QDir(program).filePath("Hilfedatei")));
    QVERIFY(testsupport::writeFile(QDir(program).filePath("liesmich.txt"), "alt"));
    const QString archive = d.filePath("made.tar.gz");
    QVERIFY(makeArchive(archive, {"liesmich.txt", "Hilfedatei/neu.txt"}));
    const auto before = testsupport::folderSnapshot(dir.path());

    Stage stage(program);
    QString error;
    QVERIFY(stage.create(&error));
    QVERIFY(fetched(stage, "hilfe.tar.gz", archive));
    Budget budget;
    QCOMPARE(stage.unpack("hilfe.tar.gz", budget, {}, &error), Step::Done);
    QVERIFY(!install(stage, program, &error));
    QCOMPARE(error, QStringLiteral("Die Datei „Hilfedatei/neu.txt“ kann nicht installiert werden: "
                                   "„Hilfedatei“ im Programmordner ist eine Verknüpfung; durch "
                                   "sie hindurch wird nichts installiert"));
    // remove() is called before the snapshot comparison, since the Stage object is still alive
    // here.
    stage.remove();
    QCOMPARE(testsupport::folderSnapshot(dir.path()), before);
    QVERIFY(QDir(d.filePath("outside")).isEmpty());
}

void TestUpdateInstall::a_folder_where_a_file_should_go_is_named()
{
    QTemporaryDir dir;
    // The temporary folder itself serves as the program folder here.
    const QString program = dir.path();
    QVERIFY(testsupport::writeFile(QDir(program).filePath("a"), "alt-a"));
    QVERIFY(QDir(program).mkpath("b/c")); // a folder where the update brings a file
    Stage stage(program);
    QString error;
    QVERIFY(stage.create(&error));
    // Files are written straight into the staged tree, without any archive.
    QVERIFY(testsupport::writeFile(stage.treePath("a"), "neu-a"));
    QVERIFY(testsupport::writeFile(stage.treePath("b"), "neu-b"));
    QVERIFY(!install(stage, program, &error));
    QCOMPARE(error, QStringLiteral("Die Datei „b“ kann nicht installiert werden: Unter diesem "
                                   "Namen gibt es bereits einen Ordner"));
    // The refusal of b leaves a with its old contents even though a new a was staged.
    QCOMPARE(testsupport::readFile(QDir(program).filePath("a")), QByteArray("alt-a"));
    QVERIFY(QFileInfo(QDir(program).filePath("b")).isDir());
}

void TestUpdateInstall::a_kill_leaves_the_old_or_the_new_version_data()
{
    QTest::addColumn<int>("renames"); // -1: killed while staging, before the journal
    QTest::newRow("killed while staging") << -1;
    QTest::newRow("killed after the journal, before any rename") << 0;
    QTest::newRow("killed after one rename") << 1;
    QTest::newRow("killed after two renames") << 2;
    QTest::newRow("killed after the last rename") << 3;
}

// The hook stops install() where a kill would; the next start (finishInterrupted) finishes
// the journal or removes what has none.
void TestUpdateInstall::a_kill_leaves_the_old_or_the_new_version()
{
    QFETCH(int, renames);
    QTemporaryDir dir;
    const QString program = dir.path();
    const QStringList names = {"a", "Hilfedatei/b", "c"};
    QVERIFY(testsupport::writeFile(QDir(program).filePath("a"), "alt"));
    QVERIFY(testsupport::writeFile(QDir(program).filePath("Hilfedatei/b"), "alt"));
    const auto old = testsupport::folderSnapshot(program);
    {
        Stage stage(program);
        QString error;
        QVERIFY(stage.create(&error));
        for (const QString &n : names)
            QVERIFY(testsupport::writeFile(stage.treePath(n), "neu"));
        if (renames < 0) {
            // leaveBehind keeps the stage folder when the Stage goes out of scope, so the next
            // start finds a stage with no journal.
            stage.leaveBehind();
        } else {
            int seen = -1;
            // The hook gets the number of renames done and returns whether to go on; false stops
            // install as a kill would. For renames = 2 it allows 0 and 1 and stops at 2. For 3 it
            // stops only after the last of the three files.
            setInstallHook([&](int done) {
                seen = done;
                // qMax keeps renames = 0 from stopping at once, which is why that row replaces the
                // hook below.
                return done < qMax(renames, 1);
            });
            if (renames == 0) // stop before the first rename: the journal only
                setInstallHook([&](int) {
                    seen = 0;
                    return false;
                });
            QVERIFY(!install(stage, program, &error));
            // seen shows the hook was called at all, so the failure came from the stop and not
            // from an earlier error.
            QVERIFY(seen >= 0);
            QVERIFY(QFile::exists(QDir(program).filePath(".tarvolo-journal")));
        }
    }
    // Every row leaves something behind for finishInterrupted to handle.
    QVERIFY(!leftovers(program).isEmpty());
    finishInterrupted(program);
    QVERIFY2(leftovers(program).isEmpty(), qPrintable(leftovers(program).join(u',')));
    if (renames < 0) {
        // Without a journal the update is discarded and the folder matches its old snapshot
        // exactly.
        QCOMPARE(testsupport::folderSnapshot(program), old);
    } else {
        // With a journal every name ends up new, including c, which did not exist before.
        for (const QString &n : names)
            QCOMPARE(testsupport::readFile(QDir(program).filePath(n)), QByteArray("neu"));
    }
}

void TestUpdateInstall::a_second_start_leaves_a_running_update_alone()
{
    QTemporaryDir dir;
    const QString program = dir.path();
    Stage running(program);
    QString error;
    QVERIFY(running.create(&error));
    // The live stage holds a half-downloaded program file.
    QVERIFY(testsupport::writeFile(running.downloadPath("tarvolo"), "halb"));
    // A second stage folder under another name stands for one left by a killed instance; writeFile
    // creates the missing folders.
    QVERIFY(testsupport::writeFile(QDir(program).filePath(".tarvolo-stage-vomKill/tree/a"), "alt"));
    finishInterrupted(program); // another instance starts meanwhile
    // Only the abandoned stage is removed; the one whose Stage object is still alive keeps its
    // folder and its half-written file.
    QCOMPARE(leftovers(program), QStringList{QFileInfo(running.path()).fileName()});
    QCOMPARE(testsupport::readFile(running.downloadPath("tarvolo")), QByteArray("halb"));
}

void TestUpdateInstall::archives_together_are_bounded_by_one_limit()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(d.mkdir("program"));
    Stage stage(d.filePath("program"));
    QString error;
    QVERIFY(stage.create(&error));
    Budget budget;
    // 100 × 1,024 = 102,400 bytes, the number in the expected message.
    budget.limit = 100 * 1024;
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("teil%1.tar.gz").arg(i);
        // Each archive holds one 40 KiB file.
        QVERIFY(makeArchive(d.filePath(name), {QStringLiteral("datei%1.bin").arg(i)}, 40 * 1024));
        QVERIFY(fetched(stage, name, d.filePath(name)));
        // The test adds the compressed size of each download, and the budget carries over between
        // unpack calls. Two parts fit under 100 KiB, while the third brings the total to over 120
        // KiB, so only the third unpack fails.
        budget.used += QFileInfo(stage.downloadPath(name)).size();
        const Step step = stage.unpack(name, budget, {}, &error);
        QCOMPARE(step, i < 3 ? Step::Done : Step::Failed);
    }
    QVERIFY2(error.contains(QStringLiteral("Das Update ist größer als die erlaubten 102400 Bytes")),
             qPrintable(error));
}

void TestUpdateInstall::unpacking_keeps_free_space_and_stops_when_asked()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(d.mkdir("program"));
    // Two 1 KiB files, enough to need free space and to give the stop callback more than one
    // chance.
    QVERIFY(makeArchive(d.filePath("a.tar.gz"), {"x.bin", "y.bin"}, 1024));
    Stage stage(d.filePath("program"));
    QString error;
    QVERIFY(stage.create(&error));
    QVERIFY(fetched(stage, "a.tar.gz", d.filePath("a.tar.gz")));

    Budget full;
    full.freeSpaceMargin = qint64(1) << 62; // more than any disk has free
    QCOMPARE(stage.unpack("a.tar.gz", full, {}, &error), Step::Failed);
    QCOMPARE(error, QStringLiteral("Das Archiv „a.tar.gz“ kann nicht entpackt werden: Auf dem "
                                   "Datenträger ist kein Platz mehr frei"));

    Budget budget;
    int asked = 0;
    // The callback returns false twice and true on its third call. Unpack must ask again during
    // the work and then report Stopped, not Failed.
    QCOMPARE(stage.unpack(
                 "a.tar.gz", budget, [&] { return ++asked > 2; }, &error),
             Step::Stopped);
}

void TestUpdateInstall::the_program_file_must_stay_a_program_data()
{
    QTest::addColumn<QString>("source"); // a file to copy, or "script", or "foreign"
    QTest::addColumn<QString>("refusal");
    // /bin/true passes: it is a native program and exits 0 when started with --version.
    QTest::newRow("a program of this system") << "/bin/true" << QString();
    QTest::newRow("a shell script") << "script"
                                    << "Die Datei „tarvolo“ ist kein Programm für dieses System";
    QTest::newRow("an ELF file of another machine")
        << "foreign"
        << "Die Datei „tarvolo“ ist kein Programm für dieses System";
    QTest::newRow("fails its trial start") << "/bin/false"
                                           << "ist beim Probestart mit --version gescheitert";
    // The fixture never exits. With the 1,000 ms limit given below, the message speaks of 1
    // second.
    QTest::newRow("never ends its trial start")
        << TARVOLO_FIXTURE_HANG << "nicht innerhalb von 1 Sekunden beendet";
}

void TestUpdateInstall::the_program_file_must_stay_a_program()
{
    QFETCH(QString, source);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString file = dir.filePath("tarvolo");
    if (source == u"script") {
        // Even a script that would print a plausible version is refused for its file format.
        QVERIFY(testsupport::writeFile(file, "#!/bin/sh\necho 'Tarvolo 2.0'\n"));
    } else if (source == u"foreign") {
        QByteArray elf = testsupport::readFile("/bin/true");
        elf[18] = char(elf[18] + 1); // e_machine
        QVERIFY(testsupport::writeFile(file, elf));
    } else {
        QVERIFY(QFile::copy(source, file));
    }
    // Owner-only permissions with execute set, so no refusal can come from a missing execute bit.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Returns an empty string when the file is accepted, otherwise the reason. The third argument
    // is the trial-start limit in milliseconds.
    const QString why = checkProgramFile(file, "tarvolo", 1000);
    if (refusal.isEmpty())
        QVERIFY2(why.isEmpty(), qPrintable(why));
    else
        QVERIFY2(why.contains(refusal), qPrintable(why));
}

void TestUpdateInstall::package_manager_files_are_recognised()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(d.mkpath("info") && d.mkpath("usr/bin"));
    const QString program = d.filePath("usr/bin/tarvolo");
    QVERIFY(testsupport::writeFile(program, "x"));
    // A list of another package that does not name the program does not make it managed.
    QVERIFY(testsupport::writeFile(d.filePath("info/other.list"), "/usr/bin/other\n"));
    QVERIFY(!isPackageManaged(program, d.filePath("info")));
    // List files hold one path per line, folders included. The program's path, in the local file
    // encoding, is what marks it as managed.
    QVERIFY(testsupport::writeFile(d.filePath("info/tarvolo.list"),
                                   "/.\n/usr\n" + QFile::encodeName(program) + "\n"));
    QVERIFY(isPackageManaged(program, d.filePath("info")));
    // A path on no list, which also does not exist, is not managed.
    QVERIFY(!isPackageManaged(d.filePath("usr/bin/missing"), d.filePath("info")));
}

QTEST_GUILESS_MAIN(TestUpdateInstall)
#include "test_updateinstall.moc"
