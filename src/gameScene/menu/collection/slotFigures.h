#pragma once

#include <array>

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "gameFunction/player/ownedEntries.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

/// Under a team slot: the card's hit points, attack and evasion, each by its label. The group's origin is the
/// slot's centre; an empty slot shows nothing.
class SlotFigures : public Group {
public:
    SlotFigures() = default;
    SlotFigures(Assets& assets, const BitmapText* fonts);

    void show(const OwnedCard* card);
    const std::array<Handle<BitmapString>, 3>& numbers() const { return numbers_; }

private:
    std::array<Handle<BitmapString>, 3> numbers_;
};

}  // namespace fivefold
