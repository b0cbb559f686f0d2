/*
 * Builds a draggable world picture with a button for each map that shownMaps returns, then scrolls
 * to the map played last. The constructor does the whole set-up: buttons, marker, then scrollTo
 * with the offset from mapOpening. A negative offset moves the content left and up under the
 * window. Floating the arrow is left to a separate call, startFloating, which works on the arrow
 * made during construction.
 */
#include "gameScene/menu/worldMapPage.h"

#include <algorithm>

#include "engine/stage/stage.h"
#include "gameScene/menu/stageRows.h"
#include "gameScene/shared/mapFloat.h"
#include "gameScene/shared/menuKit/dragTap.h"

namespace fivefold {
namespace {

constexpr Size worldSize{1920, 1440};
constexpr Point windowAt{0, 125};  // Under the header.
constexpr Size windowSize{494, 900};
constexpr Millis springBack{100};
constexpr double buttonSize = 150;
constexpr double dragSlop = 15;  // Summed over both axes.
// How far the content can move under the window: 1426 across and 540 down.
constexpr Size scrolled{worldSize.width - windowSize.width, worldSize.height - windowSize.height};
// These are 0.595 of the horizontal range and 0.55 of the vertical one.
constexpr Point noMapOpening{-848.47, -297};
// From the button's centre to the marker's, and to the arrow's, which points down at the button.
constexpr double markAbove = 128;
constexpr double arrowAbove = 92;
constexpr double arrowFloat = 20;  // Up and down, each way in `floatTime`.
constexpr auto floatTime = 400ms;

// The place is a fraction of the world and marks the button's top left corner: 0.25 and 0.5 give
// (480, 720), so a button of 150 has its centre at (555, 795).
Point buttonCorner(const MapRecord& map) {
    return {worldSize.width * map.posx, worldSize.height * map.posy};
}

}  // namespace

WorldMapPage::WorldMapPage(Stage& stage, Group& page, const Catalogue& catalogue, const Player& player,
                           Language language, TeachButtons* teach, std::function<void(const MapRecord&)> opened) {
    Assets& assets = stage.assets();
    map_ = page.add(std::make_shared<ScrollView>(stage, ScrollOptions{.size = windowSize,
                                                                      .hideBackground = true,
                                                                      .scrollBar = false,
                                                                      .springBack = springBack,
                                                                      .freeDrag = true}));
    map_->setPosition(windowAt);
    map_->setContentSize(worldSize);
    auto world = map_->insert(assets.picture("appDownload/stagemenu/bg.png"));
    world->anchor = {0, 0};
    maps_ = shownMaps(catalogue, player, language);
    for (const MapRecord& map : maps_) {
        const Point corner = buttonCorner(map);
        auto button = map_->insert(makeButton(assets, "appDownload/stagemenu/" + map.icon + ".png",
                                              "appDownload/stagemenu/" + map.icon + "p.png", map.map));
        button->setPosition({corner.x + buttonSize / 2, corner.y + buttonSize / 2});
        // The name, centred under the icon, belongs to the button: the tutorial's finger points at it.
        auto banner = button->add(assets.picture("appDownload/stagemenu/" + map.map + ".png"));
        banner->anchor = {0, 0};
        banner->setPosition({-160, buttonSize / 2 + 4});
        // Both captures are copies, as the listener runs long after the constructor's arguments
        // are gone. `opened` is called without a test, so it must hold a function.
        button->listener = dragOrTap(map_, dragSlop, [opened, map] { opened(map); });
        // Pushed once per map in the order of maps_, so that one index serves both vectors in
        // button().
        buttons_.push_back(button);
        if (teach && player.teaching && map.map == "map01") (*teach)["city"] = button;
        if (map.map == player.lastPlayMap)
            markLastPlayed(stage, {corner.x + buttonSize / 2, corner.y + buttonSize / 2});
    }
    // Looked up in the catalogue and not in maps_, so a last map that has no button still decides
    // where the view opens.
    const auto last = catalogue.getMap(player.lastPlayMap, language);
    map_->scrollTo(mapOpening(last ? &*last : nullptr));
}

Point mapOpening(const MapRecord* map) {
    if (!map) return noMapOpening;
    // A map at 0.5 and 0.3 gives the fractions 0.57 and 0.42, and so the offset (-812.82, -226.8).
    // Vertically, places up to 0.22 open at the top edge and those from 0.6 on at the bottom.
    const double fx = map->posx <= 0.4 ? map->posx - 0.02 : map->posx < 0.7 ? map->posx + 0.07 : map->posx + 0.1;
    const double fy = map->posy <= 0.22  ? 0
                      : map->posy <= 0.5 ? map->posy + 0.12
                      : map->posy < 0.6  ? map->posy + 0.3
                                         : 1;
    return {-scrolled.width * fx, -scrolled.height * fy};
}

Handle<PushButton> WorldMapPage::button(std::string_view mapId) const {
    for (std::size_t i = 0; i < maps_.size(); ++i)
        if (maps_[i].map == mapId) return buttons_[i];
    return {};
}

void WorldMapPage::markLastPlayed(Stage& stage, Point button) {
    Assets& assets = stage.assets();
    mark_ = map_->insert(assets.picture("appDownload/stagemenu/hint.png"));
    mark_->setPosition({button.x, button.y - markAbove});
    arrow_ = map_->insert(assets.picture("appDownload/stagemenu/arrow.png"));
    arrow_->setPosition({button.x, button.y - arrowAbove});
}

void WorldMapPage::startFloating(Stage& stage) {
    // The arrow's present y becomes the base of the float, so it must still be at rest. The flag
    // keeps later calls from starting a second float, and it is set even when there is no arrow.
    if (arrow_ && !floating_) mapFloatAnim(stage.tweens(), scope_, true, arrow_, arrow_->y, arrowFloat, floatTime);
    floating_ = true;
}

}  // namespace fivefold
