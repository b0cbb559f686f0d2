#include "gameScene/menu/collection/boxGrid.h"

#include "engine/display/picture.h"
#include "engine/display/text.h"

namespace fivefold {
namespace {

constexpr int columns = 4;
constexpr Color dimmedTint = Color{0.45f, 0.45f, 0.45f, 1};

}  // namespace

BoxGrid::BoxGrid(Stage& stage, Assets& assets, double height)
    : ScrollView(stage, verticalOnly({.size = {width, height}, .hideBackground = true})), assets_(&assets) {}

Point BoxGrid::tileCentre(std::size_t index) {
    const auto column = static_cast<double>(index % columns);
    const auto row = static_cast<double>(index / columns);
    return {(width - pitch * columns) / 2 + pitch * (column + 0.5), pitch * (row + 0.5)};
}

void BoxGrid::show(std::span<const GridEntry> entries) {
    const Point kept = offset();
    content().clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GridEntry& entry = entries[i];
        auto tile = content().add(make<Group>());
        tile->setPosition(tileCentre(i));
        tile->add(assets_->picture("boxmenu/tile.png"));
        auto title = tile->add(assets_->text(
            entry.title,
            {.size = 17, .color = Color::rgb(0xffffff), .width = 100, .align = Align::centre, .outline = 2}));
        title->setPosition({0, -14});
        auto caption = tile->add(assets_->text(
            entry.caption, {.size = 16, .color = Color::rgb(0xffe08a), .align = Align::centre, .outline = 2}));
        caption->setPosition({0, 30});
        if (entry.marked) tile->add(assets_->picture("boxmenu/mark.png"))->setPosition({38, -38});
        if (entry.dimmed) tile->tint = dimmedTint;
        tile->onTouch = [this, posId = entry.posId, dimmed = entry.dimmed](const TouchEvent& event) {
            return onTile(event, posId, dimmed);
        };
    }
    setContentSize(Size{width, pitch * static_cast<double>((entries.size() + columns - 1) / columns)});
    scrollTo(kept);
}

bool BoxGrid::onTile(const TouchEvent& event, int posId, bool dimmed) {
    if (event.phase == TouchPhase::moved && event.distance() > tapDistance) {
        takeFocus(event);  // A slide scrolls the grid and picks nothing.
        return true;
    }
    if (event.phase == TouchPhase::ended && event.distance() < tapDistance && !dimmed && onPick) onPick(posId);
    return true;
}

}  // namespace fivefold
