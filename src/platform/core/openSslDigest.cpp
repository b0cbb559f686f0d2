/*
 * Supplies MD5 sums as text and random bytes from OpenSSL, throwing PlatformError when the library
 * fails.
 */
#include "platform/core/openSslDigest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/platformError.h"

namespace fivefold {

std::string OpenSslDigest::md5(std::string_view text) const {
    unsigned char sum[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), sum, &length, EVP_md5(), nullptr) != 1) {
        throw PlatformError("the MD5 digest is not available");
    }
    std::string hex;
    // Two digits a byte with a leading zero, so 10 gives "0a" and the 16 bytes always make 32
    // characters.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", sum[i]);
    return hex;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // A count of 0 gives an empty string without asking the library.
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw PlatformError("the system gives no secure random numbers");
    }
    return bytes;
}

}  // namespace fivefold
