// The update check's worker without windows: what it reports, in which order, and that it
// stops when asked, against a real FTP server on loopback.
#include "core/moduleloader.h"
#include "net/updatethread.h"
#include "net/webupdate.h"
#include "support/ftppeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using testsupport::FtpPeer;

namespace {

TWebUpdate::Settings settingsFor(int port)
{
    TWebUpdate::Settings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.user = QStringLiteral("tarvolo");
    s.password = testsupport::kUpdatePassword;
    // a file without a version stamp: any announced version is newer
    s.localFile = QCoreApplication::applicationFilePath();
    s.connectTimeoutMs = 2000;
    s.totalTimeoutMs = 5000;
    return s;
}

// Everything the thread emits, in the order it arrives on this (the GUI's) thread.
struct Recorder : QObject
{
    QStringList events;
    explicit Recorder(TUpdateThread &check)
    {
        connect(&check, &TUpdateThread::statusLine, this,
                [this](const QString &line) { events << QStringLiteral("status ") + line; });
        connect(&check, &TUpdateThread::fileProgress, this, [this](const QString &, int p, int s) {
            events << QStringLiteral("progress %1/%2").arg(p).arg(s);
        });
        connect(&check, &TUpdateThread::whatsNew, this, [this](const QStringList &lines) {
            events << QStringLiteral("whatsnew ") + lines.join(u'|');
        });
        connect(&check, &TUpdateThread::checkEnded, this,
                [this](bool answer) { events << QStringLiteral("end %1").arg(answer); });
    }
};

} // namespace

class TestUpdateThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reports_every_step_in_order_and_ends_with_the_answer();
    void a_stopped_check_ends_at_once_without_an_answer_data();
    void a_stopped_check_ends_at_once_without_an_answer();
    void without_a_component_it_ends_without_a_word();
    void a_passive_reply_naming_another_address_is_not_followed();
    void a_slow_goodbye_holds_back_neither_the_answer_nor_the_end();

private:
    QTemporaryDir m_temp;
};

void TestUpdateThread::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    ModuleLoader::setFolder(QStringLiteral(TARVOLO_MODULE_DIR));
}

void TestUpdateThread::reports_every_step_in_order_and_ends_with_the_answer()
{
    const QByteArray inf = "[Version]\nText=Tarvolo 2.0\nNumber=2.0.0.0\n[WhatsNew]\n"
                           "File=whatsnew.txt\n";
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"), inf},
                  {QStringLiteral("whatsnew.txt"), "Neu:\r\nschneller\r\n"}});
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    TUpdateThread check;
    check.setComponent(std::make_shared<TWebUpdate>(settingsFor(peer.server->port())));
    Recorder got(check);
    QSignalSpy starting(&check, &TUpdateThread::checkStarting);
    check.start();
    QVERIFY(check.wait(15000));
    QTRY_VERIFY(!got.events.isEmpty() && got.events.last().endsWith(u"getrennt"));

    const QString exe = QCoreApplication::applicationFilePath();
    const QStringList expected = {
        QStringLiteral("status Connect to host : 127.0.0.1 port %1").arg(peer.server->port()),
        QStringLiteral("status Verbunden: 220 Tarvolo test server ready."),
        QStringLiteral("status Angemeldet: 230 Login successful."),
        QStringLiteral("status Herunterladen: Tarvolo.INF"),
        QStringLiteral("progress %1/%1").arg(inf.size()),
        QStringLiteral("status Heruntergeladen: Tarvolo.INF (%1 Bytes)").arg(inf.size()),
        QStringLiteral("status Version check : Version compare of ") + exe +
            QStringLiteral(": with Tarvolo 2.0:2.0.0.0"),
        QStringLiteral("status Neuere Version vorhanden"),
        QStringLiteral("status Herunterladen: whatsnew.txt"),
        QStringLiteral("progress 17/17"),
        QStringLiteral("status Heruntergeladen: whatsnew.txt (17 Bytes)"),
        QStringLiteral("whatsnew Neu:|schneller"),
        // the answer as soon as it is known, before the goodbye to the server
        QStringLiteral("end 1"),
        QStringLiteral("status Verbindung zum Server getrennt"),
    };
    QCOMPARE(got.events, expected);
    QCOMPARE(starting.count(), 1);
    // the downloads are gone again (the peer's own folder lies there too)
    QVERIFY(QDir(m_temp.path()).entryList(QDir::Files).isEmpty());
}

