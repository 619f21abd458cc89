#include "core/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The help folder is looked up beside the program first, then below ../share/tarvolo/.
class TestHelpFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
};

void TestHelpFolder::lookup_data()
{
    QTest::addColumn<QStringList>("present"); // files made below the temporary root
    QTest::addColumn<QString>("expected");    // the answer for the program root/bin/tarvolo

    const QString beside = QStringLiteral("bin/Hilfedatei/tarvolo.qch");
    const QString shared = QStringLiteral("share/tarvolo/Hilfedatei/tarvolo.qch");
    QTest::newRow("beside the program (build folder, plain copy)") << QStringList{beside} << beside;
    QTest::newRow("installed under a prefix") << QStringList{shared} << shared;
    QTest::newRow("both: the copy beside the program wins")
        << QStringList{beside, shared} << beside;
    QTest::newRow("neither: the place beside the program") << QStringList{} << beside;
    QTest::newRow("a folder beside without this file: the installed one")
        << QStringList{QStringLiteral("bin/Hilfedatei/pelvar.avi"), shared} << shared;
    QTest::newRow("another program's share folder is not ours")
        << QStringList{QStringLiteral("share/other/Hilfedatei/tarvolo.qch")} << beside;
}

void TestHelpFolder::lookup()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    for (const QString &path : present) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(path).path()));
        QFile f(root.filePath(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // the program named by a path with a ".." in it, as a start from another folder gives
    const QString program = root.filePath(QStringLiteral("bin/../bin/tarvolo"));
    QCOMPARE(QDir::cleanPath(helpFolderFile(program, QStringLiteral("tarvolo.qch"))),
             root.filePath(expected));
}

QTEST_MAIN(TestHelpFolder)
#include "test_helpfolder.moc"
