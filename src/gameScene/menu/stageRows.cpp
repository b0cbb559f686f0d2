/*
 * Turns the catalogue's numbered records into the lists that the menu shows. Keys are built from
 * consecutive numbers and looked up until one is missing, so a gap in the numbering ends a list.
 * stageHeaders and subStages both filter the result of listed, which has already applied the
 * player's progress, and return their own copies of the records.
 */
#include "gameScene/menu/stageRows.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace fivefold {
namespace {

bool isBranch(std::string_view stageId) {
    return !stageId.starts_with("m");
}

// Numbers below ten get a leading zero: main 7 gives "m07", branch 12 gives "s12".
std::string stageKey(bool branch, int number) {
    std::string digits = std::to_string(number);
    return std::string(branch ? "s" : "m") + (number < 10 ? "0" : "") + digits;
}

Found<StageRecord> stageRecord(const Catalogue& catalogue, bool branch, int number, Language language) {
    const std::string key = stageKey(branch, number);
    return branch ? catalogue.getBranchStage(key, language) : catalogue.getMainStage(key, language);
}

/// Main stages open while their `front` has been reached; branch stages are all open.
bool stageOpen(const Player& player, const StageRecord& stage) {
    // A `front` of "m05" is reached when recordStage is "m07", as 5 <= 7. A record without digits
    // counts as -1, which leaves stages with a numbered `front` locked.
    return isBranch(stage.battlestage) || stage.front.empty() ||
           numberInId(stage.front) <= numberInId(player.recordStage);
}

/// Every listed stage of one list, in number order, up to the first locked or missing one.
std::vector<StageRecord> listed(const Catalogue& catalogue, const Player& player, bool branch, Language language) {
    std::vector<StageRecord> stages;
    // Numbering starts at 0, with "m00" or "s00". A locked main stage also hides the stages after
    // it, even those whose own `front` has been reached.
    for (int number = 0;; ++number) {
        auto stage = stageRecord(catalogue, branch, number, language);
        if (!stage || !stageOpen(player, *stage)) break;
        stages.push_back(*std::move(stage).take());
    }
    return stages;
}

}  // namespace

int numberInId(std::string_view id) {
    const auto digits = std::ranges::find_if(id, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    int number = -1;
    const auto start = id.data() + (digits - id.begin());
    // Parsing stops at the first non-digit. An id without digits, or with a number too large for
    // int, fails here and gives -1.
    if (std::from_chars(start, id.data() + id.size(), number).ec != std::errc{}) return -1;
    return number;
}

std::string mapKey(int number) {
    return std::string("map") + (number < 10 ? "0" : "") + std::to_string(number);
}

std::vector<MapRecord> shownMaps(const Catalogue& catalogue, const Player& player, Language language) {
    std::vector<MapRecord> maps;
    for (int number = 1;; ++number) {
        auto map = catalogue.getMap(mapKey(number), language);
        // Just a missing key ends the search; a locked map is skipped and later ones can still be
        // listed.
        if (!map) break;
        // A `front` that is never reached keeps its map hidden for good.
        if (map->front.empty() || numberInId(map->front) <= numberInId(player.recordMap))
            maps.push_back(*std::move(map).take());
    }
    return maps;
}

std::vector<StageRecord> stageHeaders(const Catalogue& catalogue, const Player& player, const MapRecord& map,
                                      Language language) {
    std::vector<StageRecord> headers;
    for (auto& stage : listed(catalogue, player, map.stageswitch != 0, language))
        if (stage.header() && stage.stageby == map.map) headers.push_back(std::move(stage));
    return headers;
}

std::vector<StageRecord> subStages(const Catalogue& catalogue, const Player& player, const StageRecord& header,
                                   Language language) {
    std::vector<StageRecord> rows;
    // The sequence must continue the rows found so far: 1, 2, 4 gives two rows, and a 2 that comes
    // before the 1 in number order is passed over.
    for (auto& stage : listed(catalogue, player, isBranch(header.battlestage), language))
        if (stage.depend == header.battlestage && stage.sequence == static_cast<int>(rows.size()) + 1)
            rows.push_back(std::move(stage));
    return rows;
}

bool stageCleared(const Player& player, const StageRecord& stage) {
    const auto& cleared = isBranch(stage.battlestage) ? player.clearBranchStage : player.clearStage;
    return std::ranges::find(cleared, stage.battlestage) != cleared.end();
}

}  // namespace fivefold
