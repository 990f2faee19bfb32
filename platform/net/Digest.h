#pragma once
// Message digests and their hexadecimal text, on OpenSSL's EVP interface.
#include <QByteArray>
#include <QString>

namespace platform::net {

// The 16-byte MD5 digest (RFC 1321) of the bytes; empty only when OpenSSL fails.
QByteArray Md5(const QByteArray& bytes);

// Two digits per byte, first byte first, leading zero below 16.
QString HexUpper(const QByteArray& bytes);
QString HexLower(const QByteArray& bytes);

// The bytes that a text of hexadecimal digit pairs stands for (either case).
// False for an odd length or any other character.
bool HexDecode(const QString& text, QByteArray& bytes);

} // namespace platform::net
