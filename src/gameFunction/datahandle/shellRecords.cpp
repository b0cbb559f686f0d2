/*
 * Matches page state texts exactly against two groups; a text in neither group, such as "InMenu",
 * answers false to both.
 */
#include "gameFunction/datahandle/shellRecords.h"

namespace fivefold {

bool leavingBattle(std::string_view pageState) {
    return pageState == page::fightToMenu || pageState == page::bossToMenu || pageState == page::pvpToMenu;
}

bool inBattle(std::string_view pageState) {
    return pageState == page::inFight || pageState == page::inBoss || pageState == page::inPvp;
}

}  // namespace fivefold
