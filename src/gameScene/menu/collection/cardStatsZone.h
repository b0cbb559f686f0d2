#pragma once

#include <array>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/ownedEntries.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/menuKit/maskedBar.h"

namespace fivefold {

class Stage;

/// The card details' stats zone: the experience bar with its count, and the six figures (hp, damage, evasion;
/// up-times of the limit, critical, hit correction) taking turns with the six bonuses that strengthening added.
class CardStatsZone {
public:
    static constexpr double experienceStep = 1000;  ///< Experience the bar's count adds at each step.
    static constexpr Millis stepGap{1};
    static constexpr Millis holdTime{2000};  ///< Each side shows this long before the cross-fade.
    static constexpr Millis fadeTime{800};

    /// `fonts` may be null: the numbers then draw nothing.
    CardStatsZone(Stage& stage, Group& zone, const BitmapText* fonts, const GameSet& gameSet);
    CardStatsZone(const CardStatsZone&) = delete;
    CardStatsZone& operator=(const CardStatsZone&) = delete;

    /// Writes every number from the card; the bar stays as it is until `restart`.
    void show(const OwnedCard& card);
    /// The bar counts up from empty to the card's experience, and the figures show first again.
    void restart();
    /// Stops the count and the cross-fade.
    void stop();

    double barShare() const { return bar_->share(); }
    const std::string& experienceText() const { return experience_->text(); }
    const std::array<Handle<BitmapString>, 6>& figures() const { return figures_; }
    const std::array<Handle<BitmapString>, 6>& bonuses() const { return bonuses_; }
    Handle<Group> figureGroup() const { return figureGroup_; }
    Handle<Group> bonusGroup() const { return bonusGroup_; }

private:
    void countStep(double shown);
    void fade(bool toBonuses);

    Stage& stage_;
    const GameSet& gameSet_;
    Handle<MaskedBar> bar_;
    Handle<BitmapString> experience_;
    Handle<Group> figureGroup_, bonusGroup_;
    std::array<Handle<BitmapString>, 6> figures_, bonuses_;
    double target_ = 0;  ///< Experience the count ends at.
    int whole_ = 0;      ///< The level's requirement.
    Scope countScope_, fadeScope_;
};

}  // namespace fivefold
