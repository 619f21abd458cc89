/*
 * Checks RecentFiles, a most-recent-first list of documents kept in a JSON file. Adding an entry
 * moves it to the front without duplicating it, and the list keeps at most kMaximum entries.
 * Relative paths come back absolute. Documents that no longer exist, or a list file that is not
 * valid JSON, drop out of what files() returns. Two objects on the same list file see each other's
 * additions. All documents and list files live in m_dir, which the test functions share.
 */
#include "core/recentfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRecentFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void list_keeps_the_last_eight_most_recent_first();
    void missing_and_damaged_entries_are_dropped();
    void default_file_is_in_the_xdg_config_folder();

private:
    // Creates an empty file under m_dir and returns its path. The file must exist on disk, because
    // files() leaves out entries whose file is gone.
    QString document(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    QTemporaryDir m_dir;
};

void TestRecentFiles::list_keeps_the_last_eight_most_recent_first()
{
    RecentFiles recent(m_dir.filePath(QStringLiteral("config/tarvolo/zuletzt.json")));
    QStringList opened;
    // Ten documents are added one by one. Prepending keeps opened in most-recent-first order, the
    // order files() should report.
    for (int i = 1; i <= 10; ++i) {
        opened.prepend(document(QStringLiteral("Betrieb %1.tarvolo").arg(i)));
        QVERIFY(recent.add(opened.first()));
    }
    QCOMPARE(recent.files(), opened.mid(0, RecentFiles::kMaximum));

    // opening one again puts it first, once
    QVERIFY(recent.add(opened.at(4)));
    // The re-added document moves to the front while the others keep their order, and the list
    // stays kMaximum long.
    QStringList expected = opened.mid(0, RecentFiles::kMaximum);
    expected.move(4, 0);
    QCOMPARE(recent.files(), expected);

    // kept across programs, and as absolute paths
    const QString relative = QDir(QDir::currentPath()).relativeFilePath(opened.at(2));
    // A second object on the same list file adds a path relative to the working directory. The
    // first object must then list the absolute path first.
    QVERIFY(
        RecentFiles(m_dir.filePath(QStringLiteral("config/tarvolo/zuletzt.json"))).add(relative));
    QCOMPARE(recent.files().first(), opened.at(2));

    QVERIFY(recent.remove(opened.at(2)));
    QVERIFY(!recent.files().contains(opened.at(2)));
}

void TestRecentFiles::missing_and_damaged_entries_are_dropped()
{
    const QString listFile = m_dir.filePath(QStringLiteral("damaged/zuletzt.json"));
    RecentFiles recent(listFile);
    const QString kept = document(QStringLiteral("bleibt.tarvolo"));
    const QString gone = document(QStringLiteral("geloescht.tarvolo"));
    QVERIFY(recent.add(kept));
    QVERIFY(recent.add(gone));
    QVERIFY(QFile::remove(gone));
    // The deleted document is dropped even though it was the last one added.
    QCOMPARE(recent.files(), QStringList{kept});

    // a list that is no JSON is an empty list, and the next add writes it anew
    QFile file(listFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Cut-off JSON is written over the list file while the object still exists.
    file.write("{\"zuletzt\": [1, ");
    file.close();
    QCOMPARE(recent.files(), QStringList());
    QVERIFY(recent.add(kept));
    QCOMPARE(recent.files(), QStringList{kept});
}

void TestRecentFiles::default_file_is_in_the_xdg_config_folder()
{
    // The variable is put back right after the call, so later tests run with the environment they
    // had before.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("xdg")).toLocal8Bit());
    const QString file = RecentFiles::defaultFile();
    qputenv("XDG_CONFIG_HOME", before);
    QCOMPARE(file, m_dir.filePath(QStringLiteral("xdg/tarvolo/zuletzt.json")));
}

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "test_recentfiles.moc"
