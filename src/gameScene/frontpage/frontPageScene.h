#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/stage/scene.h"
#include "gameScene/frontpage/languageChooser.h"
#include "gameScene/frontpage/startChain.h"
#include "gameScene/frontpage/transferPanel.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

/// Every picture the front page and its panels put up as they are made, so that the logo scene can decode them
/// while it shows.
std::span<const std::string_view> frontPagePictures();
/// The front page's music, prepared the same way.
inline constexpr std::string_view frontPageMusic = "frontpage/music12.wav";

/// The start screen: the title with a blinking "tap to start", the version and the transfer button. Its creation
/// starts the account read; a tap, once that has ended, runs the start chain.
class FrontPageScene final : public Scene {
public:
    explicit FrontPageScene(GameContext& context) : context_(context) {}
    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

private:
    void buildPage();
    void readAccount();
    /// The connection error for a failed account read: OK reads again, Cancel returns to the start screen.
    void readFailed();
    /// After the settings' language change: the start tap waits, and the new language's package is offered at once.
    void awaitLanguageChange();
    void languageAnswered();
    void startTap();
    void runChain();
    void slowBlink();
    void fastBlink(int fadesLeft);
    void backToFront();

    GameContext& context_;
    Handle<Group> page_;
    Handle<Picture> start_;
    Handle<Text> version_;
    std::unique_ptr<LanguageChooser> chooser_;
    std::unique_ptr<StartChain> chain_;
    std::unique_ptr<TransferPanel> transfer_;
    enum class Read { running, done, failed };
    Read read_ = Read::running;
    bool hitFrontPage_ = false;  ///< The start tap has been taken and the chain runs.
    bool waitingForRead_ = false;
    bool awaitingLanguage_ = false;
    std::optional<AssetStanding> languageStanding_;  ///< Held until the account read has ended.
};

}  // namespace fivefold
