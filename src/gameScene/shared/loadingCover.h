#pragma once

#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "engine/ports/assetFiles.h"

namespace fivefold {

class Stage;
class HintPanel;

/// The cover over a scene that builds itself in timer steps: the shipped black backdrop, which takes every touch,
/// and the shipped loading animation (fourteen frames, 1500 ms a run, without end) low on the left. Made in
/// `layer` (the stage's front layer for a staged build); removed with the cover.
class LoadingCover {
public:
    LoadingCover(Stage& stage, Group& layer, AssetFiles& files);
    ~LoadingCover() { clear(); }
    LoadingCover(const LoadingCover&) = delete;
    LoadingCover& operator=(const LoadingCover&) = delete;

    /// The cover in front, and the hint panel in front of it; after every build step.
    void toFront(HintPanel* hint = nullptr);
    /// Hidden by alpha: a hidden cover takes no touch.
    void hide();
    /// Removes both objects.
    void clear();
    bool shown() const { return backdrop_ && backdrop_->alpha > 0; }
    Handle<Picture> backdrop() const { return backdrop_; }
    Handle<Sprite> animation() const { return animation_; }

private:
    Handle<Picture> backdrop_;
    Handle<Sprite> animation_;
};

}  // namespace fivefold
