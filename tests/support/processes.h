#pragma once

// Child processes started by tests: every wait is bounded.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

struct ProcessRun
{
    bool finished = false; // ended by itself within the bound
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool ok() const { return finished && exitCode == 0; }
    QByteArray output() const { return out + err; }
};

// Runs a program to its end, killed after timeoutMs.
inline ProcessRun runBounded(const QString &program, const QStringList &args, int timeoutMs,
                             const QString &dir = {})
{
    QProcess p;
    if (!dir.isEmpty())
        p.setWorkingDirectory(dir);
    p.start(program, args);
    ProcessRun r;
    r.finished = p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit;
    if (!r.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// An offscreen program's environment; with a home, one of its own without the caller's XDG folders.
inline QProcessEnvironment offscreenEnvironment(const QString &home = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!home.isEmpty()) {
        env.insert(QStringLiteral("HOME"), home);
        for (const char *xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.remove(QString::fromLatin1(xdg));
    }
    return env;
}

// Starts the program offscreen in its own home and ends it again once it has kept running for
// runMs; an empty answer means it did, otherwise what went wrong.
inline QString keepsRunning(const QString &program, const QString &home, int runMs = 2000)
{
    QProcess p;
    p.setProcessEnvironment(offscreenEnvironment(home));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, {});
    if (!p.waitForStarted(10000))
        return p.errorString();
    if (p.waitForFinished(runMs))
        return QStringLiteral("ended by itself: ") + QString::fromLocal8Bit(p.readAll());
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return {};
}

} // namespace testsupport
