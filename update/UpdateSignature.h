#pragma once
// The signature of the update list and of each download: an RSA signature whose
// recovered message must equal, exactly, a two-character prefix followed by the
// upper-case hexadecimal MD5 digest of the bytes covered.
#include <QByteArray>
#include <QString>

namespace update {

// The project's own RSA public key (DER SubjectPublicKeyInfo, hexadecimal). Only the
// public half exists anywhere in the sources.
extern const char* const BuiltInPublicKey;

// Written before the digest text in every signed message.
inline const QString SignedPrefix = QStringLiteral("DR");

QString Hex2Str(const QByteArray& bytes);

// The message a valid signature over these bytes carries.
QString ExpectedSignedText(const QByteArray& bytes);

// True when signature verifies over bytes with publicKey. A signature or key that cannot
// be used shows the module's message in a plain box, unless quiet.
bool RSA_CheckSig(const QByteArray& bytes, const QString& signature, const QString& publicKey, bool quiet);

} // namespace update
