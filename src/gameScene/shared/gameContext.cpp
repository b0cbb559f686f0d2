/*
 * Ties the shared services of the screens together and drives the work that no single scene owns:
 * delayed scene changes, font loading, the language fallback and a check on every frame. The
 * constructor hooks the key listener and the frame handler to scope_, and gotoScene() schedules
 * its change under the same scope.
 */
#include "gameScene/shared/gameContext.h"

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"

namespace fivefold {

namespace {

constexpr Millis loadingTime{4000};
constexpr Millis sceneFade{500};
constexpr Millis coverFade{100};

}  // namespace

// Members are set up in the order the class declares them, so sounds must stay declared before
// network, which is built with it.
GameContext::GameContext(Stage& stage_, const Catalogue& catalogue_, std::optional<Player>& player_, std::string& page_,
                         StartCalls& calls_, Random& cosmetic_, GameSettings settings_, std::string platformName_,
                         AssetFiles& assetFiles_, std::vector<FontRosterEntry> fontRoster_)
    : stage(stage_),
      catalogue(catalogue_),
      player(player_),
      calls(calls_),
      cosmetic(cosmetic_),
      settings(std::move(settings_)),
      platformName(std::move(platformName_)),
      page(page_),
      sounds(stage_.audio()),
      network(stage_, sounds),
      hint(stage_, catalogue_),
      update(stage_),
      nameEntry(stage_),
      assetFiles(assetFiles_),
      bitmapText(stage_.assets(), assetFiles_),
      fontRoster(std::move(fontRoster_)) {
    // The back key does nothing on the platforms that have one.
    stage.addKeyListener(scope_, [this](const KeyInput& key) {
        return key.name == "back" && (platformName == "Android" || platformName == "WinPhone");
    });
    stage.enterFrame.connect(scope_, [this](Millis) { everyFrame(); });
}

// The cover fades in over 100 ms, and at 4000 ms the new scene fades in over 500 ms. The name is
// copied into the task because the view's text may be gone by then.
void GameContext::gotoScene(std::string_view name) {
    stage.setKeyboardFocus({});
    stage.scenes().showOverlay("loading", coverFade, true);
    stage.scheduler().after(scope_, loadingTime, [this, scene = std::string(name), from = stage.scenes().current()] {
        // A scene changed meanwhile (back to the front page, as a device behind is sent) cancels the change.
        if (stage.scenes().current() != from) return;
        network.hideConnecting();
        stage.scenes().gotoScene(scene, sceneFade);
    });
}

// Clearing first leaves only fonts of the present roster; strings made earlier share ownership of
// their old font and keep it.
void GameContext::loadWordFont() {
    bitmapText.fonts.clear();
    for (const FontRosterEntry& font : fontRoster) bitmapText.fonts[font.global] = bitmapText.loadFont(font.descriptor);
}

// Both a missing player and a player without a choice end up as English, so callers never receive
// unchosen.
Language GameContext::language() const {
    const Language chosenLanguage = player ? languageOf(*player) : Language::unchosen;
    return chosen(chosenLanguage) ? chosenLanguage : Language::english;
}

// Repeated each frame, so a hint opened while the error shows is hidden at the next frame.
void GameContext::everyFrame() {
    // While the connection error shows, nothing may cover it.
    if (network.errorShown()) {
        hint.hide();
        network.raiseError();
    }
}

}  // namespace fivefold
