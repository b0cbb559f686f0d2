#pragma once

#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/webPageView.h"
#include "gameScene/menu/pages/menuDesk.h"
#include "gameScene/menu/pages/pagePanel.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/menuKit/rowList.h"

namespace fivefold {

/// The news titles, the unread ones marked; a row opens its item's page over the list. The list lies in `page`, under
/// the header, and an item in `dialogs`, over it.
class NewsListView {
public:
    NewsListView(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk);

    void open();
    void close();
    bool isOpen() const { return list_.isOpen(); }
    bool itemOpen() const { return item_.isOpen(); }
    void refresh();
    /// Whether any item is unread, for the mark on the settings row.
    bool anyUnread() const;
    RowList& rows() { return rows_; }
    Handle<PushButton> okButton(bool item) const { return item ? item_.okButton() : list_.okButton(); }
    std::function<void()> closed;

private:
    void openRow(std::size_t index);

    Stage& stage_;
    GameContext& game_;
    MenuDesk& desk_;
    PagePanel list_;
    RowList rows_;
    PagePanel item_;
    Handle<WebPageView> page_;
    bool rowsLocked_ = false;  // From a row's touch until a tenth of a second after its item closed.
    Scope scope_;
};

}  // namespace fivefold
