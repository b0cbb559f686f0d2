/*
 * Runs a card draw from the question to the end of its show, on front panels and a zone that are
 * built once and then shown or hidden. The draw button leads through start() and the confirm
 * dialog to draw(), which settles the result before anything is animated. traced() then feeds
 * touches to the gesture until reveal() plays a timed show, and a tap on the floor ends it in
 * closeZone(). phase_ decides which touches count, going from resting through tracing and
 * revealing to waiting and back. The show's timers and fades hang on reveal_, the page's other
 * delayed calls on scope_.
 */
#include "gameScene/menu/pages/capsulePage.h"

#include "engine/stage/stage.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/fight/fighterSprite.h"
#include "gameScene/menu/pages/pagePanel.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/words.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

constexpr Point capsuleAt{0.432 * layout::displayX, 0.44 * layout::displayY};
constexpr Point frameAt{0.43 * layout::displayX, 0.58 * layout::displayY};
constexpr Point drawAt{0.21 * layout::displayX, 0.93 * layout::displayY};
constexpr Point switchAt{0.65 * layout::displayX, 0.93 * layout::displayY};
constexpr Point cardAt{0.43 * layout::displayX, 0.65 * layout::displayY};
constexpr Point nameAt{0.43 * layout::displayX, 0.4 * layout::displayY};
constexpr Point getAt{0.44 * layout::displayX, 0.3 * layout::displayY};
constexpr Point askAt{0.42 * layout::displayX, 0.51 * layout::displayY};  // The confirm dialog.
constexpr Point boxFullAt{52 + 220, 350 + 180};  // The box-full dialog's 440 x 360 panel, its top left at (52, 350).
constexpr double cardScale = 0.6;                // The card's 360 x 480 picture.
constexpr Size capsuleFrame{498, 646};           // The frames of the capsule's sheets.
constexpr Point lightAt{0.432 * layout::displayX, 0.57 * layout::displayY};
// reveal() starts the light at 900 ms, waits this long, then fades the card in over 1500 ms: 900 +
// 1900 + 1500 = 4300, which is revealTime. Change one and the other must follow, or the floor
// takes the closing tap before the card is fully seen.
constexpr Millis lightTime{1900};                                            // One pass of the light's twelve frames.
constexpr Point hintAt{0.424 * layout::displayX, 0.256 * layout::displayY};  // The finger over the top star.
constexpr Point sureAt{340, 640}, cancelAt{150, 640};                        // Both questions' buttons.
constexpr Millis cardAfter{50};  // From the closing tap to the card's details.

constexpr Words ask{"花 5 個靈魂召喚一張卡片？\n卡片會立刻放進卡片箱。",
                    "花 5 个灵魂召唤一张卡片？\n卡片会立刻放进卡片箱。",
                    "Spend 5 soul to summon a card?\nIt goes into your card box at once."};
constexpr Words boxFull{"卡片箱已滿，召喚不到新卡片。\n到商店擴充卡片箱？",
                        "卡片箱已满，召唤不到新卡片。\n到商店扩充卡片箱？",
                        "Your card box is full: no new card fits.\nGo to the Store for more places?"};
constexpr Words trace{"一筆連起五顆星：從最上面的星開始，順著畫。", "一笔连起五颗星：从最上面的星开始，顺着画。",
                      "Join the five stars in one stroke, from the top one round."};
constexpr Words plainTitle{"普通召喚", "普通召唤", "Summon"};
constexpr Words specialTitle{"特別召喚：敬請期待", "特别召唤：敬请期待", "Special summon: coming later"};
constexpr Words tapFloor{"點一下地面，看看新卡片。", "点一下地面，看看新卡片。", "Tap the floor to see your card."};

}  // namespace

CapsulePage::CapsulePage(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk,
                         MenuPageHooks hooks, TeachButtons* teach, const FighterAnimSets* animSets)
    : stage_(stage),
      dialogs_(dialogs),
      game_(game),
      desk_(desk),
      hooks_(std::move(hooks)),
      teach_(teach),
      shelf_(game.assetFiles),
      animSets_(animSets) {
    buildPanels(page);
    buildZone(page);
    if (teach && game.player->teaching) (*teach)["capstart"] = draw_;
}

