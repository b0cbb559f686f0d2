#pragma once

#include <array>
#include <optional>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "gameFunction/fight/battle.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

class Stage;
class Scope;

/// The opponent's team at the top right of the duel: a head for each of his cards, tinted grey while it cools
/// down (with its count on it) and dark red once fallen, his skill icons lit as his combo chain allows, his SP bar
/// and a highlight on the card on the field. It waits above its window until the fight starts and slides back up
/// when the match ends.
class OpponentPanel {
public:
    static constexpr double spLength = 290;  ///< The SP bar's length, emptied from the right.

    /// `spPool` is the full SP of a side.
    OpponentPanel(Stage& stage, const BitmapText& fonts, Group& layer, const std::vector<Fighter>& theirs,
                  double spPool);

    /// Follows the battle: slides in with the fight and out at its end, and redraws tints, icons, bar and highlight.
    void redraw(const Battle& battle, Scope& scope);

    /// Hidden while the battle help page is open, and shown again when it closes.
    void giveWay(bool hidden);

    Handle<Group> view() const { return view_; }
    Handle<Group> window() const { return window_; }
    /// The first and last of his slots that hold a card (from 0).
    int firstSlot() const { return first_; }
    int lastSlot() const { return last_; }
    Handle<Picture> head(int slot) const { return heads_[static_cast<std::size_t>(slot)]; }
    Handle<Picture> highlight(int slot) const { return highlights_[static_cast<std::size_t>(slot)]; }
    Handle<Picture> litSkill(int slot) const { return lit_[static_cast<std::size_t>(slot)]; }
    /// The cooldown count on his head: two digits while it counts, empty otherwise.
    Handle<BitmapString> cooldown(int slot) const { return cooldowns_[static_cast<std::size_t>(slot)]; }

private:
    Stage& stage_;
    double spPool_;
    Handle<Group> window_, view_;
    Handle<Picture> spBar_;
    std::array<Handle<Picture>, 5> heads_, lit_, highlights_;
    std::array<Handle<BitmapString>, 5> cooldowns_;
    int first_ = 0, last_ = 0;
    bool in_ = false, out_ = false;
};

}  // namespace fivefold
