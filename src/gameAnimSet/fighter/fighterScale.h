#pragma once

#include <string_view>

namespace fivefold {

/// How much larger than its sheet the battle draws a fighter: the three giants at 2.5, everyone else at 1.3. The
/// sheets are drawn to these scales so that every fighter stands on the same ground line.
constexpr bool isGiantFighter(std::string_view id) {
    return id == "c116" || id == "c117" || id == "c118";
}

constexpr double fighterScale(std::string_view id) {
    return isGiantFighter(id) ? 2.5 : 1.3;
}

}  // namespace fivefold
