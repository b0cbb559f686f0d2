#pragma once

#include <functional>
#include <vector>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/widget/pushButton.h"
#include "engine/widget/scrollView.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/teachButtons.h"

namespace fivefold {

class Stage;

/// Where the world map opens on a map: the content's offset, by the map's place, shifted towards the middle of the
/// world so that the button stands clear of the window's edges; the middle of the world for no map.
Point mapOpening(const MapRecord* map);

/// The world map that the finger drags, in the column beside the side buttons, with a button on every map the
/// player has reached; a button's name lies under it and takes its taps too. It opens on the map played last, which
/// a marker with a floating arrow points out.
class WorldMapPage {
public:
    WorldMapPage(Stage& stage, Group& page, const Catalogue& catalogue, const Player& player, Language language,
                 TeachButtons* teach, std::function<void(const MapRecord&)> opened);

    Handle<ScrollView> map() const { return map_; }
    /// The button of a shown map, empty for a hidden one.
    Handle<PushButton> button(std::string_view mapId) const;
    /// The marker over the map played last; empty when none was played.
    Handle<Picture> lastPlayedMark() const { return mark_; }
    /// Sets the arrow over the map played last floating, once the scene shows: the scene it replaces stops every
    /// running tween as it goes.
    void startFloating(Stage& stage);

private:
    void markLastPlayed(Stage& stage, Point button);

    std::vector<MapRecord> maps_;
    std::vector<Handle<PushButton>> buttons_;
    Handle<ScrollView> map_;
    Handle<Picture> mark_, arrow_;
    bool floating_ = false;
    Scope scope_;
};

}  // namespace fivefold
