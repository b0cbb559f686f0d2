/*
 * Builds pictures from one small description at a time and inspects the output names, single
 * pixels or the error text. The fixture copies the real templates and symbols into a temporary art
 * folder, and build() adds the description as dialog.json and runs its jobs. Pictures with a
 * caption come out once per language, the others once in the common folder. Error messages must
 * give the file followed directly by the key at fault.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/interface/screenPictures.h"
#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

/// A tiny art folder: the real templates and symbols, and one description under test.
struct ScreenPicturesTest : testing::Test {
    ScreenPicturesTest() {
        // The copies below create their own target folder but not its parent, so "ui" has to exist
        // first.
        fs::create_directories(art() / "ui");
        fs::copy(test::sourceFolder() / "art/ui/templates", art() / "ui/templates", fs::copy_options::recursive);
        fs::copy(test::sourceFolder() / "art/ui/symbols", art() / "ui/symbols", fs::copy_options::recursive);
        fs::copy_file(test::sourceFolder() / "art/ui/templates.json", art() / "ui/templates.json");
    }
    // Usable in the constructor's body, because folder is already initialised by then.
    fs::path art() const { return folder.path() / "art"; }

    // The file's name "dialog" becomes the folder of the pictures it describes. Errors from
    // reading the description or from running the jobs pass through to the test.
    std::vector<JobResult> build(const std::string& description) {
        std::ofstream(art() / "ui/dialog.json") << description;
        const BuildSettings settings{
            .artFolder = art(), .dataFolder = folder.path(), .outFolder = folder.path() / "out"};
        return runJobs(screenPictureJobs(settings),
                       {.outRoot = settings.outFolder, .stampFolder = folder.path() / "stamps", .threads = 1});
    }

    test::TempFolder folder;
};

// A fragment without outer braces, to be joined with a "pictures" key. "any" gives one text for
// all languages. "long" is too long only in English, and "odd" holds a private-use character; the
// raw string leaves its escape for the JSON parser to decode.
constexpr const char* captions = R"("captions": {"ok": {"tra": "確定", "chs": "确定", "eng": "OK"},
    "same": {"any": "Fivefold"}, "long": {"tra": "確定", "chs": "确定", "eng": "A caption far too long to fit"},
    "odd": {"any": "\uE000"}})";

TEST_F(ScreenPicturesTest, ACaptionedButtonComesInEachLanguageWithItsPressedFormAndMask) {
    const auto results = build(std::string("{") + captions + R"(, "pictures": {
        "ok.png": {"template": "button", "size": [160, 64], "caption": "ok", "pressed": "okp.png", "mask": "okmask.png"},
        "plain.png": {"template": "panel", "size": [200, 120], "palette": "red", "parts": [
            {"svg": "ui/symbols/star.svg", "at": [70, 30], "size": [60, 60]}]}}})");
    // One description makes one job, however many pictures it holds, so all the names are found in
    // a single result.
    ASSERT_EQ(results.size(), 1u);
    const std::vector<std::string>& out = results[0].outputs;
    for (const char* language : {"tra", "chs", "eng"}) {
        for (const char* file : {"ok.png", "okp.png", "okmask.png"}) {
            const std::string name = std::string("download/") + language + "/dialog/" + file;
            EXPECT_NE(std::ranges::find(out, name), out.end()) << name;
        }
    }
    EXPECT_NE(std::ranges::find(out, "download/common/dialog/plain.png"), out.end());
    const Canvas mask = readPng(folder.path() / "out/download/eng/dialog/okmask.png");
    // The middle of the 160 x 64 button is white in the mask; the colour bits alone are compared.
    // The corner below must be opaque black.
    EXPECT_EQ(mask.row(32)[80] & 0xffffff, 0xffffffu);
    EXPECT_EQ(mask.row(0)[0], 0xff000000u);
    const Canvas english = readPng(folder.path() / "out/download/eng/dialog/ok.png");
    const Canvas chinese = readPng(folder.path() / "out/download/tra/dialog/ok.png");
    // Both have the same template and size, so a difference can only come from the caption.
    EXPECT_FALSE(english.samePixels(chinese));
}

TEST_F(ScreenPicturesTest, AShadeLeavesItsHolesClearAndRingsThem) {
    build(R"({"captions": {}, "pictures": {"shade.png": {"size": [100, 80], "fill": "#000000b3",
        "holes": [[20, 20, 40, 30]], "holeFrame": "#ffd75e"}}})");
    const Canvas shade = readPng(folder.path() / "out/download/common/dialog/shade.png");
    // The top byte of a 32-bit pixel holds its alpha.
    const auto alpha = [&](int x, int y) { return shade.row(y)[x] >> 24; };
    // The hole covers x 20 to 60 and y 20 to 50, so this point is its centre. The ring is sampled
    // two pixels left of the edge, at x 18.
    EXPECT_EQ(alpha(40, 35), 0u);                        // inside the hole
    EXPECT_EQ(alpha(90, 70), 0xb3u);                     // the shade
    EXPECT_EQ(shade.row(35)[18] & 0xffffff, 0xffd75eu);  // the ring, just outside the hole's left edge
}

TEST_F(ScreenPicturesTest, ThePlainPanelIsThePanelWithoutItsTitleBand) {
    build(R"({"captions": {}, "pictures": {"banded.png": {"template": "panel", "size": [200, 200]},
        "plain.png": {"template": "plainPanel", "size": [200, 200]}}})");
    const Canvas banded = readPng(folder.path() / "out/download/common/dialog/banded.png");
    const Canvas plain = readPng(folder.path() / "out/download/common/dialog/plain.png");
    // The first sample has to differ and the other two to agree, so the test fails both if the
    // band stays and if anything else changes with it.
    EXPECT_NE(banded.row(24)[100], plain.row(24)[100]);    // in the band
    EXPECT_EQ(banded.row(150)[100], plain.row(150)[100]);  // the body below it
    EXPECT_EQ(banded.row(100)[4], plain.row(100)[4]);      // the trim
}

TEST_F(ScreenPicturesTest, BadDescriptionsFailNamingTheFileAndTheKey) {
    // Each case has one fault and the key under which it must be reported. Captions fail in
    // several ways: unknown, too long for the button, without a usable character, or combined with
    // "ships".
    const struct {
        const char* picture;
        const char* key;
    } cases[] = {
        {R"({"template": "scroll", "size": [100, 40]})", "pictures.x.png.template"},
        {R"({"template": "button", "size": [100, 40], "caption": "nope"})", "pictures.x.png.caption"},
        {R"({"template": "button", "size": [100, 40], "colour": "#ffffff"})", "pictures.x.png.colour"},
        {R"({"size": [100, 40], "parts": [{"spin": 1}]})", "pictures.x.png.parts[0].spin"},
        {R"({"template": "button", "size": [100, 40], "caption": "long"})", "pictures.x.png.caption"},
        {R"({"template": "button", "size": [100, 40], "caption": "odd"})", "pictures.x.png.caption"},
        {R"({"svg": "ui/symbols/none.svg", "size": [100, 40]})", "pictures.x.png.svg"},
        {R"({"size": [100, 40], "fill": "#000000", "holes": [[0, 0, 4, 4]]})", "pictures.x.png.holes[0]"},
        {R"({"template": "button", "size": [100, 40], "caption": "ok", "ships": true})", "pictures.x.png.caption"},
    };
    for (const auto& c : cases) {
        try {
            build(std::string("{") + captions + R"(, "pictures": {"x.png": )" + c.picture + "}}");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.picture;
        } catch (const BuildError& error) {
            // File and key are searched for as one string, so the key has to come straight after
            // the file name.
            const std::string expected = (art() / "ui/dialog.json").string() + ": " + c.key;
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace fivefold
