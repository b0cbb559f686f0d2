/*
 * Turns a fighter's raises and statuses into a list of icon files and lays them as a row beside
 * each status bar's tray. The per-frame update compares the battle's tick total with the last one
 * seen and rebuilds both rows only when it changed. Tray positions are read once, at construction.
 */
#include "gameScene/fight/statusRows.h"

#include <algorithm>
#include <numeric>

#include "gameScene/fight/placedPicture.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

constexpr double iconSize = 44;  // Of the icon pictures; they shrink to the tray's height.

/// A raise above 0 helps, one below 0 hinders.
void signedIcon(std::vector<std::string>& icons, double value, const char* name) {
    if (value > 0) icons.push_back(std::string("buff/") + name + ".png");
    if (value < 0) icons.push_back(std::string("neff/") + name + ".png");
}

// Takes the first picture child whose file ends in framebg.png, or the origin if there is none.
// The tray must therefore be in the bar and at its final place before StatusRows is constructed.
Point frameOf(const Group& bar) {
    for (const auto& child : bar.children()) {
        const auto* picture = dynamic_cast<const Picture*>(child.get());
        if (picture && picture->file().ends_with("framebg.png")) return {picture->x, picture->y};
    }
    return {};
}

/// Status ticks so far: each one adds a unit of show time to the card on the field.
long ticksOf(const Battle& battle) {
    const auto& team = battle.side(Side::mine).fighters;
    return std::accumulate(team.begin(), team.end(), 0L, [](long sum, const Fighter& f) { return sum + f.showTicks; });
}

}  // namespace

Point statusRowOffset(bool mine) {
    return mine ? Point{205, -63} : Point{80, 63};
}

// The anchor lies outside the picture on purpose. For an own tray of 200 by 28 it is (2 - 205) /
// 200 = -1.015 and 63 / 28 = 2.25, which puts the left edge 203 right of the position and the top
// 63 above it: 2 before the first icon and level with it.
Point statusTrayAnchor(bool mine, Size size) {
    const Point offset = statusRowOffset(mine);
    return {(statusTrayMargin - offset.x) / size.width, -offset.y / size.height};
}

std::vector<std::string> statusIcons(const Fighter& f) {
    std::vector<std::string> icons;
    const bool card = f.card;
    if (card) {
        signedIcon(icons, f.powUp, "pow");
        signedIcon(icons, f.agiUp, "agi");
        signedIcon(icons, f.vitUp, "vit");
    } else {
        if (f.normalImmune) icons.emplace_back("buff/natk.png");
        if (f.skillImmune) icons.emplace_back("buff/nskill.png");
        for (int property = 0; property < 3; ++property)
            if (f.propertyImmune[property]) icons.push_back("buff/n" + std::to_string(property) + ".png");
    }
    signedIcon(icons, f.atkUp, "atk");
    signedIcon(icons, f.hpUp, "hp");
    signedIcon(icons, f.avoidUp, "avoid");
    signedIcon(icons, f.critUp, "crit");
    signedIcon(icons, f.hitUp, "hit");
    // The operands are turned round because a lower cost is the good case: base 30 and cost 20
    // give 10, a buff icon.
    if (card && f.skill) signedIcon(icons, f.baseCost - f.skill->cost, "sp");  // A cut cost helps.
    if (f.stun > 0) icons.emplace_back("neff/stun.png");
    if (f.silent > 0) icons.emplace_back("neff/silent.png");
    if (f.confuse > 0) icons.emplace_back("neff/confuse.png");
    if (card && f.unchange > 0) icons.emplace_back("neff/unchange.png");
    return icons;
}

StatusRows::StatusRows(Stage& stage, Group& mine, Group& theirs)
    : stage_(stage), mine_{&mine, frameOf(mine), {}}, theirs_{&theirs, frameOf(theirs), {}} {}

void StatusRows::update(const Battle& battle) {
    if (battle.finished()) return;
    const long ticks = ticksOf(battle);
    // The total starts at 0, so no row is laid before the first tick is counted.
    if (ticks == ticks_) return;
    ticks_ = ticks;
    lay(mine_, battle.side(Side::mine).fighter(), true);
    lay(theirs_, battle.side(Side::theirs).fighter(), false);
}

void StatusRows::lay(Row& row, const Fighter& fighter, bool mine) {
    if (row.row) row.row->removeSelf();
    // The fresh group is added even when no fighter stands there, so an empty place clears the old
    // icons and leaves an empty row.
    row.row = row.bar->add(std::make_shared<Group>());
    if (!fighter.filled()) return;
    const std::vector<std::string> icons = statusIcons(fighter);
    const Point offset = statusRowOffset(mine);
    for (std::size_t k = 0; k < icons.size(); ++k) {
        // The third own icon (k = 2) stands 205 + 2 * 30 = 265 right of the tray's position.
        const Point at{row.frame.x + offset.x + statusIconPitch * double(k), row.frame.y + offset.y};
        const Handle<Picture> icon = placePicture(stage_.assets(), *row.row, "fightScene/" + icons[k], at, {0, 0});
        // 28 / 44 is about 0.64; with the top left anchor the icon shrinks towards its place,
        // leaving a gap of 2 to the next.
        icon->setScale(statusIconSize / iconSize);
        displayObjbright(stage_, scope_, icon, 100ms, 50ms, 0.4);
    }
}

}  // namespace fivefold
