#include "gameScene/boss/bossDialogs.h"

#include <cmath>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameFunction/boss/raidTables.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/mapFloat.h"
#include "gameScene/shared/menuKit/words.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

// The icon's place on the 1920 x 1440 world map.
constexpr Point iconAt{1920 * 0.01, 1440 * 0.01};
constexpr double iconSize = 150;
constexpr double dragSlop = 15;  // Summed over both axes.
constexpr double floatBy = 20;
constexpr Millis floatTime{1500};
constexpr double cloudFloat = 30;  // Sideways, each way in `cloudFloatTime`.
constexpr Millis cloudFloatTime{2500};
constexpr Point viewAt{layout::displayX * 0.43, layout::displayY * 0.53};
constexpr double textLeft = layout::displayX * 0.34;  // Right of the portrait.
constexpr double portraitScale = 0.55;
constexpr Point portraitAt{layout::displayX * 0.15, layout::displayY * 0.53};
constexpr double nameWidth = 260;               // From there to the window's right edge.
constexpr double figuresLeft = textLeft + 135;  // The level and the cost, right of their labels.
constexpr Words levelLabel{"等級", "等级", "Level"};
constexpr Words costLabel{"體力", "体力", "Stamina"};

std::string folder(std::string_view file) {
    return "appDownload/stagemenu/boss/" + std::string(file);
}

// The menu's dark backing, over the whole screen, which keeps every touch from what lies under the dialog.
std::shared_ptr<Picture> backdrop(Assets& assets) {
    auto dim = assets.picture("appDownload/menu/menubg.png");
    dim->anchor = {0, 0};
    dim->width = layout::displayX;
    dim->height = layout::displayY;
    dim->alpha = 0.7;
    dim->onTouch = blockTouch;
    return dim;
}

}  // namespace

BossDialogs::BossDialogs(Stage& stage, Group& map, Group& dialogs, const Catalogue& catalogue, Language language,
                         Random& random, Actions actions)
    : stage_(stage), catalogue_(catalogue), language_(language), random_(random), actions_(std::move(actions)) {
    buildIcon(map);
    buildDialog(dialogs);
    buildWarning(dialogs);
}

void BossDialogs::buildIcon(Group& map) {
    auto cloud = stage_.assets().picture(folder("cloud.png"));
    cloud->anchor = {0, 0};
    cloud->setPosition({iconAt.x - 15, iconAt.y});
    const Handle<Picture> drifting = map.add(cloud);
    mapFloatAnim(stage_.tweens(), scope_, false, drifting, drifting->x, cloudFloat, cloudFloatTime);
    icon_ = map.add(makeButton(stage_.assets(), folder("boss.png"), folder("bossp.png"), "boss",
                               [this](const TouchEvent& event) { return onIcon(event); }));
    icon_->setPosition({iconAt.x + iconSize / 2, iconAt.y + iconSize / 2});
    // Only where the icon is drawn does it take a touch; its clear corners leave the touch to the map.
    icon_->mask = stage_.assets().mask(folder("bossmask.png"));
    auto name = stage_.assets().picture(folder("boss01.png"));
    name->anchor = {0, 0};
    name->setPosition({iconAt.x + 90, iconAt.y + 230});
    map.add(name);
    mapFloatAnim(stage_.tweens(), scope_, true, icon_, icon_->y, floatBy, floatTime);
}

bool BossDialogs::onIcon(const TouchEvent& event) {
    const double moved = std::abs(event.point.x - event.start.x) + std::abs(event.point.y - event.start.y);
    switch (event.phase) {
        case TouchPhase::began:
            if (actions_.pressed) actions_.pressed();
            held_ = true;
            break;
        case TouchPhase::moved:
            if (held_ && moved > dragSlop && actions_.dragged) {
                held_ = false;  // The map hears the rest; the hand-over puts the pressed picture out.
                actions_.dragged(event);
            }
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            // Where the touch ends on the screen counts, so that a drag of the map asks nothing.
            if (held_ && insideAskingBox(event.point)) actions_.ask(challenge_.ask());
            held_ = false;
            break;
    }
    return true;
}

