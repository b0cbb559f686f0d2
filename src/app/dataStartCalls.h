#pragma once

#include <functional>
#include <optional>

#include "engine/core/scheduler.h"
#include "engine/ports/unzipper.h"
#include "gameFunction/datahandle/accountCalls.h"
#include "gameFunction/datahandle/dataPorts.h"
#include "gameFunction/datahandle/mailNewsCalls.h"
#include "gameFunction/datahandle/packageDownload.h"
#include "gameFunction/datahandle/transferCalls.h"
#include "gameFunction/datahandle/versionCalls.h"
#include "gameScene/shared/startCalls.h"

namespace fivefold {

/// The start chain's steps over the game's server calls. Each step hears how its call ended: the calls tell of a
/// transport error by asking for the connection-error overlay, which the screens draw themselves.
class DataStartCalls final : public StartCalls {
public:
    DataStartCalls(DataPorts& ports, Unzipper& unzipper);

    AudioSet prepareFiles() override;
    void readAccount(std::function<void(StepResult)> done) override;
    void transferStatus(std::function<void(TransferStanding)> done) override;
    Language language() const override;
    void chooseLanguage(Language language) override;
    void appVersion(std::function<void(AppStanding)> done) override;
    bool openStore(const std::string& url) override;
    void assetVersion(std::function<void(AssetStanding)> done) override;
    void downloadAssets(std::function<void(double, const std::string&)> progress,
                        std::function<void(StepResult)> done) override;
    void changeLanguage() override;
    bool languageChangeAnswer(std::function<void(AssetStanding)> done) override;
    void reloadVersion() override;
    void playerName(std::function<void(NameAnswer)> done) override;
    void savePlayerName(const std::string& name) override;
    void takeOver(const std::string& id, const std::string& code, std::function<void(TakeOverResult)> done) override;
    void checkRecord() override;
    void saveAccount() override { account_.saveFromApp(); }
    void fetchCardChances() override { account_.getCardChance(); }
    const std::string& retryTag() const override { return ports_.link.retryTag(); }

    AccountCalls& account() { return account_; }
    /// The menu's pages reach the same calls the start chain uses.
    MailNewsCalls& mailNews() { return mailNews_; }
    VersionCalls& versions() { return versions_; }
    TransferCalls& transfer() { return transfer_; }

private:
    void connect();
    /// The step under way hears of a failure once; the next step replaces it.
    void languageAnswered(AssetStanding standing);
    /// Mail and news in the language just chosen: once the server holds the record that names it, the box is
    /// rebuilt and the news list fetched again.
    void retellInLanguage();
    void fetchMailAndNewsAgain();
    void expectFailure(std::function<void()> onFailure) { onFailure_ = std::move(onFailure); }
    void clear();

    DataPorts& ports_;
    MailNewsCalls mailNews_;
    AccountCalls account_;
    VersionCalls versions_;
    TransferCalls transfer_;
    PackageDownload package_;
    std::function<void()> onFailure_;
    std::function<void(StepResult)> readDone_;
    std::function<void(TransferStanding)> transferDone_;
    std::function<void(AppStanding)> appDone_;
    std::function<void(AssetStanding)> assetDone_;
    std::optional<AssetStanding> assetAnswer_;  ///< A current application goes on to the asset check by itself.
    bool languageChanging_ = false;
    bool retell_ = false;      ///< The language changed since the mail and news were fetched.
    std::string retellAfter_;  ///< The upload whose answer the new fetch waits for.
    std::optional<AssetStanding> languageAnswer_;
    std::function<void(AssetStanding)> languageDone_;
    std::function<void(double, const std::string&)> progress_;
    std::function<void(StepResult)> downloadDone_;
    std::function<void(NameAnswer)> nameDone_;
    std::function<void(TakeOverResult)> takeOverDone_;
    Scope scope_;
};

}  // namespace fivefold
