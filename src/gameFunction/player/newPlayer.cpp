/*
 * Builds the record of a new account and fills the gaps in an existing one. initializePlayer sets
 * the start values and then adds the first entries through newCsp, newStuff and newCards, so they
 * follow the same rules as later ones. playerDataCheck gives missing optional fields their start
 * values and keeps those that are present.
 */
#include "gameFunction/player/newPlayer.h"

#include "gameFunction/player/newEntries.h"

namespace fivefold {

Player initializePlayer(std::string id, std::string pwd, UnixTime now, DeviceInfo device,
                        std::optional<Language> versionLanguage, const Catalogue& catalogue, const GameSet& gameSet) {
    Player player;
    player.id = std::move(id);
    player.pwd = std::move(pwd);
    player.deviceInfo = std::move(device);
    player.stamintime = now.time_since_epoch().count();
    player.clearStageTime.emplace();
    // Both teams name `posId` 1, the number that the first card added to the empty list below
    // receives.
    player.team = {{"t1", {1, emptyPosition, emptyPosition, emptyPosition, emptyPosition}},
                   {"t2", {1, emptyPosition, emptyPosition, emptyPosition, emptyPosition}}};
    player.recordMailID = 2;
    player.language = versionLanguage.value_or(Language::unchosen);
    player.commentMap01 = false;
    player.bossPassTime = false;
    player.pvp.emplace();
    for (int i = 0; i < 3; ++i) newCsp(player, "csp1", catalogue);
    newStuff(player, "mat16", catalogue);
    newStuff(player, "mat9", catalogue);
    newCards(player, "c91", catalogue, gameSet);
    return player;
}

bool playerDataCheck(Player& player, const DeviceInfo& device) {
    if (player.id.empty()) return false;
    // The material figures and the drawn card are reset only together with a missing
    // `clearStageTime`; a record that has one keeps them.
    if (!player.clearStageTime) {
        player.clearStageTime.emplace();
        player.mat1Cal = {};
        player.mat2Cal = {};
        player.mat3Cal = {};
        player.capsuleCard.clear();
    }
    // Replaced at each check, unlike the optional fields below.
    player.deviceInfo = device;
    if (!player.bossPassTime) player.bossPassTime = false;
    if (!player.language) player.language = Language::unchosen;
    if (!player.commentMap01) player.commentMap01 = false;
    if (!player.pvp) player.pvp.emplace();
    if (!player.pvp->laseLose) player.pvp->laseLose = "";
    return true;
}

}  // namespace fivefold
