/*
 * Feeds HTML strings to readableBlocks and compares the headings and paragraphs it returns, for
 * ordinary markup, unclosed tags and pages beyond its limits. Comparison and printing of PageBlock
 * are supplied here for GoogleTest.
 */
#include <gtest/gtest.h>

#include "platform/core/webText.h"

namespace fivefold {

// Stands in the namespace of PageBlock, outside the unnamed one, so that lookup by argument finds
// it from within std::vector and GoogleTest.
bool operator==(const PageBlock& a, const PageBlock& b) {
    return a.kind == b.kind && a.text == b.text;
}
void PrintTo(const PageBlock& block, std::ostream* out) {
    *out << (block.kind == PageBlock::Kind::heading ? "heading " : "paragraph ") << block.text;
}

namespace {

using Kind = PageBlock::Kind;

TEST(WebTextTest, KeepsHeadingsAndParagraphsInOrder) {
    const auto blocks = readableBlocks(R"(<!doctype html><html><head><title>News</title>
        <style>p { color: red }</style><script>alert("x")</script></head>
        <body><h1>  Boss raid   <b>opens</b></h1>
        <p>Fight the  <a href="#">dragon</a>
           today.</p><div>Loose text<p>Inner</p>after</div>
        <p>Line one<br>line two</p><p>   </p><h3>限時活動</h3><ul><li>一</li><li>二</li></ul></body></html>)");
    // Title, style and script leave nothing, and neither does the blank paragraph. The inner <p>
    // splits the <div> into three blocks, and <br> becomes a line break within one block.
    const std::vector<PageBlock> expected = {
        {Kind::heading, "Boss raid opens"},
        {Kind::paragraph, "Fight the dragon today."},
        {Kind::paragraph, "Loose text"},
        {Kind::paragraph, "Inner"},
        {Kind::paragraph, "after"},
        {Kind::paragraph, "Line one\nline two"},
        {Kind::heading, "限時活動"},
        {Kind::paragraph, "一"},
        {Kind::paragraph, "二"},
    };
    EXPECT_EQ(blocks, expected);
}

TEST(WebTextTest, BrokenOrEmptyPagesGiveWhatTheyHold) {
    EXPECT_TRUE(readableBlocks("").empty());
    // The <p> must end the heading that was never closed.
    const std::vector<PageBlock> unclosed = {{Kind::heading, "Title"}, {Kind::paragraph, "text"}};
    EXPECT_EQ(readableBlocks("<h2>Title<p>text"), unclosed);
}

TEST(WebTextTest, APageNestedOrSizedBeyondAnyNewsPageIsNotRead) {
    std::string deep;
    for (int n = 0; n < 100'000; ++n) deep += "<div>";
    EXPECT_TRUE(readableBlocks(deep + "x").empty());
    // 300 * 1024 = 307,200 characters in a single flat paragraph, so size alone is what rules this
    // page out.
    EXPECT_TRUE(readableBlocks("<p>" + std::string(300 * 1024, 'x') + "</p>").empty());
    std::string many;
    for (int n = 0; n < 1000; ++n) many += "<p>a</p>";
    // A thousand paragraphs of 8 characters make 8,000 bytes without nesting: many blocks alone
    // are no reason to refuse.
    EXPECT_EQ(readableBlocks(many).size(), 1000u);
}

}  // namespace
}  // namespace fivefold
