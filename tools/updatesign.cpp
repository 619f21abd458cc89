// tarvolo-update-sign: makes the key pair that update control files are signed with, and signs
// a control file. For distributors (README, "For distributors") and for the tests.
//
//   tarvolo-update-sign keygen <secret key file>
//       writes a new secret key (base64, readable only by its owner) and prints the public key
//       (base64), the value of the build setting TARVOLO_UPDATE_PUBLIC_KEY
//   tarvolo-update-sign sign <secret key file> <control file>
//       writes <control file>.sig, the detached Ed25519 signature over the file's exact bytes

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <sodium.h>

namespace {

int usage()
{
    std::fputs("Aufruf: tarvolo-update-sign keygen <Schlüsseldatei>\n"
               "        tarvolo-update-sign sign <Schlüsseldatei> <Steuerdatei>\n",
               stderr);
    return 2;
}

int fail(const char *what, const QString &path)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(path));
    return 1;
}

bool writeFile(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(permissions) ||
        f.write(data) != data.size())
        return false;
    return f.commit();
}

int keygen(const QString &secretPath)
{
    if (QFile::exists(secretPath))
        return fail("Die Schlüsseldatei gibt es schon; sie wird nicht überschrieben", secretPath);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    const QByteArray secret =
        QByteArray(reinterpret_cast<const char *>(sk), sizeof sk).toBase64() + '\n';
    sodium_memzero(sk, sizeof sk);
    if (!writeFile(secretPath, secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail("Die Schlüsseldatei kann nicht geschrieben werden", secretPath);
    std::printf("%s\n",
                QByteArray(reinterpret_cast<const char *>(pk), sizeof pk).toBase64().constData());
    return 0;
}

int sign(const QString &secretPath, const QString &controlPath)
{
    QFile secretFile(secretPath);
    if (!secretFile.open(QIODevice::ReadOnly))
        return fail("Die Schlüsseldatei kann nicht gelesen werden", secretPath);
    const auto secret = QByteArray::fromBase64Encoding(secretFile.readAll().trimmed(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!secret || secret.decoded.size() != crypto_sign_SECRETKEYBYTES)
        return fail("Die Schlüsseldatei enthält keinen geheimen Schlüssel", secretPath);
    QFile control(controlPath);
    if (!control.open(QIODevice::ReadOnly))
        return fail("Die Steuerdatei kann nicht gelesen werden", controlPath);
    const QByteArray data = control.readAll();
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(data.constData()),
                         quint64(data.size()),
                         reinterpret_cast<const unsigned char *>(secret.decoded.constData()));
    const QByteArray text =
        QByteArray(reinterpret_cast<const char *>(sig), sizeof sig).toBase64() + '\n';
    const QString sigPath = controlPath + QStringLiteral(".sig");
    if (!writeFile(sigPath, text,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther))
        return fail("Die Signatur kann nicht geschrieben werden", sigPath);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (sodium_init() < 0)
        return fail("libsodium startet nicht", QString());
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == u"keygen" && argc == 3)
        return keygen(QFile::decodeName(argv[2]));
    if (command == u"sign" && argc == 4)
        return sign(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
    return usage();
}
