#include "soakMoves.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/geometry.h"
#include "gameFunction/datahandle/shellRecords.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;

constexpr double screenWidth = 576, screenHeight = 1024;

/// The ways from the world map to a battle (a stage, the raid, a PvP match), as the playtest scripts take them.
std::vector<std::vector<std::string>> makeScriptedWays() {
    // The PvP entry lies at the map's far end: six swipes bring it in from wherever the map was left.
    std::vector<std::string> pvp{"tap menu/stage.png", "wait 1500"};
    for (int swipe = 0; swipe < 6; ++swipe) {
        for (const char* line :
             {"down 400 900", "move 300 800", "move 200 700", "move 100 600", "move 50 500", "up 50 500", "wait 300"})
            pvp.push_back(line);
    }
    for (const char* line :
         {"wait 700", "tap stagemenu/pvp/pvp.png", "until boxmenu/bg.png shown 3000", "wait 500",
          "tap stagemenu/pvp/title.png", "until pvp/menu/battle.png shown 3000", "wait 800", "tap pvp/menu/battle.png",
          "until pvp/menu/start.png shown 3000", "wait 800", "tap pvp/menu/start.png", "until page:InPvp 8000"})
        pvp.push_back(line);
    // The boss lies at the map's near corner: six swipes the other way bring it in from wherever the map was left.
    std::vector<std::string> boss{"tap menu/stage.png", "wait 1500"};
    for (int swipe = 0; swipe < 6; ++swipe) {
        for (const char* line :
             {"down 40 250", "move 150 400", "move 260 550", "move 370 700", "move 480 850", "up 480 850", "wait 300"})
            boss.push_back(line);
    }
    for (const char* line : {"wait 700", "tap stagemenu/boss/boss.png", "until stagemenu/boss/frame.png shown 3000",
                             "wait 800", "tap button/sure.png", "until stagemenu/team/bg.png shown 2000", "wait 800",
                             "tap button/sure.png", "until page:InBoss 8000"})
        boss.push_back(line);
    return {
        {"tap menu/stage.png", "wait 1500", "tap stagemenu/micon1.png", "wait 1500", "tap stagemenu/stage/b.png",
         "wait 1500", "tap stagemenu/stage/l.png", "wait 1500", "tap button/sure.png", "until page:InFight 8000"},
        boss,
        pvp,
    };
}

const std::vector<std::vector<std::string>> scriptedWays = makeScriptedWays();

/// How much more often a picture is tapped than a plain one: buttons most, then what looks like one.
double weightOf(const std::string& file) {
    if (file.starts_with("button/")) return 8;
    for (const char* word : {"sure", "close", "back", "fight", "start", "skip", "ok", "cancel", "continue"}) {
        if (file.find(word) != std::string::npos) return 5;
    }
    if (file.starts_with("menu/") || file.starts_with("stagemenu/") || file.starts_with("language/")) return 3;
    return 1;
}

const Json* shown(const Json& pictures, std::string_view file) {
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [file](const Json& picture) { return picture.value("file", "") == file; });
    return found == pictures.end() ? nullptr : &*found;
}

bool shows(const Json& pictures, std::string_view file) {
    return shown(pictures, file) != nullptr;
}

}  // namespace

std::string SoakMoves::somewhere() {
    return fmt::format("tap {} {}", between(0, int(screenWidth) - 1), between(0, int(screenHeight) - 1));
}

std::string SoakMoves::tapPicture(const Json& pictures) {
    std::vector<double> weights;
    std::vector<Rect> areas;
    std::size_t drawn = 0;
    for (const Json& picture : pictures) {
        // Dialogs lie on top: the last quarter drawn counts double.
        const double onTop = ++drawn * 4 > pictures.size() * 3 ? 2 : 1;
        // What lies on screen of it; backdrops that fill the screen are left to the taps anywhere.
        const double left = std::max(0.0, picture.value("x", 0.0));
        const double top = std::max(0.0, picture.value("y", 0.0));
        const double right = std::min(screenWidth, picture.value("x", 0.0) + picture.value("width", 0.0));
        const double bottom = std::min(screenHeight, picture.value("y", 0.0) + picture.value("height", 0.0));
        if (right - left < 4 || bottom - top < 4 ||
            (right - left) * (bottom - top) > 0.6 * screenWidth * screenHeight) {
            continue;
        }
        weights.push_back(onTop * weightOf(picture.value("file", "")));
        areas.push_back({left, top, right - left, bottom - top});
    }
    if (areas.empty()) return somewhere();
    const Rect& area = areas[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    // Mostly the centre, as a player aims; sometimes anywhere on it, edges too.
    if (chance(0.7)) return fmt::format("tap {} {}", area.x + area.width / 2, area.y + area.height / 2);
    return fmt::format("tap {} {}", area.x + area.width * between(0, 100) / 100,
                       area.y + area.height * between(0, 100) / 100);
}

SoakMoves::Move SoakMoves::drag() {
    Move move;
    int x = between(0, 575), y = between(0, 1023);
    move.lines.push_back(fmt::format("down {} {}", x, y));
    for (int step = between(1, 8); step > 0; --step) {
        x = std::clamp(x + between(-120, 120), -20, 600);
        y = std::clamp(y + between(-160, 160), -20, 1050);
        move.lines.push_back(fmt::format("move {} {}", x, y));
    }
    move.lines.push_back(chance(0.25) ? "cancel" : fmt::format("up {} {}", x, y));
    return move;
}

SoakMoves::Move SoakMoves::next(const Json& seen) {
    const Json& pictures = seen["pictures"];
    const std::string page = seen.value("page", "");
    if (page == page::inMenu && seen.value("overlay", "").empty() && chance(0.03)) {
        return {scriptedWays[std::size_t(between(0, int(scriptedWays.size()) - 1))], true};
    }
    // The tutorial takes every touch but the one its finger points to; its tip lies 0.17 down the picture.
    if (const Json* finger = shown(pictures, "teaching/finger.png"); finger && chance(0.7)) {
        return {{fmt::format("tap {} {}", finger->value("x", 0.0) + 0.5 * finger->value("width", 0.0),
                             finger->value("y", 0.0) + 0.17 * finger->value("height", 0.0))}};
    }
    if (const Json* frame = shown(pictures, "teaching/tframe.png"); frame && chance(0.5)) {
        return {{fmt::format("tap {} {}", frame->value("x", 0.0) + 0.5 * frame->value("width", 0.0),
                             frame->value("y", 0.0) + 0.5 * frame->value("height", 0.0))}};
    }
    if (shows(pictures, "frontpage/name.png") && chance(0.3)) return {{fmt::format("type Soak{}", between(1, 999))}};
    // A battle runs by itself: let it, with a touch now and then.
    if (inBattle(page) && chance(0.5)) return {{fmt::format("wait {}", between(500, 4000))}};
    const int roll = between(0, 999);
    if (roll < 560) return {{tapPicture(pictures)}};
    if (roll < 640) return {{somewhere()}};
    if (roll < 710) return drag();
    if (roll < 740) return {{fmt::format("down {} {}", between(0, 575), between(0, 1023)), "cancel"}};
    if (roll < 755) return {{fmt::format("suspend {}", chance(0.2) ? between(600, 14400) : between(1, 120))}};
    if (roll < 765) return {{fmt::format("type Soak{}", between(1, 999))}};
    return {{fmt::format("wait {}", between(100, 3000))}};
}

}  // namespace fivefold
