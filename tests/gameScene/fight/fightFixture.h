#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameFunction/player/newEntries.h"
#include "gameScene/fight/fightScene.h"
#include "stageFixture.h"
#include "support/folders.h"
#include "support/scriptedRandom.h"
#include "support/shippedCatalogue.h"

namespace fivefold::test {

/// Every descriptor is one 10-unit frame named "1": each sequence then shows a body and every sheet loads.
class OneFrameFiles final : public AssetFiles {
public:
    bool exists(std::string_view) const override { return true; }
    std::optional<std::string> read(std::string_view file) override {
        reads.emplace_back(file);
        if (!file.ends_with(".json")) return std::nullopt;
        return writeSheetDescriptor(
            {.frames = {{.name = "1", .width = 10, .height = 10}}, .contentWidth = 10, .contentHeight = 10});
    }
    void reportMissing(std::string_view) override {}
    std::vector<std::string> reads;
};

inline FighterAnimSets shippedAnimSets() {
    std::ifstream in(sourceFolder() / "data/gameAnimSet/fighterAnimSets.json");
    std::stringstream text;
    text << in.rdbuf();
    return FighterAnimSets::read(text.str(), "fighterAnimSets.json");
}

/// Whether a picture of `file` is shown on the stage.
inline bool showsPicture(StageFixture& screen, std::string_view file) {
    const auto pictures = screen.stage.look().pictures;
    return std::any_of(pictures.begin(), pictures.end(), [file](const auto& seen) { return seen.file == file; });
}

/// Taps the centre of the frontmost shown picture of `file`; false when none shows.
inline bool tapShownPicture(StageFixture& screen, std::string_view file) {
    const auto pictures = screen.stage.look().pictures;
    for (auto seen = pictures.rbegin(); seen != pictures.rend(); ++seen) {
        if (seen->file != file) continue;
        screen.tap({seen->area.x + seen->area.width / 2, seen->area.y + seen->area.height / 2});
        screen.frames(1);
        return true;
    }
    return false;
}

/// The battle's views alone on a fake stage, with the files, sounds and fonts a fight scene would hand them.
struct ViewFixture {
    void run(Millis time) {
        for (Millis ran{}; ran < time; ran += Millis(5)) screen.stage.frame(Millis(5));
    }
    bool shows(const std::string& file) { return showsPicture(screen, file); }
    bool tapPicture(const std::string& file) { return tapShownPicture(screen, file); }

    StageFixture screen;
    OneFrameFiles files;
    GameSounds gameSounds{screen.audio};
    BitmapText bitmapText{screen.stage.assets(), files};
    FighterAnimSets animSets = shippedAnimSets();
    SeededRandom cosmetic{8};
    Scope scope;
    SheetShelf shelf{files};
    FightSounds sounds{gameSounds, screen.audio};
    Handle<Group> layer = screen.stage.front().add(std::make_shared<Group>());
};

/// Makes the scene under test from the services; nothing makes the stage battle's.
using FightSceneMaker = std::function<std::unique_ptr<FightScene>(FightSceneServices)>;

/// A stage battle on a fake stage: a player with one card on stage `stageId` in `language`.
struct FightFixture {
    explicit FightFixture(std::string stageId = "m01", Language language = Language::english,
                          FightSceneMaker make = {}) {
        player.language = language;
        player.playingStage = std::move(stageId);
        player.team["t1"] = {1, -1, -1, -1, -1};
        player.teaching = false;
        newCards(player, "c1", shippedCatalogue(), gameSet);
        for (const char* file : {"black.png", "appDownload/fightScene/bgblack.png", "appDownload/endpage/bg.png"})
            screen.graphics.add(file, {576, 1024});
        for (const char* file :
             {"story/skip.png", "story/skipp.png", "story/menu.png", "fightScene/pausemenu/continue.png",
              "fightScene/pausemenu/continuep.png", "fightScene/pausemenu/leave.png", "fightScene/pausemenu/leavep.png",
              "fightScene/tip.png", "fightScene/hint.png", "mycard/c1.png", "endpage/title.png", "endpage/mvp.png"})
            screen.graphics.add(downloaded(file), {80, 60});
        for (const char* file : {"button/sure.png", "button/surep.png", "button/cancel.png", "button/cancelp.png",
                                 "button/pause.png", "button/pausetouch.png"})
            screen.graphics.add(file, {80, 60});
        screen.stage.scenes().add("fight", [this, make = std::move(make)] {
            FightSceneServices services{
                .player = player,
                .catalogue = shippedCatalogue(),
                .gameSet = gameSet,
                .animSets = animSets,
                .files = files,
                .random = random,
                .cosmetic = cosmetic,
                .clock = clock,
                .sounds = sounds,
                .bitmapText = bitmapText,
                .savePlayer = [this] { ++saves; },
                .backToMenu = [this](bool won) { menus.push_back(won); },
                .firstMapCleared = &firstMapCleared,
            };
            auto scene = make ? make(std::move(services)) : std::make_unique<FightScene>(std::move(services));
            fight = scene.get();
            return scene;
        });
        screen.stage.scenes().gotoScene("fight", Millis(0));
        screen.frames(2);
    }

    void run(Millis time) {
        for (Millis ran{}; ran < time; ran += Millis(1000.0 / 60)) screen.stage.frame(Millis(1000.0 / 60));
    }
    /// Runs until the screen is built and the battle has begun.
    void build() { run(Millis(800)); }
    /// Taps the centre of the frontmost shown picture of `file`.
    bool tapPicture(const std::string& file) { return tapShownPicture(screen, file); }
    /// Plays a lost battle out with its own team weakened: the fail page shows, and taps on it leave once.
    void loseAndLeave() {
        for (Fighter& card : fight->battle().side(Side::mine).fighters) card.hp = std::min(card.hp, 1.0);
        run(Millis(15000));
        ASSERT_TRUE(fight->battle().finished());
        EXPECT_FALSE(fight->battle().result().won);
        EXPECT_TRUE(shows("appDownload/failpage/fail.png"));
        tapPicture("appDownload/fightScene/bgblack.png");
        tapPicture("appDownload/fightScene/bgblack.png");
        EXPECT_EQ(menus, std::vector<bool>{false});
    }
    bool shows(const std::string& file) { return showsPicture(screen, file); }

    StageFixture screen;
    OneFrameFiles files;
    GameSounds sounds{screen.audio};
    BitmapText bitmapText{screen.stage.assets(), files};
    GameSet gameSet;
    Player player;
    FighterAnimSets animSets = shippedAnimSets();
    SeededRandom random{7};
    SeededRandom cosmetic{8};
    VirtualClock clock{UnixTime{}};
    FightScene* fight = nullptr;
    int saves = 0;
    std::vector<bool> menus;
    bool firstMapCleared = false;
};

}  // namespace fivefold::test
