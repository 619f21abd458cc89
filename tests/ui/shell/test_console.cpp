#include "core/fileversion.h"
#include "support/processes.h"

#include <QTest>

using testsupport::ProcessRun;
using testsupport::runBounded;

// The built program called from a text console: no display, no Qt platform named. The help,
// the version and a wrong call are answered before Qt would look for a display.
class TestConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answers_without_a_display_data();
    void answers_without_a_display();
};

void TestConsole::initTestCase()
{
    // the program started below inherits this environment
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        qunsetenv(name);
}

void TestConsole::answers_without_a_display_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine"); // of stdout, or of stderr for a wrong call

    const QString version =
        QStringLiteral("Tarvolo ") + GetFileVersion(QStringLiteral(TARVOLO_EXECUTABLE));
    const QString usage = QStringLiteral("Aufruf: tarvolo [OPTION] [DATEI]");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage;
    QTest::newRow("--version: the program file's own version")
        << QStringList{"--version"} << 0 << version;
    QTest::newRow("unknown option")
        << QStringList{"--drucken"} << 2
        << QStringLiteral("tarvolo: unbekannte Option „--drucken“. Hilfe: tarvolo --help");
    QTest::newRow("two files") << QStringList{"a.tarvolo", "b.tarvolo"} << 2
                               << QStringLiteral("tarvolo: nur eine Datei kann geöffnet werden, "
                                                 "„b.tarvolo“ ist eine zweite. Hilfe: tarvolo "
                                                 "--help");
}

void TestConsole::answers_without_a_display()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);

    const ProcessRun r = runBounded(QStringLiteral(TARVOLO_EXECUTABLE), arguments, 20000);
    QVERIFY2(r.finished, r.output().constData());
    QCOMPARE(r.exitCode, exitCode);
    const QString out = QString::fromUtf8(r.out);
    const QString err = QString::fromUtf8(r.err);
    if (exitCode == 0) {
        // nothing from Qt about a missing display or platform
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
        QVERIFY(out.endsWith(QLatin1Char('\n')));
    } else {
        QVERIFY2(out.isEmpty(), qPrintable(out));
        QCOMPARE(err, firstLine + QLatin1Char('\n')); // one line, nothing else
    }
}

QTEST_GUILESS_MAIN(TestConsole)
#include "test_console.moc"
