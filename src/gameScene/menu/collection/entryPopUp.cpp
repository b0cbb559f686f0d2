/*
 * Shows a pop-up with a backdrop, a framed panel and a column of buttons, and closes it before
 * running the chosen button's action. `open` builds the shell and an empty content group;
 * `showEntry`, `showCard` and `showCount` then add to that group and do nothing without it.
 * Children are added from back to front, so the order of the `add` calls decides what covers what.
 */
#include "gameScene/menu/collection/entryPopUp.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/stage/stage.h"
#include "gameScene/menu/collection/collectionFonts.h"

namespace fivefold {
namespace {

constexpr auto closeDelay = 20ms;
constexpr Point panelAt{EntryPopUp::centreX, 580};
constexpr double nameY = 270;
constexpr double titleBottom = 300;
// An entry's picture under its name, at most this big, and its note from under the picture down.
constexpr double iconY = 360;
constexpr double iconSize = 96;
// The picture reaches down to 360 + 48 = 408 at most, which leaves 10 above the note.
constexpr double noteTop = 418;
constexpr double starsAbove = 80;  // The stars' middle row, over the first button.

}  // namespace

// Draws three labelled rows of five stars around `centre`, the rows at -26, 0 and +26 from its y.
// A value of 3 shows the first three stars; values below 1 show none and values above 5 show all
// five.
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
            star->visible = n < stars[row];  // A row shows its first stars only.
        }
    }
}

void EntryPopUp::open(const Look& look, std::vector<Action> actions, double firstY) {
    // One pop-up at a time: the former one goes, with its content and buttons, before anything new
    // is added.
    close();
    Assets& assets = stage_.assets();
    // Kept for `showCard`, which measures its layout upwards from the first button.
    firstY_ = firstY;
    group_ = layer_.add(make<Group>());
    auto backdrop = group_->add(assets.picture("appDownload/teammenu/list/listbgblack.png"));
    backdrop->setPosition({288, 512});
    backdrop->alpha = 0.5;
    // Returning true takes the touch, so nothing behind the backdrop reacts to it.
    if (look.blocking) backdrop->onTouch = [](const TouchEvent&) { return true; };
    auto panel = group_->add(assets.picture(look.panel));
    panel->setPosition(panelAt);
    // Unblocking, only the buttons take touches: the page under the panel stays in reach.
    if (look.blocking) panel->onTouch = [](const TouchEvent&) { return true; };
    // The frame is a border: under the entry and the buttons, which it surrounds.
    auto frame = group_->add(assets.picture(look.frame));
    frame->xScale = look.frameScale.width;
    frame->yScale = look.frameScale.height;
    frame->setPosition(panelAt);
    content_ = group_->add(make<Group>());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Shared between the button and the delayed call, so the action outlives the button that
        // `close` removes.
        auto act = std::make_shared<std::function<void()>>(std::move(actions[i].act));
        const bool soundOnTouch = actions[i].soundOnTouch;
        auto button = group_->add(makeButton(assets, actions[i].picture, actions[i].pressed, actions[i].picture,
                                             [this, act, soundOnTouch](const TouchEvent& event) {
                                                 const bool touched = event.phase == TouchPhase::began;
                                                 if (touched && soundOnTouch && sound_ && isOpen()) sound_();
                                                 // Only a finished touch on an open pop-up goes on to
                                                 // the action; the other phases are taken without
                                                 // effect.
                                                 if (event.phase != TouchPhase::ended || !isOpen()) return true;
                                                 if (sound_ && !soundOnTouch) sound_();
                                                 group_->visible = false;  // A second tap finds it shut.
                                                 stage_.scheduler().after(scope_, closeDelay, [this, act] {
                                                     // Closing comes first, so an action may open this
                                                     // pop-up again without having its new content
                                                     // removed. An empty action simply closes.
                                                     close();
                                                     if (*act) (*act)();
                                                 });
                                                 return true;
                                             }));
        const Point at{centreX, firstY + buttonPitch * static_cast<double>(i)};
        button->setPosition(at);
        if (!look.mask.empty()) button->mask = assets.mask(look.mask);
        // Covered and hidden buttons are listed too, so the indices in `buttons_` match those of
        // `actions`.
        buttons_.push_back(button);
        if (actions[i].cover.empty()) continue;
        group_->add(assets.picture(actions[i].cover))->setPosition(at);  // Lets the touch through to the button.
        // With `stops`, only the cover is left to see in the button's place.
        if (actions[i].stops) button->visible = false;
    }
}

