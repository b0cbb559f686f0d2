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
    CardTile() = default;
    explicit CardTile(Assets& assets);

    /// Shows `card` under its catalogue name, or the empty frame for none.
    void show(const OwnedCard* card, const std::string& name);

private:
    Assets* assets_ = nullptr;
    Handle<Picture> portrait_;
    Handle<Text> name_;
    Handle<Text> level_;
};

}  // namespace fivefold
