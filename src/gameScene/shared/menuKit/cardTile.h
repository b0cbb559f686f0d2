#pragma once

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gameFunction/player/ownedEntries.h"

namespace fivefold {

/// One card in a frame: its portrait tile and level (its name where the tile is missing), or an empty frame. The
/// group's origin is the frame's centre.
class CardTile : public Group {
public:
    /// How the level reads: "Lv 7" on a tile, or as the card lists write it, " LV.7" (with a blank below 10) and
    /// "LV.10".
    enum class Level { tile, list };

    CardTile() = default;
    explicit CardTile(Assets& assets, Level level = Level::tile);

    /// Shows `card` under its catalogue name, or the empty frame for none.
    void show(const OwnedCard* card, const std::string& name);

private:
    Assets* assets_ = nullptr;
    Level form_ = Level::tile;
    Handle<Picture> portrait_;
    Handle<Text> name_;
    Handle<Text> level_;
};

/// A level as the card lists write it: " LV.9", "LV.10".
std::string listLevelText(int lv);

}  // namespace fivefold
