/*
 * Lays text blocks out in a column, each placed below the measured height of the one before, and
 * gives the sum to the scroll view as the content's height.
 */
#include "engine/widget/webPageView.h"

#include "engine/stage/stage.h"

namespace fivefold {

namespace {

constexpr double margin = 20;
constexpr double headingSize = 32;
constexpr double paragraphSize = 24;
constexpr Color ink = Color::rgb(0x1a1a1a);

}  // namespace

WebPageView::WebPageView(Stage& stage, const ScrollOptions& options) : ScrollView(stage, verticalOnly(options)) {}

void WebPageView::show(const std::vector<PageBlock>& blocks) {
    if (!stage()) return;
    content().clear();
    const double width = options().size.width - 2 * margin;
    double y = margin;
    for (const PageBlock& block : blocks) {
        const bool heading = block.kind == PageBlock::Kind::heading;
        auto text = stage()->assets().text(
            block.text, {.size = heading ? headingSize : paragraphSize, .color = ink, .bold = heading, .width = width});
        text->anchor = {0, 0};
        text->setPosition({margin, y});
        // The height is that of the text wrapped to `width`. A heading keeps 10 units to the block
        // below it, a paragraph 20, and the last gap serves as the bottom margin.
        y += text->size().height + (heading ? margin / 2 : margin);
        insert(text);
    }
    setContentSize(Size{options().size.width, y});
    scrollTo({0, 0});
}

void WebPageView::showNotice(std::string_view notice) {
    show({{PageBlock::Kind::paragraph, std::string(notice)}});
}

}  // namespace fivefold
