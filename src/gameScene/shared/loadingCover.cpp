/*
 * Puts a black, touch-blocking backdrop and a looping animation into the given layer and keeps a
 * handle to each. Objects added to that layer later would lie above them, so a staged build raises
 * the cover again as it goes on.
 */
#include "gameScene/shared/loadingCover.h"

#include <fmt/format.h>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/shared/hintPanel.h"
#include "gameScene/shared/layout.h"

namespace fivefold {

LoadingCover::LoadingCover(Stage& stage, Group& layer, AssetFiles& files) {
    Assets& assets = stage.assets();
    auto black = assets.picture("black.png");
    black->anchor = {0, 0};
    black->onTouch = blockTouch;
    backdrop_ = layer.add(black);
    SheetShelf shipped(files, "");
    const auto sheet = shipped.sheet(assets, "hint/loading");
    std::vector<std::string> names;
    // Names are padded to two digits, Loading-01 to Loading-14, and their order is the playing
    // order.
    for (int frame = 1; frame <= 14; ++frame) names.push_back(fmt::format("Loading-{:02}", frame));
    auto animation =
        assets.sprite(sheet, {{.name = "loading", .frames = framesNamed(sheet->frames, names), .time = 1500ms}});
    animation->setPosition({200, 0.9 * layout::displayY});
    animation->setSequence("loading");
    animation->play();
    animation_ = layer.add(animation);
}

void LoadingCover::toFront(HintPanel* hint) {
    // The order of the calls is the stacking: each raised object covers the one before, so the
    // hint comes last.
    backdrop_->toFront();
    animation_->toFront();
    if (hint) hint->group().toFront();
}

void LoadingCover::hide() {
    backdrop_->alpha = 0;
    animation_->alpha = 0;
}

void LoadingCover::clear() {
    backdrop_->removeSelf();
    animation_->removeSelf();
}

}  // namespace fivefold
