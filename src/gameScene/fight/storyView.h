#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/stage/stage.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/storyFlow.h"
#include "gameScene/fight/fightSounds.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

/// The story told around a stage battle: background, portrait, speaker, the typed line, its effect and music, and
/// the skip and leave buttons. The flow decides; this view draws, and hands the two ways out to `Actions`, each of
/// which acts once whatever is tapped.
class StoryView {
public:
    struct Actions {
        std::function<void()> startBattle;
        std::function<void()> leave;
        std::function<bool()> fightFinished;
        /// Makes a typewriter step on the battle's clock, so that it waits while the battle is paused; it makes
        /// nothing once the battle is left.
        std::function<void(Millis, Action)> after;
    };

    StoryView(Stage& stage, Scope& scope, SheetShelf& shelf, FightSounds& sounds, const Catalogue& catalogue,
              StoryFlow& flow, Actions actions)
        : stage_(stage),
          scope_(scope),
          shelf_(shelf),
          sounds_(sounds),
          catalogue_(catalogue),
          flow_(flow),
          actions_(std::move(actions)) {}

    /// Builds the view for line 0 in `layer`; the leave button is not offered during the tutorial. Line 0's effect
    /// plays when the line is shown, once the loading cover has gone.
    void build(Group& layer, bool teaching);
    /// The screen is built: tells line 0, or starts the battle when there is no story.
    void begin();
    /// The finished end page was tapped after a win: the lines after the battle, or the menu.
    void afterWin();
    void hide();
    bool shown() const { return group_ && group_->alpha > 0; }
    Handle<Group> group() const { return group_; }

    /// Plays a line's story effect on the view: shakes, flashes, the black and white screens, slash, magic, blood.
    void playEffect(const std::string& id);

private:
    void act(StoryFlow::Next next);
    void showLine();
    void complete();
    void type(unsigned generation, std::size_t piece);
    void step(Millis delay, Action action);
    void setBackground(const StoryLine& line);
    void setPortrait(const std::string& pic);
    void shake(bool vertical, Millis step);
    void flash(bool staysWhite);
    void blood();
    bool onTouch(const TouchEvent& event);

    Stage& stage_;
    Scope& scope_;
    SheetShelf& shelf_;
    FightSounds& sounds_;
    const Catalogue& catalogue_;
    StoryFlow& flow_;
    Actions actions_;
    Handle<Group> group_, talk_;
    Handle<Picture> background_, white_, portrait_, blood1_, blood2_;
    Handle<Sprite> effect_, arrow_;
    Handle<Text> speaker_, text_;
    std::vector<std::string> pieces_;
    unsigned generation_ = 0;  ///< Keeps the steps of a line that was completed from typing into the next.
};

}  // namespace fivefold
