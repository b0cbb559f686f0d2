/*
 * Builds the text fields and gauges of the menu's header once, then rewrites them from a player
 * record on demand. The constructor leaves every text empty, so a refresh has to follow before the
 * header shows any values. The clock's tick goes through the same refresh and then writes the
 * remaining time, which a plain refresh leaves as it was. No record is kept between calls except
 * the name last fitted and the room it had.
 */
#include "gameScene/menu/menuHeader.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/display/assets.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// Where the header frame's painted troughs and badges lie (art/ui/menu.json).
constexpr Point levelAt{60, 60};
constexpr Point staminaAt{238, 74};  // Clear of the bolt at the trough's left end.
constexpr Point expAt{229, 102};
constexpr double currencyRight = 500;
constexpr double currencyTop = 31;
constexpr double currencyPitch = 34;
// The name's row: from its left end to the soul counter's icon, or to the countdown while that shows.
constexpr Point nameAt{118, 34};
constexpr Point countdownAt{286, 34};
constexpr double nameEnd = 342;
constexpr double nameGap = 6;

TextStyle headerStyle(double size, Align align) {
    return {.size = size, .color = Color::rgb(0xffffff), .bold = true, .align = align, .outline = 2};
}

}  // namespace

MenuHeader::MenuHeader(Assets& assets, Group& layer) {
    layer.add(assets.picture("appDownload/menu/menu.png"))->setPosition({288, 65});
    // The gauges lie over the frame's painted troughs.
    staminaBar_ =
        layer.add(std::make_shared<MaskedBar>(assets, "appDownload/menu/staminabg.png", "appDownload/menu/stamina.png",
                                              Size{200, 16}, "appDownload/menu/staminamask.png"));
    staminaBar_->setPosition(staminaAt);
    name_ = layer.add(assets.text("", headerStyle(26, Align::left)));
    name_->anchor = {0, 0.5};
    name_->setPosition(nameAt);
    level_ = layer.add(assets.text("", headerStyle(34, Align::centre)));
    level_->setPosition(levelAt);
    stamina_ = layer.add(assets.text("", headerStyle(18, Align::right)));
    stamina_->anchor = {1, 0.5};
    stamina_->setPosition({338, staminaAt.y});
    // Pointers to the members, so that the loop fills the handles themselves. The order is top to
    // bottom: mat3_ at y 31, mat2_ at 65, mat1_ at 99.
    const std::array<Handle<Text>*, 3> currencies{&mat3_, &mat2_, &mat1_};
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        *currencies[i] = layer.add(assets.text("", headerStyle(22, Align::right)));
        (*currencies[i])->anchor = {1, 0.5};
        (*currencies[i])->setPosition({currencyRight, currencyTop + currencyPitch * static_cast<double>(i)});
    }
    expBar_ = layer.add(std::make_shared<MaskedBar>(assets, "", "appDownload/menu/exp.png", Size{218, 12},
                                                    "appDownload/menu/expmask.png"));
    expBar_->setPosition(expAt);
    exp_ = layer.add(assets.text("", headerStyle(14, Align::right)));
    exp_->anchor = {1, 0.5};
    exp_->setPosition({338, expAt.y});
    // Added before the countdown's text, which has the same centre and must draw over it.
    countdownBack_ = layer.add(assets.picture("appDownload/menu/staminatimerbg.png"));
    countdownBack_->setPosition(countdownAt);
    countdown_ = layer.add(assets.text("", headerStyle(20, Align::centre)));
    countdown_->setPosition(countdownAt);
}

void MenuHeader::refresh(const Player& player) {
    level_->setText(std::to_string(player.lv));
    stamina_->setText(fmt::format("{}/{}", player.stamina, player.maxstamina));
    staminaBar_->setShare(player.stamina, player.maxstamina);
    mat3_->setText(std::to_string(player.mat3));
    mat2_->setText(std::to_string(player.mat2));
    mat1_->setText(std::to_string(player.mat1));
    // Experience can be fractional. Rounding down keeps 99.7 of 100 from reading as 100/100, while
    // the bar takes the exact value.
    exp_->setText(fmt::format("{}/{}", static_cast<long long>(std::floor(player.exp)), player.maxexp));
    expBar_->setShare(player.exp, player.maxexp);
    // Stamina above the maximum counts as full too.
    const bool full = player.stamina >= player.maxstamina;
    countdown_->visible = countdownBack_->visible = !full;
    // countdownAt is the plate's centre, so half its width gives its left edge. At full stamina
    // the name gets 342 - 6 - 118 = 218 units.
    const double end = full ? nameEnd : countdownAt.x - countdownBack_->width / 2;
    const double room = end - nameGap - nameAt.x;
    // The room is compared as well as the name, since the countdown's coming or going changes it
    // under an unchanged name. The initial -1 makes the first refresh fit the name.
    if (player.name != fittedName_ || room != nameRoom_) {  // The clock refreshes every second.
        fittedName_ = player.name;
        nameRoom_ = room;
        fitText(*name_, player.name, room);
    }
}

void MenuHeader::staminaStatus(const Player& player, int minutes, int seconds) {
    refresh(player);
    countdown_->setText(countdownText(minutes, seconds));
}

std::string countdownText(int minutes, int seconds) {
    // Two digits are a minimum: 2 and 5 give "02:05", 100 and 5 give "100:05".
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace fivefold
