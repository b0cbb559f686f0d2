#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/stage/scene.h"
#include "engine/widget/pushButton.h"
#include "gameScene/menu/collection/collectionPages.h"
#include "gameScene/menu/menuHeader.h"
#include "gameScene/menu/stageLaunch.h"
#include "gameScene/menu/stagePanel.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/menu/worldMapPage.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/teamChooser.h"

namespace fivefold {

/// What the menu is handed by the app.
struct MenuServices {
    GameContext& game;
    StageLauncher launch;
    TeachButtons* teach = nullptr;
    /// The collection's pages (team, strengthening, box) open once these are given.
    const GameSet* gameSet = nullptr;
    std::function<UnixTime()> now;
    std::function<void()> savePlayer;  ///< Writes the record's file.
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
    WorldMapPage& worldMap() { return *worldMap_; }
    StagePanel& stagePanel() { return *stagePanel_; }
    TeamChooser& teamChooser() { return *teamChooser_; }
    /// The collection's pages, once built.
    CollectionPages* collection() { return collection_ ? &*collection_ : nullptr; }
    bool noticeShown() const { return notice_.has_value() && notice_->open(); }

private:
    struct Page {
        Handle<Group> group;
        bool whole = false;
    };

    void buildSideButtons(Group& layer);
    void buildCollection();
    void chooseTeamFor(const MapRecord& map, const StageRecord& stage);
    void launch(const LaunchRequest& request);
    void showNotice(std::string text);
    void slide(int page, bool in);

    MenuServices services_;
    std::array<Page, pageCount> pages_;
    std::array<Handle<PushButton>, pageCount> sideButtons_;
    int page_ = 1;
    bool buttonsOpen_ = false;
    std::optional<MenuHeader> header_;
    std::optional<WorldMapPage> worldMap_;
    std::optional<StagePanel> stagePanel_;
    std::optional<TeamChooser> teamChooser_;
    std::optional<ConfirmDialog> notice_;
    Handle<Group> dialogs_;
    std::optional<CollectionPages> collection_;
};

}  // namespace fivefold
