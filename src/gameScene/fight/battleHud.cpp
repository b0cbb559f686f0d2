#include "gameScene/fight/battleHud.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "gameFunction/fight/bcTrend.h"
#include "gameFunction/tools/numbers.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/placedPicture.h"
#include "gameScene/fight/statusRows.h"

namespace fivefold {

namespace {

// Places within the layers, in content units. The status bars meet in the middle for the opening and part to the
// top and the bottom with their fighting groups; the card zone lies along the bottom.
constexpr double enemyBarTop = 345;
constexpr double myBarTop = 455;
constexpr double cardTop = 860;
constexpr double cardLeft = 32;  // Slot i's card is centred at 80 + 105 (i - 1).
constexpr double cardPitch = 105;
constexpr Size cardSize{96, 120};

Handle<Picture> put(Stage& stage, Group& group, std::string_view file, Point at) {
    return placePicture(stage.assets(), group, file, at, {0, 0});
}

Handle<Text> label(Stage& stage, Group& group, std::string_view text, Point at, TextStyle style) {
    auto made = stage.assets().text(text, style);
    made->anchor = {0, 0};
    made->setPosition(at);
    return group.add(made);
}

/// A number in a bitmap font, its top left corner (`anchor` 0, 0) at `at`.
Handle<BitmapString> number(Stage& stage, const BitmapText& fonts, Group& group, std::string_view font,
                            std::string_view text, Point at, double scale = 1, Point anchor = {0, 0}) {
    auto made = fontText(stage.assets(), fonts, font, text);
    made->anchor = anchor;
    made->setPosition(at);
    made->setScale(scale);
    return group.add(made);
}

// Below these shares a bar's upper layer hides and uncovers the one beneath.
constexpr double hpLowShare = 0.3;
constexpr double bcLowShare = 0.25;

}  // namespace

void maskBar(Assets& assets, Picture& bar, std::string_view maskFile) {
    bar.mask = assets.mask(pictureFile(maskFile));
    shiftBar(bar, 0);
}

void shiftBar(Picture& bar, double shift) {
    if (!bar.mask) return;
    const Point origin = bar.anchorOffset();
    bar.mask->offset = {bar.mask->size.width / 2 + shift - origin.x, bar.extent().height / 2 - origin.y};
}

Handle<Group> BattleHud::buildBar(Group& layer, const std::string& folder, bool mine, Bars& bars) {
    const double top = mine ? myBarTop : enemyBarTop;
    Handle<Group> status = layer.add(std::make_shared<Group>());
    put(stage_, *status, folder + "bg.png", {0, top});
    Handle<Group> hp = mine ? status->add(std::make_shared<Group>()) : status;
    const double barLeft = mine ? 112 : 24;
    // The player's HP trough stands against the right edge, the enemy's against the left one.
    const Handle<Picture> hpTrough = put(stage_, *hp, folder + "hpbg.png", {0, top + 14});
    const double hpLeft = mine ? 552 - hpTrough->extent().width : barLeft;
    if (mine) myHpLeft_ = hpLeft;
    hpTrough->x = hpLeft;
    bars.hp2 = put(stage_, *hp, folder + "hp2.png", {hpLeft + 4, top + 18});
    bars.hp1 = put(stage_, *hp, folder + "hp1.png", {hpLeft + 4, top + 18});
    put(stage_, *status, folder + "bcbg.png", {barLeft, top + 50});
    bars.bc2 = put(stage_, *status, folder + "bc2.png", {barLeft + 4, top + 52});
    bars.bc1 = put(stage_, *status, folder + "bc1.png", {barLeft + 4, top + 52});
    for (const Handle<Picture>& bar : {bars.hp2, bars.hp1}) maskBar(stage_.assets(), *bar, "fightScene/hpmask.png");
    for (const Handle<Picture>& bar : {bars.bc2, bars.bc1}) maskBar(stage_.assets(), *bar, "fightScene/bcmask.png");
    if (mine) put(stage_, *hp, folder + "framehp.png", {hpLeft, top + 14});
    // The tray lies along the bar's foot; the point the icons are laid from is placed so that the row lands on it.
    const Handle<Picture> tray = put(stage_, *status, folder + "framebg.png", {0, 0});
    const Rect trayExtent = tray->extent();
    tray->anchor = statusTrayAnchor(mine, {trayExtent.width, trayExtent.height});
    const Point offset = statusRowOffset(mine);
    tray->setPosition({barLeft + statusTrayMargin - offset.x, top + 70 - offset.y});
    const Point trend{mine ? 520.0 : 420.0, top + 70};
    put(stage_, *status, "fightScene/bc/bcn.png", trend);
    for (std::size_t step = 0; step < 3; ++step) {
        bars.up[step] = put(stage_, *status, fmt::format("fightScene/bc/bcup{}.png", step + 1), trend);
        bars.down[step] = put(stage_, *status, fmt::format("fightScene/bc/bcdown{}.png", step + 1), trend);
        bars.up[step]->alpha = bars.down[step]->alpha = 0;
    }
    if (mine) myHp_ = hp;
    return status;
}

void BattleHud::buildEnemyBar(const std::vector<Fighter>& enemies, const std::vector<int>& raceTypes) {
    enemyStatus_ = buildBar(enemyLayer_, "fightScene/his/", false, theirs_);
    // An empty slot of a duel's opponent has no face and no element: it is never the one on the field.
    for (const Fighter& enemy : enemies) {
        std::string face = "facehe/" + enemy.id + ".png";
        // An enemy without a face of its own shows the generic one; cards have no stand-in.
        if (!enemy.card && !shelf_.exists(face)) face = "facehe/enemy.png";
        theirs_.faces.push_back(enemy.filled() ? put(stage_, *enemyStatus_, face, {472, enemyBarTop + 2})
                                               : Handle<Picture>());
        theirs_.faces.back()->alpha = 0;
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Fighter& enemy = enemies[i];
        const int race = i < raceTypes.size() ? raceTypes[i] : 2;
        theirs_.properties.push_back(enemy.filled() ? put(stage_, *enemyStatus_,
                                                          fmt::format("cardzone/{}{}.png", race, enemy.property),
                                                          {440, enemyBarTop + 64})
                                                    : Handle<Picture>());
        theirs_.properties.back()->alpha = 0;
    }
}

void BattleHud::buildMyBar(const std::vector<Fighter>& team) {
    myStatus_ = buildBar(myLayer_, "fightScene/me/", true, mine_);
    for (const Fighter& card : team) {
        mine_.faces.push_back(card.filled() ? put(stage_, *myStatus_, "faceme/" + card.id + ".png", {8, myBarTop + 2})
                                            : Handle<Picture>());
        mine_.faces.back()->alpha = 0;
    }
    put(stage_, *myStatus_, "fightScene/me/frametop.png", {0, myBarTop});
    // The HP label stands before the bar, clear of the face.
    const Handle<Picture> hpLabel = put(stage_, *myStatus_, "fightScene/hp.png", {0, myBarTop + 14});
    hpLabel->x = myHpLeft_ - 4 - hpLabel->extent().width;
    vs_ = put(stage_, myLayer_, "beginImage/beginvs.png", {188, myBarTop - 100});
    vs_->alpha = 0;
    myHp_->y = 500;
    myHp_->alpha = 0;
}

void BattleHud::buildCardZone(const std::vector<Fighter>& team, const std::vector<SlotLabel>& labels, TapSlot tap) {
    put(stage_, cardLayer_, "cardzone/frame.png", {0, cardTop - 4});
    Handle<Group> cards = cardLayer_.add(std::make_shared<Group>());  // Under every slot's marks.
    fightCards_ = cardLayer_.add(std::make_shared<Group>());
    for (std::size_t slot = 0; slot < team.size() && slot < slots_.size(); ++slot) {
        const Point at{cardLeft + cardPitch * static_cast<double>(slot), cardTop};
        if (!team[slot].filled()) {
            put(stage_, *cards, "cardzone/unable.png", at);
            continue;
        }
        const SlotLabel& named = slot < labels.size() ? labels[slot] : SlotLabel{};
        SlotMarks& marks = slots_[slot];
        put(stage_, *cards, "cardzone/able.png", at);
        marks.card = put(stage_, *cards, "mycard/" + team[slot].id + ".png", at);
        marks.card->id = std::to_string(slot);
        maskBar(stage_.assets(), *marks.card, "cardzone/touchmask.png");  // Only its opaque part takes touches.
        marks.card->onTouch = [tap, slot](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) tap(static_cast<int>(slot));  // A card acts as it is touched.
            return true;
        };
        Group& zone = *fightCards_;
        put(stage_, zone, "cardzone/hpbg.png", {at.x, at.y + cardSize.height + 2});
        marks.hp2 = put(stage_, zone, "cardzone/cardhpvalue2.png", {at.x + 8, at.y + cardSize.height + 4});
        marks.hp1 = put(stage_, zone, "cardzone/cardhpvalue1.png", {at.x + 8, at.y + cardSize.height + 4});
        for (const Handle<Picture>& bar : {marks.hp2, marks.hp1}) maskBar(stage_.assets(), *bar, "cardzone/hpmask.png");
        marks.unable = put(stage_, zone, fmt::format("cardzone/ucom{}.png", named.comboLevel), {at.x - 4, at.y - 4});
        marks.able = put(stage_, zone, fmt::format("cardzone/combo{}.png", named.comboLevel), {at.x - 4, at.y - 4});
        marks.name = label(stage_, zone, named.skillName, {at.x + 2, at.y + 96},
                           {.size = 17, .color = Color{0.9f, 0.9f, 0.9f, 1}, .bold = true, .outline = 2});
        // A long skill name shrinks to its card, so that neighbours' names never run together.
        const double nameRoom = cardSize.width - 4;
        if (const double width = marks.name->size().width; width > nameRoom) marks.name->setScale(nameRoom / width);
        const std::string cost = fmt::format("{}", static_cast<int>(team[slot].baseCost));
        // The cost stands right-aligned under the property icon, clear of the combo mark.
        const Point costAt{at.x + cardSize.width - 2, at.y + 22};
        marks.costRed = number(stage_, fonts_, zone, "spfont2", cost, costAt, 0.9, {1, 0});
        marks.cost = number(stage_, fonts_, zone, "spfont", cost, costAt, 0.9, {1, 0});
        marks.mask = put(stage_, zone, "mycard/mask.png", at);
        marks.mask->onTouch = [](const TouchEvent&) { return true; };  // A masked card takes no tap.
        marks.select = put(stage_, zone, "cardzone/select.png", {at.x - 4, at.y - 4});
        marks.dead = put(stage_, zone, "cardzone/dead.png", at);
        put(stage_, zone, fmt::format("cardzone/{}{}.png", named.raceType, named.property), {at.x + 70, at.y - 6});
        marks.cooldown =
            number(stage_, fonts_, zone, "cardfont", "", {at.x + cardSize.width / 2, at.y + 60}, 1.4, {0.5, 0.5});
        marks.mask->alpha = marks.select->alpha = marks.dead->alpha = 0;
    }
    // The SP bar runs the width of the screen, under its label and its count.
    put(stage_, cardLayer_, "cardzone/spbg.png", {0, cardTop + 136});
    sp_ = put(stage_, cardLayer_, "cardzone/sp.png", {0, cardTop + 139});
    maskBar(stage_.assets(), *sp_, "cardzone/spmask.png");
    put(stage_, cardLayer_, "cardzone/splabel.png", {30, cardTop + 130});
    spText_ = number(stage_, fonts_, cardLayer_, "spfont", "5000/5000", {566, cardTop + 131}, 1, {1, 0});
}

