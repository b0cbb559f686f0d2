#pragma once

#include <string_view>

namespace fivefold::page {

// The page state: where the player is and where the flow goes next. The loading cover acts on the "...To..." values.
inline constexpr std::string_view none = "";
inline constexpr std::string_view mainToMenu = "mainToMenu";
inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view inMenu = "InMenu";
inline constexpr std::string_view menuToFight = "menuToFight";
inline constexpr std::string_view menuToBoss = "menuToBoss";
inline constexpr std::string_view inFight = "InFight";
inline constexpr std::string_view inBoss = "InBoss";
inline constexpr std::string_view inPvp = "InPvp";
inline constexpr std::string_view fightToMenu = "fightToMenu";
inline constexpr std::string_view bossToMenu = "bossToMenu";
inline constexpr std::string_view pvpToMenu = "pvpToMenu";

}  // namespace fivefold::page
