#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace testsupport {

// A key pair for signed updates, made at test time with the distributors' tool
// (tools/updatesign.cpp), and the signatures it makes.
class UpdateKey
{
public:
    explicit UpdateKey(const QString &tool) : m_tool(tool)
    {
        QProcess keygen;
        keygen.start(m_tool, {QStringLiteral("keygen"), secretFile()});
        if (keygen.waitForFinished(10000) && keygen.exitCode() == 0)
            m_publicKey = QString::fromLatin1(keygen.readAllStandardOutput().trimmed());
    }

    bool isValid() const { return !m_publicKey.isEmpty(); }
    // base64, as the build setting TARVOLO_UPDATE_PUBLIC_KEY takes it
    QString publicKey() const { return m_publicKey; }
    QString secretFile() const { return m_dir.filePath(QStringLiteral("geheim.key")); }

    // The content of "<control file>.sig" for data, as the tool writes it.
    QByteArray sign(const QByteArray &data) const
    {
        const QString file = m_dir.filePath(QStringLiteral("Tarvolo.INF"));
        QFile::remove(file);
        QFile::remove(file + QStringLiteral(".sig"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return {};
        f.close();
        QProcess sign;
        sign.start(m_tool, {QStringLiteral("sign"), secretFile(), file});
        if (!sign.waitForFinished(10000) || sign.exitCode() != 0)
            return {};
        QFile sig(file + QStringLiteral(".sig"));
        return sig.open(QIODevice::ReadOnly) ? sig.readAll() : QByteArray();
    }

private:
    QString m_tool;
    QTemporaryDir m_dir;
    QString m_publicKey;
};

} // namespace testsupport
