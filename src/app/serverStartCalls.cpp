/*
 * Runs the steps that lead from launch to a usable player record and asset set. Form calls go out
 * through send and come back as the response's body, or as nothing when no response came; each
 * callback turns that into a result for its caller. The steps share version_, player_ and offer_:
 * prepareFiles fills version_ before readAccount and assetVersion use it, and assetVersion has to
 * store an offer before downloadAssets can fetch it. The player and version records are also kept
 * in files, from which a later run starts.
 */
#include "app/serverStartCalls.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "gameFunction/player/newPlayer.h"
#include "gameFunction/player/playerJson.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

// A package is unpacked into the staging folder, next to the assets in use. Its own top folder
// bears the name in assetFolder, so the finished set can be renamed straight into place.
constexpr std::string_view packageFile = "appDownload.zip";
constexpr std::string_view stagingFolder = "appDownload.staging";
constexpr std::string_view assetFolder = "appDownload";
constexpr std::string_view versionFile = "version.json";

// "version.json": {"zip": "3", "loadComplete": true, "language": {"set": 3}}; nothing for a file of another shape.
std::optional<VersionRecord> readVersion(const FileStore& files) {
    const auto text = files.read(versionFile);
    if (!text) return std::nullopt;
    // With exceptions turned off, broken text parses to a discarded value, which is no object and
    // so ends at the next check.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    VersionRecord record;
    // The number may be stored as text or as an integer: "3" and 3 both become "3". Any other type
    // leaves the record's default.
    if (const auto zip = json.find("zip"); zip != json.end()) {
        if (zip->is_string()) record.zip = zip->get<std::string>();
        if (zip->is_number_integer()) record.zip = std::to_string(zip->get<long long>());
    }
    if (const auto complete = json.find("loadComplete"); complete != json.end() && complete->is_boolean()) {
        record.loadComplete = complete->get<bool>();
    }
    if (const auto language = json.find("language"); language != json.end() && language->is_object()) {
        const auto set = language->find("set");
        if (set != language->end() && set->is_number_integer()) record.language = Language(set->get<int>());
    }
    // A package said to be whole whose folder has gone is asked for again.
    if (!files.exists(assetFolder)) record.loadComplete = false;
    return record;
}

// Only these three values reach the file; the url and file that unpack puts in the record last no
// longer than the object. The language is left out until one is known.
void writeVersion(FileStore& files, const VersionRecord& record) {
    nlohmann::json json{{"zip", record.zip}, {"loadComplete", record.loadComplete}};
    if (record.language) json["language"] = {{"set", static_cast<int>(*record.language)}};
    files.write(versionFile, json.dump(), {});
}

}  // namespace

ServerStartCalls::ServerStartCalls(StartPorts ports, const Catalogue& catalogue, Player& player, GameSettings settings)
    : ports_(ports), saved_(ports.files), catalogue_(catalogue), player_(player), settings_(std::move(settings)) {}

void ServerStartCalls::send(GameCall call, const FormBody& body, Answer answer) {
    const CallForm& form = callForm(call);
    // A call without a tag leaves the previous one standing, so retryTag() gives the tag of the
    // last call that had one.
    if (!form.retryTag.empty()) retryTag_ = std::string(form.retryTag);
    HttpRequest request{
        .url = settings_.serverUrl + std::string(form.path), .headers = callHeaders(form), .body = body.text()};
    // The form counts in seconds, the request in milliseconds: 1.5 becomes 1500. Without a value
    // the request keeps its default timeout.
    if (form.timeoutS) request.timeout = Millis(*form.timeoutS * 1000.0);
    ports_.http.post(scope_, std::move(request), [answer = std::move(answer)](const std::optional<HttpResponse>& got) {
        answer(got ? std::optional<std::string>(got->body) : std::nullopt);
    });
}

// The code is computed from the very nonce that is sent beside it, so both must come from the same
// draw. Only the nonce's key differs between calls: "time" by default, "data" for the player's
// name.
FormBody ServerStartCalls::signedForm(std::string_view nonceKey) {
    const std::string nonce = requestNonce(ports_.random, 50);
    FormBody body;
    body.add(nonceKey, nonce).add("code", requestCode(ports_.digest, nonce, settings_.requestSuffix));
    return body;
}

// Has to run before the other steps, since they read version_. A missing or unreadable version
// file is replaced by a default one, and a missing audio set likewise, so both exist afterwards.
AudioSet ServerStartCalls::prepareFiles() {
    if (const auto version = readVersion(ports_.files)) {
        version_ = *version;
    } else {
        version_ = VersionRecord{};
        writeVersion(ports_.files, version_);
    }
    if (const auto audio = saved_.loadAudioSet()) return *audio;
    saved_.saveAudioSet(AudioSet{});
    return AudioSet{};
}

