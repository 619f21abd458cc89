/*
 * Builds the path of this build's Debian package from the test package folder, the project version
 * and the architecture dpkg prints, then runs lintian on it. The test fails if lintian prints any
 * error or warning line or exits non-zero.
 */
#include "support/processes.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using testsupport::ProcessRun;
using testsupport::runBounded;

// Debian's package checker on the package of this build (made by the test package_build): no
// error, no warning.
class TestLintian : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void package_has_no_errors_or_warnings();
};

void TestLintian::package_has_no_errors_or_warnings()
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    // A missing lintian fails the test instead of skipping it, so a machine without lintian cannot
    // pass.
    QVERIFY2(!lintian.isEmpty(), "lintian is missing (make deps)");
    const ProcessRun arch =
        runBounded(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, 10000);
    QVERIFY(arch.ok());
    const QString deb =
        QStringLiteral(TARVOLO_TEST_DEB_DIR "/tarvolo_" TARVOLO_PROJECT_VERSION "_") +
        QString::fromLatin1(arch.out).trimmed() + QStringLiteral(".deb");
    QVERIFY2(QFileInfo(deb).isFile(), qPrintable(deb));

    const ProcessRun r = runBounded(
        lintian, {QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb}, 240000);
    // Only finished is required here, not ok(), so a non-zero exit still reaches the scan below;
    // the exit code is checked last.
    QVERIFY2(r.finished, r.output().constData());
    QStringList findings;
    for (const QByteArray &line : r.output().split('\n')) {
        // With --tag-display-limit 0, repeated tags are not cut short, so every E: and W: line
        // lands in the failure message.
        if (line.startsWith("E: ") || line.startsWith("W: "))
            findings << QString::fromUtf8(line);
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    // and lintian itself found nothing that fails a package
    QVERIFY2(r.exitCode == 0, r.output().constData());
}

QTEST_GUILESS_MAIN(TestLintian)
#include "test_lintian.moc"