void BattleHud::flash(Scope& scope, const Handle<Picture>& icon) {
    stage_.tweens().to(scope, icon, {.brightness = 0.5}, {.time = Millis(600)});
    stage_.tweens().to(scope, icon, {.brightness = 0}, {.time = Millis(600), .delay = Millis(800)});
}

void BattleHud::redrawSide(const BattleSide& side, const GameSet& gameSet, Bars& bars, bool mine) {
    // The bar, face and badge are those of the card standing on the field: after a fall the fallen one's, until
    // its replacement has walked in.
    const auto onField = static_cast<std::size_t>(side.onField);
    const double hp = onField < side.fighters.size() ? hpBarShare(side.fighters[onField]) : 0;
    const double hpShift = (mine ? BarShift::myHp : BarShift::enemyHp) * (1 - std::clamp(hp, 0.0, 1.0));
    shiftBar(*bars.hp1, hpShift);
    shiftBar(*bars.hp2, hpShift);
    bars.hp1->alpha = hp < hpLowShare ? 0 : 1;
    const double bc = side.gauge / gameSet.bcBase;
    // A gauge that starts above its maximum (the far stages' enemies) shows full until its first change.
    const double bcShift = (mine ? BarShift::myBc : BarShift::enemyBc) * (1 - std::clamp(bc, 0.0, 1.0));
    shiftBar(*bars.bc1, bcShift);
    shiftBar(*bars.bc2, bcShift);
    bars.bc1->alpha = bc < bcLowShare ? 0 : 1;
    const BcTrend& trend = side.trend;
    for (int k = 0; k < 3; ++k) {
        bars.up[static_cast<std::size_t>(k)]->alpha = trend.level == k + 1 && trend.up ? 1 : 0;
        bars.down[static_cast<std::size_t>(k)]->alpha = trend.level == k + 1 && !trend.up ? 1 : 0;
    }
    for (std::size_t i = 0; i < bars.faces.size(); ++i)
        if (bars.faces[i]) bars.faces[i]->alpha = i == onField ? 1 : 0;
    for (std::size_t i = 0; i < bars.properties.size(); ++i)
        if (bars.properties[i]) bars.properties[i]->alpha = i == onField ? 1 : 0;
}

