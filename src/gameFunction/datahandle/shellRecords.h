#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameFunction/datahandle/account.h"
#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/datahandle/versionRecord.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// The page state values that the calls act on.
namespace page {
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
}  // namespace page

/// Whether the page state is a battle's return to the menu.
bool leavingBattle(std::string_view pageState);
/// Whether the page state is a running battle.
bool inBattle(std::string_view pageState);

/// The records the whole game shares; app builds one and hands it to the calls and the screens.
struct ShellRecords {
    std::optional<Player> player;  ///< Nothing until the account read or a file gives one.
    Account account;               ///< Empty `id` while none is known.
    MailBox mail;
    NewsList news;
    VersionRecord version;
    std::vector<int> cardChance;               ///< Element i is the chance of card "c" + i, in whole percent.
    std::string page;                          ///< The page state.
    bool initPlayerName = false;               ///< The first-name entry shows before the menu.
    std::optional<std::string> bossPushAlert;  ///< A remote message the menu has not shown yet.
    std::string transID, transNum;             ///< The texts typed for a take-over.
};

}  // namespace fivefold
