#pragma once

#include <functional>
#include <string>

#include "gameDataSet/language.h"
#include "gameFunction/datahandle/savedFiles.h"

namespace fivefold {

/// How one server step of the start chain ended. `failed` is a transport error or an answer of no known form.
enum class StepResult { done, failed };
enum class TransferStanding { stays, deleted, failed };
enum class AppStanding { current, newer, failed };
enum class AssetStanding { current, offered, failed };
enum class TakeOverResult { done, refused, failed };

struct NameAnswer {
    StepResult result = StepResult::failed;
    std::string name;         ///< Empty when the player has none yet.
    bool newAccount = false;  ///< The account was made by this start's read: ask for a name whatever the server says.
};

/// The server calls and saved files that the front page's start chain (and the loading cover) run through. Each
/// answer comes between frames, after the call's retry tag has been set; none comes after the object is gone.
class StartCalls {
public:
    virtual ~StartCalls() = default;

    /// Reads "version.json" and "audioSet.json", writing the defaults where they are missing; answers the audio
    /// switches.
    virtual AudioSet prepareFiles() = 0;
    /// The account read of the front page's creation; the record in memory is loaded when it is done.
    virtual void readAccount(std::function<void(StepResult)> done) = 0;
    virtual void transferStatus(std::function<void(TransferStanding)> done) = 0;
    /// The player's language, or `unchosen`; `chooseLanguage` writes both records.
    virtual Language language() const = 0;
    virtual void chooseLanguage(Language language) = 0;
    virtual void appVersion(std::function<void(AppStanding)> done) = 0;
    /// Opens the store page of the newer application at `url`; answers whether the device could open it.
    virtual bool openStore(const std::string& url) = 0;
    virtual void assetVersion(std::function<void(AssetStanding)> done) = 0;
    /// Downloads and unpacks the package on offer; `progress` hears shares from 0 to 1 with the line to show.
    virtual void downloadAssets(std::function<void(double, const std::string&)> progress,
                                std::function<void(StepResult)> done) = 0;
    /// The settings' language change: asks for the new language's package, whose answer the front page that follows
    /// hears through `languageChangeAnswer`.
    virtual void changeLanguage() = 0;
    /// Whether a language change awaits its answer; `done` hears it, at once when it has come already.
    virtual bool languageChangeAnswer(std::function<void(AssetStanding)> done) = 0;
    /// Forgets a package offered but not unpacked.
    virtual void reloadVersion() = 0;
    virtual void playerName(std::function<void(NameAnswer)> done) = 0;
    /// Writes the name and sends it; the answer changes nothing on screen.
    virtual void savePlayerName(const std::string& name) = 0;
    /// Takes over the account that another device gave this id and transfer code for.
    virtual void takeOver(const std::string& id, const std::string& code, std::function<void(TakeOverResult)> done) = 0;
    /// The record upload and the capsule chances, which the loading cover starts.
    virtual void saveAccount() = 0;
    virtual void fetchCardChances() = 0;
    /// Repairs, writes and uploads a record loaded before, as the front page shows.
    virtual void checkRecord() = 0;
    /// The retry tag of the call started last.
    virtual const std::string& retryTag() const = 0;
};

}  // namespace fivefold
