/*
 * Declares the start chain's implementation together with the ports it works through. Callers pass
 * callbacks and get each result through them, while the object keeps the version record, the
 * current asset offer and the new-account flag between steps. The player record belongs to the
 * caller and is changed in place.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scope.h"
#include "engine/ports/device.h"
#include "engine/ports/digest.h"
#include "engine/ports/http.h"
#include "engine/ports/unzipper.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/datahandle/savedFiles.h"
#include "gameFunction/datahandle/versionRecord.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/protocol/answers.h"
#include "gameFunction/protocol/form.h"
#include "gameFunction/protocol/gameCalls.h"
#include "gameScene/shared/gameSettings.h"
#include "gameScene/shared/startCalls.h"

namespace fivefold {

// Holds references only, so everything named here must outlive the ServerStartCalls that copies
// it.
struct StartPorts {
    Http& http;
    Unzipper& unzipper;
    FileStore& files;
    const Digest& digest;
    Random& random;
    const Clock& clock;
    Device& device;
};

/// The start chain's calls over the game server's forms and the saved files.
class ServerStartCalls final : public StartCalls {
public:
    ServerStartCalls(StartPorts ports, const Catalogue& catalogue, Player& player, GameSettings settings);

    AudioSet prepareFiles() override;
    void readAccount(std::function<void(StepResult)> done) override;
    void transferStatus(std::function<void(TransferStanding)> done) override;
    Language language() const override;
    void chooseLanguage(Language language) override;
    void appVersion(std::function<void(AppStanding)> done) override;
    void openStore() override;
    void assetVersion(std::function<void(AssetStanding)> done) override;
    void downloadAssets(std::function<void(double)> progress, std::function<void(StepResult)> done) override;
    void reloadVersion() override;
    void playerName(std::function<void(NameAnswer)> done) override;
    void savePlayerName(const std::string& name) override;
    const std::string& retryTag() const override { return retryTag_; }

private:
    using Answer = std::function<void(const std::optional<std::string>&)>;
    void send(GameCall call, const FormBody& body, Answer answer);
    FormBody signedForm(std::string_view nonceKey = "time");
    // Calls done exactly once, whichever source the player record comes from.
    void takeReadAnswer(const std::optional<std::string>& text, const std::function<void(StepResult)>& done);
    void unpack(std::function<void(StepResult)> done);
    DeviceInfo deviceInfo() const { return {ports_.device.model(), ports_.device.platformName()}; }

    StartPorts ports_;
    SavedFiles saved_;
    const Catalogue& catalogue_;
    Player& player_;
    GameSettings settings_;
    GameSet gameSet_ = initGameSet();
    VersionRecord version_;
    // Set by assetVersion and read by downloadAssets and again by unpack at its end; reloadVersion
    // clears it.
    std::optional<AssetOffer> offer_;
    std::string retryTag_;
    // True from the creation of an account until savePlayerName; a restart also resets it, as it
    // is not saved.
    bool newAccount_ = false;
    // Declared last, so it is destroyed first, while the fields that pending callbacks use still
    // exist.
    Scope scope_;
};

}  // namespace fivefold
