/*
 * Starts a Python peer script from the test support folder, reads its output until the line "READY
 * <port>" gives the port, keeps every other line, and stops the process on destruction. closedPort
 * yields a loopback port by letting the system pick a free one and releasing it.
 */
#include "support/servers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTcpServer>

namespace testsupport {

QString supportFile(const QString &name)
{
    return QDir(QStringLiteral(TARVOLO_TEST_SUPPORT_DIR)).filePath(name);
}

int closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port; after close() nothing listens there.
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

LoopbackServer::LoopbackServer(const QString &script, const QStringList &arguments)
    : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QStringLiteral(TARVOLO_TEST_PYTHON),
                     QStringList{supportFile(script)} + arguments);
    // When the start fails, m_port stays 0 and isReady() is false.
    if (!m_process->waitForStarted(5000))
        return;
    QByteArray line;
    const QDeadlineTimer limit(20000); // a peer that talks but never gets ready
    // The loop ends on READY, after 20 s in all, or when no output arrives for 10 s; a peer
    // printing a line every 5 s without READY stops at 20 s.
    while (!limit.hasExpired() && m_process->waitForReadyRead(10000)) {
        while (m_process->canReadLine()) {
            line = m_process->readLine().trimmed();
            if (line.startsWith("READY ")) {
                // "READY 2121" yields 2121; a number that does not parse gives 0, which keeps
                // isReady() false.
                m_port = line.mid(6).toInt();
                return;
            }
            m_output += QString::fromUtf8(line) + u'\n';
        }
    }
}

LoopbackServer::~LoopbackServer()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        // terminate() asks for a clean exit first; kill() follows after 3 s.
        if (!m_process->waitForFinished(3000))
            m_process->kill();
        m_process->waitForFinished(3000);
    }
}

QString LoopbackServer::output() const
{
    // Appends whatever arrived since, which is why m_output is mutable.
    m_output += QString::fromUtf8(m_process->readAllStandardOutput());
    return m_output;
}

} // namespace testsupport
