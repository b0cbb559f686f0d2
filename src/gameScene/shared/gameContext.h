#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/scope.h"
#include "gameAnimSet/fontRoster.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/firstNameEntry.h"
#include "gameScene/shared/gameSettings.h"
#include "gameScene/shared/gameSounds.h"
#include "gameScene/shared/hintPanel.h"
#include "gameScene/shared/networkOverlays.h"
#include "gameScene/shared/startCalls.h"
#include "gameScene/shared/updateView.h"

namespace fivefold {

class Stage;

/// What every screen of the game shares: the records, the page state, the sound table and the overlays that lie
/// over every scene. The app builds one for each game; nothing of it is global.
class GameContext {
public:
    GameContext(Stage& stage, const Catalogue& catalogue, std::optional<Player>& player, std::string& page,
                StartCalls& calls, Random& cosmetic, GameSettings settings, std::string platformName,
                AssetFiles& assetFiles, std::vector<FontRosterEntry> fontRoster);
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    /// Through the loading cover: the scene changes 4000 ms after the call, whatever happens meanwhile.
    void gotoScene(std::string_view name);
    /// Loads every bitmap font of the roster anew, as the start chain hands over to the menu.
    void loadWordFont();
    /// The language the screens speak; English until one is chosen.
    Language language() const;

    Stage& stage;
    const Catalogue& catalogue;
    std::optional<Player>& player;  ///< Nothing until the account read or a saved file gives one.
    StartCalls& calls;
    Random& cosmetic;  ///< For what changes no outcome, such as the choice of a hint.
    const GameSettings settings;
    const std::string platformName;
    std::string& page;  ///< The page state, one of the values of `page`.
    GameSounds sounds;
    NetworkOverlays network;
    HintPanel hint;
    UpdateView update;
    FirstNameEntry nameEntry;
    AssetFiles& assetFiles;  ///< Shipped and downloaded files, for descriptors that screens read.
    BitmapText bitmapText;
    const std::vector<FontRosterEntry> fontRoster;

private:
    void everyFrame();

    Scope scope_;
};

}  // namespace fivefold
