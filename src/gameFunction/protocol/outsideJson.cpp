#include "gameFunction/protocol/outsideJson.h"

#include <nlohmann/json.hpp>

namespace fivefold {

namespace {

/// Whether the arrays and objects of the text nest no deeper than the limit; brackets inside strings do not count.
/// Text that is not JSON may pass: the decoder refuses it.
bool shallowEnough(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepestOutsideJson) return false;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> decodeOutsideJson(std::string_view text, std::size_t largest) {
    if (text.size() > largest || !shallowEnough(text)) return std::nullopt;
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace fivefold
