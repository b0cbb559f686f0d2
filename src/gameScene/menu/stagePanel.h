#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/scrollView.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/teachButtons.h"

namespace fivefold {

class Stage;

/// The stage list of one map over the world map: its section headers, and under the one that is open its stages
/// with their stamina cost, wave count and clear mark. A tap on a stage hands it on.
class StagePanel {
public:
    struct Hooks {
        std::function<void(const MapRecord&, const StageRecord&)> chosen;
        std::function<void()> back;
        /// A header's list opens or closes, for the button sound.
        std::function<void()> toggled;
    };

    StagePanel(Stage& stage, Group& layer, const Catalogue& catalogue, const Player& player, Language language,
               TeachButtons* teach, Hooks hooks);

    /// Fills the panel with the map's headers, every list closed, and shows it.
    void show(const MapRecord& map);
    void hide() { group_->visible = false; }
    bool shown() const { return group_->visible; }
    /// Opens the header's list, or closes it when it is the open one.
    void toggle(std::size_t header);
    std::size_t rowCount() const { return rows_.size(); }
    /// Where header `k` stands in the list.
    double headerY(std::size_t k) const { return headerButtons_.at(k)->y; }

private:
    void layOut();
    void addRow(const StageRecord& stage, Point at, int row);

    Stage& stage_;
    const Catalogue& catalogue_;
    const Player& player_;
    Language language_;
    TeachButtons* teach_;
    Hooks hooks_;
    MapRecord map_;
    Handle<Group> group_;
    Handle<Text> title_;
    Handle<ScrollView> list_;
    std::vector<StageRecord> headers_;
    std::vector<Handle<DisplayObject>> headerButtons_;
    std::vector<StageRecord> rows_;
    std::vector<Handle<Group>> rowGroups_;
    std::optional<std::size_t> open_;
};

}  // namespace fivefold
