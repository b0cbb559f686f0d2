/*
 * Wraps OpenSSL for random text, digests and comparison. Text in memory is digested in one call
 * through hexDigest, a file through a streaming context, and both end in hex. A failing random
 * source or digest set-up throws, while an unreadable file gives an empty optional.
 */
#include "server/secrets.h"

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace fivefold::server {
namespace {

std::string hex(const unsigned char* digest, unsigned int length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int at = 0; at < length; ++at) {
        // The high half of the byte goes first, so 0xA3 becomes "a3".
        hex += digits[digest[at] >> 4];
        hex += digits[digest[at] & 15];
    }
    return hex;
}

std::string hexDigest(const EVP_MD* kind, std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, kind, nullptr) != 1) {
        throw std::runtime_error("the digest library failed");
    }
    return hex(digest.data(), length);
}

}  // namespace

std::string secureText(std::size_t length, std::string_view alphabet) {
    // Bytes at or above the largest multiple of the alphabet's size are drawn again, so no character is favoured.
    const unsigned limit = 256 - 256 % alphabet.size();
    std::string text;
    std::array<unsigned char, 64> bytes{};
    while (text.size() < length) {
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
            throw std::runtime_error("the secure random source failed");
        }
        for (const unsigned char byte : bytes) {
            if (byte < limit && text.size() < length) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

std::string md5Hex(std::string_view text) {
    return hexDigest(EVP_md5(), text);
}

std::string sha256Hex(std::string_view text) {
    return hexDigest(EVP_sha256(), text);
}

std::optional<std::string> sha256HexOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("the digest library failed");
    }
    std::array<char, 64 * 1024> piece{};
    // The last, short piece makes read fail but still leaves a count, hence the second test. A
    // file of 150000 bytes arrives as 65536, 65536 and 18928.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
        EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);
    return hex(digest.data(), length);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace fivefold::server
