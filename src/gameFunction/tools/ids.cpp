/*
 * Reads the decimal number that ends an id.
 */
#include "gameFunction/tools/ids.h"

#include <charconv>

namespace fivefold {

std::optional<int> idNumber(std::string_view id) {
    // For an id of digits only the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is parsed.
    const auto digits = id.find_last_not_of("0123456789") + 1;
    if (digits >= id.size()) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(id.data() + digits, id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return number;
}

}  // namespace fivefold
