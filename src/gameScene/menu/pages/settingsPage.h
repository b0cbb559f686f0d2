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
    /// The panel of the name, service or transfer row.
    PagePanel& panel(Row row);
    /// The sound and language dialog's buttons by their ids: "0" OK, "1" Cancel, "2" and "3" music on and off,
    /// "4" and "5" sound on and off (each shown only while it changes the switch), "6" the language; and "getCode"
    /// of the transfer view.
    Handle<PushButton> button(std::string_view id) const;
    /// The language view's button of a language code.
    Handle<PushButton> languageButton(int code) const { return languages_.at(static_cast<std::size_t>(code - 1)); }
    bool soundOpen() const { return soundGroup_->visible; }
    bool languageOpen() const { return languageGroup_->visible; }
    Handle<TextField> nameField() const { return nameField_; }
    Handle<BitmapString> transferCode() const { return code_; }
    Handle<Sprite> newsMark() const { return newsMark_; }
    bool creditsRolling() const { return creditsGroup_->visible; }
    /// The settings lock: on from a row's touch until 200 ms after its dialog closes.
    bool locked() const { return locked_; }

private:
    void buildSound(Group& dialogs);
    void buildLanguage(Group& dialogs);
    bool onSound(const TouchEvent& event);
    void closeSound();
    void buildName();
    void buildTransfer();
    void buildCredits(Group& dialogs);
    void redrawSwitches();
    void closeCredits();
    /// Frees the rows 200 ms from now.
    void releaseLater();

    Stage& stage_;
    GameContext& game_;
    MenuDesk& desk_;
    MenuPageHooks hooks_;
    Group& page_;
    RowList rows_;
    Handle<Sprite> newsMark_;  ///< The "new" badge on the news row, shown while any news is unread.
    NewsListView news_;
    PagePanel name_, service_, transfer_;
    Handle<TextField> nameField_;
    Handle<BitmapString> code_;
    Handle<PushButton> getCode_;
    /// One on/off pair of the sound dialog: the button that changes the switch and the mark of the side in force.
    struct Switch {
        Handle<PushButton> on, off;
        Handle<Picture> onMark, offMark;
    };
    Handle<Group> soundGroup_, languageGroup_;
    Switch music_, effects_;
    Handle<PushButton> soundOk_, soundCancel_, languageButton_;
    bool musicAtOpen_ = true;  ///< OK starts the menu's music only when the dialog found it off.
    std::array<Handle<PushButton>, 3> languages_;
    bool nameKept_ = true;  ///< False when the name dialog closes by Cancel or a page switch.
    Handle<Group> creditsGroup_;
    Handle<Group> credits_;
    Scope scope_;
    Scope creditsRoll_;
    Scope lockTimer_;
    bool locked_ = false;
};

}  // namespace fivefold
