// What the real start-up has mapped into the process at the event loop's first idle with the
// main window exposed, the update check on (against a closed loopback port): nothing that is
// loaded on first use. Read from /proc/self/maps at that moment, once per process, since what is
// loaded stays.
#include "core/moduleloader.h"
#include "net/networkmodule.h"
#include "net/updatethread.h"
#include "support/testsettings.h"
#include "ui/shell/menue_f.h"
#include "ui/shell/startup.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

// The file names of every file mapped into this process.
QStringList mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // address, permissions, offset, device, inode, then the path
        const QString path =
            QString::fromUtf8(line).section(u' ', 5, -1, QString::SectionSkipEmpty);
        if (path.startsWith(u'/'))
            names.append(QFileInfo(path.trimmed()).fileName());
    }
    names.removeDuplicates();
    return names;
}

QStringList startingWith(const QStringList &names, const QString &start)
{
    QStringList found;
    for (const QString &name : names)
        if (name.startsWith(start))
            found.append(name);
    return found;
}

} // namespace

class TestFirstIdle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void nothing_loaded_on_first_use_is_mapped_at_the_first_idle_data();
    void nothing_loaded_on_first_use_is_mapped_at_the_first_idle();
    void the_update_check_starts_after_the_first_idle_and_loads_the_network_itself();

private:
    std::unique_ptr<Startup> m_startup;
    bool m_idleSeen = false;
    bool m_checkStartedAtIdle = true;
    QStringList m_atFirstIdle;
    QStringList m_afterCheck;
    bool m_checkEnded = false;
};

void TestFirstIdle::initTestCase()
{
    StartupSettings settings = testsupport::testSettings();
    QVERIFY(settings.startUpdateCheck);
    m_startup = std::make_unique<Startup>(settings);
    QSignalSpy ended(m_startup.get(), &Startup::updateCheckFinished);

    // the moment the program's own event loop would first wait with the window up, as in
    // QApplication::exec (a test's qWait never waits in the loop and so never idles)
    QEventLoop loop;
    const QMetaObject::Connection hook = connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            Tf_Menue *menue = m_startup->f_Menue();
            if (m_idleSeen || !menue || !menue->isVisible() || !menue->windowHandle() ||
                !menue->windowHandle()->isExposed())
                return;
            m_idleSeen = true;
            m_atFirstIdle = mappedFiles();
            const TUpdateThread *check = m_startup->updateThread();
            m_checkStartedAtIdle = check && (check->isRunning() || check->isFinished());
            loop.quit();
        });
    m_startup->create();
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(hook);
    QVERIFY(m_idleSeen);

    m_checkEnded = !ended.isEmpty() || ended.wait(15000);
    m_afterCheck = mappedFiles();
}

void TestFirstIdle::cleanupTestCase()
{
    m_startup.reset();
}

void TestFirstIdle::nothing_loaded_on_first_use_is_mapped_at_the_first_idle_data()
{
    // the start of a file name that must not be mapped yet
    QTest::addColumn<QString>("library");
    QTest::newRow("any module of the program") << "libtarvolo-";
    QTest::newRow("libcurl") << "libcurl";
    QTest::newRow("libssh2 (libcurl's)") << "libssh2";
    QTest::newRow("LDAP (libcurl's)") << "libldap";
    QTest::newRow("RTMP (libcurl's)") << "librtmp";
    QTest::newRow("nghttp2 (libcurl's)") << "libnghttp2";
    QTest::newRow("GnuTLS (libcurl's)") << "libgnutls";
    QTest::newRow("OpenSSL (libcurl's)") << "libssl";
    QTest::newRow("Qt Multimedia (the video)") << "libQt6Multimedia";
    QTest::newRow("GStreamer (the video)") << "libgst";
    QTest::newRow("Qt Help (the help)") << "libQt6Help";
    QTest::newRow("Qt Sql (the help's)") << "libQt6Sql";
    QTest::newRow("Qt Print Support (printing)") << "libQt6PrintSupport";
    QTest::newRow("libarchive (unpacking an update)") << "libarchive";
    QTest::newRow("libxml2 (libarchive's)") << "libxml2";
}

void TestFirstIdle::nothing_loaded_on_first_use_is_mapped_at_the_first_idle()
{
    QFETCH(QString, library);
    QVERIFY(!m_atFirstIdle.isEmpty());
    const QStringList found = startingWith(m_atFirstIdle, library);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
}

void TestFirstIdle::the_update_check_starts_after_the_first_idle_and_loads_the_network_itself()
{
    QVERIFY(!m_checkStartedAtIdle);
    QVERIFY(m_checkEnded);
    // the check ran (its line against the closed port) with the module it loaded itself,
    // which the reading of the maps above would have seen
    QVERIFY(ModuleLoader::isLoaded(kNetworkModule));
    QVERIFY2(!startingWith(m_afterCheck, QString::fromLatin1(kNetworkModule.file)).isEmpty(),
             qPrintable(m_afterCheck.join(QStringLiteral(", "))));
    QVERIFY(!startingWith(m_afterCheck, QStringLiteral("libcurl")).isEmpty());
}

QTEST_MAIN(TestFirstIdle)
#include "test_first_idle.moc"
