/*
 * Builds one record from one JSON row. Each reader pulls its fields from the RowReader by name,
 * compares the key with the id or number stored in the row, and reports a value out of range
 * through row.fail. Just what a single row can show is tested here; whether an id exists in
 * another table is left to checkCatalogue, which runs once all tables are loaded. For localised
 * tables a reader runs once per language on the same row, so it must not depend on earlier calls.
 */
#include "gameDataSet/recordReaders.h"

#include <fmt/format.h>

#include "gameDataSet/recordFields.h"

namespace fivefold {

namespace {

// Keeps the id inside a record equal to the key it is filed under, so that either can be used for
// a lookup.
void expectKey(RowReader& row, std::string_view field, std::string_view value, std::string_view expected) {
    if (value != expected) row.fail(field, fmt::format("is \"{}\", not its key \"{}\"", value, expected));
}

/// "m05_3": the stage id and the running number, which counts from `first` without leading zeros.
void expectRowKey(RowReader& row, std::string_view stage, int k, int first) {
    // The key is rebuilt and compared as text: stage "m05" and k 3 give "m05_3", so "m05_03" is
    // refused. The lower bound needs its own test, since "m05_0" would match its rebuilt form.
    if (k < first || row.key() != fmt::format("{}_{}", stage, k)) {
        // The field is left blank because the fault lies in the key itself.
        row.fail("", fmt::format("is not the key of row {} of stage \"{}\"", k, stage));
    }
}

}  // namespace

// Cards, possessions and items are filled through recordFields::describe, so a new field of theirs
// is added there and not here.
CardRecord readCard(RowReader& row) {
    CardRecord card;
    recordFields::describe(row, card);
    // The empty-slot card is the exception: its key is "c0" but its stored id is "0".
    expectKey(row, "id", card.id, row.key() == "c0" ? "0" : row.key());
    // Comparing the rebuilt key also rules out leading zeros: with no 7, "c7" passes and "c07"
    // does not.
    if (row.key() != fmt::format("c{}", card.no)) row.fail("no", "is not the number of the key");
    return card;
}

// The effect fields shared with skills and possessions come from describeEffects; the rest are
// read one by one.
PassiveRecord readPassive(RowReader& row) {
    PassiveRecord passive;
    passive.no = row.whole("no");
    passive.id = row.text("id");
    expectKey(row, "id", passive.id, row.key());
    passive.cname = row.localText("cname");
    passive.engname = row.text("engname");
    passive.name = row.localText("name");
    passive.switchOn = row.whole("switch");
    recordFields::describeEffects(row, passive);
    passive.cooldown = row.whole("cooldown");
    passive.effect = row.whole("effect");
    passive.note = row.localText("note");
    passive.explanation = row.text("explanation");
    passive.tag = row.localText("tag");
    return passive;
}

SkillRecord readSkill(RowReader& row) {
    SkillRecord skill;
    skill.no = row.whole("no");
    skill.id = row.text("id");
    expectKey(row, "id", skill.id, row.key());
    skill.cname = row.localText("cname");
    skill.engname = row.text("engname");
    skill.name = row.localText("name");
    skill.combolv = row.whole("combolv");
    skill.level = row.whole("level");
    skill.bdamage = row.whole("bdamage");
    recordFields::describeEffects(row, skill);
    skill.stun = row.whole("stun");
    skill.atkcount = row.whole("atkcount");
    // A skill strikes at least once; 0 is refused here rather than left to the code that uses the
    // count.
    if (skill.atkcount < 1) row.fail("atkcount", "is below 1");
    skill.strategypoint = row.whole("strategypoint");
    skill.combotype = row.whole("combotype");
    skill.note = row.localText("note");
    skill.explanation = row.text("explanation");
    return skill;
}

PossessionRecord readPossession(RowReader& row) {
    PossessionRecord possession;
    recordFields::describe(row, possession);
    expectKey(row, "no", possession.no, row.key());
    // Ties all three together: key "csp7" needs no "csp7" and id 7.
    if (row.key() != fmt::format("csp{}", possession.id)) row.fail("id", "is not the number of the key");
    return possession;
}

ItemRecord readItem(RowReader& row) {
    ItemRecord item;
    recordFields::describe(row, item);
    expectKey(row, "no", item.no, row.key());
    if (row.key() != fmt::format("mat{}", item.id)) row.fail("id", "is not the number of the key");
    return item;
}

// The position is a share of an extent, both ends included, so 0 and 1 pass and 1.2 fails.
MapRecord readMap(RowReader& row) {
    MapRecord map;
    map.map = row.text("map");
    expectKey(row, "map", map.map, row.key());
    map.front = row.text("front");
    map.name = row.localText("name");
    map.icon = row.text("icon");
    map.stageswitch = row.whole("stageswitch");
    map.posx = row.number("posx");
    map.posy = row.number("posy");
    if (map.posx < 0 || map.posx > 1) row.fail("posx", "is not a share from 0 to 1");
    if (map.posy < 0 || map.posy > 1) row.fail("posy", "is not a share from 0 to 1");
    return map;
}

// front, stageby and depend are taken as they stand; checkStageList resolves them, as they point
// to other rows.
StageRecord readStage(RowReader& row) {
    StageRecord stage;
    stage.battlestage = row.text("battlestage");
    expectKey(row, "battlestage", stage.battlestage, row.key());
    stage.front = row.text("front");
    stage.name = row.localText("name");
    stage.stageby = row.text("stageby");
    stage.depend = row.text("depend");
    stage.sequence = row.whole("sequence");
    stage.finalstage = row.text("finalstage");
    return stage;
}

// The bonus ids may be items, possessions or cards, which expectReward tells apart later by their
// prefix.
StageSettings readStageSettings(RowReader& row) {
    StageSettings settings;
    settings.battlestage = row.text("battlestage");
    expectKey(row, "battlestage", settings.battlestage, row.key());
    settings.energe = row.whole("energe");
    settings.exppm = row.whole("exppm");
    settings.goldpm = row.whole("goldpm");
    settings.ebc = row.whole("ebc");
    settings.minexp = row.whole("minexp");
    settings.exp = row.whole("exp");
    settings.maxexp = row.whole("maxexp");
    settings.wave = row.whole("wave");
    settings.bonus1 = row.text("bonus1");
    settings.bonus2 = row.text("bonus2");
    settings.bonus3 = row.text("bonus3");
    settings.background = row.text("background");
    return settings;
}

StageEnemy readStageEnemy(RowReader& row) {
    StageEnemy enemy;
    enemy.battlestage = row.text("battlestage");
    enemy.seq = row.whole("seq");
    // Running numbers start at 1, so the first enemy of stage "m05" is keyed "m05_1" with seq 1.
    // Gaps between rows are not noticed, as each row is seen alone.
    expectRowKey(row, enemy.battlestage, enemy.seq, 1);
    enemy.valueno = row.text("valueno");
    enemy.picno = row.text("picno");
    enemy.property = row.whole("property");
    enemy.lv = row.whole("lv");
    if (enemy.lv < 1) row.fail("lv", "is below 1");
    enemy.skill1 = row.text("skill1");
    enemy.type1 = row.whole("type1");
    if (enemy.type1 < 0 || enemy.type1 > 4) row.fail("type1", "is no trigger kind from 0 to 4");
    enemy.value1 = row.number("value1");
    enemy.cd1 = row.whole("cd1");
    enemy.timers1 = row.whole("timers1");
    enemy.countdown1 = row.whole("countdown1");
    return enemy;
}

namespace {

// The part that stage drops and map drops have in common.
void readDropFields(RowReader& row, Drop& drop) {
    drop.no = row.text("no");
    drop.chance = row.whole("chance");
    drop.amount = row.whole("amount");
    drop.maxamount = row.whole("maxamount");
    drop.switchOn = row.whole("switch");
    // Equal bounds pass: amount 2 with maxamount 2 is valid, with maxamount 1 it is not.
    if (drop.maxamount < drop.amount) row.fail("maxamount", "is below amount");
    if (drop.switchOn != 0 && drop.switchOn != 1) row.fail("switch", "is neither 0 nor 1");
}

}  // namespace

// A drop row has no field for its running number, so the number is parsed from the key and then
// proved by rebuilding the key.
Drop readStageDrop(RowReader& row) {
    Drop drop;
    drop.battlestage = row.text("battlestage");
    const auto underscore = row.key().rfind('_');
    // "m05_3" gives 3. Without an underscore k is 0 and fails the bound of 1. atoi stops at the
    // first character that is no digit, so "m05_3x" also gives 3, but the rebuilt "m05_3" then
    // differs from the key.
    const auto k = underscore == std::string::npos ? 0 : std::atoi(row.key().c_str() + underscore + 1);
    expectRowKey(row, drop.battlestage, k, 1);
    readDropFields(row, drop);
    return drop;
}

// Map drops belong to no stage, so battlestage is left as constructed.
Drop readMapDrop(RowReader& row) {
    Drop drop;
    // Skips the four letters of "item". The min keeps the offset inside a shorter key: "it" is
    // read from its end, gives 0 and is refused below.
    const int k = std::atoi(row.key().c_str() + std::min<std::size_t>(4, row.key().size()));
    if (k < 1 || row.key() != fmt::format("item{}", k)) row.fail("", "is not \"item\" and a number from 1");
    readDropFields(row, drop);
    return drop;
}

EnemyRecord readEnemy(RowReader& row) {
    EnemyRecord enemy;
    enemy.id = row.text("id");
    expectKey(row, "id", enemy.id, row.key());
    enemy.hp = row.whole("hp");
    enemy.damage = row.whole("damage");
    enemy.avoid = row.whole("avoid");
    enemy.crit = row.whole("crit");
    enemy.atkspeed = row.number("atkspeed");
    // The speed is a rate and may be fractional: 0.5 passes, 0 does not.
    if (enemy.atkspeed <= 0) row.fail("atkspeed", "is not above 0");
    enemy.hitCorrect = row.whole("hitCorrect");
    enemy.bc = row.whole("bc");
    enemy.Lv = row.whole("Lv");
    return enemy;
}

EnemySkillRecord readEnemySkill(RowReader& row) {
    EnemySkillRecord skill;
    skill.id = row.text("id");
    expectKey(row, "id", skill.id, row.key());
    skill.name = row.localText("name");
    skill.damage = row.whole("damage");
    skill.hpdamage = row.whole("hpdamage");
    skill.hpheal = row.whole("hpheal");
    skill.bc = row.whole("bc");
    skill.stun = row.whole("stun");
    skill.keeptime = row.whole("keeptime");
    skill.atkup = row.whole("atkup");
    skill.avoidup = row.whole("avoidup");
    skill.atkcount = row.whole("atkcount");
    if (skill.atkcount < 1) row.fail("atkcount", "is below 1");
    skill.target = row.whole("target");
    skill.effect = row.whole("effect");
    skill.note = row.localText("note");
    return skill;
}

StoryLine readStoryLine(RowReader& row) {
    StoryLine line;
    line.stagename = row.text("stagename");
    // Despite its name the field holds the whole row key, running number included; checkStory cuts
    // the stage id out of the key.
    expectKey(row, "stagename", line.stagename, row.key());
    line.character = row.localText("character");
    line.pic = row.text("pic");
    line.dialogue = row.localText("dialogue");
    line.effect = row.text("effect");
    line.background = row.text("background");
    line.sound = row.text("sound");
    line.music = row.text("music");
    return line;
}

// All texts here are plain ones, which is why the loader can read this table once instead of per
// language.
StoryEffect readStoryEffect(RowReader& row) {
    StoryEffect effect;
    effect.id = row.text("id");
    expectKey(row, "id", effect.id, row.key());
    effect.name = row.text("name");
    effect.note = row.text("note");
    effect.sound = row.text("sound");
    return effect;
}

TeachStep readTeachStep(RowReader& row) {
    TeachStep step;
    step.no = row.whole("no");
    // Step 3 must be keyed "t3"; hints follow the same rule with "h".
    if (row.key() != fmt::format("t{}", step.no)) row.fail("no", "is not the number of the key");
    step.dialogue = row.localText("dialogue");
    step.battle = row.flag("battle");
    return step;
}

Hint readHint(RowReader& row) {
    Hint hint;
    hint.no = row.whole("no");
    if (row.key() != fmt::format("h{}", hint.no)) row.fail("no", "is not the number of the key");
    hint.title = row.localText("title");
    hint.content = row.localText("content");
    return hint;
}

}  // namespace fivefold