void CapsulePage::buildPanels(Group& page) {
    Assets& assets = stage_.assets();
    const Language language = game_.language();
    for (int i = 0; i < 2; ++i) {
        panels_[i] = page.add(std::make_shared<Group>());
        panels_[i]->add(assets.picture("appDownload/capsule/frontpage/frame.png"))->setPosition(frameAt);
        // Clear of the mail envelope at the column's top right.
        addCaption(stage_, *panels_[i], (i == 0 ? plainTitle : specialTitle).in(language), {frameAt.x, 200}, 28, 300);
    }
    // Wraps an action as a button listener: it sounds and acts when the touch ends, so a cancelled
    // touch does nothing.
    const auto pressed = [this](auto act) {
        return [this, act](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended) {
                game_.sounds.buttonAudio();
                act();
            }
            return true;
        };
    };
    draw_ = panels_[0]->add(makeButton(assets, "appDownload/capsule/frontpage/cap.png",
                                       "appDownload/capsule/frontpage/capp.png", "0", pressed([this] { start(); })));
    draw_->setPosition(drawAt);
    special_ = panels_[1]->add(makeButton(assets, "appDownload/capsule/frontpage/spec.png",
                                          "appDownload/capsule/frontpage/specp.png", "1",
                                          pressed([] {})));  // The special capsule draws nothing yet.
    special_->setPosition(switchAt);
    toSpecial_ =
        panels_[0]->add(makeButton(assets, "appDownload/capsule/frontpage/tospec.png",
                                   "appDownload/capsule/frontpage/tospec.png", "0", pressed([this] { showPanel(1); })));
    toSpecial_->setPosition(switchAt);
    toPlain_ =
        panels_[1]->add(makeButton(assets, "appDownload/capsule/frontpage/tocap.png",
                                   "appDownload/capsule/frontpage/tocap.png", "1", pressed([this] { showPanel(0); })));
    toPlain_->setPosition(drawAt);
    showPanel(0);
}

// Builds the show once, hidden, for the draws to reuse. The floor goes in first and the capsule's
// group later, so the gesture's target lies over the floor until reveal() hides it.
void CapsulePage::buildZone(Group& page) {
    Assets& assets = stage_.assets();
    zone_ = page.add(std::make_shared<Group>());
    auto floor = zone_->add(assets.picture("appDownload/capsule/capsuleAnim/capfloor.png"));
    floor->setPosition(layout::centre);
    floor->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && phase_ == Phase::waiting) closeZone();
        return true;
    };
    floor_ = floor;
    const auto picture = [&](Group& group, const char* file, Point at) {
        auto shown = group.add(assets.picture(std::string("appDownload/capsule/capsuleAnim/") + file));
        shown->setPosition(at);
        return Handle<Picture>(shown);
    };
    picture(*zone_, "capbg.png", {0.432 * layout::displayX, 0.5 * layout::displayY});
    glow_ = picture(*zone_, "capbg2.png", capsuleAt);
    glowRare_ = picture(*zone_, "capbg3.png", capsuleAt);
    get_ = picture(*zone_, "get.png", getAt);
    // Capsule, stars, light and finger share one group so that a shake moves them together while
    // the background, glows and texts stay still.
    shaken_ = zone_->add(std::make_shared<Group>());
    auto target = shaken_->add(make<Rectangle>(capsuleFrame, Color{0, 0, 0, 0}));
    target->setPosition(capsuleAt);
    target->onTouch = [this](const TouchEvent& event) { return traced(event); };
    target_ = target;
    closed_ = sprite(*shaken_, "bg", 250ms, 0, capsuleAt);
    for (int i = 0; i < CapsuleGesture::pointCount; ++i)
        stars_[i] = sprite(*shaken_, "mat3", 600ms, 1, CapsuleGesture::centre(i + 1));
    opening_ = sprite(*shaken_, "bg2", 200ms, 0, capsuleAt);
    opened_ = sprite(*shaken_, "bg3", 500ms, 0, capsuleAt);
    openedRare_ = sprite(*shaken_, "bg4", 500ms, 0, capsuleAt);
    light_ = sprite(*shaken_, "light", lightTime, 1, lightAt);
    lightRare_ = sprite(*shaken_, "light2", lightTime, 1, lightAt);
    for (const Handle<Sprite>& light : {light_, lightRare_}) light->setScale(2);
    hint_ = sprite(*shaken_, "hint", 500ms, 0, hintAt);
    traceNote_ =
        addCaption(stage_, *zone_, trace.in(game_.language()), {capsuleAt.x, 0.74 * layout::displayY}, 24, 400);
    floorNote_ =
        addCaption(stage_, *zone_, tapFloor.in(game_.language()), {capsuleAt.x, 0.84 * layout::displayY}, 24, 400);
    zone_->visible = false;
}

