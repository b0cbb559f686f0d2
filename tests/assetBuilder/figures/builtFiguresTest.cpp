/*
 * Holds the output of an earlier build against what it was made from: the fighter sheet list, the
 * effect descriptions and the card catalogue. Nothing is built here, so the assets must be in
 * place before these tests run. Sheets are read through readBuilt, which joins a descriptor to the
 * real size of its picture, and the tests then compare frames, offsets and packing with the source
 * data. Frame positions from frameIndex count from one, so each use as a vector index subtracts 1.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textFile.h"
#include "gameAnimSet/fighter/fighterSheetList.h"
#include "gameAnimSet/sheetDescriptor.h"
#include "support/folders.h"

// The pictures that the build wrote, held to the rules of their descriptors and to what the battle needs of them.
namespace fivefold {
namespace {

namespace fs = std::filesystem;

// The paths that common(), shipped() and localised() give are relative, so callers join them to
// outFolder themselves.
BuildSettings built() {
    BuildSettings settings;
    settings.outFolder = test::assetFolder();
    settings.artFolder = test::sourceFolder() / "art";
    settings.dataFolder = test::sourceFolder() / "data";
    return settings;
}

// The size comes from the PNG itself and not from the descriptor, so that sheetRuleProblems can
// compare the two.
struct BuiltSheet {
    SheetDescriptor descriptor;
    int pictureWidth = 0, pictureHeight = 0;
};

// Takes a picture path without its extension. The prefix "shipped:" is 8 characters long and is
// cut off before the rest goes to shipped(); a path without it, such as "sprite/c1", goes to
// common().
BuiltSheet readBuilt(const std::string& picture) {
    const fs::path base = built().outFolder / (picture.starts_with("shipped:") ? built().shipped(picture.substr(8))
                                                                               : built().common(picture));
    const std::string json = base.string() + ".json";
    // Throwing ends the running test with the missing file's name, before the descriptor or the
    // picture is read.
    if (!fs::exists(json)) throw std::runtime_error(json + " was not built");
    const Canvas png = readPng(base.string() + ".png");
    return {readSheetDescriptor(readTextFile(json), json), png.width(), png.height()};
}

// The list is parsed on the first call and kept until the process ends, so the reference stays
// valid and later tests don't read the file again.
const std::vector<FighterSheetEntry>& sheets() {
    static const auto value =
        readFighterSheetList(readTextFile(built().dataFolder / "gameAnimSet/fighterSheets.json"), "");
    return value;
}

TEST(BuiltFiguresTest, EveryCharacterSheetKeepsItsNamesCellAndPackingRules) {
    for (const auto& entry : sheets()) {
        SCOPED_TRACE(entry.id);
        const BuiltSheet sheet = readBuilt("sprite/" + entry.id);
        const auto& frames = sheet.descriptor.frames;
        // The loop below uses one index for both lists, so unequal lengths must stop the test
        // here; an EXPECT would let it read past the end of the names.
        ASSERT_EQ(frames.size(), entry.names.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Frames must come in the order of the list, not just carry the same set of names.
            EXPECT_EQ(frames[i].name, entry.names[i]);
            EXPECT_TRUE(frames[i].trimmed());
            EXPECT_EQ(frames[i].sourceWidth, entry.cellWidth);
            EXPECT_EQ(frames[i].sourceHeight, entry.cellHeight);
            // The trimmed flag alone would not show that anything was cut away; a strictly smaller
            // area than the cell does.
            EXPECT_LT(frames[i].width * frames[i].height, entry.cellWidth * entry.cellHeight);
        }
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the problems found.
        EXPECT_EQ(sheetRuleProblems(sheet.descriptor, sheet.pictureWidth, sheet.pictureHeight),
                  std::vector<std::string>{});
        // Each pair says that one frame repeats another's picture. Both must point at the same
        // place in the sheet and have the same offset in their cell, so the picture is stored once
        // and drawn in the same spot.
        for (const auto& [name, original] : entry.same) {
            const auto& a = frames[*sheet.descriptor.frameIndex(name) - 1];
            const auto& b = frames[*sheet.descriptor.frameIndex(original) - 1];
            EXPECT_EQ(std::tie(a.x, a.y, a.sourceX, a.sourceY), std::tie(b.x, b.y, b.sourceX, b.sourceY)) << name;
        }
    }
}

TEST(BuiltFiguresTest, FightersStandOnOneGroundLineAndTwoFitTheScreen) {
    // Screen units. The two fighters' centres lie 472.32 - 115.2 = 357.12 apart, which is the room
    // that the two fronts share.
    constexpr double screenWidth = 576, playerX = 115.2, enemyX = 472.32, groundBelowY = 120;
    // The farthest that a card's figure reaches towards its foe: any foe must leave it room.
    double cardReach = 0;
    // The widest reach has to be known before any fighter is checked against it, so this needs a
    // pass of its own ahead of the checks below.
    for (const auto& entry : sheets()) {
        // The number after the first letter decides: "c92" still counts towards the reach, "c113"
        // is passed over.
        if (std::stoi(entry.id.substr(1)) > 92) continue;
        const BuiltSheet sheet = readBuilt("sprite/" + entry.id);
        // A figure's front is the left edge of its ink. With a cell 240 wide and ink from 50, the
        // reach is (120 - 50) * 1.3 = 91 units from the centre.
        for (const auto& frame : sheet.descriptor.frames)
            if (frame.name.starts_with("standby") || frame.name.starts_with("Replace_Standby"))
                cardReach = std::max(cardReach, (entry.cellWidth / 2.0 - frame.sourceX) * 1.3);
    }
    for (const auto& entry : sheets()) {
        SCOPED_TRACE(entry.id);
        // These three are drawn at 2.5 instead of 1.3, so all their distances below grow with that
        // scale.
        const bool giant = entry.id == "c116" || entry.id == "c117" || entry.id == "c118";
        const double scale = giant ? 2.5 : 1.3;
        const BuiltSheet sheet = readBuilt("sprite/" + entry.id);
        // c0 is measured on "Replace_Standby", every other sheet on "standby_1".
        const auto& standing =
            sheet.descriptor
                .frames[*sheet.descriptor.frameIndex(entry.id == "c0" ? "Replace_Standby" : "standby_1") - 1];
        // The lowest ink is the shadow under the feet: just below the line, in screen units from the sprite's centre.
        const double feet = (standing.sourceY + standing.height - entry.cellHeight / 2.0) * scale;
        // For example, ink that ends at 225 in a cell 260 high gives (225 - 130) * 1.3 = 123.5,
        // which lies within the allowed 120 to 160.
        EXPECT_GE(feet, groundBelowY);
        EXPECT_LE(feet, groundBelowY + 40);
        const double front = (entry.cellWidth / 2.0 - standing.sourceX) * scale;
        const double back = (standing.sourceX + standing.width - entry.cellWidth / 2.0) * scale;
        // Tested against the widest card and not against each pairing: if that one fits, the
        // narrower ones do too.
        EXPECT_LT(front + cardReach, enemyX - playerX);
        // A figure's back must not pass the screen edge on either side. The enemy's side is the
        // tighter one: 576 - 472.32 = 103.68 against 115.2. The three large figures are exempt.
        if (!giant) {
            EXPECT_LT(back, std::min(playerX, screenWidth - enemyX));
        }
    }
}

TEST(BuiltFiguresTest, EveryEffectSheetHoldsItsFramesAndTheRules) {
    // The paths are gathered first so that their number can be checked; with an empty folder the
    // loop below would pass without testing anything.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(built().artFolder / "effects")) files.push_back(entry.path());
    EXPECT_GE(files.size(), 39u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const nlohmann::json json = nlohmann::json::parse(readTextFile(file));
        // The path is taken from the description as it stands, so a "shipped:" prefix there leads
        // readBuilt to the shipped folder.
        const BuiltSheet sheet = readBuilt(json["picture"]);
        EXPECT_EQ(sheetRuleProblems(sheet.descriptor, sheet.pictureWidth, sheet.pictureHeight),
                  std::vector<std::string>{});
        const auto& frames = json["frames"];
        // A description gives its frames either as a list of names or as a bare count.
        const std::size_t count =
            frames.contains("names") ? frames["names"].size() : frames["count"].get<std::size_t>();
        EXPECT_EQ(sheet.descriptor.frames.size(), count);
    }
    const BuiltSheet hits = readBuilt("skillAnim/attack");
    // Names are ordered as text, not as numbers: "1", then "10" to "16", then "2" in ninth place.
    EXPECT_EQ(hits.descriptor.frameIndex("10"), 2);
    EXPECT_EQ(hits.descriptor.frameIndex("2"), 9);
    EXPECT_EQ(hits.descriptor.frameIndex("17"), std::nullopt);
    EXPECT_EQ(hits.descriptor.frames[0].cellWidth(), 270);
    // Cells may differ in width within one sheet, so the width is asked of the frame and not of
    // the sheet.
    EXPECT_EQ(hits.descriptor.frames[*hits.descriptor.frameIndex("13") - 1].cellWidth(), 462);
    // The rising arrow: one rectangle at 2, 2, placed 15, 8 and 1 units below the top of its 22 x 44 cell.
    const BuiltSheet arrow = readBuilt("sprite/mvpup");
    // The content is the one rectangle with 2 units on each side: 2 + 21 + 2 = 25 and 2 + 29 + 2 =
    // 33.
    EXPECT_EQ(std::tie(arrow.descriptor.contentWidth, arrow.descriptor.contentHeight), std::tuple(25, 33));
    for (const auto& [name, top] : {std::pair{"1", 15}, {"2", 8}, {"3", 1}}) {
        const auto& frame = arrow.descriptor.frames[*arrow.descriptor.frameIndex(name) - 1];
        EXPECT_EQ(std::tie(frame.x, frame.y, frame.width, frame.height), std::tuple(2, 2, 21, 29));
        EXPECT_EQ(std::tie(frame.sourceX, frame.sourceY, frame.sourceWidth), std::tuple(1, top, 22));
    }
    const BuiltSheet first = readBuilt("skillAnim/s1");
    // A frame without ink still takes one pixel, at offset 0, 0, so it keeps a valid rectangle.
    const auto& empty = first.descriptor.frames[*first.descriptor.frameIndex("24") - 1];
    EXPECT_EQ(std::tie(empty.width, empty.height, empty.sourceX, empty.sourceY), std::tuple(1, 1, 0, 0));
    const BuiltSheet warning = readBuilt("sprite/bossdanger");
    // The opposite case: an untrimmed frame keeps the full width of its cell.
    EXPECT_FALSE(warning.descriptor.frames[0].trimmed());
    EXPECT_EQ(warning.descriptor.frames[0].width, 576);
}

TEST(BuiltFiguresTest, EveryCardPictureThatTheCatalogueNamesExists) {
    const nlohmann::json cards = nlohmann::json::parse(readTextFile(built().dataFolder / "gameDataSet/card.json"));
    const std::vector<std::string> folders{
        "story/people",      "faceme",           "facehe", "mycard", "getpeople", "pvp/head",
        "teammenu/listzone", "teammenu/teamzone"};
    int checked = 0;
    for (const auto& [id, card] : cards.items()) {
        // c0 is left out of the checks and of the count below.
        if (id == "c0") continue;
        SCOPED_TRACE(id);
        for (const auto& folder : folders)
            EXPECT_TRUE(fs::exists(built().outFolder / built().common(folder + "/" + id + ".png"))) << folder;
        // The large card art is filed under the card's "no" field, while the other pictures use
        // the catalogue id.
        const std::string art = "cardInformation/cards/c" + std::to_string(card["no"].get<int>()) + ".png";
        EXPECT_TRUE(fs::exists(built().outFolder / built().common(art)));
        for (const Language language : languages)
            EXPECT_TRUE(fs::exists(built().outFolder / built().localised(language, "name/" + id + ".png")));
        ++checked;
    }
    // Guards against a catalogue that is empty or has lost entries, for which the loop would pass
    // with fewer checks.
    EXPECT_EQ(checked, 96);
    EXPECT_TRUE(fs::exists(built().outFolder / built().common("facehe/enemy.png")));
    EXPECT_TRUE(fs::exists(built().outFolder / built().common("fightScene/cutin/enemy.png")));
}

}  // namespace
}  // namespace fivefold
