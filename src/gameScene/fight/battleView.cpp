#include "gameScene/fight/battleView.h"

#include <fmt/core.h>

#include "gameScene/fight/fighterSprite.h"

namespace fivefold {

namespace {

constexpr Millis cutInTime{1000};
constexpr Millis passiveTime{2000};
constexpr Point cutInPlace{288, 320};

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

BattleView::BattleView(Stage& stage, Scope& scope, SheetShelf& shelf, const FighterAnimSets& sets, FightSounds& sounds,
                       const BitmapText& fonts, Random& cosmetic)
    : stage_(stage),
      scope_(scope),
      shelf_(shelf),
      sets_(sets),
      sounds_(sounds),
      effects_(stage, scope, shelf, sounds, cosmetic),
      numbers_(stage, scope, effects_, sounds, fonts, cosmetic) {}

void BattleView::build(Group& field, const Battle& battle, const std::array<std::vector<std::string>, 2>& skillNames,
                       Handle<DisplayObject> veil, bool english) {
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
    sprite->pause();
    warningSprite_ = warning->add(sprite);
    warning_ = warning;
}

void BattleView::buildSide(const Battle& battle, Side side, const std::vector<std::string>& names) {
    Figures& own = figures(side);
    for (const Fighter& fighter : battle.side(side).fighters) {
        own.poses.push_back(Pose::ready);
        if (!fighter.filled()) {
            own.sprites.emplace_back();
            continue;
        }
        own.sprites.push_back(field_->add(makeFighterSprite(stage_.assets(), shelf_, sets_, fighter.id, side)));
    }
    own.skillNames = names;
}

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
    // The portraits come with the effects, above the figures; the slots wait for them here.
    for (const Side side : {Side::mine, Side::theirs}) figures(side).portraits.resize(figures(side).sprites.size());
    cutIn_ = group;
    auto name = stage_.assets().text("", {.size = 28, .color = Color::rgb(0xfff2c0), .bold = true, .outline = 2});
    name->setPosition({200, 210});
    name->setScale(english ? 1.8 : 3);
    cutInName_ = group->add(name);
}

void BattleView::prepareEffects(const Battle& battle) {
    for (const Side side : {Side::mine, Side::theirs}) {
        Figures& own = figures(side);
        const auto& fighters = battle.side(side).fighters;
        for (std::size_t slot = 0; slot < fighters.size(); ++slot) {
            const Fighter& fighter = fighters[slot];
            if (!fighter.filled()) continue;
            if (fighter.effect > 0) effects_.prepare(fighter.effect, *field_);
            const bool card = side == Side::mine || fighter.card;
            std::string file = "story/people/" + fighter.id + ".png";
            if (!card && !shelf_.exists(file)) file = "fightScene/cutin/enemy.png";
            auto portrait = stage_.assets().picture(downloaded(file));
            portrait->alpha = 0;
            portrait->setPosition({576 + 450, 400});
            own.portraits[slot] = cutIn_->add(portrait);
        }
    }
    cutInName_->toFront();
    effects_.prepareSparks(*field_);
    numbers_.preload(*field_);
    cutIn_->toFront();
    warning_->toFront();
}

Handle<Sprite> BattleView::figure(Side side, int slot) const {
    const Figures& own = figures(side);
    return slot >= 0 && index(slot) < own.sprites.size() ? own.sprites[index(slot)] : Handle<Sprite>();
}

void BattleView::enter(Side side, int slot) {
    Figures& own = figures(side);
    if (own.current >= 0 && own.current != slot) {
        const Handle<Sprite> old = figure(side, own.current);
        if (old && old->alpha > 0 && old->sequence() != sequenceName(FighterSequence::dead))
            walkOut(stage_, scope_, side, old);
    }
    own.current = slot;
    if (const Handle<Sprite> sprite = figure(side, slot)) walkIn(stage_, scope_, side, sprite);
}

void BattleView::landed(const Landed& landed, const Battle& battle) {
    const Handle<Sprite> struck = figure(landed.side, landed.slot);
    const Point at = struck ? Point{struck->x, struck->y} : Point{placesOf(landed.side).stand, fighterY};
    numbers_.show(*field_, landed.side, at, landed.amount, landed.blow, landed.afterEnd);
    if (landed.blow == Blow::heal && landed.amount > 0) return;
    // The side's current figure shakes while it stands at its place, whoever the number is over.
    const Handle<Sprite> current = figure(landed.side, battle.side(landed.side).current);
    if (!current) return;
    const bool mine = landed.side == Side::mine;
    const double low = mine ? 0.13 * 576 : 0.75 * 576, high = mine ? 0.25 * 576 : 0.85 * 576;
    if (current->x > low && current->x < high) shakeHit(stage_, scope_, current, placesOf(landed.side).stand);
}

void BattleView::cutIn(const CutIn& cut) {
    Figures& own = figures(cut.side);
    for (const Side side : {Side::mine, Side::theirs})
        for (const auto& portrait : figures(side).portraits) portrait->alpha = 0;
    const std::size_t slot = index(cut.slot);
    if (slot < own.portraits.size() && own.portraits[slot]) {
        const Handle<Picture> portrait = own.portraits[slot];
        portrait->alpha = 1;
        portrait->setPosition({576 + 450, 400});
        stage_.tweens().to(scope_, portrait, {.x = 288}, {.time = Millis(250), .easing = easing::outQuad});
    }
    cutInName_->setText(slot < own.skillNames.size() ? own.skillNames[slot] : "");
    cutIn_->alpha = 1;
    cutIn_->toFront();
    sounds_.play("cutinaudio");
    const Handle<Group> group = cutIn_;
    cutInEnd_.cancel();
    cutInEnd_ = stage_.scheduler().after(scope_, cutInTime, [group] { group->alpha = 0; });
}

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
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, Entered>) {
                enter(e.side, e.slot);
            } else if constexpr (std::is_same_v<E, Swung>) {
                if (const auto sprite = figure(e.side, e.slot))
                    act(*sprite, FighterSequence::attack, e.period.count() > 0 ? 1000 / e.period.count() : 1);
            } else if constexpr (std::is_same_v<E, Landed>) {
                landed(e, battle);
            } else if constexpr (std::is_same_v<E, CutIn>) {
                cutIn(e);
            } else if constexpr (std::is_same_v<E, SkillShown>) {
                veil_->alpha = 0.75;  // Dims the field; the figures stay in sight.
                effects_.hideAll();
                effects_.show(e.effect, e.side);
            } else if constexpr (std::is_same_v<E, SkillOver>) {
                veil_->alpha = 0;
                effects_.hideAll();
            } else if constexpr (std::is_same_v<E, PassiveShown>) {
                effects_.hideAll();
                effects_.show(e.effect, e.side);
                passiveEnd_.cancel();
                passiveEnd_ = stage_.scheduler().after(scope_, passiveTime, [this] { effects_.hideAll(); });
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
            if (pose == own.poses[slot]) continue;
            own.poses[slot] = pose;
            // Attacks come with their period as events, and the walks set their own sequences.
            if (pose == Pose::standby || pose == Pose::attacked)
                if (const auto sprite = own.sprites[slot]) act(*sprite, sequenceOf(pose));
        }
    }
}

void BattleView::holdFigures(const Battle& battle, bool held) {
    for (const Side side : {Side::mine, Side::theirs}) {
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
