/*
 * Reduces HTML to headings and paragraphs with the Gumbo parser. A cheap check of size and tag
 * count comes first; then one Reader walks the tree depth first, gathering text into an open block
 * that block elements and headings close. The fetch runs the same reduction on the body of a good
 * answer.
 */
#include "platform/core/webText.h"

#include <algorithm>

#include <gumbo.h>

namespace fivefold {

namespace {

bool isHeading(GumboTag tag) {
    // Relies on Gumbo numbering H1 to H6 in a row.
    return tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6;
}

bool isBlock(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_PRE:
        case GUMBO_TAG_TABLE:
        case GUMBO_TAG_TR:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_ARTICLE:
        case GUMBO_TAG_HEADER:
        case GUMBO_TAG_FOOTER:
        case GUMBO_TAG_BODY:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_DL:
        case GUMBO_TAG_DT:
        case GUMBO_TAG_DD:
        case GUMBO_TAG_MAIN:
        case GUMBO_TAG_NAV:
        case GUMBO_TAG_FIGURE: return true;
        default: return false;
    }
}

bool isHidden(GumboTag tag) {
    return tag == GUMBO_TAG_HEAD || tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_NOSCRIPT ||
           tag == GUMBO_TAG_TEMPLATE;
}

/// Gathers text into blocks, closing the open one at every block boundary.
class Reader {
public:
    void walk(const GumboNode* node) {
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA || node->type == GUMBO_NODE_WHITESPACE) {
            return add(node->v.text.text);
        }
        // Comments and template nodes end here, so nothing below them is read.
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT) return;
        const GumboVector& children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        // A document node has no tag of its own; HTML stands in because it is neither hidden, a
        // heading nor a block.
        const GumboTag tag = node->type == GUMBO_NODE_ELEMENT ? node->v.element.tag : GUMBO_TAG_HTML;
        if (isHidden(tag)) return;
        if (tag == GUMBO_TAG_BR) return lineBreak();
        const bool heading = isHeading(tag);
        // Text before a nested block becomes a block of its own: a div holding "a", a paragraph
        // "b" and then "c" gives three blocks.
        if (heading || isBlock(tag)) close();
        // Set after close(), which puts the kind back to paragraph.
        if (heading) kind_ = PageBlock::Kind::heading;
        for (unsigned i = 0; i < children.length; ++i) walk(static_cast<const GumboNode*>(children.data[i]));
        if (heading || isBlock(tag)) close();
    }

    std::vector<PageBlock> blocks() && {
        close();
        return std::move(blocks_);
    }

private:
    void add(std::string_view text) {
        for (const char c : text) {
            if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f') {
                // White space is only remembered here and written before the next visible
                // character. So it vanishes at the start and end of a block, and a run split over
                // inline elements still gives one space.
                space_ = !text_.empty() && text_.back() != '\n';
            } else {
                if (space_) text_ += ' ';
                space_ = false;
                text_ += c;
            }
        }
    }

    void lineBreak() {
        // Breaks before the first text are dropped; close() drops those after the last.
        if (!text_.empty()) text_ += '\n';
        space_ = false;
    }

    void close() {
        while (!text_.empty() && text_.back() == '\n') text_.pop_back();
        if (!text_.empty()) blocks_.push_back({kind_, std::move(text_)});
        // A moved-from string may hold anything, so it is emptied before the next block.
        text_.clear();
        space_ = false;
        kind_ = PageBlock::Kind::paragraph;
    }

    std::vector<PageBlock> blocks_;
    std::string text_;
    bool space_ = false;
    PageBlock::Kind kind_ = PageBlock::Kind::paragraph;
};

/// A page the parser can take: its time and depth grow with the tags it nests, so a page of more tags than any news
/// page has, or larger, is refused unread. The game's news pages hold a few dozen tags.
bool readable(std::string_view html) {
    constexpr std::size_t largestPage = 256 * 1024;
    constexpr long mostTags = 4096;
    // Every '<' counts, end tags too, so "<p>a</p>" counts as two. The limit also bounds how deep
    // walk() recurses.
    return html.size() <= largestPage && std::count(html.begin(), html.end(), '<') <= mostTags;
}

}  // namespace

std::vector<PageBlock> readableBlocks(std::string_view html) {
    if (!readable(html)) return {};
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    Reader reader;
    reader.walk(output->document);
    // The reader has copied the text, so the tree can go before the blocks are taken.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return std::move(reader).blocks();
}

void fetchWebPage(Http& http, Scope& scope, std::string url, std::string languages,
                  std::function<void(std::optional<std::vector<PageBlock>>)> onPage) {
    HttpRequest request{.url = std::move(url), .headers = {{"Accept-Language", std::move(languages)}}};
    http.get(scope, std::move(request), [onPage = std::move(onPage)](const std::optional<HttpResponse>& answer) {
        // Checked here as well because readableBlocks() answers a refused page with an empty list,
        // which would look like a page without text.
        if (!answer || answer->status >= 400 || !readable(answer->body)) return onPage(std::nullopt);
        onPage(readableBlocks(answer->body));
    });
}

}  // namespace fivefold
