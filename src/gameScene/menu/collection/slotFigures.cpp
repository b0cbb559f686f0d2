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

}  // namespace fivefold
