/*
 * Checks that maps, stages, enemies, drops and story lines form unbroken runs of ids and refer to
 * one another consistently, and pins the figures of chosen rows. Helpers build ids and look them
 * up one after another until the first miss. The number of rows reached is then compared with the
 * size of the raw table, so a row hidden behind a gap makes a test fail. stageList supplies the
 * rows for both the section checks and the counts of enemies and drops.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

using test::shippedCatalogue;

constexpr auto english = Language::english;

/// Ids as the game walks them: two digits below 10.
std::string id(const char* prefix, int number) {
    // The width of two is a minimum: 7 after "m" gives "m07" and 166 gives "m166". The padding is
    // part of the key, since "m7" and "map1" find nothing.
    return fmt::format("{}{:02}", prefix, number);
}

// Parses from the first digit onwards, so "m07" gives 7 and "m166" gives 166. An id without a
// digit would make substr throw std::out_of_range.
int numberOf(const std::string& id) {
    return std::stoi(id.substr(id.find_first_of("0123456789")));
}

template <class Lookup>
std::vector<std::string> walk(const char* prefix, int first, Lookup lookup) {
    std::vector<std::string> ids;
    // The loop has no upper bound and ends at the first id the lookup can't find. Ids behind a gap
    // are not collected, and a miss on the first id gives an empty list.
    for (int number = first; lookup(id(prefix, number)); ++number) ids.push_back(id(prefix, number));
    return ids;
}

TEST(WorldMaps, SevenMapsAndTheBranchMapThatNeverShows) {
    const auto& catalogue = shippedCatalogue();
    // Numbering starts at 1 here, and map00 is checked to be absent, so seven ids mean map01 to
    // map07 without a gap.
    const auto maps = walk("map", 1, [&](const std::string& key) { return catalogue.getMap(key, english); });
    EXPECT_EQ(maps.size(), 7u);
    EXPECT_TRUE(catalogue.getMap("map00", english).nothing());
    EXPECT_TRUE(catalogue.getMap("map1", english).nothing());
    const auto branch = catalogue.getMap("map03", english);
    EXPECT_EQ(branch->front, "map99");
    // The six other maps carry 0 in this field, as the test of the main list's maps checks.
    EXPECT_EQ(branch->stageswitch, 1);
    // Each map after the first follows the one its front names; the branch map follows none that can be finished.
    const std::pair<const char*, const char*> fronts[] = {{"map01", ""},      {"map02", "map01"}, {"map04", "map02"},
                                                          {"map05", "map04"}, {"map06", "map05"}, {"map07", "map06"}};
    for (const auto& [map, front] : fronts) EXPECT_EQ(catalogue.getMap(map, english)->front, front) << map;
}

/// The stage rows of one list, in id order, from its first id until the first gap.
std::vector<StageRecord> stageList(const char* prefix, Language language = english) {
    std::vector<StageRecord> rows;
    for (int number = 0;; ++number) {
        // The first character of the prefix chooses the table: 'm' reads the main stages, anything
        // else the branch stages. Numbers start at 0 because the list opens with a header row.
        const auto row = *prefix == 'm' ? shippedCatalogue().getMainStage(id(prefix, number), language)
                                        : shippedCatalogue().getBranchStage(id(prefix, number), language);
        if (!row) return rows;
        rows.push_back(*row);
    }
}

// Checks a whole stage list, which must come in id order because neighbours are compared by
// position. A failed ASSERT leaves only this function, so the calling test goes on with its next
// statement.
void expectSections(const std::vector<StageRecord>& rows, bool main) {
    // Must come before front(), which is undefined on an empty vector.
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(rows.front().header());
    const auto& tables = shippedCatalogue().tables();
    // The walk stops at the first gap while the table counts every row, so a difference means that
    // some row can't be reached by counting up.
    EXPECT_EQ((main ? tables.mainStages : tables.branchStages)[2].size(), rows.size()) << "a row behind a gap";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (main) {
            // The front chain goes through headers too: the row after m06 is the header m07, and
            // its front has to name m06.
            EXPECT_EQ(row.front, i == 0 ? "" : rows[i - 1].battlestage) << row.battlestage;
        }
        if (row.header()) {
            // A header only has to name its map; the checks below compare a stage with its header
            // and don't apply to it.
            EXPECT_FALSE(row.stageby.empty()) << row.battlestage;
            continue;
        }
        // The i-th stage of a section follows its header i rows on.
        const auto header =
            std::find_if(rows.begin(), rows.end(), [&](auto& r) { return r.battlestage == row.depend; });
        // The header is dereferenced from here on, so a stage whose depend names no row in the
        // list ends the check.
        ASSERT_NE(header, rows.end()) << row.battlestage;
        // Under the header m07, a stage with sequence 2 must be number 7 + 2 = 9, that is m09.
        EXPECT_EQ(numberOf(row.battlestage), numberOf(header->battlestage) + row.sequence) << row.battlestage;
        // The size test comes first so that rows[i + 1] isn't read past the end of the list.
        const bool last = i + 1 == rows.size() || rows[i + 1].header();
        if (main && last) {
            EXPECT_FALSE(row.finalstage.empty()) << row.battlestage << " ends its section";
            // A map ends where the list ends or where the next header names another map. After m06
            // comes m07, which belongs to map02, so m06 has "1"; m12 ends its section but not its
            // map and has "0".
            const bool mapEnds = i + 1 == rows.size() || rows[i + 1].stageby != row.stageby;
            EXPECT_EQ(row.finalstage == "1", mapEnds) << row.battlestage;
        } else if (main) {
            EXPECT_EQ(row.finalstage, "") << row.battlestage;
        }
        if (main) {
            // Only the main list is held to this; branch stages may name something other than
            // their header does.
            EXPECT_EQ(row.stageby, header->stageby) << row.battlestage;
        }
    }
}

TEST(StageLists, SectionsFollowTheirHeadersAndTheFrontChainRunsThrough) {
    const auto main = stageList("m");
    // The flag selects the table whose size is compared and turns on the checks of front,
    // finalstage and stageby, which the branch list is spared.
    expectSections(main, true);
    expectSections(stageList("s"), false);
    EXPECT_GE(numberOf(main.back().battlestage), 166);  // The stage battle's rules by stage number reach that far.
    const auto& catalogue = shippedCatalogue();
    const auto header = catalogue.getMainStage("m07", english);
    EXPECT_TRUE(header->header());
    EXPECT_EQ(header->stageby, "map02");
    EXPECT_EQ(header->sequence, 1);
    EXPECT_EQ(catalogue.getMainStage("m06", english)->finalstage, "1");
    EXPECT_EQ(catalogue.getMainStage("m12", english)->finalstage, "0");
    EXPECT_TRUE(catalogue.getMainStage("m7", english).nothing());
    // The same name in two languages shows that this branch title isn't translated.
    EXPECT_EQ(catalogue.getBranchStage("s01", english)->name,
              catalogue.getBranchStage("s01", Language::traditional)->name);
}

TEST(StageLists, EveryMapOfTheMainListShowsItsSections) {
    const auto& catalogue = shippedCatalogue();
    // map03 is left out because it is the branch map, whose stages are not in the main list.
    for (const char* map : {"map01", "map02", "map04", "map05", "map06", "map07"}) {
        const auto rows = stageList("m");
        // One header naming the map is enough; which stages follow it is checked by
        // expectSections.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](auto& r) { return r.header() && r.stageby == map; }))
            << map;
        EXPECT_EQ(catalogue.getMap(map, english)->stageswitch, 0);
    }
}

TEST(StageSettings, RowsOfTheFirstStagesAndTheBranchGrades) {
    const auto& catalogue = shippedCatalogue();
    // m00 and m07 are section headers and have no settings of their own, so code that walks the
    // stage list must expect a miss at each header.
    EXPECT_TRUE(catalogue.getStageSet("m00", english).nothing());
    EXPECT_TRUE(catalogue.getStageSet("m07", english).nothing());
    const auto m06 = catalogue.getStageSet("m06", english);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments. Comparing arrays also reports all the fields of a row in one failure.
    EXPECT_EQ((std::array{m06->wave, m06->exp, m06->energe}), (std::array{5, 730, 1}));
    const auto m01 = catalogue.getStageSet("m01", english);
    EXPECT_EQ((std::array{m01->bonus1, m01->bonus2, m01->bonus3, m01->background}),
              (std::array<std::string, 4>{"c92", "csp1", "mat3", "b2"}));
    EXPECT_EQ(catalogue.getStageSet("m08", english)->background, "b5");
    // Experience of the given rows, with its half and one and a half, halves raised.
    const std::array<std::pair<const char*, std::array<int, 3>>, 9> given = {{{"m01", {250, 500, 750}},
                                                                              {"m02", {275, 550, 825}},
                                                                              {"m03", {300, 600, 900}},
                                                                              {"m04", {325, 650, 975}},
                                                                              {"m05", {350, 700, 1050}},
                                                                              {"m06", {365, 730, 1095}},
                                                                              {"m08", {368, 735, 1103}},
                                                                              {"m09", {373, 745, 1118}},
                                                                              {"m10", {378, 755, 1133}}}};
    // m07 is missing from the list because it is a header without settings.
    for (const auto& [stage, experience] : given) {
        const auto row = catalogue.getStageSet(stage, english);
        EXPECT_EQ((std::array{row->minexp, row->exp, row->maxexp}), experience) << stage;
    }

    // Each row holds energe, minexp, exp, maxexp and wave, in the order in which the comparison
    // below reads them.
    const std::array<std::array<int, 5>, 3> grades = {
        {{5, 125, 250, 375, 3}, {10, 325, 650, 975, 5}, {15, 625, 1250, 1875, 5}}};
    int rows = 0;
    for (int section = 0; section < 7; ++section) {
        // Branch sections take four ids each, a header and three grades. Section 6 has its header
        // at 6 * 4 = s24 and its grades at s25, s26 and s27.
        EXPECT_TRUE(catalogue.getBranchStageSet(id("s", section * 4), english).nothing());
        for (int grade = 0; grade < 3; ++grade, ++rows) {
            const auto settings = catalogue.getBranchStageSet(id("s", section * 4 + grade + 1), english);
            // The settings are dereferenced next, so a missing grade ends the test; section and
            // grade are printed side by side, "62" being section 6, grade 2.
            ASSERT_TRUE(settings) << section << grade;
            EXPECT_EQ((std::array{settings->energe, settings->minexp, settings->exp, settings->maxexp, settings->wave}),
                      grades[grade]);
            EXPECT_EQ((std::array{settings->bonus1, settings->bonus2, settings->bonus3, settings->background}),
                      (std::array<std::string, 4>{"mat15", "mat4", "mat3", "b1"}));
        }
    }
    // Seven sections of three grades make 21. Since each of those was found above, an equal table
    // size leaves no room for any further row.
    EXPECT_EQ(catalogue.tables().branchStageSets[2].size(), 21u);
    EXPECT_EQ(rows, 21);
}

TEST(StageSettings, ExperienceBoundsAreHalfAndOneAndAHalf) {
    // Pointers let one loop run over both tables without copying them.
    for (const auto* table :
         {&shippedCatalogue().tables().stageSets[2], &shippedCatalogue().tables().branchStageSets[2]}) {
        for (const auto& [key, row] : *table) {
            // Adding one before the integer division raises halves. For exp 735 the lower bound is
            // 736 / 2 = 368 and the upper one (2205 + 1) / 2 = 1103. A changed exp therefore needs
            // both bounds changed with it.
            EXPECT_EQ(row.minexp, (row.exp + 1) / 2) << key;
            EXPECT_EQ(row.maxexp, (3 * row.exp + 1) / 2) << key;
            EXPECT_EQ((std::array{row.exppm, row.ebc}), (std::array{1, 200})) << key;
        }
    }
}

/// The rows of a stage, walked from k = 1 as the battle does.
template <class Lookup>
int walkRows(const std::string& stage, Lookup lookup) {
    // Rows count from 1 and their number isn't padded, unlike the stage's own: the first row of
    // m01 is "m01_1".
    int k = 1;
    while (lookup(fmt::format("{}_{}", stage, k))) ++k;
    // The loop leaves k at the first missing row, so the count is one less. A stage without rows
    // gives 0.
    return k - 1;
}

TEST(StageRows, EveryStageFightsFromItsFirstRowWithoutGaps) {
    const auto& catalogue = shippedCatalogue();
    const auto& tables = catalogue.tables();
    for (const char* prefix : {"m", "s"}) {
        const bool main = *prefix == 'm';
        // Both totals start afresh for each prefix because each is compared with a table of its
        // own.
        int enemies = 0;
        int drops = 0;
        for (const auto& row : stageList(prefix)) {
            const auto count = walkRows(row.battlestage, [&](const std::string& key) {
                return main ? catalogue.getStageEnemy(key, english) : catalogue.getBranchStageEnemy(key, english);
            });
            // Headers must have no enemy row and real stages at least one; the walk alone would
            // accept either.
            if (row.header()) {
                EXPECT_EQ(count, 0) << row.battlestage;
            } else {
                EXPECT_GT(count, 0) << row.battlestage << " has no enemy";
            }
            enemies += count;
            drops += walkRows(row.battlestage, [&](const std::string& key) {
                return main ? catalogue.getStageItem(key, english) : catalogue.getBranchStageItem(key, english);
            });
        }
        // A row behind a gap, or one belonging to a stage that isn't in the list, is counted by
        // the table but not by the walks. std::ssize is signed, which lets it be compared with the
        // int total.
        EXPECT_EQ(enemies, std::ssize((main ? tables.stageEnemies : tables.branchStageEnemies)[2])) << prefix;
        EXPECT_EQ(drops, std::ssize((main ? tables.stageItems : tables.branchStageItems)[2])) << prefix;
    }
}

TEST(StageRows, TheFirstStagesEnemies) {
    const auto& catalogue = shippedCatalogue();
    // valueno is spelled with a capital E, whereas getEnemAttr finds "e1" and not "E1", so the two
    // spellings aren't interchangeable.
    const auto first = catalogue.getStageEnemy("m01_1", english);
    EXPECT_EQ((std::array{first->valueno, first->picno, first->skill1}),
              (std::array<std::string, 3>{"E31", "C68", ""}));
    EXPECT_EQ(first->timers1, 0);
    EXPECT_TRUE(catalogue.getStageEnemy("m01_2", english).nothing());
    const auto fifth = catalogue.getStageEnemy("m05_5", english);
    EXPECT_EQ((std::array{fifth->picno, fifth->skill1}), (std::array<std::string, 2>{"C71", "EAS18"}));
    // The fifth row is the last of m05, so a battle that counts up from m05_1 ends there.
    EXPECT_TRUE(catalogue.getStageEnemy("m05_6", english).nothing());
    const auto m03 = catalogue.getStageEnemy("m03_1", english);
    EXPECT_EQ((std::array{m03->type1, m03->cd1, m03->timers1}), (std::array{2, 15, 999}));
    // value1 is compared as a floating-point number and so stays out of the integer array above.
    EXPECT_DOUBLE_EQ(m03->value1, 50000);
    const auto s03 = catalogue.getBranchStageEnemy("s03_4", english);
    EXPECT_EQ((std::array{s03->valueno, s03->skill1}), (std::array<std::string, 2>{"E10", "EAS22"}));
    EXPECT_EQ(s03->timers1, 1);
}

TEST(StageRows, DropTables) {
    const auto& catalogue = shippedCatalogue();
    const auto expectDrop = [&](const Found<Drop>& drop, const char* no, int chance, int amount, int maxamount) {
        // A failed ASSERT returns from the lambda only. The drops checked after it still run, and
        // the message names the item expected.
        ASSERT_TRUE(drop) << no;
        EXPECT_EQ(drop->no, no);
        EXPECT_EQ((std::array{drop->chance, drop->amount, drop->maxamount}), (std::array{chance, amount, maxamount}))
            << no;
    };
    expectDrop(catalogue.getBranchStageItem("s03_5", english), "mat26", 50, 1, 2);
    expectDrop(catalogue.getBranchStageItem("s10_2", english), "mat2", 20, 250, 450);
    expectDrop(catalogue.getBranchStageItem("s18_3", english), "mat11", 30, 1, 2);
    expectDrop(catalogue.getBranchStageItem("s19_3", english), "mat11", 50, 1, 2);
    expectDrop(catalogue.getBranchStageItem("s27_1", english), "mat1", 100, 4250, 9500);
    // s03_5 above is thus the last drop of its stage.
    EXPECT_TRUE(catalogue.getBranchStageItem("s03_6", english).nothing());
    EXPECT_TRUE(catalogue.getBranchStageItem("s25_3", english).nothing());
    EXPECT_EQ(catalogue.tables().branchStageItems[2].size(), 66u);
    // Branch drops all have 0 here, but main drops may differ: m06_2 has 1.
    for (const auto& [key, drop] : catalogue.tables().branchStageItems[2]) EXPECT_EQ(drop.switchOn, 0) << key;

    expectDrop(catalogue.getStageItem("m01_1", english), "mat1", 100, 50, 100);
    expectDrop(catalogue.getStageItem("m16_1", english), "mat1", 100, 183, 366);
    // These three are the first rows that section headers would have, and headers drop nothing.
    for (const char* header : {"m00_1", "m07_1", "m13_1"})
        EXPECT_TRUE(catalogue.getStageItem(header, english).nothing());
    EXPECT_EQ(catalogue.getStageItem("m06_2", english)->switchOn, 1);
    // The table begins with gold and soulstones on map01 and gold alone on map02's first stages.
    for (const char* stage : {"m01", "m02", "m03", "m04", "m05", "m06"})
        EXPECT_TRUE(catalogue.getStageItem(std::string(stage) + "_3", english).nothing()) << stage;
    // m13 is absent from this list because it is a header and lacks even a first row, as checked
    // above.
    for (const char* stage : {"m08", "m09", "m10", "m11", "m12", "m14", "m15"})
        EXPECT_TRUE(catalogue.getStageItem(std::string(stage) + "_2", english).nothing()) << stage;

    const std::tuple<const char*, int> mapDrops[] = {{"mat8", 10},  {"mat9", 10},  {"mat10", 10}, {"mat11", 10},
                                                     {"mat12", 10}, {"mat16", 15}, {"mat20", 15}, {"mat24", 15},
                                                     {"mat17", 5},  {"mat21", 5},  {"mat25", 5}};
    // Map items are numbered from 1 and not padded, so item1 belongs to mapDrops[0] and item11 to
    // mapDrops[10].
    for (int k = 1; k <= 11; ++k) {
        const auto& [no, chance] = mapDrops[k - 1];
        const auto drop = catalogue.getMapItem("item" + std::to_string(k), english);
        expectDrop(drop, no, chance, 1, 1);
        EXPECT_EQ(drop->switchOn, 0);
    }
    // The misses at item12 and item0 show that the run is exactly 1 to 11.
    EXPECT_TRUE(catalogue.getMapItem("item12", english).nothing());
    EXPECT_TRUE(catalogue.getMapItem("item0", english).nothing());
}

TEST(Story, EveryStagesLinesRunFromZeroWithoutGaps) {
    const auto& lines = shippedCatalogue().tables().story[0];
    ASSERT_FALSE(lines.empty());
    for (const auto& [key, line] : lines) {
        // Splitting at the last underscore leaves the stage in front and the line number behind:
        // "m01_0" gives "m01" and 0.
        const auto underscore = key.rfind('_');
        const int number = std::stoi(key.substr(underscore + 1));
        // Rebuilding the key from the parsed number rejects padding: "m01_05" would parse as 5 and
        // come back as "m01_5".
        EXPECT_EQ(key, fmt::format("{}_{}", key.substr(0, underscore), number)) << key;
        if (number > 0) {
            EXPECT_TRUE(lines.contains(fmt::format("{}_{}", key.substr(0, underscore), number - 1))) << key;
        }
    }
    // Only the number of lines is compared between the two tables, not their keys.
    EXPECT_EQ(shippedCatalogue().tables().story[1].size(), lines.size());
}

}  // namespace
}  // namespace fivefold
