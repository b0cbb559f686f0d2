/*
 * Turns a won battle into changes of the player's record. `settleStage` first fixes the grade, the
 * experience and the MVP, since the card gains and drops are worked out from them, then credits
 * what was won and ends with the progress and the player's level. The lists of cleared stages
 * carry the state between the two public functions: `settleStage` reads them for the first-clear
 * bonus, so `battleEnd`, which adds the stage to them, has to run after that.
 */
#include "gameFunction/fight/stageResults.h"

#include <algorithm>
#include <cmath>

#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/player/levels.h"

namespace fivefold {

namespace {

// Pads to two digits to match the stage ids: 6 gives "m06", 12 gives "m12".
std::string twoDigit(char letter, int number) {
    return std::string(1, letter) + (number < 10 ? "0" : "") + std::to_string(number);
}

// Cutting two characters leaves "p01", whose first letter `stageNumber` skips, so "map01" gives 1.
// An id of another form, an empty one included, gives 0 and so ranks below every map numbered from
// 1.
int mapNumber(std::string_view mapId) {
    return mapId.starts_with("map") ? stageNumber(mapId.substr(2)) : 0;
}

/// The first map after `mapId` whose `front` is `mapId`.
std::optional<std::string> nextMap(std::string_view mapId, const Catalogue& catalogue) {
    // Counts up from the map's own number, passing over maps with another `front`. The first
    // number without a map ends the search, so the map ids must run without a gap.
    for (int n = mapNumber(mapId) + 1;; ++n) {
        const std::string id = "map" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        const auto map = catalogue.getMap(id, Language::english);
        if (!map) return std::nullopt;
        if (map->front == mapId) return map->map;
    }
}

void grant(Player& player, const std::string& id, const Catalogue& catalogue, const GameSet& gameSet) {
    if (!id.empty()) credit(player, id, 1, catalogue, gameSet);
}

}  // namespace

bool battleEnd(Player& player, std::string_view stageId, const std::string& playTime, const Catalogue& catalogue) {
    const std::string stage(stageId);
    // Ids that begin with "m" are main stages; the rest are branch stages, which never touch the
    // record stage or the maps.
    if (!stageId.starts_with("m")) {
        // Kept in rising stage number; a branch won out of order takes its place, so it is recorded all the same.
        auto& branches = player.clearBranchStage;
        if (std::find(branches.begin(), branches.end(), stage) != branches.end()) return false;
        // The binary search relies on the list being sorted by number: with stages 3 and 7
        // recorded, a win of 5 goes between them.
        const auto place =
            std::upper_bound(branches.begin(), branches.end(), stageNumber(stageId),
                             [](int number, const std::string& won) { return number < stageNumber(won); });
        branches.insert(place, stage);
        return false;
    }
    const auto record = catalogue.getMainStage(stageId, Language::english);
    if (!record) return false;
    const int number = stageNumber(stageId);
    bool firstMap = false;
    // `recordStage` is the furthest point reached. A win below it is a replay and adds no entry or
    // time.
    if (stageNumber(player.recordStage) <= number) {
        player.recordStage = stage;
        if (!record->finalstage.empty()) {
            // The map number must rise, so `recordMap` never moves back and "map01" is reported as
            // first cleared only while no map is recorded.
            if (record->finalstage == "1" && mapNumber(record->stageby) > mapNumber(player.recordMap)) {
                player.recordMap = record->stageby;
                firstMap = record->stageby == "map01";
                if (const auto next = nextMap(record->stageby, catalogue)) player.lastPlayMap = *next;
            }
            // The record moves one past the won stage: after "m05" it is "m06", and a replay of
            // "m05" then fails the test above, since 6 is not at most 5.
            player.recordStage = twoDigit('m', number + 1);
        }
        player.clearStage.push_back(stage);
        if (!player.clearStageTime) player.clearStageTime.emplace();
        player.clearStageTime->push_back({stage, playTime});
    } else if (record->finalstage == "1") {
        // Replaying a map's last stage still points the player to the following map but leaves the
        // records as they are.
        if (const auto next = nextMap(record->stageby, catalogue)) player.lastPlayMap = *next;
    }
    return firstMap;
}

std::optional<StageRewards> settleStage(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                                        std::string_view stageId, const Catalogue& catalogue, const GameSet& gameSet,
                                        Random& random, UnixTime now) {
    if (!result.won) return std::nullopt;
    const bool main = stageId.starts_with("m");
    const auto settings = main ? catalogue.getStageSet(stageId, Language::english)
                               : catalogue.getBranchStageSet(stageId, Language::english);
    // A stage without settings is still settled, with the default values.
    const StageSettings stage = settings ? *settings : StageSettings{};
    const std::string id(stageId);
    StageRewards r;
    r.grade = bcGrade(result.gauge, gameSet);
    // The bounds are half and one and a half times the stage's experience, cut to whole numbers:
    // 25 gives 12 and 37. This one draw serves both the cards and the player.
    r.stageExp = random.between(static_cast<int>(stage.exp * 0.5), static_cast<int>(stage.exp * 1.5));
    r.mvp = theMvp(team, gameSet);
    r.cards = giveCardExperience(player, team, r.stageExp, r.mvp, catalogue, gameSet);
    const auto drop = [&](int n) {
        const std::string key = id + "_" + std::to_string(n);
        return main ? catalogue.getStageItem(key, Language::english)
                    : catalogue.getBranchStageItem(key, Language::english);
    };
    // Drops are numbered from 1 under keys such as "m05_1"; the first missing number ends the
    // list.
    for (int n = 1; auto record = drop(n); ++n) {
        if (auto won = rollDrop(*record, stage.goldpm, r.grade, random)) r.drops.push_back(*won);
    }
    if (!player.teaching) {
        for (int n = 1; auto record = catalogue.getMapItem("item" + std::to_string(n), Language::english); ++n) {
            Drop unscaled = *record;
            unscaled.switchOn = 0;  // Map drops never take the grade.
            if (auto won = rollDrop(unscaled, stage.goldpm, r.grade, random)) r.mapDrops.push_back(*won);
        }
    }
    // The rolled drops already carry their scaled amounts, so they are credited as they stand.
    for (const auto* list : {&r.drops, &r.mapDrops}) {
        for (const Drop& d : *list) credit(player, d.no, d.amount, catalogue, gameSet);
    }
    r.noLosses = result.noLosses;
    r.skillKill = result.bySkill;
    r.firstClear =
        std::find(player.clearStage.begin(), player.clearStage.end(), id) == player.clearStage.end() &&
        std::find(player.clearBranchStage.begin(), player.clearBranchStage.end(), id) == player.clearBranchStage.end();
    // The three bonuses are independent, so one win can bring them all. During teaching the second
    // is withheld, though `skillKill` is still reported.
    if (r.noLosses) grant(player, stage.bonus1, catalogue, gameSet);
    if (r.skillKill && !player.teaching) grant(player, stage.bonus2, catalogue, gameSet);
    if (r.firstClear) grant(player, stage.bonus3, catalogue, gameSet);
    r.playTime = playTimeText(result.playSeconds);
    r.firstMapCleared = battleEnd(player, stageId, r.playTime, catalogue);
    player.exp += r.stageExp;
    // The experience passed already includes this win's gain, so the line above must come first.
    r.playerLevelUp = playerExpCalculusInGame(player, player.exp, now, gameSet);
    player.teachBattleWin = true;
    return r;
}

}  // namespace fivefold