void BattleHud::redrawSlot(const Battle& battle, int slot, SlotMarks& marks) {
    const BattleSide& side = battle.side(Side::mine);
    const Fighter& card = side.fighters[static_cast<std::size_t>(slot)];
    const double hp = card.maxHp > 0 ? card.hp / card.maxHp : 0;
    const double hpShift = BarShift::cardHp * (1 - std::clamp(hp, 0.0, 1.0));
    shiftBar(*marks.hp1, hpShift);
    shiftBar(*marks.hp2, hpShift);
    // Only the card on the field sets its upper layer; a benched card keeps what it showed when it left.
    if (slot == side.current) marks.hp1->alpha = hp < hpLowShare ? 0 : 1;
    marks.able->alpha = card.skillReady ? 1 : 0;
    const bool affordable = !card.skill || side.sp >= card.skill->cost;
    marks.cost->alpha = affordable ? 1 : 0;
    if (card.skill) {
        const std::string cost = fmt::format("{}", ceilWhole(card.skill->cost));
        if (marks.cost->text() != cost) {
            marks.cost->setText(cost);
            marks.costRed->setText(cost);
        }
    }
    marks.dead->alpha = card.fallen ? 1 : 0;
    marks.select->alpha = slot == side.current && !card.fallen ? 1 : 0;
    // While the card on the field may not be switched out, every card is masked.
    const bool locked = side.fighter().unchange > 0;
    // The end stops every count: a cooldown no longer holds a card back, so it shows none.
    const bool cooling = card.cooling && !battle.finished();
    marks.mask->alpha = card.fallen || cooling || locked ? 1 : 0;
    const std::string count = cooling && card.cooldownShown ? fmt::format("{:02}", *card.cooldownShown) : "";
    if (marks.cooldown->text() != count) marks.cooldown->setText(count);
}