void BossDialogs::buildDialog(Group& dialogs) {
    Assets& assets = stage_.assets();
    dialog_ = dialogs.add(std::make_shared<Group>());
    dialog_->add(backdrop(assets));
    // The gold plate lies under the window, so that the portrait stands in front of both.
    dialog_->add(assets.picture(folder("frame.png")))->setPosition(viewAt);
    view_ = dialog_->add(std::make_shared<Group>());
    view_->add(assets.picture(folder("view.png")))->setPosition(viewAt);
    // The portrait shows only inside the window.
    if (auto window = assets.mask(folder("viewMask.png"))) {
        window->offset = viewAt;
        view_->mask = std::move(window);
    }
    const auto line = [&](std::string_view caption, double x, double y, Color colour) {
        auto text = assets.text(caption, {.size = 25, .color = colour, .bold = true, .outline = 2});
        text->anchor = {0, 0.5};
        text->setPosition({x, y});
        return dialog_->add(text);
    };
    const Color white = Color::rgb(0xffffff), gold = Color::rgb(0xf2c75c);
    name_ = line("BOSS", textLeft, viewAt.y - 50, white);
    // The window carries no words of its own: the two figures are labelled beside it.
    line(levelLabel.in(language_), textLeft, viewAt.y, gold);
    line(costLabel.in(language_), textLeft, viewAt.y + 50, gold);
    level_ = line("", figuresLeft, viewAt.y, white);
    cost_ = line("", figuresLeft, viewAt.y + 50, white);
    const auto listener = [this](const TouchEvent& event) { return onButton(event); };
    sure_ = dialog_->add(makeButton(assets, "button/sure.png", "button/surep.png", "0", listener));
    cancel_ = dialog_->add(makeButton(assets, "button/cancel.png", "button/cancelp.png", "1", listener));
    sure_->setPosition({layout::centreX + 120, viewAt.y + 230});
    cancel_->setPosition({layout::centreX - 120, viewAt.y + 230});
    dialog_->alpha = 0;
}

void BossDialogs::buildWarning(Group& dialogs) {
    Assets& assets = stage_.assets();
    warning_ = dialogs.add(std::make_shared<Group>());
    warning_->add(backdrop(assets));
    // Over the world map's column, as the boss's own dialog, clear of the side buttons.
    warning_->add(assets.picture(folder("warm.png")))->setPosition({viewAt.x, layout::centre.y});
    warningSure_ = warning_->add(makeButton(assets, "button/sure.png", "button/surep.png", "2",
                                            [this](const TouchEvent& event) { return onButton(event); }));
    warningSure_->setPosition({viewAt.x, layout::centre.y + 180});
    warning_->alpha = 0;
}

void BossDialogs::answered(int request, std::string_view text) {
    const BossChallenge::Answer answer = challenge_.answered(request, text, catalogue_);
    if (answer == BossChallenge::Answer::stale) return;  // Only the newest request opens a dialog.
    if (answer == BossChallenge::Answer::boss) {
        fill(*challenge_.offer());
        warning_->alpha = 0;
        dialog_->alpha = 1;
        dialog_->toFront();
        return;
    }
    dialog_->alpha = 0;
    warning_->alpha = 1;
    warning_->toFront();
}

void BossDialogs::fill(const RaidBoss& boss) {
    if (portrait_) portrait_->removeSelf();  // A second offer shows only its own boss.
    auto portrait = stage_.assets().picture("appDownload/story/people/" + boss.card + ".png");
    portrait->setPosition(portraitAt);
    portrait->setScale(portraitScale);
    portrait_ = view_->add(portrait);
    const auto record = catalogue_.getCharAttr(boss.card, language_);
    name_->setText(record ? record->name : boss.card);
    // A long name (the giants') shrinks to stay inside the window.
    const double width = name_->size().width;
    name_->setScale(width > nameWidth ? nameWidth / width : 1);
    level_->setText(std::to_string(boss.level));
    cost_->setText(std::to_string(raidTier(boss.level).energe));
}

void BossDialogs::hide() {
    dialog_->alpha = 0;
    warning_->alpha = 0;
}

bool BossDialogs::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended) return true;
    const bool sure = event.target->id == "0";
    hide();  // A second tap must find the dialog gone.
    if (!sure) return true;
    if (auto raid = challenge_.accept(random_)) actions_.accepted(std::move(*raid));
    return true;
}

}  // namespace fivefold
