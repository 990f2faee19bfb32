/*
 * Computes MD5 digests through OpenSSL's one-shot EVP_Digest, and turns bytes into hexadecimal
 * text and back.
 */
#include "platform/net/Digest.h"

#include <openssl/evp.h>

namespace platform::net {

QByteArray Md5(const QByteArray& bytes)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest answers 1 on success. Any other answer gives an empty array, and success fills
    // length with 16 for MD5.
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), out, &length, EVP_md5(), nullptr) != 1) return {};
    return QByteArray(reinterpret_cast<const char*>(out), int(length));
}

namespace {
QString hex(const QByteArray& bytes, const char* digits)
{
    QString text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The high nibble is written first: byte 0x3A gives "3A" or "3a", and 0x05 gives "05".
        text += QLatin1Char(digits[b >> 4]);
        text += QLatin1Char(digits[b & 0x0F]);
    }
    return text;
}

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    // -1 marks a character that is not a hex digit, in either case.
    return -1;
}
} // namespace

QString HexUpper(const QByteArray& bytes) { return hex(bytes, "0123456789ABCDEF"); }
QString HexLower(const QByteArray& bytes) { return hex(bytes, "0123456789abcdef"); }

bool HexDecode(const QString& text, QByteArray& bytes)
{
    bytes.clear();
    // An odd length is refused before any pair is read, leaving bytes empty. A bad digit later
    // leaves the pairs decoded before it.
    if (text.size() % 2 != 0) return false;
    bytes.reserve(text.size() / 2);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const int high = digitValue(text[i]);
        const int low = digitValue(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes += char((high << 4) | low);
    }
    return true;
}

} // namespace platform::net
