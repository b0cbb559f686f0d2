#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/boss/raidChallenge.h"

namespace fivefold {

class Stage;

/// The world map's way into a raid: the boss icon asks whether a boss is up; the answer opens the boss dialog
/// (portrait, name, level, stamina cost) or the no-boss warning. Only the newest request's answer opens anything,
/// and the dialog's OK fixes the boss, its cost and its prizes for the raid.
class BossDialogs {
public:
    struct Actions {
        std::function<void(int request)> ask;                  ///< Sends request `request` to the server.
        std::function<void(RaidStage)> accepted;               ///< The OK: the pre-battle team choice in boss mode.
        std::function<void()> pressed;                         ///< The icon's button sound, as the touch begins.
        std::function<void(const TouchEvent& event)> dragged;  ///< Hands a touch that moved on to the map.
    };

    /// The icon goes on the map (`map`), the dialogs over the page (`dialogs`).
    BossDialogs(Stage& stage, Group& map, Group& dialogs, const Catalogue& catalogue, Language language, Random& random,
                Actions actions);

    /// A touch of the icon counts when it ends inside this box of the screen, so that a drag of the map does not.
    static bool insideAskingBox(Point screen) {
        return screen.x > 65 && screen.x < 350 && screen.y > 190 && screen.y < 470;
    }

    /// The server's answer to request `request`: a text naming card number and level, or "fail" or "no".
    void answered(int request, std::string_view text);
    /// A page switch closes both dialogs.
    void hide();

    Handle<PushButton> icon() const { return icon_; }
    bool dialogShown() const { return dialog_ && dialog_->alpha > 0; }
    bool warningShown() const { return warning_ && warning_->alpha > 0; }
    Handle<PushButton> sureButton() const { return sure_; }
    Handle<PushButton> cancelButton() const { return cancel_; }
    Handle<PushButton> warningButton() const { return warningSure_; }
    const Text* name() const { return name_.get(); }
    const Text* level() const { return level_.get(); }
    const Text* cost() const { return cost_.get(); }

private:
    void buildIcon(Group& map);
    bool onIcon(const TouchEvent& event);
    void buildDialog(Group& dialogs);
    void buildWarning(Group& dialogs);
    void fill(const RaidBoss& boss);
    bool onButton(const TouchEvent& event);

    Stage& stage_;
    const Catalogue& catalogue_;
    Language language_;
    Random& random_;
    Actions actions_;
    BossChallenge challenge_;
    Scope scope_;
    Handle<PushButton> icon_, sure_, cancel_, warningSure_;
    Handle<Group> dialog_, warning_, view_;
    Handle<Picture> portrait_;
    Handle<Text> name_, level_, cost_;
    bool held_ = false;  // The icon holds the touch that began on it.
};

}  // namespace fivefold
