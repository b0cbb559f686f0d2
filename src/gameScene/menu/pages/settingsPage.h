#pragma once

#include <array>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "engine/widget/textField.h"
#include "gameScene/menu/pages/menuDesk.h"
#include "gameScene/menu/pages/newsList.h"
#include "gameScene/menu/pages/pagePanel.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/menuKit/rowList.h"

namespace fivefold {

/// Page 6: a list of seven rows, each opening one thing: the maker's page, the news, the name, the service note,
/// the credits, the transfer code, and sound with language. One thing is open at a time.
class SettingsPage {
public:
    enum class Row { maker = 1, news, name, service, credits, transfer, soundAndLanguage };
    static constexpr int rowCount = 7;
    static constexpr Millis creditsTime = 30s;

    SettingsPage(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk, MenuPageHooks hooks);

    void openRow(Row row);
    /// Closes whatever is open, as a page switch does.
    void closeAll();
    bool anyOpen() const;
    /// The news changed: the list and the mark on its row redraw.
    void newsChanged();
    /// The server's transfer code arrived; it stays shown until the menu is built anew.
    void showTransferCode(const std::string& code);

    RowList& rows() { return rows_; }
    NewsListView& news() { return news_; }
    PagePanel& panel(Row row);
    Handle<PushButton> button(std::string_view id) const;
    Handle<TextField> nameField() const { return nameField_; }
    Handle<Text> transferCode() const { return code_; }
    Handle<Sprite> newsMark() const { return newsMark_; }
    bool creditsRolling() const { return creditsGroup_->visible; }

private:
    void buildSound();
    void buildName();
    void buildTransfer();
    void buildCredits(Group& dialogs);
    void redrawSwitches();
    void closeCredits();

    Stage& stage_;
    GameContext& game_;
    MenuDesk& desk_;
    MenuPageHooks hooks_;
    RowList rows_;
    Handle<Sprite> newsMark_;  ///< The "new" badge on the news row, shown while any news is unread.
    NewsListView news_;
    PagePanel name_, service_, transfer_, sound_, language_;
    Handle<TextField> nameField_;
    Handle<Text> code_, music_, effects_;
    Handle<PushButton> musicButton_, soundButton_, languageButton_, getCode_;
    std::array<Handle<PushButton>, 3> languages_;
    bool nameKept_ = true;  ///< False when the name dialog closes by Cancel or a page switch.
    Handle<Group> creditsGroup_;
    Handle<Group> credits_;
    Scope scope_;
    Scope creditsRoll_;
};

}  // namespace fivefold
