#pragma once

#include <functional>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/widget/textField.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

/// The front page's account transfer: the account id and the transfer code that the old device gave, then a panel
/// that tells whether the account was taken over. Both lie over the whole front page and start hidden.
class TransferPanel {
public:
    /// `backToFront` is Cancel on a connection error.
    TransferPanel(GameContext& context, Group& layer, std::function<void()> backToFront);
    ~TransferPanel();
    TransferPanel(const TransferPanel&) = delete;
    TransferPanel& operator=(const TransferPanel&) = delete;

    void show();
    bool shown() const { return panel_->visible; }

private:
    void makeFields();
    void removeFields();
    void send(const std::string& id, const std::string& code);
    void showResult(bool taken);

    GameContext& context_;
    std::function<void()> backToFront_;
    Handle<Group> panel_;
    Handle<TextField> idField_;
    Handle<TextField> codeField_;
    Handle<Group> result_;
    Handle<Picture> success_;
    Handle<Picture> failure_;
};

}  // namespace fivefold
