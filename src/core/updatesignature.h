#pragma once

#include <QByteArray>
#include <QString>

// Whether the update server's control file is the one its maker signed: a detached Ed25519
// signature over the file's exact bytes (base64 of 64 bytes, in "<control file>.sig" beside
// it), checked against the public key the program was built with (base64 of 32 bytes).
namespace UpdateSignature {

enum class Verdict {
    Valid,
    NoKey,   // the program was built without a key: nothing can be trusted
    Missing, // the server has no signature for the control file
    Invalid, // a signature that is not one, or not over these bytes with this key
};

// signature: the .sig file's content (surrounding blanks and line breaks are ignored), or a
// null array when the server has none.
Verdict check(const QByteArray &controlFile, const QByteArray &signature,
              const QString &publicKeyBase64);

// Why an update with this verdict is not installed, in German (empty for Valid).
QString reason(Verdict verdict);

} // namespace UpdateSignature
