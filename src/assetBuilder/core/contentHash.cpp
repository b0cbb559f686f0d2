/*
 * Folds bytes and numbers into a running 64-bit state, and hashes files through a cache shared by
 * threads. The order of the add calls matters, as each byte is mixed into the result of those
 * before it.
 */
#include "assetBuilder/core/contentHash.h"

#include <fstream>
#include <vector>

namespace fivefold {

ContentHash& ContentHash::add(std::string_view bytes) {
    for (const char byte : bytes) {
        state_ ^= std::uint8_t(byte);
        state_ *= 0x100000001b3ull;
    }
    return *this;
}

// Takes the low byte first by shifting, so the result does not depend on the machine's byte order.
ContentHash& ContentHash::add(std::uint64_t number) {
    for (int i = 0; i < 8; ++i) {
        state_ ^= (number >> (8 * i)) & 0xff;
        state_ *= 0x100000001b3ull;
    }
    return *this;
}

std::uint64_t FileHashes::of(const std::filesystem::path& file) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = known_.find(file); found != known_.end()) return found->second;
    }
    // Reading happens outside the lock, so threads can hash different files at once. Two that ask
    // for the same new file at the same moment both read it.
    ContentHash hash;
    // The path counts too: the same contents under another name hash differently.
    hash.add(file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        hash.add("missing");
    } else {
        std::vector<char> buffer(1 << 16);
        // The last read falls short and fails but still delivers bytes, which gcount catches:
        // 100000 bytes come as 65536 and then 34464.
        while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0) {
            hash.add(std::string_view(buffer.data(), std::size_t(in.gcount())));
        }
    }
    const std::lock_guard lock(mutex_);
    known_[file] = hash.value();
    return hash.value();
}

}  // namespace fivefold
