/*
 * Builds a table of titles and texts once, hidden and without words, and fills it in at each
 * opening. The constructor stacks two rows per tier and keeps their handles in two parallel
 * vectors. show() asks for the language again, writes that language's words through those handles
 * and brings the group to the front. Closing only hides the group, so the same rows serve the next
 * opening.
 */
#include "gameScene/pvp/scoreRewardView.h"

#include "engine/display/assets.h"
#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/pvp/pvpPrizes.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/pvp/backdrop.h"

namespace fivefold {
namespace {

// The same window as the ranking's table.
constexpr Point tableAt{12, 260};
constexpr Size tableSize{470, 640};
constexpr double titleRowHeight = 80;

// Anything but the two named languages counts as English, an empty optional included.
bool english(std::optional<Language> language) {
    return language != Language::traditional && language != Language::simplified;
}

}  // namespace

// The height is worked out from the member language_, which is declared earlier and so already
// set; the parameter has been moved from by then.
ScoreRewardView::ScoreRewardView(Stage& stage, Group& page, const BitmapText& fonts, LanguageNow language)
    : stage_(stage), language_(std::move(language)), textRowHeight_(english(language_()) ? 400 : 250) {
    Assets& assets = stage.assets();
    group_ = page.add(std::make_shared<Group>());
    addBackdrop(assets, *group_, downloaded("boxmenu/black.png"));
    group_->add(assets.picture(downloaded("mail/bg.png")))->setPosition({247, 580});
    table_ = group_->add(std::make_shared<ScrollView>(
        stage, verticalOnly({.size = tableSize, .hideBackground = true, .scrollBar = false})));
    table_->setPosition(tableAt);
    // Top edge of the next row. With text rows of 400, tier 1 has its title centred at 40 and its
    // text at 280, and tier 2 begins at 480.
    double y = 0;
    for (int tier = 1; tier <= scoreRewardTiers; ++tier) {
        auto title = table_->insert(fontText(assets, fonts, "pvpBrownFont", ""));
        title->setScale(1.2);
        title->anchor = {0.5, 0.5};
        title->setPosition({tableSize.width / 2 - 20, y + titleRowHeight / 2});
        titles_.push_back(title);
        y += titleRowHeight;
        auto fill =
            table_->insert(std::make_shared<Rectangle>(Size{tableSize.width, textRowHeight_}, Color{0, 0, 0, 1}));
        fill->anchor = {0, 0};
        fill->setPosition({0, y});
        auto text = table_->insert(assets.text("", {.color = Color::rgb(0xffffff), .bold = true}));
        text->anchor = {0, 0.5};  // Centred in its row, however many lines the tier's text takes.
        text->setPosition({tableSize.width * 0.025, y + textRowHeight_ / 2});
        texts_.push_back(text);
        y += textRowHeight_;
    }
    close_ =
        group_->add(makeButton(assets, "button/close.png", "button/closep.png", "close", [this](const TouchEvent& e) {
            if (e.phase == TouchPhase::ended) hide();
            return true;
        }));
    close_->setPosition({420, 960});
    group_->visible = false;
}

void ScoreRewardView::show() {
    const auto language = language_();
    const double size = english(language) ? 20 : 25;
    for (int tier = 1; tier <= scoreRewardTiers; ++tier) {
        const ScoreRewardTier words = pvpScoreRewardSet(tier, language);
        const auto k = static_cast<std::size_t>(tier - 1);
        titles_[k]->setText(words.title);
        // The width is 446.5 of the table's 470 units; with the text starting at 11.75, both
        // margins come out equal.
        texts_[k]->setStyle(
            {.size = size, .color = Color::rgb(0xffffff), .bold = true, .width = tableSize.width * 0.95});
        texts_[k]->setText(words.text);
    }
    // Back to the first tier, wherever the last visit left the table.
    table_->scrollTo({0, 0});
    group_->visible = true;
    group_->toFront();
}

}  // namespace fivefold
