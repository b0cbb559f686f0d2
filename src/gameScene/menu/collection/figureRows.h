#pragma once

#include <array>

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/handle.h"
#include "engine/display/text.h"
#include "gameFunction/menu/strengthening.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {

/// Where the seven rows of a strengthening's figures lie: the labels' left edge, the right edges of the "before"
/// and "after" columns, the first row's centre and the distance between rows, all in content units.
struct FigureRowsLayout {
    double labelLeft = 0;
    double beforeRight = 254;
    double afterRight = 408;
    double firstRow = 0;
    double rowPitch = 52;
    double labelSize = 18;
};

/// The seven rows (level, max level, hp, damage, avoid, crit, hit correction) of a strengthening's preview or
/// result: a label in the player's language, the "before" number in `spfont` and the "after" one in
/// `cardtypefont`, both right-aligned.
class FigureRows {
public:
    static constexpr std::size_t rows = 7;

    FigureRows(Assets& assets, Group& parent, const BitmapText* fonts, Language language, FigureRowsLayout layout);

    /// Empty figures show the labels only.
    void show(const StrengthenFigures& before, const StrengthenFigures& after);
    void clear();
    /// The group of the "after" numbers, which blinks.
    Handle<Group> afterGroup() const { return afterGroup_; }
    const std::array<Handle<BitmapString>, rows>& before() const { return before_; }
    const std::array<Handle<BitmapString>, rows>& after() const { return after_; }

private:
    Handle<Group> group_;
    Handle<Group> afterGroup_;
    std::array<Handle<BitmapString>, rows> before_;
    std::array<Handle<BitmapString>, rows> after_;
};

/// The seven figures as the rows show them: crit in hundredths of a percent as a decimal.
std::array<std::string, FigureRows::rows> figureTexts(const StrengthenFigures& figures);

}  // namespace fivefold
