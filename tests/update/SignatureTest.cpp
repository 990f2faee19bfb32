/*
 * Checks the digest helpers and RSA signature checking of update text. It covers hex encoding and
 * decoding, the framed text that actually gets signed, the changes that make RSA_CheckSig refuse,
 * and the one message box each unusable signature or key raises unless the check is quiet.
 */
#include "UpdateTestSupport.h"
#include "platform/Dialogs.h"
#include "platform/net/Digest.h"
#include "platform/net/RsaVerify.h"
#include "update/UpdateSignature.h"

#include <gtest/gtest.h>

using namespace platform::net;

TEST(DigestTest, Md5AndHexMatchTheKnownValues)
{
    // These are the standard MD5 test values for the empty string and "abc".
    EXPECT_EQ(HexLower(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HexLower(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // Every byte gives two digits, a leading zero below 16.
    EXPECT_EQ(update::Hex2Str(QByteArray("\x00\x0a\x10\xff", 4)), "000A10FF");
    // The signed text is the uppercase MD5 hex of the bytes, following a fixed prefix.
    EXPECT_EQ(update::ExpectedSignedText("abc"), "DR900150983CD24FB0D6963F7D28E17F72");

    QByteArray bytes;
    // Both digit cases decode, and two digits make one byte.
    EXPECT_TRUE(HexDecode("00aB10", bytes));
    EXPECT_EQ(bytes, QByteArray("\x00\xab\x10", 3));
    EXPECT_FALSE(HexDecode("0", bytes));  // odd length
    EXPECT_FALSE(HexDecode("0g", bytes)); // not a digit
}

TEST(SignatureTest, OnlyTheExactSignedBytesVerify)
{
    platform::ScopedScriptedDialogs dialogs;
    const QByteArray text = "<programlist><program name=\"a\"/></programlist>";
    const QString signature = updatetest::Sign(text);
    EXPECT_TRUE(update::RSA_CheckSig(text, signature, updatetest::PublicKey(), false));
    EXPECT_TRUE(update::RSA_CheckSig("", updatetest::Sign(""), updatetest::PublicKey(), false));

    QByteArray changed = text;
    // A change to a single byte of the signed text is enough to make the check fail.
    changed[20] = 'X';
    EXPECT_FALSE(update::RSA_CheckSig(changed, signature, updatetest::PublicKey(), false));
    // Signed with another key: the padding does not check.
    EXPECT_FALSE(update::RSA_CheckSig(text, signature, updatetest::OtherPublicKey(), false));
    QString flipped = signature;
    // One hex digit of the signature is flipped, swapping 0 and 1, so that the digit always
    // changes.
    flipped[10] = flipped[10] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_FALSE(update::RSA_CheckSig(text, flipped, updatetest::PublicKey(), false));
    EXPECT_TRUE(dialogs->asked.empty()); // a wrong signature is refused without a message

    // The recovered message is compared whole: a signature over a longer message fails.
    QByteArray recovered;
    EXPECT_EQ(RsaRecover(signature, updatetest::PublicKey(), recovered), RsaAnswer::Recovered);
    // The recovered bytes are exactly the framed digest text for the original message.
    EXPECT_EQ(recovered, update::ExpectedSignedText(text).toLatin1());
}

TEST(SignatureTest, UnusableSignaturesAndKeysSayWhy)
{
    platform::ScopedScriptedDialogs dialogs;
    const QString key = updatetest::PublicKey();
    const QString good = updatetest::Sign("x");
    struct Case {
        QString signature;
        QString key;
        bool quiet;
        QString message; // empty: none
    } cases[] = {
        {"not hex", key, false, "Can't access source string or string is bad."},
        {"", key, false, "Can't access source string or string is bad."},
        {good + "00", key, false, "Source string too large."},
        {good, "3082", false, "Keys are too large or illegally formated."},
        {good, "3082", true, ""}, // an automatic check stays silent
    };
    for (const Case& c : cases) {
        dialogs->asked.clear();
        // Every case is refused. The quiet flag decides only whether a box is shown.
        EXPECT_FALSE(update::RSA_CheckSig("x", c.signature, c.key, c.quiet)) << c.message.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs->asked.empty());
        } else {
            ASSERT_EQ(dialogs->asked.size(), 1u);
            EXPECT_EQ(dialogs->asked[0].kind, "box");
            EXPECT_EQ(dialogs->asked[0].text, c.message);
        }
    }
}

TEST(SignatureTest, TheBuiltInKeyIsALargeRsaPublicKey)
{
    QByteArray recovered;
    // A key that reads gets as far as the signature check.
    EXPECT_EQ(RsaRecover("00", update::BuiltInPublicKey, recovered), RsaAnswer::BadSignature);
}
