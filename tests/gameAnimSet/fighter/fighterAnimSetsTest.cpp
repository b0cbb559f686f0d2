/*
 * Checks the shipped frame sequences of the fighters against the shipped list of their sheets,
 * then the reader of that list against small broken texts. Both data files are read once and
 * shared by the tests, which only look things up in them. To compare the two, a sheet's names are
 * turned into a bare descriptor, and a sequence's names are looked up there as positions that
 * count from 1. The expected counts and names belong to the data, so a change to either JSON file
 * may need a change here.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "gameAnimSet/descriptorError.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameAnimSet/fighter/fighterSheetList.h"
#include "gameAnimSet/sheetDescriptor.h"
#include "support/folders.h"

namespace fivefold {
namespace {

// A file that can't be opened gives an empty text and no error at this point; it is left to the
// reader that gets the text.
std::string readData(const std::string& file) {
    std::ifstream in(test::sourceFolder() / "data/gameAnimSet" / file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const FighterAnimSets& sets() {
    static const FighterAnimSets value = FighterAnimSets::read(readData("fighterAnimSets.json"), "fighterAnimSets");
    return value;
}

const std::vector<FighterSheetEntry>& sheets() {
    static const auto value = readFighterSheetList(readData("fighterSheets.json"), "fighterSheets");
    return value;
}

// An unknown id throws with its name and so ends the test that asked. The reference points into
// the static list and stays valid.
const FighterSheetEntry& sheet(const std::string& id) {
    for (const auto& entry : sheets())
        if (entry.id == id) return entry;
    throw std::runtime_error("no sheet " + id);
}

/// A descriptor holding a sheet's frame names in byte order, as the built picture's descriptor does.
SheetDescriptor namesOnly(const FighterSheetEntry& entry) {
    // Only the names matter for finding positions, so each frame gets the size 1 by 1 and no place
    // on the sheet.
    SheetDescriptor descriptor;
    for (const auto& name : entry.names) descriptor.frames.push_back({.name = name, .width = 1, .height = 1});
    return descriptor;
}

std::vector<std::string> names(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

TEST(FighterAnimSetsTest, TellingRowsAndTheFallback) {
    EXPECT_EQ(sets().ids().size(), 96u);
    // The rows stand in the order of fighterSequences, because the loop below pairs the two by
    // index. A sequence added or moved there needs the same change here.
    const std::vector<std::vector<std::string>> c1{
        names({"standby_1", "standby_2"}),
        names({"standby_1", "attack_2", "attack_3", "attack_4"}),
        names({"in_1"}),
        names({"in_2", "standby_1"}),
        names({"standby_1", "out_2"}),
        names({"out_3"}),
        names({"dead_2"}),
        names({"standby_1", "dead_2", "dead_3", "dead_4", "dead_5", "dead_6"})};
    for (std::size_t i = 0; i < fighterSequences.size(); ++i)
        EXPECT_EQ(sets().frameNames("c1", fighterSequences[i]), c1[i]) << sequenceName(fighterSequences[i]);
    // c4 is answered with the Replace names, which are the ones on sheet c0, and sheetIdFor
    // accordingly sends it to c0. c93 keeps its own sheet.
    EXPECT_EQ(sets().frameNames("c4", FighterSequence::attack), names({"Replace_Attack", "RevoltSickle_Attack_4"}));
    EXPECT_EQ(sets().frameNames("c4", FighterSequence::dead), names({"Replace_Standby"}));
    // Asked by text, a sequence may be unknown, so this form of the call can answer with nothing.
    EXPECT_EQ(sets().frameNames("c1", "Walk"), std::nullopt);
    EXPECT_EQ(sets().frameNames("c2", "Ready"), names({"standby_4", "standby_3", "standby_2", "standby_1"}));
    // A row may borrow the frames of another sequence: going back shows the out frames here.
    EXPECT_EQ(sets().frameNames("c116", FighterSequence::back), names({"out_1", "out_2", "out_3", "out_4"}));
    EXPECT_EQ(sets().frameNames("c116", FighterSequence::attack).size(), 20u);
    EXPECT_EQ(sheetIdFor(sets(), "c4"), "c0");
    EXPECT_EQ(sheetIdFor(sets(), "c93"), "c93");
}

TEST(FighterAnimSetsTest, RepeatsAndSkipsOfTheAttackRows) {
    // The numbers in a row need not run on: one frame may come twice and another be left out, so a
    // row can't be rebuilt from its first and last name.
    const auto c3 = sets().frameNames("c3", FighterSequence::attack);
    EXPECT_EQ(c3.size(), 9u);
    EXPECT_EQ(std::count(c3.begin(), c3.end(), "attack_6"), 2);
    EXPECT_EQ(std::count(c3.begin(), c3.end(), "attack_8"), 0);
    // Emptying a list that was handed out must not reach the stored set; the next call gives the
    // nine names again.
    auto changed = sets().frameNames("c3", FighterSequence::attack);
    changed.clear();
    EXPECT_EQ(sets().frameNames("c3", FighterSequence::attack), c3);
    std::set<std::string> distinct;
    for (const auto& id : sets().ids()) {
        // All sequences of a fighter are joined into one text, so two fighters with the same
        // frames throughout count once. The comma keeps the ends of names apart.
        std::string all;
        for (const auto sequence : fighterSequences)
            for (const auto& name : sets().frameNames(id, sequence)) all += name + ",";
        distinct.insert(all);
    }
    EXPECT_EQ(distinct.size(), 64u);
}

TEST(FighterAnimSetsTest, SequencesAgainstTheirSheets) {
    const auto positions = [](const std::string& id, FighterSequence sequence) {
        return sequencePositions(sets().frameNames(id, sequence), namesOnly(sheet(id)));
    };
    EXPECT_EQ(positions("c24", FighterSequence::attack).size(), 8u);
    EXPECT_EQ(positions("c105", FighterSequence::attack).size(), 7u);
    EXPECT_EQ(positions("c33", FighterSequence::attack).size(), 11u);
    // Position 16 is index 15 in the sheet's list of names, where the catalogue test below finds
    // in_1.
    EXPECT_EQ(positions("c8", FighterSequence::in), std::vector<int>{16});
    EXPECT_EQ(positions("c8", FighterSequence::out).size(), 2u);
    // A sequence whose every name is missing shows the standing frame.
    const auto standing = namesOnly(sheet("c67")).frameIndex("standby_1");
    EXPECT_EQ(positions("c67", FighterSequence::back), std::vector<int>{*standing});
    EXPECT_EQ(positions("c109", FighterSequence::in).size(), 1u);
    // The names on c0 are Replace_Attack, Replace_Standby and RevoltSickle_Attack_4, so the two
    // attack names stand at 1 and 3.
    EXPECT_EQ(positions("c0", FighterSequence::attack), (std::vector<int>{1, 3}));
    // Since sheet() throws for an unknown id, this loop also proves that each set has a sheet.
    for (const auto& id : sets().ids())
        for (const auto sequence : fighterSequences) EXPECT_FALSE(positions(id, sequence).empty()) << id;
}

TEST(FighterSheetListTest, HoldsTheCatalogueOfSheets) {
    EXPECT_EQ(sheets().size(), 97u);
    EXPECT_EQ(sheet("c0").names, names({"Replace_Attack", "Replace_Standby", "RevoltSickle_Attack_4"}));
    EXPECT_EQ(sheet("c84").names.size(), 33u);
    EXPECT_EQ(sheet("c81").cellWidth, 1116);
    EXPECT_EQ(sheet("c8").names[15], "in_1");
    int pairs = 0, withPairs = 0;
    for (const auto& entry : sheets()) {
        pairs += int(entry.same.size());
        withPairs += !entry.same.empty();
        EXPECT_TRUE(std::is_sorted(entry.names.begin(), entry.names.end())) << entry.id;
        // c0 is the one sheet without a set of its own, which is why there are 97 sheets for 96
        // sets.
        if (entry.id != "c0") {
            EXPECT_TRUE(sets().hasOwnSet(entry.id)) << entry.id;
        }
    }
    // There are more pairs than sheets with pairs, so a sheet may hold several.
    EXPECT_EQ(pairs, 21);
    EXPECT_EQ(withPairs, 16);
    // Names are sorted as bytes, not as numbers: '1' comes before '2', so attack_10 stands ahead
    // of attack_2.
    const auto attack10 = namesOnly(sheet("c22")).frameIndex("attack_10");
    EXPECT_LT(*attack10, *namesOnly(sheet("c22")).frameIndex("attack_2"));
}

TEST(FighterSheetListTest, BrokenEntriesNameTheirKey) {
    // Gives the text of the error, or an empty one when the list is accepted; the searches below
    // then find nothing and fail.
    const auto message = [](const std::string& json) {
        try {
            readFighterSheetList(json, "list.json");
        } catch (const DescriptorError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_NE(message(R"({"c1": {"cell": [10], "frames": {}}})").find("c1.cell"), std::string::npos);
    // Frame 0 is refused, while the next case uses frame 1 and gets as far as its "same" entry,
    // which names in_2 although only in_1 is listed.
    EXPECT_NE(message(R"({"c1": {"cell": [9, 9], "frames": {"in": [0]}}})").find("c1.frames.in"), std::string::npos);
    EXPECT_NE(message(R"({"c1": {"cell": [9, 9], "frames": {"in": [1]}, "same": {"in_1": "in_2"}}})").find("same"),
              std::string::npos);
    EXPECT_NE(message(R"({"fallback": {}, "sets": {}})").find("list.json"), std::string::npos);
}

}  // namespace
}  // namespace fivefold
