#pragma once

#include <functional>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "engine/widget/scrollView.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/collection/cardStatsZone.h"
#include "gameScene/menu/collection/dialogSlot.h"
#include "gameScene/menu/collection/strengthenZone.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/maskedBar.h"

namespace fivefold {

class Stage;

/// The card details page over the menu: one card's art, name, number, type, level and stars, and five zones
/// chosen by tabs: skill and passive ability, stats with the experience bar, the description, strengthening and
/// the possession it wears (equip one from the box, or take it off for mat2 or soul). It slides in when a card
/// opens it.
///
/// The page's frame is built at once and the zones after it, one step at a time: the skill zone at once, the stats,
/// description, strengthening and possession zones each `buildGap` after the one before, and the strengthening's
/// panels `buildGap` after the last zone. Whatever needs the whole page before then (a card opened early) builds
/// the steps still to come at once.
class CardDetails {
public:
    using Chosen = std::function<void(int posId)>;
    struct Hooks {
        /// Opens the possession box as a picker; its choice comes back through the callback.
        std::function<void(Chosen)> pickPossession;
        /// Opens the item box as a picker for the strengthening zone; `done` hears its done button.
        std::function<void(std::function<void()> done)> pickItems;
        std::function<void()> savePlayer;
        std::function<void()> changed;  ///< The card or the box changed: the grids draw again.
        std::function<void()> buttonSound;
        std::function<void()> back;  ///< The back button closed the page.
    };

    enum class Zone { skill, stats, description, strengthening, possession };
    static constexpr Millis slideDelay{50};
    static constexpr Millis slideTime{300};
    static constexpr double slideFrom = 500;  ///< Where the page waits, across.
    static constexpr Millis buildGap{200};
    static constexpr int buildSteps = 6;  ///< Five zones, then the strengthening's panels.

    /// `fonts` may be null: the page's numbers then draw nothing.
    CardDetails(Stage& stage, Group& layer, Player& player, const Catalogue& catalogue, const GameSet& gameSet,
                Language language, Hooks hooks, EffectSources effect = {}, TeachButtons* teach = nullptr,
                const BitmapText* fonts = nullptr);
    CardDetails(const CardDetails&) = delete;
    CardDetails& operator=(const CardDetails&) = delete;
    ~CardDetails();

    /// Opens on the skill zone; `back` from a picker keeps the zone the picker was opened from.
    void open(int cardPosId, bool back = false);
    void close();
    /// Out of sight while a picker runs, keeping the strengthening slots.
    void hide() { group_->visible = false; }
    bool isOpen() const { return group_->visible; }
    int card() const { return card_; }
    /// How many of the building steps have run; the page is whole at `buildSteps`.
    int built() const { return built_; }
    bool whole() const { return built_ == buildSteps; }
    /// Draws the card again from the record; closes the page when the card is gone.
    void refresh();

    /// Shows one zone; the stats zone restarts its count and cross-fade.
    void showZone(Zone zone);
    Zone zone() const { return zone_; }
    StrengthenZone& strengthening() {
        finishBuilding();
        return *strengthen_;
    }
    CardStatsZone& stats() {
        finishBuilding();
        return *stats_;
    }
    const std::string& levelText() const { return level_->text(); }
    const std::string& numberText() const { return number_->text(); }
    Handle<Group> page() const { return group_; }
    Handle<PushButton> zoneButton(Zone zone) const;
    Handle<PushButton> equipButton() const { return equip_; }
    Handle<PushButton> takeOffButton() const { return takeOff_; }
    Handle<PushButton> takeOffSoulButton() const { return takeOffSoul_; }
    const std::string& skillText() const { return skill_->text(); }
    const std::string& descriptionText() const { return description_->text(); }
    Handle<PushButton> backButton() const { return back_; }
    ConfirmDialog* dialog() { return dialog_.get(); }
    const std::string& possessionText() const { return possession_->text(); }
    /// The worn possession's icon, empty without one.
    Handle<DisplayObject> possessionIcon() const { return possessionIcon_; }

private:
    /// Builds step `built_ + 1`.
    void buildStep();
    /// The next step, and the one after it `buildGap` later.
    void buildChain();
    /// The steps still to come, at once.
    void finishBuilding();
    bool onButton(const TouchEvent& event);
    void equipChosen(int possessionPosId);
    void takeOff(bool forSoul);
    void buildHeader();
    void buildTabs();
    void buildSkillZone();
    void buildPossessionZone();
    void buildDescriptionZone();
    void drawPictures(const OwnedCard& card);
    void drawSkills(const OwnedCard& card);
    void drawPossession();
    void ask(std::string question, std::function<void()> act, std::string panel = {});
    void tell(std::string text);

    Stage& stage_;
    Player& player_;
    const GameSet& gameSet_;
    const Catalogue& catalogue_;
    Language language_;
    Hooks hooks_;
    const BitmapText* fonts_;
    int card_ = 0;
    Zone zone_ = Zone::skill;
    Handle<Group> group_;
    Handle<Text> possession_, possessionNote_, skill_, skillNote_, passive_, passiveNote_, description_;
    Handle<BitmapString> number_, level_, spCost_;
    /// Made anew for each card: the art and its race and property picture; the combo and trigger pictures; the
    /// possession's icon.
    Handle<Group> pictures_, skillPictures_;
    Handle<DisplayObject> possessionIcon_;
    Handle<Group> stars_;  ///< VIT, POW and AGI.
    Handle<PushButton> equip_, takeOff_, takeOffSoul_, back_;
    std::array<Handle<PushButton>, 5> tabs_;
    std::array<Handle<Group>, 5> zones_;
    Handle<Group> panels_;
    Handle<ScrollView> descriptionView_;
    std::optional<CardStatsZone> stats_;
    std::optional<StrengthenZone> strengthen_;
    DialogSlot dialog_;
    TeachButtons* teach_;   ///< Given while the tutorial runs.
    EffectSources effect_;  ///< For the strengthening's panels, until they are built.
    int built_ = 0;
    Scope slideScope_;
    Scope buildScope_;
};

}  // namespace fivefold
