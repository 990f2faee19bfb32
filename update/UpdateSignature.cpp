/*
 * Checks a signature by recovering the RSA-signed message and comparing it byte for byte with the
 * prefix followed by the upper-case hexadecimal MD5 of the covered bytes. Any answer other than a
 * recovered message leaves the result false. Unless quiet, that answer's message is shown in a
 * plain box.
 */
#include "update/UpdateSignature.h"

#include "core/ErrorReportingProperties.h"
#include "platform/Dialogs.h"
#include "platform/net/Digest.h"
#include "platform/net/RsaVerify.h"

namespace update {

namespace {
QString messageFor(platform::net::RsaAnswer answer)
{
    using platform::net::RsaAnswer;
    switch (answer) {
    case RsaAnswer::BadSignature: return QStringLiteral("Can't access source string or string is bad.");
    case RsaAnswer::TooLarge: return QStringLiteral("Source string too large.");
    case RsaAnswer::BadKey: return QStringLiteral("Keys are too large or illegally formated.");
    case RsaAnswer::OtherError: return QStringLiteral("Some other error occured.");
    // Answers without a text, the recovered answer among them, show no box.
    default: return {};
    }
}
} // namespace

QString Hex2Str(const QByteArray& bytes) { return platform::net::HexUpper(bytes); }

QString ExpectedSignedText(const QByteArray& bytes)
{
    return SignedPrefix + Hex2Str(platform::net::Md5(bytes));
}

bool RSA_CheckSig(const QByteArray& bytes, const QString& signature, const QString& publicKey, bool quiet)
{
    // Stays false unless the comparison below is reached and succeeds.
    bool verified = false;
    Guarded("cUpdate_RSA_CheckSig-PlainText", [&](int& spot) {
        // Latin-1 is enough, since the expected text is the prefix and hexadecimal digits.
        const QByteArray expected = ExpectedSignedText(bytes).toLatin1();
        spot = 1;
        QByteArray recovered;
        const auto answer = platform::net::RsaRecover(signature, publicKey, recovered);
        spot = 2;
        if (answer == platform::net::RsaAnswer::Recovered) {
            verified = recovered == expected; // the whole message, byte for byte
            return;
        }
        const QString message = messageFor(answer);
        if (!quiet && !message.isEmpty()) platform::Dialogs().messageBox(message, nullptr);
    });
    return verified;
}

} // namespace update