void EntryPopUp::showEntry(const std::string& name, const std::string& note, const std::string& picture, double width) {
    if (!content_) return;
    Assets& assets = stage_.assets();
    const auto style = [width](Color color) {
        return TextStyle{
            .size = 22, .color = color, .bold = true, .width = width, .align = Align::centre, .outline = 1};
    };
    content_->add(assets.text(name, style(Color::rgb(0xffe08a))))->setPosition({centreX, nameY});
    if (!picture.empty()) {
        auto shown = content_->add(assets.picture(picture));
        // Shrinks but never enlarges: a longer side of 192 gives 0.5, one of 48 stays at 1. The
        // 1.0 inside `max` keeps a picture without size from dividing by zero.
        const double scale = std::min(1.0, iconSize / std::max({shown->width, shown->height, 1.0}));
        shown->xScale = shown->yScale = scale;
        shown->setPosition({centreX, iconY});
    }
    auto lines = content_->add(assets.text(note, style(Color::rgb(0xffffff))));
    // Anchored at the top, so a longer note grows downwards and not up into the picture.
    lines->anchor = {0.5, 0};
    lines->setPosition({centreX, noteTop});
}

// Lays the card out from the buttons upwards: stars, then level, then the picture halfway between
// the title and the level. With the first button at 760, the stars centre on 680, the level on 610
// and the picture on (300 + 590) / 2 = 445.
void EntryPopUp::showCard(const OwnedCard& card, const std::array<int, 3>& stars, double levelScale) {
    if (!content_) return;
    Assets& assets = stage_.assets();
    content_->add(assets.picture("appDownload/name/" + card.id + ".png"))->setPosition({centreX, nameY});
    const double starsY = firstY_ - starsAbove;
    const double levelY = starsY - 70;
    const Point pictureAt{centreX, (titleBottom + levelY - 20) / 2};
    content_->add(assets.picture("appDownload/teammenu/listzone/" + card.id + ".png"))->setPosition(pictureAt);
    // The frame goes over the picture at the same point. Its file name joins both numbers:
    // racetype 1 and property 2 give "l12.png".
    content_
        ->add(assets.picture("appDownload/teammenu/frame/l" + std::to_string(card.racetype) +
                             std::to_string(card.property) + ".png"))
        ->setPosition(pictureAt);
    auto level = content_->add(collectionNumber(assets, fonts_, "listzonefont", {0.5, 0.5}, levelScale));
    level->setText("LV." + std::to_string(card.lv));
    level->setPosition({centreX, levelY});
    addStars(assets, *content_, stars, {centreX, starsY});
}

// `at` is where the label ends: the label is anchored on its right, and the number starts 10
// further on, so both may vary in length without overlapping.
void EntryPopUp::showCount(const std::string& label, const std::string& number, Point at) {
    if (!content_) return;
    Assets& assets = stage_.assets();
    auto text =
        content_->add(assets.text(label, {.size = 20, .color = Color::rgb(0xffe08a), .bold = true, .outline = 1}));
    text->anchor = {1, 0.5};
    text->setPosition(at);
    auto count = content_->add(collectionNumber(assets, fonts_, "listzonefont", {0, 0.5}, 1.2));
    count->setText(number);
    count->setPosition({at.x + 10, at.y});
}

void EntryPopUp::close() {
    if (group_) group_->removeSelf();
    // With the content handle empty, the `show` methods return early until the next `open`.
    content_ = {};
    buttons_.clear();
}

}  // namespace fivefold