// Leaves the sprite paused but not hidden; draw() stops or starts each one before the zone is
// shown.
Handle<Sprite> CapsulePage::sprite(Group& group, std::string_view sheet, Millis time, int loops, Point at) {
    Assets& assets = stage_.assets();
    auto made = shelf_.sheet(assets, std::string("capsule/capsuleAnim/") + std::string(sheet));
    std::vector<std::size_t> frames(made->frames.frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = i;  // Named "1", "2" ... in the sheet's order.
    auto shown = group.add(assets.sprite(made, {{std::string(sheet), std::move(frames), time, loops}}));
    shown->setPosition(at);
    shown->pause();
    return shown;
}

// Rewinds before playing, as a sprite stopped in an earlier draw may stand on a later frame.
void CapsulePage::start(const Handle<Sprite>& sprite) {
    sprite->visible = true;
    sprite->setFrame(0);
    sprite->play();
}

void CapsulePage::stop(const Handle<Sprite>& sprite) {
    sprite->visible = false;
    sprite->pause();
}

// A number other than 0 and 1 hides both panels; draw() passes -1 for this.
void CapsulePage::showPanel(int panel) {
    panels_[0]->visible = panel == 0;
    panels_[1]->visible = panel == 1;
}

void CapsulePage::start() {
    const Language language = game_.language();
    // A full box is caught before anything is asked or paid; its question leads to page 5, not to
    // draw().
    if (!capsuleBoxHasRoom(*game_.player)) {
        dialog_.emplace(stage_, dialogs_,
                        withPlainButtons({.text = std::string(boxFull.in(language)),
                                          .language = language,
                                          .at = boxFullAt,
                                          .panel = "appDownload/capsule/boxfullbg.png"}),
                        [this](bool sure) {
                            game_.sounds.buttonAudio();
                            if (sure && hooks_.choosePage) hooks_.choosePage(5);
                        });
        placeButtons();
        return;
    }
    dialog_.emplace(stage_, dialogs_,
                    withPlainButtons({.text = std::string(ask.in(language)),
                                      .language = language,
                                      .at = askAt,
                                      .panel = "appDownload/capsule/bg.png"}),
                    [this](bool sure) {
                        game_.sounds.buttonAudio();
                        if (sure) draw();
                    });
    placeButtons();
    // The dialog is new at each start(), so its OK button has to be recorded again.
    if (teach_ && game_.player->teaching) (*teach_)["capsure"] = dialog_->sureButton();
}

// Runs from the dialog's OK. Whatever can refuse the draw comes before the first change to the
// page, so on an early return the phase stays resting and the front panel stays shown.
void CapsulePage::draw() {
    const std::vector<int> chances = desk_.capsuleChances ? desk_.capsuleChances() : std::vector<int>{};
    if (!desk_.random) return;  // The draw's source, never the cosmetic one.
    const CapsuleDraw drawn = drawCapsule(*game_.player, chances, *desk_.random, game_.catalogue, desk_.gameSet);
    // The page change is scheduled, not made here, because this code still runs inside the
    // dialog's callback.
    if (drawn.outcome == CapsuleDraw::Outcome::noSoul) {
        // Nothing is paid: the store, which sells soul, opens instead.
        stage_.scheduler().after(scope_, 0ms, [this] {
            if (hooks_.choosePage) hooks_.choosePage(5);
        });
        return;
    }
    if (drawn.outcome != CapsuleDraw::Outcome::drawn) return;
    // The new card takes its place in the card box's order, as a choice of its sort buttons (modes 2 to 9) would.
    if (Player& player = *game_.player; player.teamSort >= 2 && player.teamSort <= 9)
        resortData(player.myCards, player.teamSort);
    // Comes after the sort, so what is saved has the card in its place, and before the show, so
    // the result does not wait for the trace.
    if (desk_.savePlayer) desk_.savePlayer();
    if (hooks_.refreshHeader) hooks_.refreshHeader();
    drawn_ = drawn.posId;
    rare_ = drawn.rare;
    // closeZone() hides the zone but leaves the last card's figure and name in it; they come out
    // here, or they would pile up with each draw.
    people_->removeSelf();
    cardName_->removeSelf();
    if (animSets_) {
        auto figure = makeFighterSprite(stage_.assets(), shelf_, *animSets_, drawn.cardId, Side::theirs);
        act(*figure, FighterSequence::standby);
        people_ = zone_->add(std::move(figure));
        people_->setPosition(cardAt);
    } else {
        auto card = zone_->add(stage_.assets().picture("appDownload/cardInformation/cards/" + drawn.cardId + ".png"));
        card->setScale(cardScale);
        card->setPosition(cardAt);
        people_ = card;
    }
    cardName_ = zone_->add(stage_.assets().picture("appDownload/name/" + drawn.cardId + ".png"));
    cardName_->setPosition(nameAt);
    phase_ = Phase::tracing;
    showPanel(-1);
    zone_->visible = true;
    // The zone is reused, so one of the glows and get_ are still marked visible from the last
    // show.
    for (auto* hidden : {&glow_, &glowRare_, &get_}) (*hidden)->visible = false;
    for (const Handle<Sprite>& hidden : {opening_, opened_, openedRare_, light_, lightRare_}) stop(hidden);
    for (auto& star : stars_) stop(star);
    // The closed capsule and the finger play from the paid draw on.
    for (const Handle<Sprite>& waiting : {closed_, hint_}) start(waiting);
    target_->visible = traceNote_->visible = true;
    floorNote_->visible = false;
    // In place but unseen until reveal() fades them in.
    people_->alpha = cardName_->alpha = 0;
}

bool CapsulePage::traced(const TouchEvent& event) {
    if (phase_ != Phase::tracing) return true;
    switch (event.phase) {
        case TouchPhase::began:
            if (gesture_.begin(event.point)) lightPoint(1);
            if (!event.synthetic) event.takeFocus();  // Followed past the capsule's picture too.
            break;
        case TouchPhase::moved:
            // move() gives 0 unless the next point in turn was reached, so a finger resting on a
            // star lights and sounds it once.
            if (const int point = gesture_.move(event.point)) lightPoint(point);
            break;
        // Ended and cancelled touches both land here, so a complete path opens the capsule even if
        // the touch was cancelled. An incomplete one puts the stars out and brings the finger back
        // for a new try.
        default:
            if (gesture_.end()) return reveal(), true;
            start(hint_);
            for (auto& star : stars_) stop(star);
    }
    return true;
}

void CapsulePage::lightPoint(int point) {
    game_.sounds.soundPlay("ga01");
    stop(hint_);
    start(stars_.at(static_cast<std::size_t>(point - 1)));
    capShack(stage_, reveal_, shaken_, true);
}

// Sets all the timers at once, counted from the same moment: the capsule opens at 0 ms, stands
// open at 400, the light starts at 900, the glow comes at 2800 and the floor answers at 4300. No
// step waits for the one before it, so moving one leaves the others where they are.
void CapsulePage::reveal() {
    phase_ = Phase::revealing;
    traceNote_->visible = false;
    game_.sounds.soundPlay("ga02");
    for (auto& star : stars_) stop(star);
    stop(closed_);
    target_->visible = false;  // From now on the floor takes the touches.
    start(opening_);
    auto& scheduler = stage_.scheduler();
    auto& tweens = stage_.tweens();
    scheduler.after(reveal_, 400ms, [this] {
        stop(opening_);
        start(rare_ ? openedRare_ : opened_);
    });
    scheduler.after(reveal_, 900ms, [this] {
        const Handle<Sprite> light = rare_ ? lightRare_ : light_;
        // The last show may have faded this light to 0.4, so it gets its full alpha back.
        light->alpha = 1;
        start(light);
        light->toFront();
        capShack(stage_, reveal_, shaken_, false);
    });
    // tweens refers to the stage's own object, so capturing it by reference stays valid after
    // reveal() returns.
    scheduler.after(reveal_, 900ms + lightTime, [this, &tweens] {
        stop(opened_);
        stop(openedRare_);
        (rare_ ? glowRare_ : glow_)->visible = true;
        get_->visible = true;
        for (const Handle<DisplayObject>& shown : {Handle<DisplayObject>(people_), Handle<DisplayObject>(cardName_)})
            tweens.to(reveal_, shown, {.alpha = 1}, {.time = 500ms, .delay = 1000ms});
        // The light dims from 3300 to 4300 ms and the card appears from 3800 to 4300, so both
        // fades end as the last timer is due. The sound is tied to the fade's start, not to its
        // setup.
        tweens.to(reveal_, rare_ ? lightRare_ : light_, {.alpha = 0.4},
                  {.time = 1000ms, .delay = 500ms, .onStart = [this] { game_.sounds.soundPlay("ga03"); }});
    });
    // The phase changes last, so a floor tap cannot close the zone while the card is still fading
    // in.
    scheduler.after(reveal_, revealTime, [this] {
        stop(light_);
        stop(lightRare_);
        floorNote_->visible = true;
        phase_ = Phase::waiting;
    });
}

void CapsulePage::closeZone() {
    // Cancelled before the offsets are reset: a shake still running could otherwise move the group
    // again, and the next draw would begin with the capsule out of place.
    reveal_.cancel();
    shaken_->x = shaken_->y = 0;
    zone_->visible = false;
    phase_ = Phase::resting;
    showPanel(0);
    if (!drawn_ || !hooks_.showCard) return;
    // Runs on scope_, as reveal_ holds the show's own work and has just been cancelled. posId is
    // copied, so the callback does not read drawn_ later.
    stage_.scheduler().after(scope_, cardAfter, [this, posId = *drawn_] { hooks_.showCard(posId); });
}

// Called after each new dialog, whose buttons are new too; both questions use the same two places
// although their panels differ.
void CapsulePage::placeButtons() {
    if (!dialog_) return;
    if (auto sure = dialog_->sureButton()) sure->setPosition(sureAt);
    if (auto cancel = dialog_->cancelButton()) cancel->setPosition(cancelAt);
}

}  // namespace fivefold
