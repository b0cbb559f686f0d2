/*
 * Checks the pictures of the asset build from two sides. The package tests gather picture names,
 * from the catalogue's JSON or from lists written out here, and look them up among the entries of
 * a language's zip. The other two read loose files: one holds sheet descriptors against their
 * pictures, the other compares the world map's art with the catalogue's maps. The tests share the
 * small readers at the top but no state, and they need the build's output in place.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textFile.h"
#include "gameAnimSet/sheetDescriptor.h"
#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

std::set<std::string> packageEntries(int language) {
    const fs::path archive = test::assetFolder() / "packages" / ("assets-" + std::to_string(language) + ".zip");
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty set, so each later look-up of a picture
    // fails. A test that only loops over the entries has to check for emptiness itself.
    if (!zip) return {};
    std::set<std::string> names;
    // The name belongs to the open archive; the set stores its own copy, so the names stay valid
    // after zip_close.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) names.insert(zip_get_name(zip, zip_uint64_t(i), 0));
    zip_close(zip);
    return names;
}

nlohmann::json catalogue(const std::string& file) {
    // The last argument turns exceptions off: text that is not JSON comes back as a discarded
    // value instead of throwing.
    return nlohmann::json::parse(readTextFile(test::sourceFolder() / "data/gameDataSet" / file), nullptr, false);
}

/// Every "background" that a stage or story table names, wherever it stands in data/gameDataSet.
void collectBackgrounds(const nlohmann::json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // A filled string under this key is a picture name: "cave" adds
            // appDownload/background/cave.png. Anything else under it goes to the recursion, where
            // a string or number ends the walk without adding a name.
            if (key == "background" && item.is_string() && !item.get<std::string>().empty()) {
                names.insert("appDownload/background/" + item.get<std::string>() + ".png");
            } else {
                collectBackgrounds(item, names);
            }
        }
    } else if (value.is_array()) {
        for (const auto& item : value) collectBackgrounds(item, names);
    }
}

TEST(BuiltPicturesTest, EveryPictureTheCatalogueNamesIsInEveryPackage) {
    // Starts with three pictures that are required whatever the tables say; the set then merges
    // names that several tables share.
    std::set<std::string> named = {"appDownload/stagemenu/bg.png", "appDownload/background/pvp.png",
                                   "appDownload/background/boss1.png"};
    const auto items = catalogue("stuffs.json"), possessions = catalogue("csp.json");
    for (const auto& [key, item] : items.items()) {
        named.insert("appDownload/boxmenu/stuff/" + item.at("no").get<std::string>() + ".png");
    }
    const auto maps = catalogue("mapStage/map.json");
    for (const auto& [key, item] : maps.items()) {
        const std::string icon = "appDownload/stagemenu/" + item.at("icon").get<std::string>();
        // Each map needs three pictures: its icon, the icon with a "p" suffix, and one named by
        // its key. Key "k" with icon "m" asks for m.png, mp.png and k.png, all in stagemenu.
        named.insert({icon + ".png", icon + "p.png", "appDownload/stagemenu/" + key + ".png"});
    }
    for (const auto& [key, item] : possessions.items()) {
        named.insert("appDownload/boxmenu/csp/" + item.at("icon").get<std::string>() + ".png");
    }
    // Walks the subfolders as well, so a new table that names a background is covered without a
    // change here.
    for (const auto& entry : fs::recursive_directory_iterator(test::sourceFolder() / "data/gameDataSet")) {
        if (entry.path().extension() == ".json") {
            collectBackgrounds(nlohmann::json::parse(readTextFile(entry.path()), nullptr, false), named);
        }
    }
    for (const int language : {1, 2, 3}) {
        const auto entries = packageEntries(language);
        // Without this, an unreadable package would report every picture as missing, one by one,
        // and the last loop would have nothing to check.
        ASSERT_FALSE(entries.empty()) << language;
        for (const auto& picture : named) EXPECT_TRUE(entries.contains(picture)) << language << ": " << picture;
        // The check in the other direction: nothing may be packed outside appDownload/.
        for (const auto& entry : entries) EXPECT_TRUE(entry.starts_with("appDownload/")) << entry;
    }
}

/// The pictures that the mail box, store, settings, the collection's pages and pop-ups, the sort panel, box-full and
/// possession dialogs, the stage lists and the battle's bars are drawn from, by folder.
TEST(BuiltPicturesTest, ThePicturesOfTheMenusDialogsAndBarsAreInEveryPackage) {
    // Each folder ends in a slash and the names leave out ".png", because the path is joined as
    // plain text below. A name may hold a subfolder of its own: "setmenu/" with "set/on" becomes
    // appDownload/setmenu/set/on.png.
    const std::pair<const char*, std::vector<const char*>> folders[] = {
        {"mail/",
         {"bg", "mailbg", "listbg", "open", "unopen", "sure", "surep", "take", "takep", "del", "delp", "all", "allp",
          "delall", "delallp", "untake"}},
        {"storemenu/",
         {"black", "bg", "frame", "title", "sta", "team", "card", "stuff", "csp", "stabg", "teambg", "cardbg",
          "stuffbg", "cspbg", "1", "2", "3", "4", "5"}},
        {"setmenu/",
         {"black",
          "bg",
          "frame",
          "title",
          "barbg",
          "bar",
          "new",
          "changename/bg",
          "custservice/note",
          "maketeam/maker",
          "news/bg",
          "set/bg",
          "set/on",
          "set/off",
          "set/unon",
          "set/unoff",
          "set/site",
          "set/sitep",
          "trans/bg",
          "trans/go",
          "trans/gop",
          "button/1",
          "button/2",
          "button/3",
          "button/4",
          "button/5",
          "button/6",
          "button/7"}},
        {"sort/", {"bg", "0", "0p", "1", "1p", "2", "3", "4", "5", "6", "7", "8", "8p"}},
        {"boxfull/", {"card", "csp", "stuff", "expand", "expandp", "banish", "banishp"}},
        {"csp/", {"csponbg", "mat2bg", "mat3bg"}},
        {"capsule/", {"bg", "boxfullbg"}},
        {"stagemenu/",
         {"shadow", "stabuy", "boss/bossmask", "boss/viewMask", "pvp/mask", "stage/bg", "stage/frame", "stage/barbg",
          "team/bg", "team/team", "team/skill", "team/ablilte", "team/left", "team/right", "boss/map01", "boss/map07"}},
        {"boxmenu/",
         {"black",    "bg",       "frame",   "title",    "b1",      "b2",       "b3",        "viewbg",
          "boxframe", "t1",       "t2",      "t3",       "barbg",   "bgred",    "listbg",    "listframe",
          "mask",     "stuffbg",  "cspbg",   "teambg",   "team/bg", "team/r",   "team/rp",   "stuff/1",
          "stuff/1p", "stuff/1n", "stuff/2", "stuff/2p", "stuff/3", "stuff/3p", "stuff/sel", "stuff/strframe",
          "csp/bg",   "csp/1",    "csp/1p",  "csp/2",    "csp/2p",  "csp/2n",   "csp/3",     "csp/3p",
          "csp/4",    "csp/4p"}},
        {"cardInformation/",
         {"bg",        "black",     "vit",      "pow",     "agi",         "star",   "zonebg",  "zonedown",
          "lvbg",      "touchzone", "bar",      "barbg",   "expbg",       "exp",    "expmask", "strbg",
          "expwordbg", "strtitle",  "strcost",  "costpic", "begin",       "beginp", "unbegin", "strbox",
          "confirmbg", "resultbg",  "limit",    "wbg",     "cspbg",       "cspch",  "cspchp",  "csp",
          "cspp",      "cspsoul",   "cspsoulp", "return",  "returnpress", "0",      "1",       "2",
          "p0",        "p1",        "p2",       "zone1",   "zone2",       "zone3",  "zone4",   "zone5"}},
        {"teammenu/",
         {"teambg",
          "teammenu",
          "scrollbarbg",
          "teamZoneBg",
          "noteam",
          "framemask",
          "choosebg",
          "lv",
          "hp",
          "atk",
          "avoid",
          "partymask",
          "removemask",
          "teamlistmask",
          "teamleft",
          "teamright",
          "sort",
          "sortpress",
          "listzone/remove",
          "list/listbgblack",
          "list/listbg",
          "list/listframe",
          "list/listmask",
          "list/choose",
          "list/choosepress",
          "list/check",
          "list/checkpress",
          "list/cancel",
          "list/cancelpress",
          "frame/t00",
          "frame/t01",
          "frame/t02",
          "frame/t10",
          "frame/t11",
          "frame/t12",
          "frame/t20",
          "frame/t21",
          "frame/t22"}},
        {"cardzone/", {"hpmask", "spmask", "touchmask", "endzone/mask"}},
        {"fightScene/", {"hp", "hpmask", "bcmask"}},
    };
    for (const int language : {1, 2, 3}) {
        const auto entries = packageEntries(language);
        for (const auto& [folder, names] : folders) {
            for (const char* name : names) {
                const std::string picture = std::string("appDownload/") + folder + name + ".png";
                // An expectation and not an assertion, so one run lists all missing pictures in
                // all three languages. An unreadable package needs no check of its own here, since
                // every look-up in it fails.
                EXPECT_TRUE(entries.contains(picture)) << language << ": " << picture;
            }
        }
    }
}

// Looks only at the package of language 3. Nine names must be present under both buff and neff,
// five more under buff alone and four more under neff alone, which makes 27 pictures.
TEST(BuiltPicturesTest, TheStatusIconsOfTheBattleScreenAreThere) {
    const auto entries = packageEntries(3);
    for (const char* name : {"pow", "agi", "vit", "atk", "hp", "avoid", "crit", "hit", "sp"}) {
        EXPECT_TRUE(entries.contains(std::string("appDownload/fightScene/buff/") + name + ".png")) << name;
        EXPECT_TRUE(entries.contains(std::string("appDownload/fightScene/neff/") + name + ".png")) << name;
    }
    for (const char* name : {"natk", "nskill", "n0", "n1", "n2"}) {
        EXPECT_TRUE(entries.contains(std::string("appDownload/fightScene/buff/") + name + ".png")) << name;
    }
    for (const char* name : {"stun", "silent", "confuse", "unchange"}) {
        EXPECT_TRUE(entries.contains(std::string("appDownload/fightScene/neff/") + name + ".png")) << name;
    }
}

TEST(BuiltPicturesTest, EverySheetDescriptorKeepsThePackingRulesAgainstItsPictures) {
    int sheets = 0;
    // Only the builder's own output: other tests write their games' folders elsewhere in the build while this runs.
    std::vector<fs::path> files;
    for (const char* folder : {"download", "shipped"}) {
        for (const auto& entry : fs::recursive_directory_iterator(test::assetFolder() / folder)) files.push_back(entry);
    }
    for (const fs::path& file : files) {
        // Fonts under wordfont are left out; they have a descriptor reader and rules of their own.
        if (file.extension() != ".json" || file.string().find("/wordfont/") != std::string::npos) continue;
        const std::string text = readTextFile(file);
        // Other JSON files may lie in these folders, so only text that holds the "frameIndex" key
        // is handed to the sheet reader.
        if (text.find("\"frameIndex\"") == std::string::npos) continue;
        const SheetDescriptor descriptor = readSheetDescriptor(text, file.string());
        ++sheets;
        for (const char* scale : {"", "@2x", "@4x"}) {
            fs::path picture = file;
            picture.replace_filename(file.stem().string() + scale + ".png");
            if (!fs::exists(picture)) {
                // Fails only for the empty scale: the plain picture must exist, while the larger
                // ones may be absent and are then skipped.
                EXPECT_STRNE(scale, "") << "no picture beside " << file;
                continue;
            }
            const Canvas canvas = readPng(picture);
            // The same descriptor is held against each scale's own picture size, so its rules must
            // hold for all the pictures present.
            const auto problems = sheetRuleProblems(descriptor, canvas.width(), canvas.height());
            EXPECT_TRUE(problems.empty()) << picture << ": " << problems.front();
        }
    }
    // Puts the number of sheets into the test report; it asserts nothing.
    RecordProperty("sheets", sheets);
}

TEST(BuiltPicturesTest, TheWorldMapsLandmarksLieUnderTheCataloguesMapButtons) {
    const Canvas map = readPng(test::assetFolder() / "download/common/stagemenu/bg.png");
    EXPECT_EQ(map.width(), 1920);
    EXPECT_EQ(map.height(), 1440);
    // Parsed with exceptions on, unlike the catalogue, so a malformed art file fails the test at
    // once.
    const auto art = nlohmann::json::parse(readTextFile(test::sourceFolder() / "art/scenery/worldmap.json"));
    std::set<std::string> placed;
    for (const auto& layer : art.at("scenes").at("world").at("layers")) {
        // Layers without "under" belong to no map and are passed over.
        if (layer.contains("under")) placed.insert(layer.at("under").get<std::string>());
    }
    const auto maps = catalogue("mapStage/map.json");
    // Runs one way only: each map key of the catalogue needs a layer that names it, but a layer
    // naming an unknown key goes unreported.
    for (const auto& [key, item] : maps.items()) EXPECT_TRUE(placed.contains(key)) << key << " has no landmark";
}

}  // namespace
}  // namespace fivefold
