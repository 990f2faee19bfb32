/*
 * Recovers the bytes an RSA signature carries, with the signature and the key both given as
 * hexadecimal text. readKey turns the DER public key into an OpenSSL key and refuses any key that
 * is not RSA of at least MinimumKeyBits. RsaRecover then checks the signature's length against the
 * modulus and has OpenSSL undo the PKCS #1 v1.5 padding. Each failing step returns its own
 * RsaAnswer with message left empty, and the unique_ptr deleters free the key and the context on
 * every return.
 */
#include "platform/net/RsaVerify.h"

#include "platform/net/Digest.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace platform::net {

namespace {
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Ctx = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

constexpr int MinimumKeyBits = 2048;

Key readKey(const QString& publicKeyHex)
{
    QByteArray der;
    if (!HexDecode(publicKeyHex.trimmed(), der) || der.isEmpty()) return nullptr;
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    Key key(d2i_PUBKEY(nullptr, &p, long(der.size())));
    // A readable key of another algorithm is refused here, the same as unreadable text.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return nullptr;
    if (EVP_PKEY_get_bits(key.get()) < MinimumKeyBits) return nullptr;
    return key;
}
} // namespace

RsaAnswer RsaRecover(const QString& signatureHex, const QString& publicKeyHex, QByteArray& message)
{
    message.clear();
    Key key = readKey(publicKeyHex);
    if (!key) return RsaAnswer::BadKey;
    QByteArray signature;
    if (!HexDecode(signatureHex.trimmed(), signature) || signature.isEmpty()) return RsaAnswer::BadSignature;
    // For RSA this is the modulus in bytes. A 2048-bit key gives 256, so only a signature of
    // exactly 256 bytes (512 hex digits) goes on.
    const int modulusBytes = EVP_PKEY_get_size(key.get());
    if (signature.size() > modulusBytes) return RsaAnswer::TooLarge;
    if (signature.size() < modulusBytes) return RsaAnswer::BadSignature;

    Ctx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!ctx || EVP_PKEY_verify_recover_init(ctx.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        return RsaAnswer::OtherError;
    // The recovered message is never longer than the modulus. outLength goes in as the room
    // available and comes back as the count written.
    QByteArray out(modulusBytes, '\0');
    size_t outLength = size_t(out.size());
    const auto* in = reinterpret_cast<const unsigned char*>(signature.constData());
    if (EVP_PKEY_verify_recover(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &outLength, in,
                                size_t(signature.size()))
        != 1) {
        ERR_clear_error(); // the failure is answered; leave no stale error for the next OpenSSL call
        return RsaAnswer::NotSigned;
    }
    out.truncate(qsizetype(outLength));
    message = out;
    return RsaAnswer::Recovered;
}

} // namespace platform::net
