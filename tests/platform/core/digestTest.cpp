/*
 * Checks the MD5 digest against known values, and the random bytes for their length and for
 * differing between calls.
 */
#include <gtest/gtest.h>

#include "platform/core/openSslDigest.h"

namespace fivefold {
namespace {

TEST(DigestTest, Md5InLowerCaseHex) {
    const OpenSslDigest digest;
    EXPECT_EQ(digest.md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(digest.md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // The explicit length keeps the zero byte in the input; without it the string would end after
    // "a".
    EXPECT_EQ(digest.md5(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}

TEST(DigestTest, SecureRandomBytesDiffer) {
    const auto first = secureRandomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, secureRandomBytes(32));
    EXPECT_EQ(secureRandomBytes(0), "");
}

}  // namespace
}  // namespace fivefold
