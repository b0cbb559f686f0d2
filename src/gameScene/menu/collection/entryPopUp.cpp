#include "gameScene/menu/collection/entryPopUp.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/stage/stage.h"

namespace fivefold {
namespace {

constexpr double centreX = 247;  // The middle of the content column beside the side buttons.
constexpr auto closeDelay = 20ms;
constexpr double titleBottom = 300;
constexpr double leastIconRoom = 80;  // Below this the picture would be too small to tell.
constexpr double iconMargin = 10;

}  // namespace

void addStars(Assets& assets, Group& layer, const std::array<int, 3>& stars, Point centre) {
    constexpr std::array<const char*, 3> labels{"VIT", "POW", "AGI"};
    constexpr double rowPitch = 26, starPitch = 26;
    for (std::size_t row = 0; row < stars.size(); ++row) {
        const double y = centre.y + rowPitch * (static_cast<double>(row) - 1);
        layer.add(assets.text(labels[row], {.size = 16, .color = Color::rgb(0xffe08a), .outline = 1}))
            ->setPosition({centre.x - 100, y});
        for (int n = 0; n < 5; ++n) {
            auto star = layer.add(assets.picture("appDownload/cardInformation/star.png"));
            star->setPosition({centre.x - 40 + starPitch * n, y});
            if (n >= stars[row]) star->alpha = 0.25;  // An unlit star.
        }
    }
}

void EntryPopUp::open(const std::string& title, const std::string& body, std::vector<Action> actions, double firstY,
                      const std::string& icon) {
    close();
    Assets& assets = stage_.assets();
    group_ = layer_.add(make<Group>());
    auto backdrop = group_->add(make<Rectangle>(Size{576, 1024}, Color{0, 0, 0, 0.5f}));
    backdrop->setPosition({288, 512});
    backdrop->onTouch = [](const TouchEvent&) { return true; };
    group_->add(assets.picture("appDownload/boxmenu/popup.png"))->setPosition({centreX, 580});
    group_
        ->add(assets.text(
            title, {.size = 28, .color = Color::rgb(0xffe08a), .width = 380, .align = Align::centre, .outline = 2}))
        ->setPosition({centreX, 270});
    auto lines = group_->add(assets.text(
        body, {.size = 20, .color = Color::rgb(0xffffff), .width = 380, .align = Align::centre, .outline = 1}));
    lines->setPosition({centreX, firstY - 140});
    const double room = firstY - 140 - lines->size().height / 2 - titleBottom - 2 * iconMargin;
    if (!icon.empty() && room >= leastIconRoom) {
        auto picture = group_->add(assets.picture(icon));
        const double scale = std::min(1.0, room / std::max({picture->width, picture->height, 1.0}));
        picture->xScale = picture->yScale = scale;
        picture->setPosition({centreX, titleBottom + iconMargin + room / 2});
    }
    actions.push_back({"close", {}});
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string file = "appDownload/boxmenu/" + actions[i].picture;
        auto act = std::make_shared<std::function<void()>>(std::move(actions[i].act));
        auto button = group_->add(
            makeButton(assets, file + ".png", file + "p.png", actions[i].picture, [this, act](const TouchEvent& event) {
                if (event.phase != TouchPhase::ended || !isOpen()) return true;
                group_->visible = false;  // A second tap finds it shut.
                stage_.scheduler().after(scope_, closeDelay, [this, act] {
                    close();
                    if (*act) (*act)();
                });
                return true;
            }));
        button->setPosition({centreX, firstY + buttonPitch * static_cast<double>(i)});
        buttons_.push_back(button);
    }
}

void EntryPopUp::showStars(const std::array<int, 3>& stars, double y) {
    if (group_) addStars(stage_.assets(), *group_, stars, {centreX, y});
}

void EntryPopUp::close() {
    if (group_) group_->removeSelf();
    buttons_.clear();
}

}  // namespace fivefold