void BattleHud::redraw(const Battle& battle, Scope& scope) {
    // Each cast of the player moves the combo chain on: every icon it leaves lit flashes.
    const bool chainMoved = battle.combo() > lastCombo_;
    lastCombo_ = battle.combo();
    if (chainMoved) {
        const BattleSide& mine = battle.side(Side::mine);
        for (std::size_t slot = 0; slot < slots_.size() && slot < mine.fighters.size(); ++slot)
            if (mine.fighters[slot].skillReady && slots_[slot].able) flash(scope, slots_[slot].able);
    }
    redrawSide(battle.side(Side::mine), battle.rules().gameSet, mine_, true);
    redrawSide(battle.side(Side::theirs), battle.rules().gameSet, theirs_, false);
    const BattleSide& mine = battle.side(Side::mine);
    for (std::size_t slot = 0; slot < slots_.size() && slot < mine.fighters.size(); ++slot)
        if (mine.fighters[slot].filled()) redrawSlot(battle, static_cast<int>(slot), slots_[slot]);
    const double spBase = battle.rules().gameSet.spBase;
    shiftBar(*sp_, BarShift::sp * std::clamp((spBase - mine.sp) / spBase, 0.0, 1.0));
    const std::string sp =
        fmt::format("{}/{}", static_cast<int>(mine.sp), static_cast<int>(battle.rules().gameSet.spBase));
    if (spText_->text() != sp) spText_->setText(sp);
}

}  // namespace fivefold
