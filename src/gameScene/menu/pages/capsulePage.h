#pragma once

#include <array>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameFunction/menu/capsuleDraw.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/menu/pages/capsuleGesture.h"
#include "gameScene/menu/pages/menuDesk.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/menuKit/confirmDialog.h"

namespace fivefold {

/// Page 3: the capsule. A confirmed draw pays and adds the card at once; then the player traces the five star
/// points, the capsule opens (a brighter show for a rare card) and a tap on the floor opens the new card.
class CapsulePage {
public:
    enum class Phase { resting, tracing, revealing, waiting };
    static constexpr Millis revealTime = 4300ms;

    /// Without `animSets` the drawn card shows as its picture in place of its figure.
    CapsulePage(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk, MenuPageHooks hooks,
                TeachButtons* teach, const FighterAnimSets* animSets = nullptr);

    /// From a paid draw until the closing tap: the menu switches no page meanwhile.
    bool drawing() const { return phase_ != Phase::resting; }
    Phase phase() const { return phase_; }
    /// The card of the last draw, by `posId`.
    std::optional<int> drawnCard() const { return drawn_; }
    bool rare() const { return rare_; }
    bool specialShown() const { return panels_[1]->visible; }

    Handle<PushButton> drawButton() const { return draw_; }
    Handle<PushButton> specialButton() const { return special_; }
    Handle<DisplayObject> panelSwitch(bool toSpecial) const { return toSpecial ? toSpecial_ : toPlain_; }
    Handle<DisplayObject> floor() const { return floor_; }
    ConfirmDialog* dialog() { return dialog_ ? &*dialog_ : nullptr; }
    void closeDialogs() { dialog_.reset(); }

private:
    void buildPanels(Group& page);
    void buildZone(Group& page);
    void showPanel(int panel);
    void start();
    void draw();
    bool traced(const TouchEvent& event);
    void lightPoint(int point);
    void reveal();
    void closeZone();
    /// Both questions' OK and Cancel where the page gives them.
    void placeButtons();

    Stage& stage_;
    Group& dialogs_;
    GameContext& game_;
    MenuDesk& desk_;
    MenuPageHooks hooks_;
    TeachButtons* teach_;
    std::array<Handle<Group>, 2> panels_;
    Handle<PushButton> draw_, special_;
    Handle<DisplayObject> toSpecial_, toPlain_;
    Handle<Group> zone_, shaken_;
    Handle<DisplayObject> floor_;
    /// A sprite of the draw's sheet "capsule/capsuleAnim/" + `sheet`, all its frames in one sequence; paused.
    Handle<Sprite> sprite(Group& group, std::string_view sheet, Millis time, int loops, Point at);
    static void start(const Handle<Sprite>& sprite);
    static void stop(const Handle<Sprite>& sprite);

    SheetShelf shelf_;
    Handle<DisplayObject> target_;  ///< Where the gesture's touches land: the closed capsule's frame.
    Handle<Sprite> closed_, opening_, opened_, openedRare_, light_, lightRare_, hint_;
    Handle<Picture> glow_, glowRare_, get_;
    std::array<Handle<Sprite>, CapsuleGesture::pointCount> stars_;
    const FighterAnimSets* animSets_;
    Handle<DisplayObject> people_;  ///< Made at each draw for the drawn card: its figure, standing.
    Handle<Picture> cardName_;
    Handle<Text> traceNote_, floorNote_;
    std::optional<ConfirmDialog> dialog_;
    CapsuleGesture gesture_;
    Phase phase_ = Phase::resting;
    std::optional<int> drawn_;
    bool rare_ = false;
    Scope scope_;
    Scope reveal_;  ///< The show's timers and fades, dropped when the zone closes.
};

}  // namespace fivefold
