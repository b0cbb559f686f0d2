/*
 * Turns the battle's events into movement, pictures and sound on the field. First build lays out
 * the figures, the cut-in and the warning; prepareEffects must follow, since it fills portrait
 * slots that build sized. From then on play hands an event to its handler, while followPoses
 * compares the fighters' poses with those last seen, to catch changes that need a new animation.
 * Timed steps run on separate scopes: cutInSteps_ and presentSteps_ are cancelled when a new
 * cut-in or effect replaces the old one, while scope_ carries the walks, the shakes and the red
 * tint, which outlast such a cancel.
 */
#include "gameScene/fight/battleView.h"

#include <fmt/core.h>

#include "gameScene/fight/fighterSprite.h"

namespace fivefold {

namespace {

// The presentation of a skill's or a passive's effect: its picture and the veil, from a moment after the freeze
// begins until a moment after the effect's 2000 ms have played.
constexpr Millis presentDelay{520};
// Counted from the moment the effect is shown, not from the event: the veil lifts 520 + 2050 =
// 2570 ms after the event was played.
constexpr Millis presentTime{2000 + 50};
constexpr double veilShade = 0.7;
constexpr Millis effectLength{2000};
// The struck figure's shakes during a presented effect: one every 200 ms, each 30 ms out, 30 ms over, 30 ms back.
constexpr Millis shakeEvery{200};
// One shake takes 3 * 30 = 90 ms, so the figure rests for 110 ms before the next; a step above 66
// ms would make the shakes overlap.
constexpr Millis shakeStep{30};
constexpr double shakeReach = 30;
constexpr Point cutInPlace{288, 320};
constexpr double screenWidth = 576;
constexpr Point portraitParked{screenWidth + 450, 400};
constexpr Point portraitBack{screenWidth + 500, 450};  ///< Where the portraits wait after a cut-in.
constexpr Point captionPlace{200, 210};
constexpr double captionMargin = 8;
constexpr double bannerPadding = 40;  ///< Of the banner, on either side of a name that fills it.

// The cut-in's steps from its start: the open picture, then the name and the portrait, which flies in and out.
constexpr Millis openAt{100};
constexpr Millis nameAt{250};
constexpr Millis flyIn{100};
constexpr Millis flyOutAt{850};
constexpr Millis flyOut{150};
// 850 + 150 = 1000 ms after the start, just as the portrait has flown out; the closing step hides
// everything then.
constexpr Millis cutInEnds = flyOutAt + flyOut;

// A negative slot becomes a huge number here, so a plain "less than size" test on the result
// rejects it too.
std::size_t index(int slot) {
    return static_cast<std::size_t>(slot);
}

FighterSequence sequenceOf(Pose pose) {
    switch (pose) {
        case Pose::standby: return FighterSequence::standby;
        case Pose::attack: return FighterSequence::attack;
        case Pose::attacked: return FighterSequence::attacked;
        case Pose::dead: return FighterSequence::dead;
        default: return FighterSequence::ready;
    }
}

}  // namespace

// The numbers are constructed with effects_, so effects_ must stay declared before numbers_ in the
// class: members are initialised in the order of declaration.
BattleView::BattleView(Stage& stage, Scope& scope, SheetShelf& shelf, const FighterAnimSets& sets, FightSounds& sounds,
                       const BitmapText& fonts, Random& cosmetic)
    : stage_(stage),
      scope_(scope),
      shelf_(shelf),
      sets_(sets),
      sounds_(sounds),
      effects_(stage, scope, shelf, sounds, cosmetic),
      numbers_(stage, scope, effects_, sounds, fonts, cosmetic) {}

// Call once, before any other method that touches the field: it sets the handles they use, and the
// sides' lists are appended to, not replaced. In skillNames, index 0 is the player's side and 1
// the opponents'.
void BattleView::build(Group& field, const Battle& battle, const std::array<std::vector<std::string>, 2>& skillNames,
                       Handle<DisplayObject> veil, bool english) {
    // shared_from_this needs `field` to be owned by a shared pointer already; otherwise it throws
    // std::bad_weak_ptr.
    field_ = Handle<Group>(std::static_pointer_cast<Group>(field.shared_from_this()));
    veil_ = std::move(veil);
    buildSide(battle, Side::theirs, skillNames[1]);
    buildSide(battle, Side::mine, skillNames[0]);
    buildCutIn(english);
    auto warning = field_->add(std::make_shared<Group>());
    warning->alpha = 0;
    auto sheet = shelf_.sheet(stage_.assets(), "sprite/bossdanger");
    auto sprite =
        stage_.assets().sprite(sheet, {{"danger", framesNamed(sheet->frames, {"1", "2", "3"}), Millis(200), 30}});
    sprite->setPosition({288, 1024 * 0.37});
    // The warning waits paused and transparent; warning(true) starts its animation and shows the
    // group.
    sprite->pause();
    warningSprite_ = warning->add(sprite);
    warning_ = warning;
}

void BattleView::buildSide(const Battle& battle, Side side, const std::vector<std::string>& names) {
    Figures& own = figures(side);
    for (const Fighter& fighter : battle.side(side).fighters) {
        own.poses.push_back(Pose::ready);
        if (!fighter.filled()) {
            // An empty slot still gets an empty handle, so that a position in `sprites` equals the
            // fighter's slot; skipping it would shift the figures after it.
            own.sprites.emplace_back();
            continue;
        }
        own.sprites.push_back(field_->add(makeFighterSprite(stage_.assets(), shelf_, sets_, fighter.id, side)));
    }
    own.skillNames = names;
}

// Runs after both buildSide calls, because the portrait lists take their length from the sprites.
// The open picture and the panel have their own alpha within the group, so that cutIn can bring
// them in one after the other.
void BattleView::buildCutIn(bool english) {
    Handle<Group> group = field_->add(std::make_shared<Group>());
    group->alpha = 0;
    auto sheet = shelf_.sheet(stage_.assets(), "sprite/cutin");
    auto band = stage_.assets().sprite(sheet, {{"cutin", framesNamed(sheet->frames, {"1", "2", "3"}), Millis(200), 0}});
    band->setPosition(cutInPlace);
    band->play();
    group->add(band);
    auto line = group->add(stage_.assets().picture(downloaded("fightScene/cutin/line.png")));
    line->setPosition({cutInPlace.x, cutInPlace.y + 70});
    cutInOpen_ = group->add(stage_.assets().picture(downloaded("fightScene/cutin/open.png")));
    cutInOpen_->setPosition({cutInPlace.x, cutInPlace.y + 70});
    cutInOpen_->alpha = 0;
    // The portraits come with the effects, above the figures; the slots wait for them here.
    for (const Side side : {Side::mine, Side::theirs}) figures(side).portraits.resize(figures(side).sprites.size());
    cutIn_ = group;
    cutInPanel_ = group->add(std::make_shared<Group>());
    cutInPanel_->alpha = 0;
    cutInBanner_ = cutInPanel_->add(stage_.assets().picture(downloaded("fightScene/cutin/skill.png")));
    cutInBanner_->setPosition(captionPlace);
    auto name = stage_.assets().text("", {.size = 28, .color = Color::rgb(0xfff2c0), .bold = true, .outline = 2});
    name->setPosition(captionPlace);
    // Kept in a field because placeCaption may shrink the name; each cut-in starts again from this
    // scale.
    captionScale_ = english ? 1.8 : 3;
    name->setScale(captionScale_);
    cutInName_ = cutInPanel_->add(name);
}

// The room for a name is 576 - 2 * 8 - 2 * 40 = 480. A name 600 wide at scale 3 shrinks to 3 * 480
// / 600 = 2.4; over a banner 400 wide, that banner is stretched to 560 / 400 = 1.4, half of it is
// 280, and both centre at x = 288. A name 100 wide keeps its scale and the banner its width; half
// is then 200, and x moves from 200 to 208 to keep the margin.
void BattleView::placeCaption() {
    // A long name keeps to the screen: it shrinks only when wider than the screen, its banner widens to hold it, and
    // both move in from the edge together.
    const double scale = cutInName_->xScale;
    const double width = cutInName_->extent().width * scale;
    const double room = screenWidth - 2 * captionMargin - 2 * bannerPadding;
    if (width > room) cutInName_->setScale(scale * room / width);
    const double shown = std::min(width, room);
    const double bannerWidth = cutInBanner_->extent().width;
    // The banner is only ever widened, never narrowed; a width of 0 keeps scale 1 instead of
    // dividing by zero.
    cutInBanner_->xScale = bannerWidth > 0 ? std::max(1.0, (shown + 2 * bannerPadding) / bannerWidth) : 1;
    const double half = std::max(shown / 2 + bannerPadding, bannerWidth * cutInBanner_->xScale / 2);
    const double x = std::clamp(captionPlace.x, captionMargin + half, screenWidth - captionMargin - half);
    cutInName_->setPosition({x, captionPlace.y});
    cutInBanner_->setPosition({x, captionPlace.y});
}

void BattleView::prepareEffects(const Battle& battle) {
    for (const Side side : {Side::mine, Side::theirs}) {
        Figures& own = figures(side);
        const auto& fighters = battle.side(side).fighters;
        for (std::size_t slot = 0; slot < fighters.size(); ++slot) {
            const Fighter& fighter = fighters[slot];
            if (!fighter.filled()) continue;
            if (fighter.effect > 0) effects_.prepare(fighter.effect, *field_);
            // The player's fighters and opponents that are cards use their own portrait without a
            // check; for other opponents a missing file is replaced by the common enemy picture.
            const bool card = side == Side::mine || fighter.card;
            std::string file = "story/people/" + fighter.id + ".png";
            if (!card && !shelf_.exists(file)) file = "fightScene/cutin/enemy.png";
            auto portrait = stage_.assets().picture(downloaded(file));
            portrait->alpha = 0;
            portrait->setPosition(portraitParked);
            own.portraits[slot] = cutIn_->add(portrait);
        }
    }
    cutInName_->toFront();
    effects_.prepareSparks(*field_);
    numbers_.preload(*field_);
    // Effects, sparks and numbers have just been put on the field, so the cut-in is raised over
    // them again, and the warning last, over the cut-in.
    cutIn_->toFront();
    warning_->toFront();
}

// Gives an empty handle for a slot out of range, such as the -1 of a side with nobody on the
// field, and for an unfilled slot; callers test the handle rather than the slot.
Handle<Sprite> BattleView::figure(Side side, int slot) const {
    const Figures& own = figures(side);
    return slot >= 0 && index(slot) < own.sprites.size() ? own.sprites[index(slot)] : Handle<Sprite>();
}

void BattleView::enter(Side side, int slot) {
    Figures& own = figures(side);
    // The same slot entering again must not walk out first, and a figure that is invisible or
    // already playing its death is left where it is.
    if (own.current >= 0 && own.current != slot) {
        const Handle<Sprite> old = figure(side, own.current);
        if (old && old->alpha > 0 && old->sequence() != sequenceName(FighterSequence::dead))
            walkOut(stage_, scope_, side, old);
    }
    // Recorded even if the slot has no figure, so the next entry does not send out the earlier one
    // a second time.
    own.current = slot;
    if (const Handle<Sprite> sprite = figure(side, slot)) walkIn(stage_, scope_, side, sprite);
}

void BattleView::landed(const Landed& landed, const Battle& battle) {
    const Handle<Sprite> struck = figure(landed.side, landed.slot);
    // Without a figure the number still appears, at the side's standing place.
    const Point at = struck ? Point{struck->x, struck->y} : Point{placesOf(landed.side).stand, fighterY};
    numbers_.show(*field_, landed.side, at, landed.amount, landed.blow, landed.afterEnd);
    // The cut-in and the boss warning stay over every number.
    cutIn_->toFront();
    warning_->toFront();
    if (landed.blow == Blow::heal && landed.amount > 0) return;
    // The side's current figure shakes while it stands at its place, whoever the number is over.
    const Handle<Sprite> current = figure(landed.side, battle.side(landed.side).current);
    if (!current) return;
    const bool mine = landed.side == Side::mine;
    // The bands are x 74.88 to 144 for the player's side and 432 to 489.6 for the other. A figure
    // outside its band, still walking for instance, is not shaken, as the shake is centred on the
    // standing place and would pull it there.
    const double low = mine ? 0.13 * 576 : 0.75 * 576, high = mine ? 0.25 * 576 : 0.85 * 576;
    if (current->x > low && current->x < high) shakeHit(stage_, scope_, current, placesOf(landed.side).stand);
}

// A cut-in may start while another is running. Cancelling drops the old one's closing step, so the
// clean-up that step would have done is repeated here before the new steps are scheduled.
void BattleView::cutIn(const CutIn& cut) {
    cutInSteps_.cancel();
    effects_.hideAll();
    hidePortraits();
    cutInOpen_->alpha = 0;
    cutInPanel_->alpha = 0;
    cutIn_->alpha = 1;
    cutIn_->toFront();
    sounds_.play("cutinaudio");
    Scheduler& scheduler = stage_.scheduler();
    scheduler.after(cutInSteps_, openAt, [this] { cutInOpen_->alpha = 1; });
    // `cut` is captured by value, because this step runs 250 ms later, when the event it came from
    // may be gone.
    scheduler.after(cutInSteps_, nameAt, [this, cut] {
        const Figures& own = figures(cut.side);
        const std::size_t slot = index(cut.slot);
        cutInName_->setText(slot < own.skillNames.size() ? own.skillNames[slot] : "");
        // Must come before placeCaption, which shrinks from the current scale; otherwise one long
        // name would leave the following ones small.
        cutInName_->setScale(captionScale_);
        placeCaption();
        cutInPanel_->alpha = 1;
        cutInPanel_->toFront();
        // Without a portrait the name and its banner still show; only the flight is left out.
        if (slot >= own.portraits.size() || !own.portraits[slot]) return;
        const Handle<Picture> portrait = own.portraits[slot];
        portrait->alpha = 1;
        portrait->setPosition(portraitParked);
        Tweens& tweens = stage_.tweens();
        tweens.to(cutInSteps_, portrait, {.x = screenWidth - 200, .y = 400}, {.time = flyIn});
        // The delay counts from this step, not from the cut-in's start: 850 - 250 = 600 ms.
        tweens.to(cutInSteps_, portrait, {.x = -300, .y = 270}, {.time = flyOut, .delay = flyOutAt - nameAt});
    });
    scheduler.after(cutInSteps_, cutInEnds, [this] {
        hidePortraits();
        cutInPanel_->alpha = 0;
        cutInOpen_->alpha = 0;
        cutIn_->alpha = 0;
    });
}

// The struck figure is looked up now, not after the delay, so the one on the field at the event is
// shaken even if another has entered by then.
void BattleView::present(int effect, Side caster, const Battle& battle) {
    presentSteps_.cancel();
    const Side struckSide = other(caster);
    const Handle<Sprite> struck = figure(struckSide, battle.side(struckSide).onField);
    Scheduler& scheduler = stage_.scheduler();
    scheduler.after(presentSteps_, presentDelay, [this, effect, caster, struck, struckSide, &scheduler] {
        if (warning_->alpha > 0) return;  // Under the boss warning the effect takes place unseen.
        effects_.hideAll();
        // The effects that sweep across the field leave the struck figure still.
        if (struck && !skillEffectMirrored(effect)) strike(struck, struckSide);
        veil_->alpha = veilShade;  // Dims the field; the figures stay in sight.
        effects_.show(effect, caster);
        scheduler.after(presentSteps_, presentTime, [this] { endPresentation(); });
    });
}

// Ten shakes (2000 / 200) start at 0, 200, up to 1800 ms, and the last is back home at 1890 ms.
// Home is x 115.2 for the player's side and 460.8 for the other. The steps run on scope_, so
// endPresentation cuts off neither the return home nor the end of the red tint.
void BattleView::strike(const Handle<Sprite>& struck, Side side) {
    const double home = (side == Side::mine ? 0.2 : 0.8) * screenWidth;
    Tweens& tweens = stage_.tweens();
    for (int shake = 0; shake < effectLength / shakeEvery; ++shake) {
        const Millis at = shakeEvery * static_cast<double>(shake);
        tweens.to(scope_, struck, {.x = home + shakeReach}, {.time = shakeStep, .delay = at});
        tweens.to(scope_, struck, {.x = home - shakeReach}, {.time = shakeStep, .delay = at + shakeStep});
        tweens.to(scope_, struck, {.x = home}, {.time = shakeStep, .delay = at + 2 * shakeStep});
    }
    act(*struck, FighterSequence::attacked);
    struck->tint = Color{1, 0, 0, 1};
    stage_.scheduler().after(scope_, effectLength, [struck] { struck->tint = Color{}; });
}

// Serves as the effect's own last step and as an early stop; the cancel also drops an effect still
// waiting out its delay, which would otherwise bring the veil back.
void BattleView::endPresentation() {
    presentSteps_.cancel();
    effects_.hideAll();
    veil_->alpha = 0;
}

void BattleView::hidePortraits() {
    for (const Side side : {Side::mine, Side::theirs})
        for (const auto& portrait : figures(side).portraits) {
            // Handles are empty for unfilled slots, and for all slots until prepareEffects has
            // run.
            if (!portrait) continue;
            portrait->alpha = 0;
            portrait->setPosition(portraitBack);
        }
}

// Raising it clears the effects on show, and present checks the warning's alpha to start none
// while it is up; both rely on that alpha being above 0 exactly while the warning is on.
void BattleView::warning(bool on) {
    if (on) {
        effects_.hideAll();
        sounds_.playMusic("music2", 0);
        warning_->toFront();
        warning_->alpha = 1;
        warningSprite_->setSequence("danger");
        warningSprite_->play();
        return;
    }
    warning_->alpha = 0;
    warningSprite_->pause();
    sounds_.playMusic("music1", 0);
}

void BattleView::play(const BattleEvent& event, const Battle& battle) {
    // The branch is picked at compile time by the event's type. A type without a branch compiles
    // and does nothing, so a new event needs its own branch here to be seen.
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, Entered>) {
                enter(e.side, e.slot);
            } else if constexpr (std::is_same_v<E, Swung>) {
                // The animation's speed follows the swing's period: 500 ms plays at 2, 2000 ms at
                // 0.5, and a period of 0 at 1 instead of dividing by zero.
                if (const auto sprite = figure(e.side, e.slot))
                    act(*sprite, FighterSequence::attack, e.period.count() > 0 ? 1000 / e.period.count() : 1);
            } else if constexpr (std::is_same_v<E, Landed>) {
                landed(e, battle);
            } else if constexpr (std::is_same_v<E, CutIn>) {
                cutIn(e);
            } else if constexpr (std::is_same_v<E, SkillShown> || std::is_same_v<E, PassiveShown>) {
                present(e.effect, e.side, battle);
            } else if constexpr (std::is_same_v<E, Fell>) {
                fall(stage_, scope_, figure(e.side, e.slot));
            } else if constexpr (std::is_same_v<E, Warning>) {
                warning(e.on);
            }
        },
        event);
}

