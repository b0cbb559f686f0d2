#pragma once

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/menuKit/maskedBar.h"

namespace fivefold {

class Assets;

/// The menu's header: name, level, stamina with the countdown to the next point, the three currencies and the
/// experience bar. It redraws from the record when told.
class MenuHeader {
public:
    /// Level, stamina and currencies draw in menufont, experience and countdown in expfont.
    MenuHeader(Assets& assets, Group& layer, const BitmapText* fonts);

    void refresh(const Player& player);
    /// The stamina clock's tick: the time to the next point; the countdown hides at full stamina.
    void staminaStatus(const Player& player, int minutes, int seconds);

    Handle<BitmapString> staminaText() const { return stamina_; }
    Handle<BitmapString> countdown() const { return countdown_; }

private:
    Handle<Text> name_;
    Handle<BitmapString> level_, stamina_, countdown_, exp_;
    Handle<BitmapString> mat3_, mat2_, mat1_;
    Handle<Picture> countdownBack_;
    Handle<MaskedBar> staminaBar_, expBar_;
    std::string fittedName_;
    double nameRoom_ = -1;
};

/// Two digits each, "02:05".
std::string countdownText(int minutes, int seconds);

}  // namespace fivefold
