#pragma once

#include <functional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/ports/assetFiles.h"
#include "engine/widget/pushButton.h"
#include "engine/widget/scrollView.h"
#include "gameDataSet/language.h"
#include "gameFunction/player/player.h"

namespace fivefold {

class Stage;

/// The world map's way into PvP: the floating PvP icon near the map's lower right corner, which asks for the
/// player's PvP record, and the PvP dialog that the answer opens: its title, the record's score, wins and losses, and
/// the ranking and the battle button.
class PvpEntry {
public:
    struct Actions {
        std::function<void()> refresh;  ///< The icon was tapped: fetch the PvP record.
        std::function<void()> ranking;  ///< The dialog's ranking button, after it closed the dialog.
        std::function<void()> battle;   ///< The dialog's battle button, after it closed the dialog.
    };

    /// The icon goes on the map, the dialog over the world map page (`page`), lettered in `language`.
    PvpEntry(Stage& stage, Handle<ScrollView> map, Group& page, AssetFiles& files, Actions actions,
             Language language = Language::english);

    /// Opens the dialog on the record the server has just sent.
    void showDialog(const PvpRecord& record);
    void hideDialog() { dialog_->visible = false; }
    bool dialogShown() const { return dialog_->visible; }

    Handle<PushButton> icon() const { return icon_; }
    Handle<PushButton> rankingButton() const { return ranking_; }
    Handle<PushButton> battleButton() const { return battle_; }
    Handle<PushButton> closeButton() const { return close_; }
    const std::string& recordLine() const { return record_->text(); }

private:
    void buildIcon(Handle<ScrollView> map, AssetFiles& files);
    void buildDialog(Group& page);

    Stage& stage_;
    Actions actions_;
    Language language_;
    Scope scope_;
    Handle<PushButton> icon_, ranking_, battle_, close_;
    Handle<Group> dialog_;
    Handle<Text> record_;
};

}  // namespace fivefold
