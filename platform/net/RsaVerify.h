#pragma once
// Recovers the message an RSA signature carries (PKCS #1 v1.5, block type 1, the
// padding checked by OpenSSL), so the caller can compare it with what it expects.
#include <QByteArray>
#include <QString>

namespace platform::net {

enum class RsaAnswer {
    Recovered = 0,     // message holds the signed bytes
    BadSignature = 1,  // the signature text is empty or not whole hexadecimal pairs
    TooLarge = 3,      // the signature is longer than the key's modulus
    BadKey = 4,        // the key text is not an RSA public key of 2048 bits or more
    NotSigned = 5,     // the padding does not check: another key, or changed bytes
    OtherError = 7,
};

// signatureHex: the signature's bytes as hexadecimal text, surrounding blanks ignored.
// publicKeyHex: the DER form (SubjectPublicKeyInfo) of the key as hexadecimal text.
RsaAnswer RsaRecover(const QString& signatureHex, const QString& publicKeyHex, QByteArray& message);

} // namespace platform::net
