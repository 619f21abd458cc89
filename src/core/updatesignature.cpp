/*
 * Decides whether a control file carries a valid detached Ed25519 signature, and turns each
 * verdict into a German reason. check decodes the built-in public key and the signature with a
 * strict base64 helper that also demands the exact byte length. It then hands both to libsodium's
 * detached verification, and reason maps each verdict to its message. The key is judged first, so
 * a build without a usable key reports NoKey even when the server does send a signature.
 */
#include "core/updatesignature.h"

#include <optional>
#include <sodium.h>

namespace UpdateSignature {

namespace {

// Returns nothing for text that is not pure base64 after trimming, or that decodes to any other
// length than bytes; for example, a valid 32-byte key passed where 64 bytes are expected fails.
std::optional<QByteArray> strictBase64(const QByteArray &text, qsizetype bytes)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

Verdict check(const QByteArray &controlFile, const QByteArray &signature,
              const QString &publicKeyBase64)
{
    const auto key = strictBase64(publicKeyBase64.toLatin1(), crypto_sign_PUBLICKEYBYTES);
    // A key that is present but malformed or of the wrong length counts as no key, the same as a
    // blank one.
    if (publicKeyBase64.trimmed().isEmpty() || !key)
        return Verdict::NoKey;
    // Only a null array means the server has no .sig; an empty but non-null array falls through to
    // strictBase64 and ends as Invalid.
    if (signature.isNull())
        return Verdict::Missing;
    const auto sig = strictBase64(signature, crypto_sign_BYTES);
    // sodium_init gives a negative result only on failure, and 1 when libsodium is already set up,
    // so repeated checks pass here; a library that cannot start yields Invalid, so nothing is
    // installed.
    if (!sig || sodium_init() < 0)
        return Verdict::Invalid;
    // The signature covers the exact bytes of the control file, so a single changed byte makes rc
    // non-zero.
    const int rc = crypto_sign_verify_detached(
        reinterpret_cast<const unsigned char *>(sig->constData()),
        reinterpret_cast<const unsigned char *>(controlFile.constData()),
        quint64(controlFile.size()), reinterpret_cast<const unsigned char *>(key->constData()));
    return rc == 0 ? Verdict::Valid : Verdict::Invalid;
}

QString reason(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Valid:
        return {};
    case Verdict::NoKey:
        return QStringLiteral("Das Update ist nicht signiert: Dieses Programm wurde ohne "
                              "Schlüssel zum Prüfen von Updates erstellt, darum wird nichts "
                              "installiert.");
    case Verdict::Missing:
        return QStringLiteral("Das Update ist nicht signiert: Der Server hat keine Signatur "
                              "zur Steuerdatei, darum wird nichts installiert.");
    case Verdict::Invalid:
        return QStringLiteral("Die Signatur des Updates ist ungültig: Die Steuerdatei stammt "
                              "nicht vom Hersteller oder wurde verändert, darum wird nichts "
                              "installiert.");
    }
    // Reached only for a value outside the four enumerators; it gives an empty text, as for Valid.
    return {};
}

} // namespace UpdateSignature
