/*
 * Gives scene tests a game context that needs no server, asset folder or device. Start calls are
 * queued by name and finish when a test answers that name, which passes the matching result field
 * to the waiting callback. Asset files come from a map in memory. The fixture registers its
 * pictures first and then builds the context on these fakes, so a test sets the result fields,
 * starts a scene and answers its calls in the order it wants to study.
 */
#pragma once

#include <functional>
#include <map>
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
        // The result is read when the call is answered, not when it is made, so a test can still
        // change readResult while the call waits. The other held calls work the same way.
        hold("read", [this, done] { done(readResult); });
    }
    void transferStatus(std::function<void(TransferStanding)> done) override {
        hold("askTrans", [this, done] { done(transferStanding); });
    }
    Language language() const override { return chosenLanguage; }
    void chooseLanguage(Language language) override { chosenLanguage = language; }
    void appVersion(std::function<void(AppStanding)> done) override {
        hold("appver", [this, done] { done(appStanding); });
    }
    bool openStore(const std::string& url) override {
        // The address is noted even when storeOpens is false, so a test can check a refused
        // opening too.
        storeOpened = url;
        return storeOpens;
    }
    void assetVersion(std::function<void(AssetStanding)> done) override {
        hold("ver", [this, done] { done(assetStanding); });
    }
    // The progress callback has no name and is never run; a test sees only the end of a download.
    void downloadAssets(std::function<void(double, const std::string&)>,
                        std::function<void(StepResult)> done) override {
        hold("download", [this, done] { done(downloadResult); });
    }
    void changeLanguage() override { languageChanging = true; }
    bool languageChangeAnswer(std::function<void(AssetStanding)> done) override {
        // The exchange reads and clears the flag in one step: one change of language gives one
        // held "lan" call, and the next question returns false without keeping its callback.
        if (!std::exchange(languageChanging, false)) return false;
        hold("lan", [this, done] { done(languageStanding); });
        return true;
    }
    void reloadVersion() override { ++versionReloads; }
    void playerName(std::function<void(NameAnswer)> done) override {
        hold("getname", [this, done] { done(nameAnswer); });
    }
    void savePlayerName(const std::string& name) override { savedName = name; }
    void takeOver(const std::string&, const std::string&, std::function<void(TakeOverResult)> done) override {
        hold("sendtrans", [this, done] { done(takeOverResult); });
    }
    void checkRecord() override {}
    void saveAccount() override {}
    void fetchCardChances() override {}
    const std::string& retryTag() const override { return tag; }

    /// Answers the call waiting under `name`; false when none waits.
    bool answer(const std::string& name) {
        // The search runs from the oldest call, so when two wait under one name, each answer
        // releases one, in the order they were made.
        for (auto call = waiting.begin(); call != waiting.end(); ++call) {
            if (call->first != name) continue;
            // The call leaves the list before it runs. Its callback may hold a new call, and
            // growing the vector would make the iterator invalid.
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
    StepResult downloadResult = StepResult::done;
    int versionReloads = 0;
    TakeOverResult takeOverResult = TakeOverResult::refused;
    Language chosenLanguage = Language::english;
    AppStanding appStanding = AppStanding::current;
    AssetStanding assetStanding = AssetStanding::current;
    TransferStanding transferStanding = TransferStanding::stays;
    bool languageChanging = false;  ///< The settings changed the language before the front page came.
    AssetStanding languageStanding = AssetStanding::offered;
    NameAnswer nameAnswer{.result = StepResult::done, .name = "Aria"};
    std::string savedName;
    std::string tag;
    std::string storeOpened;  ///< The store page asked for.
    bool storeOpens = true;   ///< Whether the device opens it.

private:
    void hold(std::string name, std::function<void()> run) {
        // A download keeps the tag of the call before it. The tag must be copied here, because the
        // next line moves the name away.
        if (name != "download") tag = name;
        waiting.emplace_back(std::move(name), std::move(run));
    }
    // A vector and not a map: the same name may wait more than once, and the order counts.
    std::vector<std::pair<std::string, std::function<void()>>> waiting;
};

/// Descriptors and other files by name.
class FakeAssetFiles final : public AssetFiles {
public:
    bool exists(std::string_view file) const override { return files.contains(std::string(file)); }
    std::optional<std::string> read(std::string_view file) override {
        // The map's default comparison takes only std::string keys, so the view is copied into one
        // for the lookup.
        const auto found = files.find(std::string(file));
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    // Only names reported here are collected; a read that finds nothing returns an empty optional
    // and adds none.
    void reportMissing(std::string_view file) override { missing.emplace_back(file); }
    std::map<std::string, std::string> files;
    std::vector<std::string> missing;
};

/// A game context on fake ports, with the pictures of the front page and its overlays.
struct SceneFixture : StageFixture {
    // The result is always true. It exists so that the call can initialise a member and thereby
    // run at a fixed point of the construction.
    bool addPictures() {
        for (const char* file : {"black.png", "frontpage/bg.png", "language/bg.png", "frontpage/name.png",
                                 "network/error.png", "update/check.png", "hint/bg.png", "frontpage/transbg.png",
                                 "frontpage/transucces.png", "frontpage/transfail.png"}) {
            graphics.add(file, {576, 1024});
        }
        for (const char* file :
             {"frontpage/start.png", "language/1.png", "language/2.png", "language/3.png", "button/sure.png",
              "button/surep.png", "button/cancel.png", "button/cancelp.png", "language/n3.png", "begin/logo.png",
              "frontpage/transbegin.png", "frontpage/transbeginp.png", "frontpage/trans.png", "frontpage/transp.png"}) {
            graphics.add(file, {100, 50});
        }
        return true;
    }

    bool pictures = addPictures();  // Before the overlays of the context load them.
    // Empty until a test fills it in, so scenes can also be started without a record.
    std::optional<Player> player;
    std::string page;
    ScriptedStartCalls calls;
    // A fixed seed makes the draws repeat from run to run.
    SeededRandom random{7};
    FakeAssetFiles assetFiles;
    // Takes the members above by name, so it has to be declared after them.
    GameContext context{stage,
                        shippedCatalogue(),
                        player,
                        page,
                        calls,
                        random,
                        GameSettings{.androidPackage = "com.example.fivefold"},
                        "Linux",
                        assetFiles,
                        {}};
};

}  // namespace fivefold::test
