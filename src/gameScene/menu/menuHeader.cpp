#include "gameScene/menu/menuHeader.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/display/assets.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// Where the header frame's painted troughs and badges lie (art/ui/menu.json).
constexpr Point levelAt{50, 60};     // The level's left end inside the badge.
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

MenuHeader::MenuHeader(Assets& assets, Group& layer, const BitmapText* fonts) {
    const auto number = [&](std::string_view font, Point anchor, double xScale, double yScale, Point at) {
        auto text = layer.add(collectionNumber(assets, fonts, font, anchor));
        text->xScale = xScale;
        text->yScale = yScale;
        text->setPosition(at);
        return text;
    };
    layer.add(assets.picture("appDownload/menu/menu.png"))->setPosition({288, 65});
    // The gauges lie over the frame's painted troughs.
    staminaBar_ =
        layer.add(std::make_shared<MaskedBar>(assets, "appDownload/menu/staminabg.png", "appDownload/menu/stamina.png",
                                              Size{200, 16}, "appDownload/menu/staminamask.png"));
    staminaBar_->setPosition(staminaAt);
    name_ = layer.add(assets.text("", headerStyle(26, Align::left)));
    name_->anchor = {0, 0.5};
    name_->setPosition(nameAt);
    level_ = number("menufont", {0, 0.5}, 1, 1, levelAt);
    stamina_ = number("menufont", {1, 0.5}, 1.2, 1.2, {338, staminaAt.y});
    const std::array<Handle<BitmapString>*, 3> currencies{&mat3_, &mat2_, &mat1_};
    for (std::size_t i = 0; i < currencies.size(); ++i)
        *currencies[i] =
            number("menufont", {1, 0.5}, 1, 1, {currencyRight, currencyTop + currencyPitch * static_cast<double>(i)});
    expBar_ = layer.add(std::make_shared<MaskedBar>(assets, "", "appDownload/menu/exp.png", Size{218, 12},
                                                    "appDownload/menu/expmask.png"));
    expBar_->setPosition(expAt);
    exp_ = number("expfont", {1, 0.5}, 1.2, 1.3, {338, expAt.y});
    countdownBack_ = layer.add(assets.picture("appDownload/menu/staminatimerbg.png"));
    countdownBack_->setPosition(countdownAt);
    countdown_ = number("expfont", {0.5, 0.5}, 1.3, 1.4, countdownAt);
    countdown_->setText("0");
}

void MenuHeader::refresh(const Player& player) {
    level_->setText(std::to_string(player.lv));
    stamina_->setText(fmt::format("{}/{}", player.stamina, player.maxstamina));
    staminaBar_->setShare(player.stamina, player.maxstamina);
    mat3_->setText(std::to_string(player.mat3));
    mat2_->setText(std::to_string(player.mat2));
    mat1_->setText(std::to_string(player.mat1));
    exp_->setText(fmt::format("{}/{}", static_cast<long long>(std::floor(player.exp)), player.maxexp));
    expBar_->setShare(player.exp, player.maxexp);
    const bool full = player.stamina >= player.maxstamina;
    countdown_->visible = countdownBack_->visible = !full;
    const double end = full ? nameEnd : countdownAt.x - countdownBack_->width / 2;
    const double room = end - nameGap - nameAt.x;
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
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace fivefold
