#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/stage/stage.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameFunction/fight/battle.h"
#include "gameScene/fight/battleEffects.h"
#include "gameScene/fight/fightSounds.h"
#include "gameScene/fight/floatingNumbers.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

/// The field of any battle (stage, raid, PvP): the figures of both sides, the cut-in, the skill effects over their
/// veil, the floating numbers and the boss warning. It plays the battle's events and reads its fields; it never
/// calls back into the battle.
class BattleView {
public:
    BattleView(Stage& stage, Scope& scope, SheetShelf& shelf, const FighterAnimSets& sets, FightSounds& sounds,
               const BitmapText& fonts, Random& cosmetic);

    /// How its floating numbers pop and drift (a duel's are its own).
    void setNumberTiming(const NumberTiming& timing) { numbers_.setTiming(timing); }
    /// Fills `field` with both sides' figures, the cut-in and the warning; `skillNames` by side, then by slot.
    /// The veil dims the field while a skill takes effect; English names are lettered smaller.
    void build(Group& field, const Battle& battle, const std::array<std::vector<std::string>, 2>& skillNames,
               Handle<DisplayObject> veil, bool english);
    /// The skill effects and sparks go on top of the figures; call after `build`.
    void prepareEffects(const Battle& battle);

    void play(const BattleEvent& event, const Battle& battle);
    /// Keeps each figure's pose in step with its fighter's `pose`; call once a frame.
    void followPoses(const Battle& battle);
    /// The pause holds the current figures; the walks and fades go on.
    void holdFigures(const Battle& battle, bool held);
    /// The battle has ended: no effect is presented any more, and the veil lifts.
    void endPresentation();

    Handle<Sprite> figure(Side side, int slot) const;
    BattleEffects& effects() { return effects_; }

private:
    struct Figures {
        std::vector<Handle<Sprite>> sprites;
        std::vector<Handle<Picture>> portraits;
        std::vector<std::string> skillNames;
        std::vector<Pose> poses;
        int current = -1;
    };

    Figures& figures(Side side) { return side == Side::mine ? mine_ : theirs_; }
    const Figures& figures(Side side) const { return side == Side::mine ? mine_ : theirs_; }
    void buildSide(const Battle& battle, Side side, const std::vector<std::string>& names);
    void buildCutIn(bool english);
    void enter(Side side, int slot);
    void landed(const Landed& landed, const Battle& battle);
    void cutIn(const CutIn& cut);
    void hidePortraits();
    void present(int effect, Side caster, const Battle& battle);
    /// The figure struck by a presented effect shakes about its resting place, plays its being hit and stays red.
    void strike(const Handle<Sprite>& struck, Side side);
    void placeCaption();
    void warning(bool on);

    Stage& stage_;
    Scope& scope_;
    SheetShelf& shelf_;
    const FighterAnimSets& sets_;
    FightSounds& sounds_;
    BattleEffects effects_;
    FloatingNumbers numbers_;
    Handle<Group> field_;
    Handle<DisplayObject> veil_;
    Handle<Group> cutIn_, warning_;
    Handle<Sprite> warningSprite_;
    Handle<Text> cutInName_;
    Handle<Picture> cutInBanner_;  ///< Behind the name, widened for a long one.
    Handle<Picture> cutInOpen_;
    Handle<Group> cutInPanel_;  ///< The skill name's panel and caption.
    double captionScale_ = 3;
    Figures mine_, theirs_;
    Scope cutInSteps_;    ///< The steps of the cut-in playing; a new one ends them.
    Scope presentSteps_;  ///< The steps of the effect presented; a new one ends them.
};

}  // namespace fivefold
