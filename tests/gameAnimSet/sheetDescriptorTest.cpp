/*
 * Checks the descriptor of a sprite sheet: that it reads back as written, turns into a sheet with
 * the right cells, and is refused with file and key when its text is broken. The rule check is a
 * separate step on a descriptor that is already in memory, and it gets the size of the picture as
 * well. Nearly all of it starts from one valid pair of frames, whose numbers leave no room to
 * spare, so that a change of one unit breaks a rule.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "gameAnimSet/descriptorError.h"
#include "gameAnimSet/sheetDescriptor.h"

namespace fivefold {
namespace {

// The first frame ends at 2 + 10 = 12 and the second starts at 14, a gap of 2. The second ends at
// 34 across and 22 down, which leaves 2 to the content size of 36 by 24.
SheetDescriptor twoFrames() {
    return {.frames = {{.name = "1",
                        .x = 2,
                        .y = 2,
                        .width = 10,
                        .height = 8,
                        .sourceX = 3,
                        .sourceY = 1,
                        .sourceWidth = 20,
                        .sourceHeight = 20},
                       {.name = "10", .x = 14, .y = 2, .width = 20, .height = 20}},
            .contentWidth = 36,
            .contentHeight = 24};
}

TEST(SheetDescriptorTest, ReadsWhatItWritesAndFindsFramesByName) {
    const SheetDescriptor written = twoFrames();
    const SheetDescriptor read = readSheetDescriptor(writeSheetDescriptor(written), "sprite/x.json");
    EXPECT_EQ(read, written);
    // Positions count from 1, so the second frame is 2.
    EXPECT_EQ(read.frameIndex("10"), 2);
    EXPECT_EQ(read.frameIndex("2"), std::nullopt);
    const Sheet sheet = read.toSheet();
    EXPECT_EQ(sheet.frames[0].cell, (Size{20, 20}));
    EXPECT_EQ(sheet.frames[0].offset, (Point{3, 1}));
    // This frame has no source size, and its cell is then the size of the frame itself.
    EXPECT_EQ(sheet.frames[1].cell, (Size{20, 20}));
    EXPECT_EQ(writeSheetDescriptor(read), writeSheetDescriptor(written));
}

TEST(SheetDescriptorTest, BrokenDescriptorsNameTheirFileAndKey) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"[", "(file)"},
        {R"({"frameIndex":{}})", "descriptor.sheet"},
        {R"({"sheet":{"frames":[{"x":2,"y":2,"width":1}],"sheetContentWidth":4,"sheetContentHeight":4},"frameIndex":{"a":1}})",
         "sheet.frames[0].height"},
        {R"({"sheet":{"frames":[],"sheetContentWidth":4,"sheetContentHeight":4},"frameIndex":{"a":1}})",
         "frameIndex.a"},
        {R"({"sheet":{"frames":[{"x":2,"y":2,"width":1,"height":1}],"sheetContentWidth":4,"sheetContentHeight":4},"frameIndex":{}})",
         "sheet.frames[0]"},
    };
    for (const auto& c : cases) {
        try {
            readSheetDescriptor(c.text, "sprite/c3.json");
            ADD_FAILURE() << c.text;
        } catch (const DescriptorError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("sprite/c3.json: ") + c.key), std::string::npos)
                << error.what();
        }
    }
}

TEST(SheetDescriptorTest, TheRulesCatchEachWayOfBreakingThem) {
    // The picture is 72 by 48, twice the content size of 36 by 24, and passes.
    EXPECT_TRUE(sheetRuleProblems(twoFrames(), 72, 48).empty());
    const struct {
        const char* broken;
        // Some of the sums: x = 13 leaves a gap of 1 after 12, a content width of 35 leaves 1
        // after 34, and sourceX = 11 with a width of 10 ends at 21 in a cell of 20.
        void (*change)(SheetDescriptor&);
    } cases[] = {
        {"out of byte order", [](SheetDescriptor& d) { d.frames[1].name = "0"; }},
        {"closer than 2", [](SheetDescriptor& d) { d.frames[1].x = 13; }},
        {"left or top edge", [](SheetDescriptor& d) { d.frames[0].y = 1; }},
        {"far edge", [](SheetDescriptor& d) { d.contentWidth = 35; }},
        {"leaves its cell", [](SheetDescriptor& d) { d.frames[0].sourceX = 11; }},
        {"fills its cell", [](SheetDescriptor& d) { d.frames[0].sourceWidth = 10, d.frames[0].sourceHeight = 8; }},
        {"letters, digits", [](SheetDescriptor& d) { d.frames[1].name = "1 b"; }},
        {"whole multiple", [](SheetDescriptor& d) { d.contentHeight = 25; }},
    };
    for (const auto& c : cases) {
        SheetDescriptor descriptor = twoFrames();
        c.change(descriptor);
        const auto problems = sheetRuleProblems(descriptor, 72, 48);
        // One change may break several rules, as a content width of 35 also no longer divides 72,
        // so the expected problem may stand anywhere in the list.
        EXPECT_TRUE(std::ranges::any_of(problems, [&](const std::string& p) { return p.find(c.broken) != p.npos; }))
            << c.broken << ": " << testing::PrintToString(problems);
    }
}

TEST(SheetDescriptorTest, FramesWithTheSamePicturesMayShareOneRectangle) {
    SheetDescriptor descriptor = twoFrames();
    descriptor.frames.push_back(descriptor.frames[0]);
    // "2" sorts after "10" as bytes, so the frame can go at the end without breaking the order of
    // names.
    descriptor.frames.back().name = "2";
    // The same picture may sit elsewhere in its cell; 5 + 8 = 13 still fits the height of 20.
    descriptor.frames.back().sourceY = 5;
    EXPECT_TRUE(sheetRuleProblems(descriptor, 36, 24).empty());
}

}  // namespace
}  // namespace fivefold
