#include "core/updateinstall.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace updateinstall;

namespace {

bool write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

StagedFile stage(const QString &target, const QByteArray &data)
{
    QString error;
    const QString staged = createStagedFile(target, &error);
    write(staged, data);
    return {target, staged};
}

} // namespace

class TestUpdateInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void a_file_that_cannot_be_replaced_puts_back_the_ones_before_it();
    void archive_entries_stay_inside_the_folder_data();
    void archive_entries_stay_inside_the_folder();
    void package_manager_files_are_recognised();
};

void TestUpdateInstall::a_file_that_cannot_be_replaced_puts_back_the_ones_before_it()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(write(d.filePath("a"), "alt-a"));
    QVERIFY(d.mkdir("b")); // a folder where the update brings a file: rename cannot replace it
    const QList<StagedFile> files = {stage(d.filePath("a"), "neu-a"),
                                     stage(d.filePath("new"), "neu"),
                                     stage(d.filePath("b"), "neu-b")};
    QString error;
    QVERIFY(!replaceFiles(files, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Die Datei b im Ordner %1 kann nicht ersetzt werden")
                                  .arg(QDir::toNativeSeparators(dir.path()))),
             qPrintable(error));
    QCOMPARE(read(d.filePath("a")), QByteArray("alt-a"));
    QVERIFY(!QFile::exists(d.filePath("new")));
    QVERIFY(QFileInfo(d.filePath("b")).isDir());
    removeStaged(files);
    QCOMPARE(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"a", "b"}));

    // and once the way is clear, all of them are replaced
    QVERIFY(d.rmdir("b"));
    const QList<StagedFile> again = {stage(d.filePath("a"), "neu-a"),
                                     stage(d.filePath("b"), "neu-b")};
    QVERIFY2(replaceFiles(again, &error), qPrintable(error));
    QCOMPARE(read(d.filePath("a")), QByteArray("neu-a"));
    QCOMPARE(read(d.filePath("b")), QByteArray("neu-b"));
    QCOMPARE(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"a", "b"}));
}

void TestUpdateInstall::archive_entries_stay_inside_the_folder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain name") << "liesmich.txt" << true;
    QTest::newRow("sub-folder") << "Hilfedatei/neu.txt" << true;
    QTest::newRow("parent folder") << "../boese.txt" << false;
    QTest::newRow("absolute") << "/tmp/boese.txt" << false;
}

// Archives made with Python's tarfile, which writes any entry name it is given.
void TestUpdateInstall::archive_entries_stay_inside_the_folder()
{
    QFETCH(QString, entry);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(d.mkdir("program"));
    const QString archive = d.filePath("update.tar.gz");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import io,sys,tarfile\n"
                                 "t=tarfile.open(sys.argv[1],'w:gz')\n"
                                 "i=tarfile.TarInfo(sys.argv[2]);i.size=3\n"
                                 "t.addfile(i,io.BytesIO(b'neu'));t.close()\n"),
                  archive, entry});
    QVERIFY(python.waitForFinished(10000) && python.exitCode() == 0);
    QVERIFY(isArchiveName(archive));
    QString error;
    const auto staged = unpackArchive(archive, d.filePath("program"), &error);
    QCOMPARE(staged.has_value(), ok);
    if (!ok) {
        QVERIFY2(error.contains(QStringLiteral("außerhalb des Programmordners")),
                 qPrintable(error));
        QVERIFY(QDir(d.filePath("program"))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(!QFile::exists(d.filePath("boese.txt")));
        return;
    }
    QCOMPARE(staged->size(), 1);
    QCOMPARE(staged->first().target, QDir(d.filePath("program")).filePath(entry));
    QVERIFY2(replaceFiles(*staged, &error), qPrintable(error));
    QCOMPARE(read(QDir(d.filePath("program")).filePath(entry)), QByteArray("neu"));
}

void TestUpdateInstall::package_manager_files_are_recognised()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QVERIFY(d.mkpath("info") && d.mkpath("usr/bin"));
    const QString program = d.filePath("usr/bin/tarvolo");
    QVERIFY(write(program, "x"));
    QVERIFY(write(d.filePath("info/other.list"), "/usr/bin/other\n"));
    QVERIFY(!isPackageManaged(program, d.filePath("info")));
    QVERIFY(
        write(d.filePath("info/tarvolo.list"), "/.\n/usr\n" + QFile::encodeName(program) + "\n"));
    QVERIFY(isPackageManaged(program, d.filePath("info")));
    QVERIFY(!isPackageManaged(d.filePath("usr/bin/missing"), d.filePath("info")));
}

QTEST_GUILESS_MAIN(TestUpdateInstall)
#include "test_updateinstall.moc"
