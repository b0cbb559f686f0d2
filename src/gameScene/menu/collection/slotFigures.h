#pragma once

#include <array>
#include <string>

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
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

/// One slot of a team: the card's slot picture inside the slot's mask, or the empty slot; the highlight shown while
/// the slot is a target; the card's frame and its level. The group's origin is the slot's centre.
class TeamSlot : public Group {
public:
    TeamSlot() = default;
    TeamSlot(Assets& assets, const BitmapText* fonts);

    void show(const OwnedCard* card);
    bool filled() const { return filled_; }
    /// Shown with the slot's change marker, on a filled slot only.
    void highlight(bool on) { highlight_->visible = on && filled_; }
    bool highlighted() const { return highlight_->visible; }
    const std::string& levelText() const { return level_->text(); }

private:
    Assets* assets_ = nullptr;
    bool filled_ = false;
    Handle<Group> window_;  ///< The slot's picture, clipped.
    Handle<Picture> highlight_;
    Handle<Picture> frame_;
    Handle<Group> levelRow_;
    Handle<BitmapString> level_;
};

}  // namespace fivefold
