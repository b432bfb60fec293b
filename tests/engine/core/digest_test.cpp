/*
 * Compares the digests and base64 with well-known values, and checks which malformed base64 is
 * refused.
 */
#include "engine/core/digest.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(Digest, GivesThePublishedCheckValues) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crc32("123456789"), 0xcbf43926);
    EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(EncodeBase64(""), "");
}

TEST(Digest, Base64MayLackItsPaddingButNothingElse) {
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYg==\n"), "foob");
    EXPECT_EQ(DecodeBase64("Zm9vYmE"), "fooba");
    EXPECT_EQ(DecodeBase64("AAAA"), std::string(3, '\0'));
    // In turn: a fifth letter carries only six bits, too few for a byte; padding before the end; a
    // foreign character; and the dash of the URL alphabet.
    for (const char* text : {"Zm9vY", "Zm=v", "Zm9*", "Zm9v----"}) EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace ember
