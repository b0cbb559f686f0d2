#include "gameScene/shared/menuKit/tileGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/stage/stage.h"

namespace fivefold {
namespace {

constexpr double fadedAlpha = 0.6;
constexpr double captionBand = 26;  // Behind a lettered caption.
constexpr double titleWidth = 100;  // Inside the tile's border.
constexpr double twoLines = 50;     // Two lines of the largest size; a third would cover the tile's picture.
// The texts stand on dark bands inside the border, the title's at the top and the caption's at the foot, so that they
// read over any picture; the mark sits at the right between them.
constexpr double bandWidth = 100;
constexpr double titleY = -38;
constexpr double captionY = 37;
constexpr Color bandColour = Color{0, 0, 0, 0.55F};

/// The title at the largest of the sizes that keeps it within two lines, or the smallest.
std::shared_ptr<Text> titleText(Assets& assets, const std::string& title) {
    TextStyle style{.size = 19,
                    .color = Color::rgb(0xffffff),
                    .bold = true,
                    .width = titleWidth,
                    .align = Align::centre,
                    .outline = 2};
    auto text = assets.text(title, style);
    for (const double size : {17.0, 15.0, 13.0}) {
        if (text->size().height <= twoLines) break;
        style.size = size;
        text->setStyle(style);
    }
    return text;
}

/// A dark band as tall as `text`, behind it at `y`.
void addBand(Group& tile, const Text& text, double y, double anchorY) {
    const double height = text.size().height + 2;
    auto band = tile.add(std::make_shared<Rectangle>(Size{bandWidth, height}, bandColour));
    band->anchor = {0.5, anchorY};
    band->setPosition({0, y});
}

}  // namespace

TileGrid::TileGrid(Stage& stage, Assets& assets, double height, GridLayout layout, std::optional<ScrollBarCells> bar,
                   double wide)
    : TableView(stage, verticalOnly({.size = {wide, height}, .hideBackground = true, .barCells = std::move(bar)})),
      assets_(&assets),
      layout_(layout) {
    onRowRender = [this](const RowRender& row) { drawRow(row); };
}

Point TileGrid::tileCentre(std::size_t index) const {
    const auto columns = static_cast<std::size_t>(layout_.columns);
    const std::size_t column = index % columns;
    const std::size_t row = index / columns;
    return {layout_.first.x + layout_.across * static_cast<double>(column),
            layout_.first.y + layout_.down * static_cast<double>(row)};
}

Handle<DisplayObject> TileGrid::tile(std::size_t index) const {
    const auto columns = static_cast<std::size_t>(layout_.columns);
    const Handle<Group> drawn = row(index / columns);
    // A drawn row holds its background first, then its tiles.
    return drawn ? drawn->child(index % columns + 1) : Handle<DisplayObject>{};
}

void TileGrid::show(std::span<const GridEntry> entries) {
    const Point kept = offset();
    entries_.assign(entries.begin(), entries.end());
    deleteAllRows();
    const auto columns = static_cast<std::size_t>(layout_.columns);
    for (std::size_t i = 0; i < (entries_.size() + columns - 1) / columns; ++i)
        insertRow({.height = layout_.down, .colour = Color{0, 0, 0, 0}});
    scrollTo(kept);
}

void TileGrid::drawRow(const RowRender& row) {
    const auto columns = static_cast<std::size_t>(layout_.columns);
    for (std::size_t i = row.index * columns; i < std::min(entries_.size(), (row.index + 1) * columns); ++i) {
        const GridEntry& entry = entries_[i];
        auto tile = row.view.add(make<Group>());
        tile->setPosition({tileCentre(i).x, layout_.first.y});
        if (!entry.picture.empty()) tile->add(assets_->picture(entry.picture));
        bool iconShown = false;
        if (!entry.icon.empty()) {
            auto icon = tile->add(assets_->picture(entry.icon));
            iconShown = !icon->missing();
            // Within the tile's border, whatever the picture's own size; without a tile, within its frame.
            const double inTile = entry.picture.empty() ? 100 : 92;
            const double scale = std::min(1.0, inTile / std::max({icon->width, icon->height, 1.0}));
            icon->xScale = icon->yScale = scale;
        }
        if (!entry.frame.empty()) tile->add(assets_->picture(entry.frame));
        if (!entry.mask.empty()) tile->mask = assets_->mask(entry.mask);
        auto title = titleText(*assets_, entry.title);
        if (!entry.title.empty() && iconShown) {
            // At the top inside the border, hanging down over the picture's edge; without a picture, in the middle.
            title->anchor = {0.5, 0};
            addBand(*tile, *title, titleY - 12, 0);
            title->setPosition({0, titleY - 11});
        } else {
            title->setPosition({0, -14.0});
        }
        tile->add(std::move(title));
        if (makeCaption && !entry.caption.empty()) {
            auto band = tile->add(std::make_shared<Rectangle>(Size{bandWidth, captionBand}, bandColour));
            band->setPosition({0, captionY});
            tile->add(makeCaption(entry.caption))->setPosition({0, captionY});
        } else {
            auto caption = assets_->text(
                entry.caption,
                {.size = 20, .color = Color::rgb(0xffe08a), .bold = true, .align = Align::centre, .outline = 2});
            if (!entry.caption.empty()) addBand(*tile, *caption, captionY, 0.5);
            tile->add(std::move(caption))->setPosition({0, captionY});
        }
        if (entry.marked) tile->add(assets_->picture(entry.mark))->setPosition(entry.markAt);
        if (entry.dimmed || entry.faded) tile->alpha = fadedAlpha;
        tile->onTouch = [this, posId = entry.posId, dimmed = entry.dimmed](const TouchEvent& event) {
            return onTile(event, posId, dimmed);
        };
        if (onTileDrawn) onTileDrawn(i, tile);
    }
}

bool TileGrid::onTile(const TouchEvent& event, int posId, bool dimmed) {
    constexpr double pressSlop = 3;  // Across plus down, from the touch-down.
    if (ignoresTouches && ignoresTouches()) return true;
    if (event.phase == TouchPhase::began && onTouchDown) onTouchDown();
    if (event.phase == TouchPhase::began && onLongPress && event.control) {
        held_ = true;
        pressed_ = false;
        stage()->scheduler().after(pressScope_, longPress, [this, posId] {
            if (!held_) return;
            held_ = false;
            pressed_ = true;
            onLongPress(posId);
        });
    }
    if (event.phase == TouchPhase::moved &&
        std::abs(event.point.x - event.start.x) + std::abs(event.point.y - event.start.y) > pressSlop) {
        held_ = false;
        pressScope_.cancel();
    }
    // The grid scrolls up and down: only the distance down or up tells a slide from a tap.
    const double slid = std::abs(event.point.y - event.start.y);
    if (event.phase == TouchPhase::moved && slid > tapDistance) {
        takeFocus(event);  // A slide scrolls the grid and picks nothing.
        return true;
    }
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        held_ = false;
        pressScope_.cancel();
        const bool longPressed = std::exchange(pressed_, false);
        if (event.phase == TouchPhase::ended && !longPressed && slid < tapDistance && !dimmed && onPick) onPick(posId);
    }
    return true;
}

}  // namespace fivefold
