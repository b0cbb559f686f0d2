#include "gameScene/menu/collection/slotFigures.h"

#include <cmath>

#include "engine/display/picture.h"
#include "gameScene/menu/collection/collectionFonts.h"

namespace fivefold {
namespace {

constexpr std::array<const char*, 3> labels{"hp", "atk", "avoid"};
constexpr double firstRowY = 55;  // Below the slot's frame.
constexpr double rowPitch = 20;   // The labels' 20-unit badges, one under the other.
constexpr double labelX = -26;
constexpr double numberScale = 0.9;  // Five digits end clear of the label.
constexpr double numberRight = 43;
constexpr double levelY = 34;        // Inside the slot's lower edge.
constexpr double portraitDown = 25;  // Of the slot picture, so that the face fills the window.

}  // namespace

SlotFigures::SlotFigures(Assets& assets, const BitmapText* fonts) {
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const double y = firstRowY + rowPitch * static_cast<double>(i);
        add(assets.picture("appDownload/teammenu/" + std::string(labels[i]) + ".png"))->setPosition({labelX, y});
        numbers_[i] = add(collectionNumber(assets, fonts, "teamzonefont", {1, 0.5}, numberScale));
        numbers_[i]->setPosition({numberRight, y});
    }
}

void SlotFigures::show(const OwnedCard* card) {
    visible = card != nullptr;
    if (!card) return;
    const std::array<double, 3> figures{std::ceil(card->hp), std::ceil(card->damage), std::ceil(card->avoid)};
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i]->setText(std::to_string(static_cast<long long>(figures[i])));
}

TeamSlot::TeamSlot(Assets& assets, const BitmapText* fonts) : assets_(&assets) {
    window_ = add(make<Group>());
    if (auto mask = assets.mask("appDownload/teammenu/framemask.png")) window_->mask = std::move(mask);
    highlight_ = add(assets.picture("appDownload/teammenu/choosebg.png"));
    highlight_->visible = false;
    levelRow_ = add(make<Group>());
    levelRow_->add(assets.picture("appDownload/teammenu/lv.png"))->setPosition({-24, levelY});
    level_ = levelRow_->add(collectionNumber(assets, fonts, "teamzonefont", {1, 0.5}, 1.05));
    level_->setPosition({40, levelY});
}

void TeamSlot::show(const OwnedCard* card) {
    filled_ = card != nullptr;
    window_->clear();
    if (frame_) frame_->removeSelf();
    frame_ = {};
    levelRow_->visible = filled_;
    if (!filled_) {
        highlight_->visible = false;
        window_->add(assets_->picture("appDownload/teammenu/noteam.png"));
        return;
    }
    // The slot picture is a tall portrait: the window shows its upper part, the face.
    window_->add(assets_->picture("appDownload/teammenu/teamzone/" + card->id + ".png"))
        ->setPosition({0, portraitDown});
    frame_ = add(assets_->picture("appDownload/teammenu/frame/t" + std::to_string(card->racetype) +
                                  std::to_string(card->property) + ".png"));
    levelRow_->toFront();
    level_->setText(std::to_string(card->lv));
}

}  // namespace fivefold
