#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/menu/strengthening.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/collection/dialogSlot.h"
#include "gameScene/menu/collection/figureRows.h"
#include "gameScene/menu/collection/strengthenEffect.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/menuKit/confirmDialog.h"

namespace fivefold {

class Stage;

/// The strengthening zone of the card details page: five item boxes filled from the item box, the cost and the begin
/// button, which opens the preview panel of what they would do (both columns of figures); its OK strengthens and
/// plays the effect, its Cancel empties the boxes. Leaving the page cancels the effect; the figures shown are the
/// record's.
class StrengthenZone {
public:
    struct Hooks {
        /// Opens the item box as a picker in strengthening mode; `done` hears its done button.
        std::function<void(std::function<void()> done)> pickItems;
        std::function<void()> savePlayer;
        std::function<void()> changed;       ///< Other grids draw again.
        std::function<void()> resultClosed;  ///< The result's OK: the page turns to the card's stats.
        std::function<void()> buttonSound;
    };
    /// The zone's item boxes, cost and begin button; the panels come with `buildPanels`.
    StrengthenZone(Stage& stage, Group& zone, Player& player, const Catalogue& catalogue, const GameSet& gameSet,
                   Language language, Hooks hooks, TeachButtons* teach, const BitmapText* fonts = nullptr);
    /// The preview, the result and the effect, in `panels` over the whole page; built before any other call.
    void buildPanels(Group& panels, EffectSources effect, TeachButtons* teach, const BitmapText* fonts = nullptr);
    StrengthenZone(const StrengthenZone&) = delete;
    StrengthenZone& operator=(const StrengthenZone&) = delete;
    ~StrengthenZone();

    /// The card strengthened; the slots empty.
    void choose(int cardPosId);
    /// The items marked in the box go into the slots and the preview is drawn again.
    void takeChosenItems();
    /// A page switch: the effect stops, dialogs close, the slots empty and every mark is cleared.
    void leave();
    void refresh();

    const StrengthenPlan& plan() const { return plan_; }
    /// From the confirm until the result's OK.
    bool effectPlaying() const { return effect_->playing(); }
    StrengthenEffect& effect() { return *effect_; }
    Handle<PushButton> resultButton() const { return resultOk_; }
    Handle<PushButton> beginButton() const { return begin_; }
    /// The preview panel, open from the begin button until its OK or Cancel.
    bool previewOpen() const { return previewPanel_->visible; }
    Handle<PushButton> previewSure() const { return previewSure_; }
    Handle<PushButton> previewCancel() const { return previewCancel_; }
    /// The cost as shown: in the red of a cost the player cannot pay, with the begin button covered.
    const std::string& costText() const { return cost_->text(); }
    bool costRed() const { return costRed_->visible; }
    /// The up-times notice.
    ConfirmDialog* dialog() { return dialog_.get(); }
    Handle<DisplayObject> itemBox(std::size_t n) const { return boxes_.at(n); }
    /// The preview's and the result's rows of figures.
    const FigureRows& preview() const { return *preview_; }
    const FigureRows& result() const { return *result_; }
    /// The card's experience now and what its next level still needs.
    const std::string& experienceNowText() const { return experienceNow_->text(); }
    const std::string& experienceNextText() const { return experienceNext_->text(); }

private:
    bool onButton(const TouchEvent& event);
    void pickItems();
    void begin();
    void confirm();
    void buildZone(const BitmapText* fonts);
    void buildPreview(const BitmapText* fonts);
    void buildResult(const BitmapText* fonts);
    void playEffect(const StrengthenPlan& done);

    Stage& stage_;
    Player& player_;
    const Catalogue& catalogue_;
    const GameSet& gameSet_;
    Language language_;
    Hooks hooks_;
    int card_ = 0;
    std::vector<int> slots_;
    StrengthenPlan plan_;
    Handle<Group> group_;
    Handle<Group> dialogs_;
    std::array<Handle<Group>, strengthenSlots> boxes_;
    std::array<Handle<Picture>, strengthenSlots> boxItems_;  ///< The item put into each slot.
    Handle<BitmapString> cost_, costRed_;
    Handle<DisplayObject> beginCover_;
    Handle<Group> previewPanel_;
    Handle<PushButton> previewSure_, previewCancel_;
    std::optional<FigureRows> preview_;
    Handle<BitmapString> experienceNow_, experienceNext_;
    Handle<PushButton> begin_;
    std::optional<StrengthenEffect> effect_;
    std::optional<FigureRows> result_;
    Handle<PushButton> resultOk_;
    DialogSlot dialog_;
    Scope scope_;
};

}  // namespace fivefold
