#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fivefold::server {

/// `length` characters drawn evenly from `alphabet` with the system's secure random source.
std::string secureText(std::size_t length, std::string_view alphabet);

inline constexpr std::string_view upperAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view lettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Lower-case hexadecimal digests.
std::string md5Hex(std::string_view text);
std::string sha256Hex(std::string_view text);
/// The SHA-256 digest of a file's bytes, read a piece at a time; nothing when it cannot be read.
std::optional<std::string> sha256HexOfFile(const std::filesystem::path& file);

/// Compares without leaking where two texts first differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace fivefold::server