void TestUpdateThread::a_stopped_check_ends_at_once_without_an_answer_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("lastLine");
    // connected, no greeting: libcurl waits in the connection phase
    QTest::newRow("peer that accepts and never answers")
        << QStringList{QStringLiteral("--bare")} << QStringLiteral("Update-Prüfung abgebrochen");
    QTest::newRow("peer that greets late")
        << QStringList{QStringLiteral("--greeting-delay"), QStringLiteral("30")}
        << QStringLiteral("Update-Prüfung abgebrochen");
}

void TestUpdateThread::a_stopped_check_ends_at_once_without_an_answer()
{
    QFETCH(QStringList, options);
    QFETCH(QString, lastLine);
    FtpPeer peer({}, options);
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    TWebUpdate::Settings s = settingsFor(peer.server->port());
    // far longer than the wait below: only the stop can end the check in time
    s.connectTimeoutMs = 10000;
    s.totalTimeoutMs = 60000;
    TUpdateThread check;
    check.setComponent(std::make_shared<TWebUpdate>(s));
    Recorder got(check);
    check.start();
    // connected and said so: libcurl waits for the greeting now
    QTRY_VERIFY_WITH_TIMEOUT(peer.connections() == 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(got.events.join(u'\n').contains(QStringLiteral("Connect to host")),
                             5000);

    check.requestInterruption();
    QVERIFY2(check.wait(3000), "the check did not stop");
    QTRY_VERIFY(!got.events.isEmpty() && got.events.last().endsWith(lastLine));
    QVERIFY(!got.events.join(u'\n').contains(QStringLiteral("end ")));
}

void TestUpdateThread::without_a_component_it_ends_without_a_word()
{
    TUpdateThread check;
    Recorder got(check);
    check.start();
    QVERIFY(check.wait(5000));
    QCoreApplication::processEvents();
    QVERIFY(got.events.isEmpty());
}

void TestUpdateThread::a_passive_reply_naming_another_address_is_not_followed()
{
    // pyftpdlib names 127.0.0.2 in its reply to PASV (and refuses EPSV); nothing listens
    // there: only a client that connects to the control connection's address gets the file
    const QByteArray inf = "[Version]\nText=Tarvolo 2.0\nNumber=2.0.0.0\n";
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"), inf}},
                 {QStringLiteral("--pasv-address"), QStringLiteral("127.0.0.2")});
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    TUpdateThread check;
    check.setComponent(std::make_shared<TWebUpdate>(settingsFor(peer.server->port())));
    Recorder got(check);
    check.start();
    QVERIFY(check.wait(15000));
    QTRY_VERIFY(got.events.contains(QStringLiteral("end 1")));
    QVERIFY2(got.events.contains(
                 QStringLiteral("status Heruntergeladen: Tarvolo.INF (%1 Bytes)").arg(inf.size())),
             qPrintable(got.events.join(u'\n')));
}

void TestUpdateThread::a_slow_goodbye_holds_back_neither_the_answer_nor_the_end()
{
    // the server answers QUIT only after 20 s
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"), "[Version]\nNumber=2.0.0.0\n"}},
                 {QStringLiteral("--quit-delay"), QStringLiteral("20")});
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    TUpdateThread check;
    check.setComponent(std::make_shared<TWebUpdate>(settingsFor(peer.server->port())));
    Recorder got(check);
    check.start();
    QTRY_VERIFY_WITH_TIMEOUT(got.events.contains(QStringLiteral("end 1")), 10000);
    // the answer is there while the server still sits on its reply to QUIT
    QVERIFY(!peer.server->output().contains(QStringLiteral("QUIT ANSWERED")));
    // and the check itself ends without waiting for that reply
    QVERIFY2(check.wait(10000), "the check waited for the reply to QUIT");
    QTRY_VERIFY(got.events.last().endsWith(u"getrennt"));
    QVERIFY(peer.server->output().contains(QStringLiteral("QUIT RECEIVED")));
    QVERIFY(!peer.server->output().contains(QStringLiteral("QUIT ANSWERED")));
    QVERIFY(QDir(m_temp.path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestUpdateThread)
#include "test_updatethread.moc"
