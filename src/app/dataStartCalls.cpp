/*
 * Turns the signals of the account, version, transfer and package calls into one answer for each
 * step of the game's start. A step stores its callback, registers what a failure should report and
 * then sends its request; a signal wired in connect() later hands over the result. A connection
 * error ends the waiting step through the registered failure. Asset and language answers that
 * arrive before anyone asks are held for the next caller.
 */
#include "app/dataStartCalls.h"

#include <utility>

#include "gameFunction/datahandle/versionRecord.h"
#include "gameFunction/player/newPlayer.h"
#include "gameFunction/player/playerJson.h"

namespace fivefold {

namespace {

constexpr double barTravel = 333;  // Units that the bar's mask slides from empty to full.

// Calls a stored callback at most once. The member is emptied before the call, so a callback that
// starts the same step again can store a new one without losing it, and a second signal for the
// same step finds nothing to call.
template <class Callback, class... Values>
void finish(Callback& callback, Values&&... values) {
    if (!callback) return;
    auto call = std::exchange(callback, nullptr);
    call(std::forward<Values>(values)...);
}

}  // namespace

DataStartCalls::DataStartCalls(DataPorts& ports, Unzipper& unzipper)
    : ports_(ports),
      mailNews_(ports),
      account_(ports, mailNews_),
      versions_(ports),
      transfer_(ports, account_, mailNews_),
      package_(ports, unzipper) {
    // The account calls are built with mailNews_, and mailNews_ needs them in turn, so this second
    // link is made once both exist.
    mailNews_.setAccountCalls(account_);
    connect();
}

void DataStartCalls::connect() {
    ports_.link.overlayChanged.connect(scope_, [this](NetworkOverlay overlay, bool shown) {
        if (overlay != NetworkOverlay::connectionError || !shown) return;
        // The screens draw the overlay and decide what its OK does.
        ports_.link.hide(NetworkOverlay::connectionError);
        finish(onFailure_);
    });
    // The answered text is compared with the one awaited, so an answer to an earlier upload does
    // not start the new fetch.
    account_.uploadAnswered.connect(scope_, [this](const std::string& text) {
        if (retell_ && !retellAfter_.empty() && text == retellAfter_) fetchMailAndNewsAgain();
    });
    account_.readAnswered.connect(scope_, [this](ReadResult result) {
        // A record that was here before brings back its saved mail box and news; a new one fetches its own.
        if (result == ReadResult::record || result == ReadResult::kept) mailNews_.loadFiles();
        // A failed read leaves the callback in place; the handler that readAccount registers is
        // what reports failure. The files above are loaded first, so mail and news are there when
        // the callback runs.
        if (result != ReadResult::failed) finish(readDone_, StepResult::done);
    });
    transfer_.statusPassed.connect(scope_, [this] { finish(transferDone_, TransferStanding::stays); });
    transfer_.accountMoved.connect(scope_, [this] { finish(transferDone_, TransferStanding::deleted); });
    versions_.appStore.connect(scope_, [this] { finish(appDone_, AppStanding::newer); });
    // One answer can serve three askers. A language change takes it first, then a waiting
    // assetVersion. Otherwise it came during the app check, which means the app itself is current.
    // It is stored before appDone_ is finished because that callback may call assetVersion
    // straight away and should find it.
    const auto assetAnswer = [this](AssetStanding standing) {
        if (languageChanging_) return languageAnswered(standing);
        if (assetDone_) return finish(assetDone_, standing);
        assetAnswer_ = standing;
        finish(appDone_, AppStanding::current);
    };
    versions_.assetsCurrent.connect(scope_, [assetAnswer] { assetAnswer(AssetStanding::current); });
    versions_.updateOffered.connect(scope_, [assetAnswer](const AssetOffer&) { assetAnswer(AssetStanding::offered); });
    versions_.languageUnchanged.connect(scope_, [this] { languageAnswered(AssetStanding::current); });
    versions_.languageFailed.connect(scope_, [this] { languageAnswered(AssetStanding::failed); });
    package_.progress.connect(scope_, [this](const DownloadView& view) {
        // The mask offset runs from -333 to 0: -333 gives 0, -166.5 gives 0.5 and 0 gives 1.
        // Unlike the other callbacks this one is kept after a call, as progress comes many times.
        if (progress_) progress_(1 + view.maskOffset / barTravel, view.text);
    });
    package_.uncompressing.connect(scope_, [this] {
        if (progress_) progress_(1, "Download Complete , uncompressing...");
    });
    package_.done.connect(scope_, [this] { finish(downloadDone_, StepResult::done); });
    package_.failed.connect(scope_, [this] { finish(downloadDone_, StepResult::failed); });
    transfer_.takeOverDone.connect(
        scope_, [this](bool taken) { finish(takeOverDone_, taken ? TakeOverResult::done : TakeOverResult::refused); });
    account_.nameFetched.connect(scope_, [this](bool askForName) {
        NameAnswer answer{.result = StepResult::done, .newAccount = askForName};
        // The stored name is passed on only when the player need not be asked for one.
        if (ports_.records.player && !askForName) answer.name = ports_.records.player->name;
        finish(nameDone_, answer);
    });
}

// Puts the files in order before any request. Package folders are recovered before the version
// record is read, and a missing record or audio setting is replaced by a default that is saved, so
// the next start finds it.
AudioSet DataStartCalls::prepareFiles() {
    recoverPackageFolders(ports_.files());
    if (const auto version = loadVersionRecord(ports_.files())) {
        ports_.records.version = *version;
    } else {
        ports_.records.version = VersionRecord{};
        saveVersionRecord(ports_.files(), ports_.records.version);
    }
    ports_.records.page = std::string(page::mainToMenu);
    ports_.link.clearRetryTag();
    ports_.records.initPlayerName = false;
    // Gives the account calls the loaded record as the text last uploaded.
    if (ports_.records.player) account_.setLastUpload(writePlayer(*ports_.records.player));
    if (const auto audio = ports_.saved.loadAudioSet()) return *audio;
    ports_.saved.saveAudioSet(AudioSet{});
    return AudioSet{};
}

// The callback and the failure handler are set before the request goes out, so an answer that
// comes before the call returns still finds them. The other steps keep this order.
void DataStartCalls::readAccount(std::function<void(StepResult)> done) {
    readDone_ = std::move(done);
    expectFailure([this] { finish(readDone_, StepResult::failed); });
    account_.readFromApp();
}

void DataStartCalls::transferStatus(std::function<void(TransferStanding)> done) {
    transferDone_ = std::move(done);
    expectFailure([this] { finish(transferDone_, TransferStanding::failed); });
    transfer_.askTransformStatusFromApp();
}

Language DataStartCalls::language() const {
    return ports_.records.player ? languageOf(*ports_.records.player) : Language::unchosen;
}

void DataStartCalls::chooseLanguage(Language language) {
    // The comparison has to come before the language is overwritten below. The mark is only ever
    // raised here; fetchMailAndNewsAgain lowers it.
    if (ports_.records.player && languageOf(*ports_.records.player) != language) retell_ = true;
    if (ports_.records.player) {
        ports_.records.player->language = language;
        ports_.saved.savePlayer(*ports_.records.player);
    }
    ports_.records.version.language = language;
    saveVersionRecord(ports_.files(), ports_.records.version);
}

// The player's language, when there is a player, overrides the one in the version record before
// the request. Dropping the held asset answer keeps assetVersion from returning one from an
// earlier check.
void DataStartCalls::appVersion(std::function<void(AppStanding)> done) {
    if (ports_.records.player) ports_.records.version.language = languageOf(*ports_.records.player);
    appDone_ = std::move(done);
    assetAnswer_.reset();
    expectFailure([this] { finish(appDone_, AppStanding::failed); });
    versions_.getAppVersion();
}

bool DataStartCalls::openStore(const std::string& url) {
    return ports_.device.openUrl(url);
}

void DataStartCalls::assetVersion(std::function<void(AssetStanding)> done) {
    // An answer that came with the app check is used without a second request. Taking it out means
    // the next call asks the server again.
    if (assetAnswer_) {
        const AssetStanding standing = *std::exchange(assetAnswer_, std::nullopt);
        return done(standing);
    }
    assetDone_ = std::move(done);
    expectFailure([this] { finish(assetDone_, AssetStanding::failed); });
    versions_.getVersion();
}

void DataStartCalls::downloadAssets(std::function<void(double, const std::string&)> progress,
                                    std::function<void(StepResult)> done) {
    progress_ = std::move(progress);
    downloadDone_ = std::move(done);
    expectFailure([this] { finish(downloadDone_, StepResult::failed); });
    package_.zipDownload();
}

void DataStartCalls::changeLanguage() {
    // Raised before the request, so asset answers from now on go to languageAnswered and not to a
    // start step.
    languageChanging_ = true;
    languageAnswer_.reset();
    versions_.changeLanguage();
}

// Works in either order: a result already here is handed over at once, and one still on its way is
// awaited. False means that no change is under way, and the callback is then neither called nor
// kept.
bool DataStartCalls::languageChangeAnswer(std::function<void(AssetStanding)> done) {
    if (languageAnswer_) {
        done(*std::exchange(languageAnswer_, std::nullopt));
        return true;
    }
    if (!languageChanging_) return false;
    languageDone_ = std::move(done);
    return true;
}

// The flag is lowered first, so asset answers after this one take the ordinary path again. With
// nobody waiting, the result is held for languageChangeAnswer.
void DataStartCalls::languageAnswered(AssetStanding standing) {
    languageChanging_ = false;
    if (languageDone_) return finish(languageDone_, standing);
    languageAnswer_ = standing;
}

// A missing record becomes a default in memory alone; prepareFiles would also save it.
void DataStartCalls::reloadVersion() {
    ports_.records.version = loadVersionRecord(ports_.files()).value_or(VersionRecord{});
}

void DataStartCalls::playerName(std::function<void(NameAnswer)> done) {
    nameDone_ = std::move(done);
    expectFailure([this] { finish(nameDone_, NameAnswer{}); });
    account_.getPlayerNameToApp();
    // After a change of language the mail must wait until the server has answered the record in
    // the new language, so the usual fetch is left out here.
    if (retell_) return retellInLanguage();
    mailNews_.getMailFromServer();
}

void DataStartCalls::retellInLanguage() {
    account_.uploadNow();
    retellAfter_ = account_.lastUpload();
    // When the server has already answered this very text there may be no further signal to wait
    // for, so the fetch starts now. Otherwise the uploadAnswered handler starts it once the same
    // text comes back.
    if (account_.lastAnswered() == retellAfter_) fetchMailAndNewsAgain();
}

void DataStartCalls::fetchMailAndNewsAgain() {
    // Cleared before fetching, so another upload answer does not fetch a second time.
    retell_ = false;
    retellAfter_.clear();
    mailNews_.initMailFromServer();
    mailNews_.refetchNews();
}

void DataStartCalls::takeOver(const std::string& id, const std::string& code,
                              std::function<void(TakeOverResult)> done) {
    // The transfer call takes no arguments; the id and the code are put in the shared records
    // before it starts.
    ports_.records.transID = id;
    ports_.records.transNum = code;
    takeOverDone_ = std::move(done);
    expectFailure([this] { finish(takeOverDone_, TakeOverResult::failed); });
    transfer_.receiveTransformFromApp();
}

void DataStartCalls::checkRecord() {
    std::optional<Player>& player = ports_.records.player;
    // Without a player, or with one that has no account id yet, there is nothing to check or
    // upload.
    if (!player || player->id.empty()) return;
    // The check gets the live record and runs before the save, so whatever it changes is uploaded
    // too.
    playerDataCheck(*player, ports_.deviceInfo());
    account_.saveFromApp();
}

void DataStartCalls::savePlayerName(const std::string& name) {
    ports_.records.initPlayerName = false;
    account_.savePlayerNameFromApp(name);
}

}  // namespace fivefold
