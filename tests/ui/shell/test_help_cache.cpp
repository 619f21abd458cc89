// The help engine's collection lives in the user's cache folder, built once per help file.
#include "support/guitest.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/menue_f.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

using testsupport::Gui;

namespace {

QString builtHelpFile()
{
    return helpFilePath(QStringLiteral(TARVOLO_EXECUTABLE));
}

QStringList collections(const QString &cache)
{
    return QDir(cache + QStringLiteral("/tarvolo/help"))
        .entryList({QStringLiteral("*.qhc")}, QDir::Files);
}

QString shownPage(HelpWindow &w)
{
    return w.browser()->source().fileName();
}

} // namespace

class TestHelpCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nothing_in_the_temp_folder_while_help_is_open();
    void collection_is_reused_and_rebuilt_when_the_help_file_changes();
    void broken_collection_is_built_anew();

private:
    std::unique_ptr<QTemporaryDir> m_base;
    QString m_tmp;
    QString m_cache;
};

void TestHelpCache::init()
{
    testsupport::pinGermanLocale();
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
    m_tmp = m_base->filePath(QStringLiteral("tmp"));
    m_cache = m_base->filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(m_tmp));
    qputenv("TMPDIR", m_tmp.toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_cache.toLocal8Bit());
}

void TestHelpCache::cleanup()
{
    qunsetenv("TMPDIR");
    qunsetenv("XDG_CACHE_HOME");
    m_base.reset();
}

void TestHelpCache::nothing_in_the_temp_folder_while_help_is_open()
{
    for (int run = 1; run <= 2; ++run) {
        Gui gui(testsupport::quietSettings());
        QTest::keyClick(gui.menue(), Qt::Key_F1);
        HelpWindow *help = gui.menue()->helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(shownPage(*help), QStringLiteral("index.html"));
        const QStringList inTemp =
            QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY2(inTemp.isEmpty(), qPrintable(inTemp.join(u' ')));
        QCOMPARE(collections(m_cache).size(), 1);
    }
}

void TestHelpCache::collection_is_reused_and_rebuilt_when_the_help_file_changes()
{
    const QString helpFile = m_base->filePath(QStringLiteral("tarvolo.qch"));
    QVERIFY(QFile::copy(builtHelpFile(), helpFile));
    const QString first = helpCollectionPath(helpFile);
    QVERIFY(first.startsWith(m_cache + u'/'));
    {
        HelpWindow w(helpFile);
        w.showContents();
        QCOMPARE(shownPage(w), QStringLiteral("index.html"));
    }
    QVERIFY(QFileInfo(first).isFile());
    const QDateTime built = QFileInfo(first).lastModified();
    {
        HelpWindow w(helpFile);
        w.showTopic(100);
        QCOMPARE(shownPage(w), QStringLiteral("urlaub.html"));
    }
    QCOMPARE(QFileInfo(first).lastModified(), built); // opened, not built again

    // a new help file in the same place (a newer time of change) gets its own collection
    QFile file(helpFile);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QFileInfo(helpFile).lastModified().addSecs(60),
                             QFileDevice::FileModificationTime));
    file.close();
    const QString second = helpCollectionPath(helpFile);
    QVERIFY(second != first);
    HelpWindow w(helpFile);
    w.showTopic(30);
    QCOMPARE(shownPage(w), QStringLiteral("ausfallfaktoren.html"));
    QVERIFY(QFileInfo(second).isFile());
    QVERIFY(!QFileInfo::exists(first)); // the old version's collection is gone
}

void TestHelpCache::broken_collection_is_built_anew()
{
    const QString collection = helpCollectionPath(builtHelpFile());
    QVERIFY(QDir().mkpath(QFileInfo(collection).absolutePath()));
    QFile broken(collection);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("left by a crash");
    broken.close();
    HelpWindow w(builtHelpFile());
    w.showTopic(13);
    QCOMPARE(shownPage(w), QStringLiteral("stundenlohn.html"));
    QCOMPARE(collections(m_cache).size(), 1);
}

QTEST_MAIN(TestHelpCache)
#include "test_help_cache.moc"
