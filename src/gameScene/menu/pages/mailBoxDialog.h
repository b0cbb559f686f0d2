#pragma once

#include <optional>
#include <string>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameScene/menu/pages/menuDesk.h"
#include "gameScene/menu/pages/pagePanel.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/menuKit/rowList.h"

namespace fivefold {

/// The envelope in the header with its unread count, the mail box it opens and the single mail a row opens. The
/// open mail is held by its id, so that a fetch that reorders the box cannot turn "take" or "delete" on another.
class MailBoxDialog {
public:
    /// The box lies in `boxLayer`, under the header, so that the envelope closes it again; the open mail lies in
    /// `mailLayer`, over the header, and is left only by its buttons.
    MailBoxDialog(Stage& stage, Group& header, Group& boxLayer, Group& mailLayer, GameContext& game, MenuDesk& desk,
                  MenuPageHooks hooks);

    void open();
    void close();
    bool isOpen() const { return box_.isOpen(); }
    /// Redraws the rows, the open mail and the badge from the box.
    void reload();
    void refresh();

    Handle<PushButton> envelope() const { return envelope_; }
    Handle<BitmapString> badge() const { return badgeText_; }
    RowList& rows() { return rows_; }
    std::optional<int> openMail() const { return open_; }
    Handle<PushButton> mailButton(std::string_view id) const;
    /// What the open mail gives: its name, its count, its picture and the cover laid over the take button once
    /// taken.
    Handle<Text> rewardLine() const { return reward_; }
    Handle<Text> rewardCount() const { return rewardCount_; }
    Handle<Picture> rewardIcon() const { return rewardIcon_; }
    Handle<Picture> takenCover() const { return untake_; }
    Handle<PushButton> boxButton(std::string_view id) const;

private:
    const MailEntry* find(int id) const;
    std::shared_ptr<DisplayObject> drawRow(std::size_t index);
    void openRow(std::size_t index);
    void showMail();
    enum class MailAction { ok, take, remove };
    /// A button of the open mail: the mail closes, the action is done and the box is written.
    void mailAction(MailAction action);
    void saved();
    void deleted();
    void deleteAll();
    void takeAll();
    std::string rewardName(const MailEntry& mail) const;

    Stage& stage_;
    GameContext& game_;
    MenuDesk& desk_;
    MenuPageHooks hooks_;
    Handle<PushButton> envelope_;
    Handle<Picture> badgeBack_;
    Handle<BitmapString> badgeText_;
    PagePanel box_;
    RowList rows_;
    Handle<PushButton> deleteAll_, takeAll_;
    PagePanel mail_;
    Handle<Text> title_, note_, reward_, rewardCount_;
    Handle<PushButton> take_, delete_;
    Handle<Picture> untake_, rewardIcon_;
    std::optional<int> open_;
    bool closing_ = false;  ///< From a mail button's touch until a moment after it is let go.
    Scope scope_;
};

}  // namespace fivefold