void BattleView::followPoses(const Battle& battle) {
    for (const Side side : {Side::mine, Side::theirs}) {
        Figures& own = figures(side);
        const auto& fighters = battle.side(side).fighters;
        for (std::size_t slot = 0; slot < fighters.size() && slot < own.poses.size(); ++slot) {
            const Pose pose = fighters[slot].pose;
            // Acting only on a change keeps a sequence from being started anew each frame.
            if (pose == own.poses[slot]) continue;
            // Stored for poses that start nothing here as well; otherwise attacked, attack,
            // attacked would look like no change and the second hit would not play.
            own.poses[slot] = pose;
            // Attacks come with their period as events, and the walks set their own sequences.
            if (pose == Pose::standby || pose == Pose::attacked)
                if (const auto sprite = own.sprites[slot]) act(*sprite, sequenceOf(pose));
        }
    }
}

void BattleView::holdFigures(const Battle& battle, bool held) {
    for (const Side side : {Side::mine, Side::theirs}) {
        // Takes the battle's current slot, not the view's, so a figure already walking out keeps
        // its animation.
        const auto sprite = figure(side, battle.side(side).current);
        if (!sprite) continue;
        if (held) {
            sprite->pause();
        } else {
            sprite->play();
        }
    }
}

}  // namespace fivefold