void ServerStartCalls::readAccount(std::function<void(StepResult)> done) {
    auto account = saved_.loadAccount();
    if (!account) {
        // An account that lost its file is rebuilt from the record, then read as usual.
        if (const auto record = saved_.loadPlayer(); record && !record->id.empty()) {
            account = Account{record->id, record->pwd};
            saved_.saveAccount(*account);
        }
    }
    // With no account found, the form goes out without id and pwd; the answer may then bring a new
    // account, which takeReadAnswer stores.
    FormBody body = signedForm();
    if (account) body.add("id", account->id).add("pwd", account->pwd);
    send(GameCall::read, body,
         [this, done = std::move(done)](const std::optional<std::string>& text) { takeReadAnswer(text, done); });
}

// Tries three sources in turn: a new account, the server's stored record, then the record saved on
// the device. A stored record that readPlayer cannot read falls through to the saved one, so the
// step fails only when that is missing too or has an empty id.
void ServerStartCalls::takeReadAnswer(const std::optional<std::string>& text,
                                      const std::function<void(StepResult)>& done) {
    const auto answer = text ? decodeReadAnswer(*text) : std::nullopt;
    if (answer && std::holds_alternative<NewAccount>(*answer)) {
        const auto& fresh = std::get<NewAccount>(*answer);
        // The new player takes the language from the version file, which survives the deletion of
        // an account in transferStatus and so can outlast the old player record.
        player_ = initializePlayer(fresh.id, fresh.pwd, ports_.clock.now(), deviceInfo(), version_.language, catalogue_,
                                   gameSet_);
        saved_.saveAccount({fresh.id, fresh.pwd});
        saved_.savePlayer(player_);
        newAccount_ = true;
        done(StepResult::done);
        return;
    }
    if (answer && std::holds_alternative<StoredRecord>(*answer)) {
        if (auto record = readPlayer(std::get<StoredRecord>(*answer).json)) {
            player_ = std::move(*record);
            saved_.savePlayer(player_);
            done(StepResult::done);
            return;
        }
    }
    // Nothing new from the server, or nothing usable: the record of the last run goes on.
    if (auto record = saved_.loadPlayer(); record && !record->id.empty()) {
        player_ = std::move(*record);
        done(StepResult::done);
        return;
    }
    done(StepResult::failed);
}

// Asks with the account in the saved file, not with player_. A missing account or a blank id or
// pwd counts as staying, with no call made. Only the exact body "del" clears the files and the
// record in memory; any other body changes nothing.
void ServerStartCalls::transferStatus(std::function<void(TransferStanding)> done) {
    const auto account = saved_.loadAccount();
    if (!account || account->id.empty() || account->pwd.empty()) {
        done(TransferStanding::stays);
        return;
    }
    FormBody body;
    body.add("id", account->id).add("pwd", account->pwd);
    send(GameCall::transferStatus, body, [this, done = std::move(done)](const std::optional<std::string>& text) {
        if (!text) return done(TransferStanding::failed);
        if (*text == "del") {
            saved_.deleteAccountFiles();
            player_ = Player{};
            return done(TransferStanding::deleted);
        }
        done(TransferStanding::stays);
    });
}

Language ServerStartCalls::language() const {
    return languageOf(player_);
}

// The choice goes into both records: the player's, which language() reads, and the version file's,
// which a newly made player starts from.
void ServerStartCalls::chooseLanguage(Language language) {
    player_.language = language;
    saved_.savePlayer(player_);
    version_.language = language;
    writeVersion(ports_.files, version_);
}

// The answer "fail" means that there is nothing newer, so it yields current; any other body means
// a newer version. Only a missing response counts as a failure.
void ServerStartCalls::appVersion(std::function<void(AppStanding)> done) {
    const std::string key = checkDeviceForAppVersion(ports_.device.platformName());
    FormBody body;
    // The qualified name is needed because the method of the same name hides the free function
    // here.
    body.add("ver", std::to_string(fivefold::appVersion(key))).add("device", key);
    send(GameCall::appVersion, body, [done = std::move(done)](const std::optional<std::string>& text) {
        if (!text) return done(AppStanding::failed);
        done(*text == "fail" ? AppStanding::current : AppStanding::newer);
    });
}

void ServerStartCalls::openStore() {
    if (!settings_.makerPage.empty()) ports_.device.openUrl(settings_.makerPage);
}

