/*
 * Feeds faulty figure, pose and effect descriptions to the loaders and looks in the error text for
 * what a person needs to mend them. Each text is written to a temporary folder, loaded through
 * failure(), which turns the BuildError into a string, and searched for the file and the key. The
 * kit and the look of c1 come from the real art folder. One test also pins down how a frame's
 * number becomes a phase of its family's motion.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/effects/effectSheets.h"
#include "assetBuilder/figures/fighterSheets.h"
#include "assetBuilder/figures/figureError.h"
#include "assetBuilder/figures/figureKit.h"
#include "assetBuilder/figures/humanoidRig.h"
#include "support/folders.h"

// Bad figure and effect input fails the build with the file and the key at fault.
namespace fivefold {
namespace {

namespace fs = std::filesystem;

// Loaded once, on first use, and shared by the tests; it is const, so no test can change it for
// another.
const FigureKit& kit() {
    static const FigureKit value = FigureKit::load(test::sourceFolder() / "art/figures");
    return value;
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned. An existing file of that name is replaced.
fs::path write(const test::TempFolder& folder, const std::string& name, const std::string& text) {
    const fs::path file = folder.path() / name;
    std::ofstream(file) << text;
    return file;
}

// Only BuildError is turned into text; any other exception goes on and fails the test by itself.
// When nothing is thrown, the returned words hold none of the expected keys, so the caller's
// search fails and prints them.
template <typename Action>
std::string failure(Action action) {
    try {
        action();
    } catch (const BuildError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(FigureInputTest, DescriptionsNameTheFileAndKeyOfWhatIsUnknown) {
    const test::TempFolder folder;
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {R"({"hair": "antlers"})", "hair: no part \"antlers\""},
        {R"({"tail": "short"})", "tail: not a slot of the humanoid plan"},
        {R"({"plan": "robot"})", "plan: no body plan"},
        {R"({"palette": {"skin": "pink"}})", "palette.skin: not a colour"},
        {R"({"palette": {"glitter": "#ffffff"}})", "palette.glitter: not a palette role"},
        {R"({"build": {"wings": 2}})", "build.wings"},
        {R"({"weapon": "sword", "manner": "juggle"})", "manner: no motions"},
        {R"({"plan": "creature", "body": "wolf", "anchors": {"nose": [1, 2]}})", "anchors.nose"},
    };
    // The cases reuse one file name, so each must be loaded before the next is written.
    for (const auto& c : cases) {
        const fs::path file = write(folder, "c7.json", c.text);
        const std::string message = failure([&] { kit().look(file); });
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        // File and key are searched for separately, which leaves the wording between them free.
        EXPECT_NE(message.find(c.key), std::string::npos) << message;
    }
}

TEST(FigureInputTest, APoseWithAnUnknownJointNamesItsKey) {
    const test::TempFolder folder;
    // The unknown joint sits in the second key pose, and the index in the message counts from
    // zero, hence "dead[1]".
    const fs::path file = write(folder, "poses.json", R"({"families": {"dead": [{"t": 0}, {"t": 1, "tail": 30}]}})");
    const std::string message = failure([&] { PoseLibrary::load(file, humanoidJoints()); });
    EXPECT_NE(message.find("families.dead[1].tail"), std::string::npos) << message;
    // The expected key is shorter than the path in the JSON: the "families" level below the manner
    // is left out.
    const fs::path manners = write(folder, "manners.json", R"({"manners": {"slash": {"families": {"walk": []}}}})");
    EXPECT_NE(failure([&] { PoseLibrary::load(manners, humanoidJoints()); }).find("manners.slash.walk"),
              std::string::npos);
}

TEST(FigureInputTest, AFrameThatLeavesItsCellFailsWithItsSheetAndName) {
    FighterSheetEntry entry{.id = "c1",
                            .cellWidth = 240,
                            .cellHeight = 260,
                            .names = {"attack_2", "standby_1"},
                            .families = {{"attack", {2}}, {"standby", {1}}}};
    FigureLook look = kit().look(test::sourceFolder() / "art/figures/cast/c1.json");
    // The same figure must pass at its normal scale first; otherwise the failure below would not
    // show that the size is to blame.
    EXPECT_NO_THROW(packSheet("sprite/c1", fighterFrames(entry, look, kit()), {1}));
    look.scale = 3;
    // The name expected is that of "attack_2", the first of the two frames.
    const std::string message = failure([&] { packSheet("sprite/c1", fighterFrames(entry, look, kit()), {1}); });
    EXPECT_NE(message.find("sprite/c1"), std::string::npos) << message;
    EXPECT_NE(message.find("attack_2"), std::string::npos) << message;
}

TEST(FigureInputTest, FramesFindTheirPlaceInTheirFamilysMotion) {
    FighterSheetEntry entry{
        .id = "c9", .families = {{"attack", {2, 3, 4}}, {"standby", {1, 2}}, {"out", {3}}, {"dead", {2, 3, 4, 5, 6}}}};
    // The place in the list counts, not the frame number. Standby divides by the number of frames,
    // so the second of two lies at 1/2 and the end of the cycle is not reached.
    EXPECT_EQ(framePhase(entry, "standby_2"), (std::pair<std::string, double>{"standby", 0.5}));
    // A family with a single frame shows the end of its motion.
    EXPECT_EQ(framePhase(entry, "out_3").second, 1);
    // "dead" runs from start to end: five frames give 0/4 for the first and 4/4 for the last.
    EXPECT_EQ(framePhase(entry, "dead_2").second, 0);
    EXPECT_EQ(framePhase(entry, "dead_6").second, 1);
    EXPECT_LT(framePhase(entry, "attack_2").second, framePhase(entry, "attack_4").second);
    // This name has no number and is in none of the lists above, yet it takes the standby motion.
    EXPECT_EQ(framePhase(entry, "Replace_Standby").first, "standby");
}

TEST(FigureInputTest, EffectDescriptionsNameTheFileAndKeyOfWhatIsUnknown) {
    const test::TempFolder folder;
    // Left open after its last comma, so that each case adds the remaining keys and the closing
    // brace.
    const std::string head = R"({"descriptor": "sprite.x", "picture": "sprite/x", "cell": [40, 40], )"
                             R"("frames": {"count": 2}, )";
    const struct {
        std::string text;
        const char* key;
    } cases[] = {
        {head + R"("layers": [{"shape": "ring"}, {"shape": "cloud"}]})", "layers[1].shape"},
        {head + R"("layers": [{"shape": "disc", "r": "big"}]})", "layers[0].r"},
        {head + R"("sparkle": true})", "sparkle"},
        {R"({"descriptor": "sprite.x", "picture": "sprite/x", "cell": [40]})", "cell"},
    };
    for (const auto& c : cases) {
        const fs::path file = write(folder, "effect.json", c.text);
        const std::string message = failure([&] { readEffectSheet(file); });
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.key), std::string::npos) << message;
    }
    // All keys here are valid, but an x of 60 puts the disc outside a cell 40 wide. The message
    // must therefore name the sheet, as no key is at fault.
    const fs::path leaving = write(folder, "leaving.json", head + R"("layers": [{"shape": "disc", "x": 60, "r": 9}]})");
    EXPECT_NE(failure([&] { packSheet("sprite/x", readEffectSheet(leaving).frames, {1}); }).find("sprite/x"),
              std::string::npos);
}

}  // namespace
}  // namespace fivefold
