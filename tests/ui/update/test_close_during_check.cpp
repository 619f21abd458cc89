#include "support/ftppeer.h"
#include "support/processes.h"
#include "support/servers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testsupport::Files;
using testsupport::FtpPeer;

// Closing the main window while the update check is busy ends the program at once: no waiting
// for the check, no abort of its running thread, no download left in the temporary folder.
class TestCloseDuringCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closing_the_window_ends_the_program_at_once_data();
    void closing_the_window_ends_the_program_at_once();
};

void TestCloseDuringCheck::closing_the_window_ends_the_program_at_once_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("serverGaveUp"); // what the peer says when the program waited
    // the peer accepts, never answers, and gives up after 8 s; the program's own time-outs
    // are longer: a program that waits for its check ends only once the peer gave up
    QTest::newRow("waiting for the greeting")
        << QStringLiteral("connecting") << Files{}
        << QStringList{QStringLiteral("--bare"), QStringLiteral("--hold"), QStringLiteral("8")}
        << QStringLiteral("HOLD ENDED");
    // 2 KiB a second of a control file of 200 KiB: the download would take 100 s
    QTest::newRow("in the middle of a download")
        << QStringLiteral("downloading")
        << Files{{QStringLiteral("Tarvolo.INF"),
                  "[Version]\nNumber=2.0.0.0\n" + QByteArray(200 * 1024, ';')}}
        << QStringList{QStringLiteral("--throttle"), QStringLiteral("2048")}
        << QStringLiteral("never");
    // the answer is shown; the server holds its reply to QUIT for 30 s
    QTest::newRow("while the server delays its reply to QUIT")
        << QStringLiteral("answered")
        << Files{{QStringLiteral("Tarvolo.INF"), "[Version]\nNumber=2.0.0.0\n"}}
        << QStringList{QStringLiteral("--quit-delay"), QStringLiteral("30")}
        << QStringLiteral("QUIT ANSWERED");
}

void TestCloseDuringCheck::closing_the_window_ends_the_program_at_once()
{
    QFETCH(QString, when);
    QFETCH(Files, files);
    QFETCH(QStringList, options);
    QFETCH(QString, serverGaveUp);
    FtpPeer peer(files, options);
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QProcess program;
    QProcessEnvironment env = testsupport::offscreenEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TARVOLO_CLOSE_DURING_CHECK),
                  {QString::number(peer.server->port()), when});
    QVERIFY(program.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(peer.connections() == 1, 10000);
    // A bound far beyond what a loaded machine needs (the program ends within about a second);
    // what decides is the order: the program is gone before the peer gives up on it, the
    // download ends or the server answers QUIT.
    const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(25000);
    if (!ended) {
        program.kill();
        program.waitForFinished(3000);
    }
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(ended, "the program did not end after its window was closed");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no signal
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(!err.contains(QStringLiteral("QThread")), qPrintable(err));
    QVERIFY2(!err.contains(QStringLiteral("Destroyed")), qPrintable(err));
    // A check that nothing happens, not a wait for an event: the peer had no time to give up
    // yet; this short while lets whatever it might still say reach its pipe.
    QTest::qWait(100);
    const QString said = peer.server->output();
    QVERIFY2(!said.contains(serverGaveUp), qPrintable(said));
    if (when == u"connecting")
        QTRY_VERIFY_WITH_TIMEOUT(peer.server->output().contains(QStringLiteral("CLIENT CLOSED")),
                                 5000);
    // nothing of the downloads is left
    const QStringList left =
        QDir(temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

QTEST_GUILESS_MAIN(TestCloseDuringCheck)
#include "test_close_during_check.moc"
