/*
 * Checks the XXTEA cipher, the hexadecimal helpers and the MD5 hash against fixed results, by
 * round trips and with damaged input.
 */
#include <gtest/gtest.h>

#include "services/cipher/vx_convert_utils.h"
#include "services/cipher/vx_xxtea.h"
#include "services/server/vx_server.h"

namespace ember {
namespace {

TEST(Cipher, MatchesOutsidePeers) {
    std::array<uint32_t, 2> words{};
    VxXXTEA::EncryptWords(words, {});
    EXPECT_EQ(words, (std::array<uint32_t, 2>{0x053704ab, 0x575d8c80}));
    EXPECT_EQ(VxConvertUtils::BytesToHexString(VxXXTEA::Encrypt("flying swords", "0123456789abcdefXYZ"), false),
              "77eb41eebee9bab0de68579756b62e7d7f3e35a1");
    // A short key is filled up with NUL bytes, so writing two of them out changes nothing.
    EXPECT_EQ(VxXXTEA::Encrypt("x", "short"), VxXXTEA::Encrypt("x", std::string("short\0\0", 7)));
}

TEST(Cipher, GivesBackEveryLengthAndRefusesDamage) {
    for (std::string text = "\xff"; text.size() < 300; text += static_cast<char>(text.size())) {
        const std::string cipher = VxXXTEA::Encrypt(text, "key");
        // The text is rounded up to whole words and one word is added: 5 bytes give 8 + 4 = 12.
        ASSERT_EQ(cipher.size(), (text.size() + 3) / 4 * 4 + 4);
        ASSERT_EQ(VxXXTEA::Decrypt(cipher, "key"), text);
        ASSERT_FALSE(VxXXTEA::Decrypt(cipher, "other"));
        ASSERT_FALSE(VxXXTEA::Decrypt(cipher.substr(1), "key"));
    }
    EXPECT_EQ(VxXXTEA::Decrypt("", "key"), "");
    EXPECT_THROW(VxXXTEA::DecryptToString("abcd", "key"), std::invalid_argument);
    // Decrypt returns the bytes unchanged, whereas the string form replaces what is not UTF-8 with
    // U+FFFD.
    EXPECT_EQ(VxXXTEA::DecryptBase64StringToString(VxXXTEA::EncryptToBase64String("剑\xff!\xe5", "k"), "k"),
              "剑\uFFFD!\uFFFD");
}

TEST(Cipher, ReadsHexadecimalAndHashesAscii) {
    // An odd number of digits is read as if a zero stood in front.
    EXPECT_EQ(VxConvertUtils::HexStringToBytes("abc"), "\x0a\xbc");
    EXPECT_EQ(VxConvertUtils::HexStringToBytes(" \n"), "");
    EXPECT_THROW(VxConvertUtils::HexStringToBytes("0g"), std::invalid_argument);
    EXPECT_EQ(VxConvertUtils::BytesToHexString("\x0a\xbc", true), "0ABC");
    EXPECT_EQ(VxServer::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // A character outside ASCII is hashed as a single question mark.
    EXPECT_EQ(VxServer::GetMD5Hash("a剑b"), VxServer::GetMD5Hash("a?b"));
}

}  // namespace
}  // namespace ember
