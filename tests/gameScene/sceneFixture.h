#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "gameScene/shared/gameContext.h"
#include "stageFixture.h"
#include "support/shippedCatalogue.h"

namespace fivefold::test {

/// Start calls whose answers the test gives: each call is kept until `answer` runs it.
class ScriptedStartCalls final : public StartCalls {
public:
    AudioSet prepareFiles() override { return {}; }
    void readAccount(std::function<void(StepResult)> done) override {
        hold("read", [this, done] { done(readResult); });
    }
    void transferStatus(std::function<void(TransferStanding)> done) override {
        hold("askTrans", [done] { done(TransferStanding::stays); });
    }
    Language language() const override { return chosenLanguage; }
    void chooseLanguage(Language language) override { chosenLanguage = language; }
    void appVersion(std::function<void(AppStanding)> done) override {
        hold("appver", [this, done] { done(appStanding); });
    }
    void openStore() override { storeOpened = true; }
    void assetVersion(std::function<void(AssetStanding)> done) override {
        hold("ver", [this, done] { done(assetStanding); });
    }
    void downloadAssets(std::function<void(double)>, std::function<void(StepResult)> done) override {
        hold("download", [done] { done(StepResult::done); });
    }
    void reloadVersion() override {}
    void playerName(std::function<void(NameAnswer)> done) override {
        hold("getname", [this, done] { done(nameAnswer); });
    }
    void savePlayerName(const std::string& name) override { savedName = name; }
    void checkRecord() override {}
    void saveAccount() override {}
    void fetchCardChances() override {}
    const std::string& retryTag() const override { return tag; }

    /// Answers the call waiting under `name`; false when none waits.
    bool answer(const std::string& name) {
        for (auto call = waiting.begin(); call != waiting.end(); ++call) {
            if (call->first != name) continue;
            auto run = std::move(call->second);
            waiting.erase(call);
            run();
            return true;
        }
        return false;
    }
    bool waits(const std::string& name) const {
        for (const auto& call : waiting) {
            if (call.first == name) return true;
        }
        return false;
    }

    StepResult readResult = StepResult::done;
    Language chosenLanguage = Language::english;
    AppStanding appStanding = AppStanding::current;
    AssetStanding assetStanding = AssetStanding::current;
    NameAnswer nameAnswer{.result = StepResult::done, .name = "Aria"};
    std::string savedName;
    std::string tag;
    bool storeOpened = false;

private:
    void hold(std::string name, std::function<void()> run) {
        if (name != "download") tag = name;
        waiting.emplace_back(std::move(name), std::move(run));
    }
    std::vector<std::pair<std::string, std::function<void()>>> waiting;
};

/// A game context on fake ports, with the pictures of the front page and its overlays.
struct SceneFixture : StageFixture {
    bool addPictures() {
        for (const char* file : {"black.png", "frontpage/bg.png", "language/bg.png", "frontpage/name.png",
                                 "network/error.png", "update/check.png", "hint/bg.png"}) {
            graphics.add(file, {576, 1024});
        }
        for (const char* file :
             {"frontpage/start.png", "language/1.png", "language/2.png", "language/3.png", "button/sure.png",
              "button/surep.png", "button/cancel.png", "button/cancelp.png", "language/n3.png", "begin/logo.png"}) {
            graphics.add(file, {100, 50});
        }
        return true;
    }

    bool pictures = addPictures();  // Before the overlays of the context load them.
    std::optional<Player> player;
    std::string page;
    ScriptedStartCalls calls;
    SeededRandom random{7};
    GameContext context{stage, shippedCatalogue(), player, page, calls, random, GameSettings{}, "Linux"};
};

}  // namespace fivefold::test
