#pragma once

#include <optional>
#include <string>

#include "gameDataSet/cardRecord.h"
#include "gameDataSet/possessionRecords.h"
#include "gameFunction/player/unknownFields.h"

namespace fivefold {

/// Plus values are raised by strengthening alone.
struct CardPlus {
    int hpPlus = 0;
    int powPlus = 0;
    int vitPlus = 0;
    int agiPlus = 0;
    int atkPlus = 0;
    int avoidPlus = 0;
    int critPlus = 0;
    int hitPlus = 0;

    bool operator==(const CardPlus&) const = default;
};

/// A card the player owns: the catalogue's record with its texts emptied, its stats at the entry's level, and
/// what the player has made of it. Referred to by `posId`, never by position.
struct OwnedCard : CardRecord, CardPlus {
    int posId = 0;
    int lv = 1;
    int maxLv = 20;
    double expValue = 0;   ///< Experience within the level.
    int maxExp = 0;        ///< Experience the level needs.
    double nextLvExp = 0;  ///< `maxExp` - `expValue`.
    int upTimes = 0;
    int hpstrTime = 0;
    int powstrTime = 0;
    int vitstrTime = 0;
    int agistrTime = 0;
    int atkstrTime = 0;
    int avoidstrTime = 0;
    int critstrTime = 0;
    int hitstrTime = 0;
    std::optional<std::string> csp;  ///< `no` of the equipped possession.
    UnknownFields unknown;

    bool operator==(const OwnedCard&) const = default;
};

/// A possession in the box (not worn by a card).
struct OwnedPossession : PossessionRecord {
    int posId = 0;
    UnknownFields unknown;

    bool operator==(const OwnedPossession&) const = default;
};

/// An item in the box. The currencies are never entries.
struct OwnedItem : ItemRecord {
    int posId = 0;
    bool select = false;  ///< Placed in a strengthening slot.
    UnknownFields unknown;

    bool operator==(const OwnedItem&) const = default;
};

}  // namespace fivefold
