#include "gameScene/menu/pages/newsList.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/scrollBars.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// The frame from x 5, its middle at 57 % of the height, OK under it at 93 %; the list 435 x 635 centred at 42.5 %
// of the width and 57.5 % of the height.
constexpr double frameWidth = 520;
constexpr double frameX = 5 + frameWidth / 2;
constexpr double frameY = layout::displayY * 0.57;
constexpr double listOkY = layout::displayY * 0.93;
constexpr Size listSize{435, 635};
constexpr Rect listWindow{layout::displayX * 0.425 - listSize.width / 2, layout::displayY * 0.575 - listSize.height / 2,
                          listSize.width, listSize.height};
constexpr Size rowSize{listSize.width, 100};  // As wide as the list, so the row lies within it.
constexpr double titleWidth = 280;
constexpr double titleLeft = 10 - titleWidth / 2;  // From the row's middle.
// 390 x 480, its centre 20 above the screen's.
constexpr Rect pageWindow{layout::centreX - 195, layout::centre.y - 20 - 240, 390, 480};
constexpr double itemOkY = 790;                // Under the page.
constexpr Millis rowsUnlock{100};              // After an item closes, before a row takes a touch again.
constexpr Millis toTop{10};                    // The list's way back to its top after it is drawn again.
constexpr Color paper = Color::rgb(0xf3ead7);  // The page's dark print needs a light sheet under it.

constexpr Words title{"最新消息", "最新消息", "News"};
constexpr Words none{"目前沒有消息。", "目前没有消息。", "No news yet."};
constexpr Words loading{"讀取中…", "读取中…", "Loading…"};

}  // namespace

NewsListView::NewsListView(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk)
    : stage_(stage),
      game_(game),
      desk_(desk),
      list_(stage, page, "appDownload/setmenu/news/bg.png", listOkY, frameX, {}, frameY, "appDownload/menu/menubg.png"),
      rows_(stage, list_.body(), listWindow, rowSize.height, listBar()),
      item_(stage, dialogs, "appDownload/mail/mailbg.png", itemOkY) {
    page_ = item_.body().add(std::make_shared<WebPageView>(
        stage, verticalOnly({.size = {pageWindow.width, pageWindow.height}, .background = paper})));
    page_->setPosition({pageWindow.x, pageWindow.y});
    list_.closed = [this] {
        if (closed) closed();
    };
    item_.closed = [this] { stage_.scheduler().after(scope_, rowsUnlock, [this] { rowsLocked_ = false; }); };
    // Both OKs close as they are pressed, with the button sound.
    for (const Handle<PushButton>& ok : {list_.okButton(), item_.okButton()}) {
        ok->listener = [this, panel = ok == list_.okButton() ? &list_ : &item_](const TouchEvent& event) {
            if (event.phase == TouchPhase::began && panel->isOpen()) {
                game_.sounds.buttonAudio();
                panel->close();
            }
            return true;
        };
    }
}

void NewsListView::open() {
    list_.open(title.in(game_.language()));
    refresh();
}

void NewsListView::close() {
    item_.close();
    list_.close();
}

bool NewsListView::anyUnread() const {
    if (!desk_.news) return false;
    return std::ranges::any_of(desk_.news->news, [](const NewsEntry& entry) { return !entry.read; });
}

void NewsListView::refresh() {
    const std::size_t count = desk_.news ? desk_.news->news.size() : 0;
    const auto build = [this](std::size_t index) {
        const NewsEntry& entry = desk_.news->news[index];
        auto row = std::make_shared<Group>();
        row->add(std::make_shared<Rectangle>(rowSize, Color{0, 0, 0, 0}));  // The whole row takes the touch.
        row->add(stage_.assets().picture("appDownload/mail/listbg.png"));
        // The title bold and left-aligned in its 280 wide column, right of the "new" mark.
        auto name = row->add(stage_.assets().text(
            entry.newsName,
            {.size = 24, .color = Color::rgb(0xffffff), .bold = true, .width = titleWidth, .outline = 2}));
        name->anchor = {0, 0.5};
        name->setPosition({titleLeft, 0});
        if (!entry.read) row->add(stage_.assets().picture("appDownload/setmenu/new.png"))->setPosition({-180, -30});
        return std::shared_ptr<DisplayObject>(row);
    };
    // Drawn again where the finger left the list, then back at its top in a hundredth of a second.
    const Point scrolled = rows_.view()->offset();
    // A row opens on a tap, as the mail box's do: opening as the finger comes down would leave a list longer than
    // its window no way to scroll.
    rows_.setRows(count, build, [this](std::size_t row) { openRow(row); });
    rows_.view()->scrollTo(scrolled);
    rows_.view()->scrollTo({0, 0}, toTop);
    if (count == 0) addCaption(stage_, rows_.view()->content(), none.in(game_.language()), {230, 60});
}

void NewsListView::openRow(std::size_t index) {
    if (rowsLocked_ || item_.isOpen() || !desk_.news || index >= desk_.news->news.size()) return;
    const NewsEntry entry = desk_.news->news[index];
    rowsLocked_ = true;
    item_.open(entry.newsName);
    page_->showNotice(loading.in(game_.language()));
    if (desk_.openNews) desk_.openNews(entry.id, page_);
    if (!entry.read && desk_.readNews) {
        desk_.readNews(entry.id);
        refresh();
    }
}

}  // namespace fivefold
