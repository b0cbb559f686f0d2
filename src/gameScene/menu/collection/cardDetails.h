#pragma once

#include <functional>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/collection/dialogSlot.h"
#include "gameScene/menu/collection/strengthenZone.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/maskedBar.h"

namespace fivefold {

class Stage;

/// The card details page over the menu: one card's art, number, type, level, experience and figures, and four
/// zones: skill and passive ability, description, the possession it
/// wears (equip one from the box, or take it off for mat2 or soul) and strengthening.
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
    };

    enum class Zone { skill, description, possession, strengthening };

    CardDetails(Stage& stage, Group& layer, Player& player, const Catalogue& catalogue, const GameSet& gameSet,
                Language language, Hooks hooks, EffectSources effect = {}, TeachButtons* teach = nullptr);
    CardDetails(const CardDetails&) = delete;
    CardDetails& operator=(const CardDetails&) = delete;
    ~CardDetails();

    void open(int cardPosId);
    void close();
    /// Out of sight while a picker runs, keeping the strengthening slots.
    void hide() { group_->visible = false; }
    bool isOpen() const { return group_->visible; }
    int card() const { return card_; }
    /// Draws the card again from the record; closes the page when the card is gone.
    void refresh();

    void showZone(Zone zone);
    StrengthenZone& strengthening() { return *strengthen_; }
    Handle<PushButton> zoneButton(Zone zone) const;
    Handle<PushButton> equipButton() const { return equip_; }
    Handle<PushButton> takeOffButton() const { return takeOff_; }
    Handle<PushButton> takeOffSoulButton() const { return takeOffSoul_; }
    const std::string& skillText() const { return skill_->text(); }
    const std::string& descriptionText() const { return description_->text(); }
    Handle<PushButton> backButton() const { return back_; }
    ConfirmDialog* dialog() { return dialog_.get(); }
    const std::string& possessionText() const { return possession_->text(); }

private:
    bool onButton(const TouchEvent& event);
    void equipChosen(int possessionPosId);
    void takeOff(bool forSoul);
    void drawPictures(const OwnedCard& card);
    void drawSkills(const OwnedCard& card);
    void ask(std::string question, std::function<void()> act);
    void tell(std::string text);

    Stage& stage_;
    Player& player_;
    const Catalogue& catalogue_;
    Language language_;
    Hooks hooks_;
    int card_ = 0;
    Handle<Group> group_;
    Handle<Text> name_, number_, level_, figures_, possession_, skill_, description_;
    Handle<Group> pictures_;  ///< The card's art and its race and property picture, made anew for each card.
    Handle<MaskedBar> bar_;
    Handle<Group> stars_;  ///< VIT, POW and AGI.
    Handle<PushButton> equip_, takeOff_, takeOffSoul_, back_, skillTab_, noteTab_, strTab_, cspTab_;
    Handle<Group> skillZone_, descriptionZone_, possessionZone_, strengthenZone_;
    std::optional<StrengthenZone> strengthen_;
    DialogSlot dialog_;
    TeachButtons* teach_;  ///< Given while the tutorial runs.
    Scope scope_;
};

}  // namespace fivefold
