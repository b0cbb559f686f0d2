#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameDataSet/language.h"
#include "gameFunction/player/ownedEntries.h"
#include "gameFunction/player/unknownFields.h"

namespace fivefold {

/// Five positions, each the `posId` of an owned card or -1.
using Team = std::array<int, 5>;
constexpr int emptyPosition = -1;

struct DeviceInfo {
    std::string device;    ///< The device's model name.
    std::string platform;  ///< The platform name.

    bool operator==(const DeviceInfo&) const = default;
};

struct CurrencyCount {
    int all = 0;   ///< Earned.
    int cost = 0;  ///< Spent.
    int left = 0;  ///< The balance at the last upload.

    bool operator==(const CurrencyCount&) const = default;
};

/// Soul earned, and purchases of each kind.
struct SoulCount {
    int mat3 = 0;
    int energe = 0;
    int capsule = 0;
    int stuffbox = 0;
    int cspbox = 0;
    int cardbox = 0;
    int teambox = 0;

    bool operator==(const SoulCount&) const = default;
};

struct ClearTime {
    std::string stage;
    std::string time;  ///< The battle's play time as text.

    bool operator==(const ClearTime&) const = default;
};

/// The game server's PvP record; any field may be missing.
struct PvpRecord {
    std::optional<int> score;
    std::optional<int> win;
    std::optional<int> lose;
    std::optional<std::string> lastLose;  ///< Account id of the last player who won against this one.
    std::optional<std::string> laseLose;  ///< Added by the repair.
    UnknownFields unknown;

    bool operator==(const PvpRecord&) const = default;
};

/// The player's progress, collection and server bookkeeping. Its JSON form ("player.json", and the record the
/// game server keeps) uses these field names. Optional fields are those whose absence the repair looks for.
struct Player {
    std::string id;   ///< Empty until the account is known; such a record is never written or uploaded.
    std::string pwd;  ///< Never shown or logged.
    std::string name;
    DeviceInfo deviceInfo;

    int lv = 1;
    double exp = 0;  ///< Within the current level.
    int maxexp = 346;
    int stamina = 20;
    int maxstamina = 20;
    std::int64_t stamintime = 0;  ///< Unix seconds at which stamina is full; now while it is.

    int mat1 = 2000;
    int mat2 = 0;
    int mat3 = 4;
    CurrencyCount mat1Cal;
    CurrencyCount mat2Cal;
    SoulCount mat3Cal;

    std::vector<OwnedCard> myCards;
    std::vector<OwnedPossession> myCsp;
    std::vector<OwnedItem> myStuff;
    int cardBox = 50;
    int stuffBox = 20;
    int cspBox = 20;
    int teamSort = 2;
    int cspSort = 1;
    int stuffSort = 0;
    std::string capsuleCard;

    std::map<std::string, Team, std::less<>> team;  ///< "t1" .. "t" + `maxteam`.
    int maxteam = 2;
    int currentteam = 1;
    std::string mycuttentteam = "{}";  ///< Read by nothing; kept as JSON text.

    std::string recordMap = "map00";
    std::string recordStage = "m00";
    std::string lastPlayMap = "map01";
    std::vector<std::string> clearStage;
    std::optional<std::vector<ClearTime>> clearStageTime;
    std::vector<std::string> clearBranchStage;
    std::string playingStage;
    bool firstTime = true;

    bool teaching = true;
    int teachNum = 1;
    bool teachBattleWin = false;

    std::vector<int> mailID;
    std::vector<int> mailRead;
    std::vector<int> mailTake;
    std::optional<int> recordMailID;
    std::vector<int> newsID;
    std::vector<int> newsRead;
    int newsRecordID = 0;

    std::optional<Language> language;  ///< Written {"set": code}.
    std::optional<bool> commentMap01;  ///< Written {"map01": …} under `comment`.
    std::optional<bool> bossPassTime;  ///< Written {"passTime": …} under `boss`.
    std::optional<PvpRecord> pvp;

    UnknownFields unknown;

    bool operator==(const Player&) const = default;
};

/// The key of team number n: "t1" ...
std::string teamKey(int number);
/// The battle team, or nothing when `currentteam` names none.
const Team* battleTeam(const Player& player);

/// The code the lookups take: the record's, or -1 while none is set.
inline Language languageOf(const Player& player) {
    return player.language.value_or(Language::unchosen);
}

}  // namespace fivefold
