/*
 * Writes a small but complete data set into a temporary folder, loads it, and checks what the
 * catalogue answers or which line stops the load. The helpers build single rows, smallDataSet
 * joins them into one table per file, and the fixture keeps these tables in memory so that a test
 * can spoil one before they are written. Since the tables refer to each other by id, a row that is
 * renamed or removed in the helpers can break the load of another table.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameDataSet/catalogueLoader.h"
#include "support/folders.h"

namespace fivefold {
namespace {

using nlohmann::json;

// One text in each of the three languages; a card's name that lacks one of them is refused.
json text(const char* tra, const char* chs, const char* eng) {
    return {{"tra", tra}, {"chs", chs}, {"eng", eng}};
}

// The number fields that passives, skills and fragments have in common, all at 0. Callers add
// their own fields with update, which would also replace a field of the same name.
json effects() {
    json row;
    for (const char* field : {"target", "damage", "hpdamage", "eatkdamage", "heal", "hpheal", "eatkheal", "atkup",
                              "avoidup", "bc", "bce", "spreduce", "powup", "vitup", "agiup", "keeptime"}) {
        row[field] = 0;
    }
    return row;
}

// The skill names may be empty, as they are for c0, but a name that is given must have its row:
// PS1 in chaabilies.json and AS1 in chaskills.json.
json card(int no, const char* id, const char* passive, const char* skill) {
    return {{"no", no},
            {"engname", ""},
            {"id", id},
            {"title", text("", "", "")},
            {"name", text("艾倫", "艾伦", "Aren")},
            {"bVitality", 2000},
            {"inGameVIT", 2000},
            {"bPower", 280},
            {"inGamePOW", 280},
            {"bAgility", 150},
            {"inGameAGI", 150},
            {"hp", 12840},
            {"damage", 534},
            {"avoid", 81},
            {"crit", 237},
            {"hitCorrect", 250},
            {"aspd", 1.39},
            {"passiveSkill", passive},
            {"activeSkill", skill},
            {"traceType", 1},
            {"balance", 0},
            {"lvTest", 1},
            {"racetype", 0},
            {"num", 5},
            {"property", 0},
            {"sell", 1500},
            {"note", text("", "", "")}};
}

// A depend of "-1" makes the row a section header, which has no settings row. Any other row names
// its header there and needs settings: m01 depends on m00 and has a row in stageSet.json.
json stage(const char* id, const char* front, const char* map, const char* depend, int sequence) {
    return {{"battlestage", id}, {"front", front},   {"name", text("一", "一", "One")},
            {"stageby", map},    {"depend", depend}, {"sequence", sequence},
            {"finalstage", ""}};
}

// The three bonuses must be possessions that exist, so c1, csp1 and mat3 have to stay in the data
// set.
json settings(const char* id) {
    return {{"battlestage", id}, {"energe", 1},      {"exppm", 1},        {"goldpm", 1}, {"ebc", 200},
            {"minexp", 250},     {"exp", 500},       {"maxexp", 750},     {"wave", 1},   {"bonus1", "c1"},
            {"bonus2", "csp1"},  {"bonus3", "mat3"}, {"background", "b2"}};
}

// The enemy is written "E1" while its row has the key e1; the loader looks it up in small letters,
// as the fault for "E2" shows by naming "e2". The seq is part of the row's key, so this row can
// only stand under the stage's id followed by _1.
json enemy(const char* stage) {
    return {{"battlestage", stage}, {"seq", 1}, {"valueno", "E1"},  {"picno", "C1"},
            {"property", 0},        {"lv", 1},  {"skill1", "EAS1"}, {"type1", 4},
            {"value1", 30},         {"cd1", 5}, {"timers1", 999},   {"countdown1", 0}};
}

// Drops of a whole map belong to no stage, so a null stage leaves the field out.
json drop(const char* stage, const char* item) {
    json row = {{"no", item}, {"chance", 100}, {"amount", 50}, {"maxamount", 100}, {"switch", 1}};
    // The test for null has to come first, since a JSON string can't be made from a null pointer.
    if (stage) row["battlestage"] = stage;
    return row;
}

/// The least data set that loads: every table, each row naming only what exists.
std::map<std::string, json> smallDataSet() {
    // Each of the three records starts from the shared effect fields and gets its own on top.
    auto passive = effects();
    passive.update({{"no", 1},
                    {"id", "PS1"},
                    {"cname", text("", "", "")},
                    {"engname", ""},
                    {"name", text("甲", "甲", "A")},
                    {"switch", 0},
                    {"cooldown", 25},
                    {"effect", 0},
                    {"note", text("", "", "")},
                    {"explanation", ""},
                    {"tag", text("", "", "")}});
    auto skill = effects();
    skill.update({{"no", 1},
                  {"id", "AS1"},
                  {"cname", text("", "", "")},
                  {"engname", ""},
                  {"name", text("乙", "乙", "B")},
                  {"combolv", 1},
                  {"level", 1},
                  {"bdamage", 0},
                  {"stun", 0},
                  {"atkcount", 1},
                  {"strategypoint", 2200},
                  {"combotype", 0},
                  {"note", text("", "", "")},
                  {"explanation", ""}});
    auto fragment = effects();
    fragment.update({{"id", 1},
                     {"no", "csp1"},
                     {"name", text("", "", "")},
                     {"switch", -1},
                     {"icon", "sitem0"},
                     {"equip", 0},
                     {"composite", "csp1"},
                     {"need", 3},
                     {"cost", 300},
                     {"sell", 15},
                     {"note", text("", "", "")}});
    // Starts as null and becomes an object with the first key that is assigned.
    json items;
    // Only two items are needed: mat1 is what the stages drop, and mat3 is the third bonus in
    // their settings.
    for (const int id : {1, 3}) {
        const auto key = "mat" + std::to_string(id);
        items[key] = {{"no", key},
                      {"engname", ""},
                      {"name", text("", "", "")},
                      {"hpplus", 0},
                      {"atkplus", 0},
                      {"avoplus", 0},
                      {"critplus", 0},
                      {"hitplus", 0},
                      {"powplus", 0},
                      {"agiplus", 0},
                      {"pluscexp", 0},
                      {"property", -1},
                      {"plusskillexp", 0},
                      {"stamina", 0},
                      {"id", id},
                      {"sell", 0},
                      {"note", text("", "", "")}};
    }
    // The library makes an object of a braced list only while each element is a pair that begins
    // with a string; otherwise it becomes an array. That is why a table with a single row still
    // needs its double braces. The names with mapStage/ need that folder to exist before they are
    // written.
    return {
        {"card.json", {{"c0", card(0, "0", "", "")}, {"c1", card(1, "c1", "PS1", "AS1")}}},
        {"chaabilies.json", {{"PS1", passive}}},
        {"chaskills.json", {{"AS1", skill}}},
        {"csp.json", {{"csp1", fragment}}},
        {"stuffs.json", items},
        {"mapStage/map.json",
         {{"map01",
           {{"map", "map01"},
            {"front", ""},
            {"name", text("", "", "")},
            {"icon", "micon1"},
            {"stageswitch", 0},
            {"posx", 0.53},
            {"posy", 0.43}}}}},
        {"mapStage/mainStage.json",
         {{"m00", stage("m00", "", "map01", "-1", 1)}, {"m01", stage("m01", "m00", "map01", "m00", 1)}}},
        {"mapStage/branchStage.json",
         {{"s00", stage("s00", "", "map01", "-1", 1)}, {"s01", stage("s01", "", "", "s00", 1)}}},
        {"mapStage/stageSet.json", {{"m01", settings("m01")}}},
        {"mapStage/branchStageSet.json", {{"s01", settings("s01")}}},
        {"mapStage/stageEnemy.json", {{"m01_1", enemy("m01")}}},
        {"mapStage/branchStageEnemy.json", {{"s01_1", enemy("s01")}}},
        {"mapStage/stageItem.json", {{"m01_1", drop("m01", "mat1")}}},
        {"mapStage/branchStageItem.json", {{"s01_1", drop("s01", "mat1")}}},
        {"mapStage/mapItem.json", {{"item1", drop(nullptr, "csp1")}}},
        {"enemycharacters.json",
         {{"e1",
           {{"id", "e1"},
            {"hp", 6175},
            {"damage", 840},
            {"avoid", 500},
            {"crit", 7},
            {"atkspeed", 0.8},
            {"hitCorrect", 250},
            {"bc", 30},
            {"Lv", 1}}}}},
        {"enemyskill.json",
         {{"EAS1",
           {{"id", "EAS1"},
            {"name", text("", "", "")},
            {"damage", 0},
            {"hpdamage", 10},
            {"hpheal", 0},
            {"bc", 0},
            {"stun", 0},
            {"keeptime", 10},
            {"atkup", 0},
            {"avoidup", 0},
            {"atkcount", 1},
            {"target", 3},
            {"effect", 13},
            {"note", text("", "", "")}}}}},
        {"story.json",
         {{"m01_0",
           {{"stagename", "m01_0"},
            {"character", {{"tra", "艾倫"}, {"chs", "艾伦"}}},
            {"pic", "C1"},
            {"dialogue", {{"tra", "走"}, {"chs", "走"}}},
            {"effect", "e0"},
            {"background", "b4"},
            {"sound", ""},
            {"music", "music8"}}}}},
        {"storySet.json", {{"e0", {{"id", "e0"}, {"name", "搖"}, {"note", ""}, {"sound", "sound1"}}}}},
        {"teach.json", {{"t1", {{"no", 1}, {"dialogue", text("歡迎", "欢迎", "Welcome")}, {"battle", false}}}}},
        {"hint.json", {{"h1", {{"no", 1}, {"title", text("", "", "")}, {"content", text("", "", "")}}}}},
    };
}

// Each test gets a new fixture, so spoiled tables and written files don't carry over from one test
// to the next.
struct CatalogueLoaderTest : testing::Test {
    Catalogue load() {
        // The folder is emptied first because load may run many times in one test. Without this, a
        // table taken out of files would still lie there from the load before, and the case
        // without chaskills.json would load.
        std::filesystem::remove_all(folder.path() / "data");
        std::filesystem::create_directories(folder.path() / "data/mapStage");
        // The stream is a temporary that closes at the end of the statement, so each file is
        // complete on disk before the catalogue is read.
        for (const auto& [name, table] : files) std::ofstream(folder.path() / "data" / name) << table.dump();
        return loadCatalogue(folder.path() / "data");
    }

    /// The one line that stops the program.
    std::string fault() {
        // Only a CatalogueError is turned into text; another exception leaves the function and
        // fails the test. A load that succeeds gives "loaded", which matches none of the expected
        // faults.
        try {
            load();
        } catch (const CatalogueError& error) {
            return error.what();
        }
        return "loaded";
    }

    test::TempFolder folder;
    std::map<std::string, json> files = smallDataSet();
};

TEST_F(CatalogueLoaderTest, ReadsEveryLanguageOfOneFile) {
    const auto catalogue = load();
    EXPECT_EQ(catalogue.getCharAttr("c1", Language::traditional)->name, "艾倫");
    EXPECT_EQ(catalogue.getCharAttr("c1", Language::english)->name, "Aren");
    // With no language chosen, the English text is given.
    EXPECT_EQ(catalogue.getCharAttr("c1", Language::unchosen)->name, "Aren");
    // c0 has empty skill names, so there is no effect to give.
    EXPECT_EQ(catalogue.getCharAttr("c0", Language::english)->effect, std::nullopt);
    EXPECT_EQ(catalogue.getStory("m01_0", Language::simplified)->character, "艾伦");
    // Story lines are looser than names: this one has no English text, and the load accepts it and
    // answers with nothing for that language.
    EXPECT_TRUE(catalogue.getStory("m01_0", Language::english).empty());
    EXPECT_EQ(catalogue.getTeach("t1", Language::english)->dialogue, "Welcome");
}

TEST_F(CatalogueLoaderTest, ABadRowNamesItsFileKeyAndField) {
    // A change to the tables, and the start of the line it must lead to.
    struct Case {
        std::function<void(std::map<std::string, json>&)> spoil;
        std::string fault;
    };
    // A fault is reported where the rule is broken, which isn't always the file that was changed:
    // taking m01 out of stageSet.json is reported for the row in mainStage.json that now lacks its
    // settings. The depend case points m01 at itself, a row that exists but is no header.
    const std::vector<Case> cases = {
        {[](auto& f) { f["card.json"]["c1"]["hp"] = "many"; }, "card.json: c1: hp: is not a whole number"},
        {[](auto& f) { f["card.json"]["c1"]["hp"] = 12.5; }, "card.json: c1: hp: is not a whole number"},
        {[](auto& f) { f["card.json"]["c1"].erase("aspd"); }, "card.json: c1: aspd: is missing"},
        {[](auto& f) { f["card.json"]["c1"]["name"].erase("chs"); }, "card.json: c1: name: lacks its \"chs\" text"},
        {[](auto& f) { f["card.json"]["c1"]["name"] = "Aren"; }, "card.json: c1: name: is not a text in every"},
        {[](auto& f) { f["card.json"]["c1"]["id"] = "c2"; }, "card.json: c1: id: is \"c2\", not its key"},
        {[](auto& f) { f["card.json"]["c1"]["activeSkill"] = "AS9"; },
         "card.json: c1: activeSkill: names no active skill \"AS9\""},
        {[](auto& f) { f["csp.json"]["csp1"]["composite"] = "csp4"; }, "csp.json: csp1: composite: names no"},
        {[](auto& f) { f["mapStage/mainStage.json"]["m01"]["depend"] = "m01"; },
         "mapStage/mainStage.json: m01: depend: names no section header"},
        {[](auto& f) { f["mapStage/stageSet.json"].erase("m01"); },
         "mapStage/mainStage.json: m01: battlestage: the stage has no settings row"},
        {[](auto& f) { f["mapStage/stageSet.json"]["m00"] = settings("m00"); },
         "mapStage/mainStage.json: m00: depend: a section header has no settings row"},
        {[](auto& f) { f["mapStage/stageSet.json"]["m01"]["bonus2"] = "csp2"; },
         "mapStage/stageSet.json: m01: bonus2: names no possession \"csp2\""},
        {[](auto& f) { f["mapStage/stageEnemy.json"]["m01_1"]["valueno"] = "E2"; },
         "mapStage/stageEnemy.json: m01_1: valueno: names no enemy \"e2\""},
        {[](auto& f) { f["mapStage/stageEnemy.json"]["m01_1"]["skill1"] = ""; },
         "mapStage/stageEnemy.json: m01_1: skill1: a skill that can be cast is named"},
        {[](auto& f) { f["mapStage/branchStageEnemy.json"]["s01_1"]["seq"] = 2; },
         "mapStage/branchStageEnemy.json: s01_1: is not the key of row 2"},
        {[](auto& f) { f["mapStage/stageItem.json"]["m01_1"]["no"] = "mat9"; },
         "mapStage/stageItem.json: m01_1: no: names no item \"mat9\""},
        {[](auto& f) { f["mapStage/mapItem.json"]["item1"]["no"] = "c5"; },
         "mapStage/mapItem.json: item1: no: names no card \"c5\""},
        {[](auto& f) { f["story.json"]["m01_0"]["effect"] = "e16"; }, "story.json: m01_0: effect: names no story"},
        {[](auto& f) { f["teach.json"]["t1"]["battle"] = 0; }, "teach.json: t1: battle: is not true or false"},
        {[](auto& f) { f["hint.json"] = json::array(); }, "hint.json: is not an object from key to record"},
        {[](auto& f) { f.erase("chaskills.json"); }, "chaskills.json: cannot be read"},
    };
    for (const auto& [spoil, expected] : cases) {
        // Starting again from a whole data set leaves one fault at a time; otherwise the first
        // spoiled table would hide the later ones.
        files = smallDataSet();
        spoil(files);
        // The expected text is only the beginning of the line, so some cases stop before the end
        // of the message. When a case fails, fault() runs again for the printout, and it writes
        // the same tables anew.
        EXPECT_TRUE(fault().starts_with(expected)) << fault() << "\n  expected: " << expected;
    }
}

TEST_F(CatalogueLoaderTest, TextThatIsNotJsonStopsTheLoad) {
    // Puts a whole data set in place and shows that it loads, so the error below can only come
    // from the one file that is overwritten next.
    load();
    // The text breaks off after the key. It is written straight to the disk because the tables in
    // files can only hold valid JSON.
    std::ofstream(folder.path() / "data/hint.json") << "{\"h1\": ";
    // The catalogue is loaded directly, as the fixture's load would first write the good file
    // back.
    EXPECT_THROW(loadCatalogue(folder.path() / "data"), CatalogueError);
}

}  // namespace
}  // namespace fivefold
