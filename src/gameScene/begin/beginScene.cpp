#include "gameScene/begin/beginScene.h"

#include "engine/display/easing.h"
#include "engine/stage/stage.h"
#include "gameScene/frontpage/frontPageScene.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

void BeginScene::create() {
    Assets& assets = stage().assets();
    auto black = view().add(assets.picture("black.png"));
    black->setPosition(layout::centre);
    black->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) leave();
        return true;
    };
    logo_ = view().add(assets.picture("begin/logo.png"));
    // Centred; the mark is drawn in the upper half of its picture, so the title below it stays clear.
    logo_->setPosition({layout::centreX, 0.5 * layout::displayY});
    logo_->alpha = 0;
    title_ = view().add(assets.picture("begin/title.png"));
    title_->setPosition({0.5 * layout::displayX, 0.6 * layout::displayY});
    title_->alpha = 0;
}

namespace {

// Between two pictures decoded ahead, so that each frame of the logo takes at most one.
constexpr Millis prepareStep{100};

}  // namespace

void BeginScene::show(ScenePhase phase) {
    if (phase != ScenePhase::did) return;
    stage().scheduler().after(scope(), prepareStep, [this] { prepareFrontPage(0); });
    Tweens& tweens = stage().tweens();
    tweens.to(scope(), logo_, {.alpha = 1},
              {.time = 1000ms, .onComplete = [this] { displayObjbright(stage(), scope(), logo_, 300ms, 1200ms); }});
    tweens.to(scope(), title_, {.alpha = 1}, {.time = 1000ms, .delay = 500ms});
    tweens.to(scope(), logo_, {.alpha = 0}, {.time = 1000ms, .delay = 3000ms});
    tweens.to(scope(), title_, {.alpha = 0}, {.time = 1000ms, .delay = 3000ms, .onComplete = [this] { leave(); }});
}

// One a step, the music last; the front page would otherwise decode them all in its first frame.
void BeginScene::prepareFrontPage(std::size_t next) {
    const auto pictures = frontPagePictures();
    if (next == pictures.size()) {
        context_.sounds.prepareMusicFile(frontPageMusic);
        return;
    }
    if (auto texture = stage().assets().graphics().loadPicture(pictures[next])) prepared_.push_back(texture);
    stage().scheduler().after(scope(), prepareStep, [this, next] { prepareFrontPage(next + 1); });
}

void BeginScene::leave() {
    if (leaving_) return;  // A touch during the fade-out must not change scenes twice.
    leaving_ = true;
    stage().tweens().cancelAll();
    stage().scenes().gotoScene("frontpage", 500ms);
}

}  // namespace fivefold