void ServerStartCalls::assetVersion(std::function<void(AssetStanding)> done) {
    // Copied before the call so that the next writeVersion, here or in unpack, stores the language
    // that the assets were asked for in.
    version_.language = languageOf(player_);
    FormBody body;
    // An incomplete set is reported as version "0" whatever zip says: with zip "3" but no asset
    // folder, readVersion clears loadComplete and "0" is sent.
    body.add("ver", version_.loadComplete ? version_.zip : "0")
        .add("lan", std::to_string(static_cast<int>(languageOf(player_))));
    send(GameCall::assetVersion, body, [this, done = std::move(done)](const std::optional<std::string>& text) {
        if (!text) return done(AssetStanding::failed);
        if (*text == "fail") {
            version_.loadComplete = true;
            writeVersion(ports_.files, version_);
            return done(AssetStanding::current);
        }
        // An answer that cannot be decoded empties offer_, so an earlier offer cannot be
        // downloaded by mistake.
        offer_ = decodeAssetOffer(*text);
        done(offer_ ? AssetStanding::offered : AssetStanding::failed);
    });
}

void ServerStartCalls::downloadAssets(std::function<void(double)> progress, std::function<void(StepResult)> done) {
    if (!offer_) return done(StepResult::failed);
    // A package left from an earlier attempt must not be taken for the new one.
    ports_.files.deleteFile(packageFile);
    ports_.http.download(
        scope_, offer_->baseUrl + offer_->file, std::string(packageFile),
        [progress = std::move(progress)](DownloadProgress got) {
            // Reports a fraction, 250 of 1000 bytes as 0.25. While the total is zero nothing is
            // reported, which avoids a division by zero.
            if (got.total > 0) progress(static_cast<double>(got.received) / static_cast<double>(got.total));
        },
        [this, done = std::move(done)](bool fetched) {
            if (!fetched) return done(StepResult::failed);
            unpack(done);
        });
}

void ServerStartCalls::unpack(std::function<void(StepResult)> done) {
    // Leftovers of an interrupted unpacking would otherwise mix with the new files.
    ports_.files.deleteMultipleDirectory(stagingFolder);
    UnzipRequest request{.archive = std::string(packageFile),
                         .destination = std::string(stagingFolder),
                         .requiredPrefix = "appDownload/"};
    ports_.unzipper.unzip(scope_, request, [this, done = std::move(done)](bool whole) {
        // The package goes whether or not unpacking succeeded, so another attempt downloads it
        // afresh.
        ports_.files.deleteFile(packageFile);
        const std::string unpacked = std::string(stagingFolder) + "/" + std::string(assetFolder);
        // An archive that unpacked without its top folder is refused as well, before the assets in
        // use are touched.
        if (!whole || !ports_.files.exists(unpacked)) {
            ports_.files.deleteMultipleDirectory(stagingFolder);
            return done(StepResult::failed);
        }
        // The old assets give way only to a whole new set.
        ports_.files.deleteMultipleDirectory(assetFolder);
        const bool moved = ports_.files.rename(unpacked, assetFolder);
        ports_.files.deleteMultipleDirectory(stagingFolder);
        if (!moved) return done(StepResult::failed);
        // The version is recorded only after the rename. If the rename fails, the file keeps its
        // old number, but readVersion finds no asset folder and clears loadComplete, so the whole
        // set is asked for again.
        version_.zip = std::to_string(offer_->version);
        version_.url = offer_->baseUrl;
        version_.file = offer_->file;
        version_.loadComplete = true;
        writeVersion(ports_.files, version_);
        done(StepResult::done);
    });
}

// Drops the offer and takes the file's state over the one in memory. Unlike prepareFiles, it
// writes nothing when the file is missing.
void ServerStartCalls::reloadVersion() {
    offer_.reset();
    version_ = readVersion(ports_.files).value_or(VersionRecord{});
}

void ServerStartCalls::playerName(std::function<void(NameAnswer)> done) {
    FormBody body;
    body.add("id", player_.id);
    send(GameCall::getName, body, [this, done = std::move(done)](const std::optional<std::string>& text) {
        // No response and "fail" give the same default answer, without the new-account flag.
        if (!text || *text == "fail") return done({});
        done({.result = StepResult::done, .name = *text, .newAccount = newAccount_});
    });
}

// Ends the new-account state first, so a later playerName no longer reports it. The name is saved
// on the device before it is sent, and the server's answer is ignored.
void ServerStartCalls::savePlayerName(const std::string& name) {
    newAccount_ = false;
    saved_.savePlayerName(name);
    saved_.savePlayer(player_);
    FormBody body = signedForm("data");
    body.add("id", player_.id).add("name", name);
    send(GameCall::saveName, body, [](const std::optional<std::string>&) {});
}

}  // namespace fivefold
