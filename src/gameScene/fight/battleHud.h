#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/stage/stage.h"
#include "gameFunction/fight/battle.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

/// Puts the mask picture `maskFile` over `bar`, its left edge on the bar's and centred on its height: the bar shows
/// where the mask is opaque. Without the mask picture the bar shows whole.
void maskBar(Assets& assets, Picture& bar, std::string_view maskFile);
/// Moves the bar's mask `shift` units from its resting place, towards the right when positive.
void shiftBar(Picture& bar, double shift);

/// How far each bar's mask moves for an empty gauge; the sign is the way it moves, so the bars empty from the
/// player's HP bar's left, the enemy's HP bar's right, the player's BC bar's right and the enemy's left.
struct BarShift {
    static constexpr double myHp = 250;
    static constexpr double enemyHp = -268;
    static constexpr double myBc = -425;
    static constexpr double enemyBc = 425;
    static constexpr double cardHp = -80;
    static constexpr double sp = -576;
    static constexpr double cardExp = -80;
};

/// What the HUD needs to know of a slot that the fighter fields do not say.
struct SlotLabel {
    std::string skillName;
    int comboLevel = 1;
    int property = 0;
    int raceType = 0;
};

/// The two status bars and the card zone: bars, faces, trends, cards, masks, cooldowns, costs and SP. It holds no
/// truth of its own: `redraw` draws everything from the battle's fields.
class BattleHud {
public:
    using TapSlot = std::function<void(int slot)>;

    BattleHud(Stage& stage, const SheetShelf& shelf, const BitmapText& fonts, Group& enemyLayer, Group& myLayer,
              Group& cardLayer)
        : stage_(stage),
          shelf_(shelf),
          fonts_(fonts),
          enemyLayer_(enemyLayer),
          myLayer_(myLayer),
          cardLayer_(cardLayer) {}

    /// `raceTypes` names each opponent's growth class for his badge (a duel's cards); a stage's enemies are of 2.
    void buildEnemyBar(const std::vector<Fighter>& enemies, const std::vector<int>& raceTypes = {});
    void buildMyBar(const std::vector<Fighter>& team);
    void buildCardZone(const std::vector<Fighter>& team, const std::vector<SlotLabel>& labels, TapSlot tap);

    /// Draws everything from the battle's fields; the flashes of newly lit combo icons run in `scope`.
    void redraw(const Battle& battle, Scope& scope);

    Handle<Group> myStatus() const { return myStatus_; }
    Handle<Group> myHp() const { return myHp_; }
    Handle<Group> enemyStatus() const { return enemyStatus_; }
    Handle<Picture> vs() const { return vs_; }
    Handle<Group> fightCards() const { return fightCards_; }

private:
    struct Bars {
        Handle<Picture> hp1, hp2, bc1, bc2;
        std::array<Handle<Picture>, 3> up, down;
        std::vector<Handle<Picture>> faces, properties;
    };
    struct SlotMarks {
        Handle<Picture> card, hp1, hp2, unable, able, mask, select, dead;
        Handle<BitmapString> cost, costRed, cooldown;
        Handle<Text> name;
    };

    Handle<Group> buildBar(Group& layer, const std::string& folder, bool mine, Bars& bars);
    void redrawSide(const BattleSide& side, const GameSet& gameSet, Bars& bars, bool mine);
    void redrawSlot(const Battle& battle, int slot, SlotMarks& marks);
    /// The brightness flash of a combo icon that a cast lit: up in 600 ms, down 200 ms later.
    void flash(Scope& scope, const Handle<Picture>& icon);

    Stage& stage_;
    const SheetShelf& shelf_;
    const BitmapText& fonts_;
    Group& enemyLayer_;
    Group& myLayer_;
    Group& cardLayer_;
    Handle<Group> myStatus_, myHp_, enemyStatus_, fightCards_;
    Handle<Picture> vs_, sp_;
    Handle<BitmapString> spText_;
    Bars mine_, theirs_;
    std::array<SlotMarks, 5> slots_;
    double myHpLeft_ = 0;  ///< Where the player's HP trough begins.
    int lastCombo_ = 0;    ///< The player's combo count at the last redraw.
};

}  // namespace fivefold
