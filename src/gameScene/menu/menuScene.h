#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/signal.h"
#include "engine/display/picture.h"
#include "engine/stage/scene.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/datahandle/staminaClock.h"
#include "gameFunction/menu/battleLaunch.h"
#include "gameScene/menu/menuHeader.h"
#include "gameScene/menu/menuPage.h"
#include "gameScene/menu/stageLaunch.h"
#include "gameScene/menu/stagePanel.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/menu/worldMapPage.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/loadingCover.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/teamChooser.h"

namespace fivefold {

class MenuScene;

/// Builds page 2 to 6 into its group, or answers none while that part of the game is not there.
using MenuPageBuilder = std::function<std::unique_ptr<MenuPage>(int page, Group& group, MenuScene& menu)>;

/// What the menu is handed by the app.
struct MenuServices {
    GameContext& game;
    StageLaunch launch;
    TeachButtons* teach = nullptr;
    MenuPageBuilder buildPage;
    /// The stamina clock's countdown, every second; the header follows it while it lasts.
    Signal<StaminaCountdown>* staminaCountdown = nullptr;
    /// The player's level as the last battle began: the menu, back, gives the level bonus once and clears it.
    std::optional<int>* levelAtLaunch = nullptr;
    /// Set by the win that first completed the first map: the menu, back, asks once for a rating.
    const bool* firstMapCleared = nullptr;
    /// A remote message that came while the player was away from the menu: shown once the menu is back.
    std::optional<std::string>* pushAlert = nullptr;
    /// The tutorial's part: at the end of the menu's creation, once its pages are built, at each page switch.
    std::function<void()> teachCreated, teachReady, pageChosen;
    std::function<void()> built;  ///< The staged build has ended; the scene before the menu is gone by then.
};

/// The hub between battles: the header, six side buttons and their pages, of which only whole pages can be
/// reached. Each entry builds it anew from the record.
class MenuScene final : public Scene {
public:
    static constexpr int pageCount = 6;

    explicit MenuScene(MenuServices services) : services_(std::move(services)) {}

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

    /// Switches to page 1 to 6; answers false, and changes nothing, for the page shown, a page not yet whole, or
    /// before the side buttons open.
    bool menuChoose(int page);
    int page() const { return page_; }
    Handle<PushButton> sideButton(int page) const { return sideButtons_.at(page - 1); }
    Handle<Group> pageGroup(int page) const { return pages_.at(page - 1).group; }
    MenuHeader& header() { return *header_; }
    /// The stamina clock's tick, with the time to the next point; heard only while the player is in the menu.
    void staminaStatus(int minutes, int seconds);
    /// Whether the page is built and can be shown.
    bool whole(int page) const { return pages_.at(page - 1).whole; }
    WorldMapPage& worldMap() { return *worldMap_; }
    StagePanel& stagePanel() { return *stagePanel_; }
    TeamChooser& teamChooser() { return *teamChooser_; }
    bool noticeShown() const { return notice_.has_value() && notice_->open(); }
    /// The notice's OK, while it shows.
    Handle<PushButton> noticeSure() const { return noticeShown() ? notice_->sureButton() : Handle<PushButton>{}; }
    Handle<PushButton> noticeCancel() const { return noticeShown() ? notice_->cancelButton() : Handle<PushButton>{}; }
    /// Says why a battle of `cost` stamina did not start (a stage or a raid); nothing is spent. Short of stamina
    /// OK leads to the store, with a full box to the box page; Cancel leaves the team choice open behind.
    void refuseLaunch(LaunchCheck check, int cost);
    /// Over the pages and under the header: the collection's pop-ups, dialogs and card details, which leave the
    /// side buttons free, since a page switch closes them.
    Group& underHeader() { return *underHeader_; }
    /// The header with the side buttons: what sits in the header lies under every dialog's dim with it.
    Group& headerLayer() { return *frame_; }
    /// Over the header: what covers the whole screen until its own button closes it.
    Group& overHeader() { return *dialogs_; }
    /// Lays the header and the side buttons over the dialogs, so that a page that the menu's pages open (a drawn
    /// card's details) is left by a side button; `false` puts them back under the dialogs.
    void headerOverDialogs(bool over);
    /// Heard on every page switch, with the page now shown; what lies over a page but is not built by it (the
    /// world map's boss dialogs) closes here.
    Signal<int> pageSwitched;

private:
    struct Page {
        Handle<Group> group;
        std::unique_ptr<MenuPage> content;
        bool whole = false;
        bool settling = false;
    };

    /// The menu is reached only with a record; its absence here is a bug.
    Player& player() { return services_.game.player.value(); }
    void buildSideButtons(Group& layer);
    /// One step of the staged loader, 1 to 19; the last one finishes the menu.
    void loadStep(int step);
    void chooseTeamFor(const MapRecord& map, const StageRecord& stage);
    /// Answers whether the battle starts; on a refusal the notice says why and nothing is spent.
    bool launch(const std::string& stageId, int team);
    void showNotice(std::string text);
    void slide(int page, bool in);
    void settlePages();
    /// Back from a battle: the one-time rating question, the level bonus, a message that came meanwhile.
    void welcomeBack();
    void askForRating();

    MenuServices services_;
    std::array<Page, pageCount> pages_;
    std::array<Handle<PushButton>, pageCount> sideButtons_;
    int page_ = 1;
    bool buttonsOpen_ = false;
    std::optional<MenuHeader> header_;
    std::optional<WorldMapPage> worldMap_;
    std::optional<StagePanel> stagePanel_;
    std::optional<TeamChooser> teamChooser_;
    std::optional<LoadingCover> loadingCover_;  ///< Over the scene while its pages are built.
    std::optional<ConfirmDialog> notice_;
    Handle<Group> dialogs_;
    Handle<Group> underHeader_;
    Handle<Picture> stageShadow_;
    Handle<Group> frame_;  ///< The header and the side buttons.
};

}  // namespace fivefold
