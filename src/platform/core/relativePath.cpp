/*
 * Builds the path part by part, so "a/./b/" gives root/a/b, while "a/../b" is refused whole.
 */
#include "platform/core/relativePath.h"

namespace fivefold {

std::optional<std::filesystem::path> pathBelow(const std::filesystem::path& root, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path result = root;
    bool any = false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return std::nullopt;
        if (part.empty() || part == ".") continue;
        result /= part;
        any = true;
    }
    // A name such as "./" adds no part, and gives nothing rather than the root itself.
    return any ? std::optional(result) : std::nullopt;
}

}  // namespace fivefold
