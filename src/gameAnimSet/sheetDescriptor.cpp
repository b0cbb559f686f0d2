/*
 * Converts between the JSON beside a sheet picture and a SheetDescriptor, turns that into a Sheet,
 * and checks it against the packing rules. In the JSON, rectangles and names sit apart, joined by
 * 1-based positions in `frameIndex`; the reader merges them into named frames and the writer
 * splits them again. The reader throws at the first structural fault, while sheetRuleProblems
 * takes a finished descriptor and gathers breaches of layout, order and naming as text.
 */
#include "gameAnimSet/sheetDescriptor.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "gameAnimSet/jsonFields.h"

namespace fivefold {

using nlohmann::json;
using Kind = json::value_t;

// A linear search, so it does not depend on the frames being sorted. The first frame answers 1,
// matching the numbers in the JSON.
std::optional<int> SheetDescriptor::frameIndex(std::string_view name) const {
    const auto found = std::ranges::find(frames, name, &SheetDescriptorFrame::name);
    if (found == frames.end()) return std::nullopt;
    return static_cast<int>(found - frames.begin()) + 1;
}

Sheet SheetDescriptor::toSheet() const {
    Sheet sheet{.contentSize = {double(contentWidth), double(contentHeight)}};
    for (const auto& frame : frames) {
        // An untrimmed frame gets offset 0, 0 and a cell of its own size, since its source fields
        // are 0 and cellWidth and cellHeight fall back to width and height.
        sheet.frames.push_back({.name = frame.name,
                                .source = {double(frame.x), double(frame.y), double(frame.width), double(frame.height)},
                                .offset = {double(frame.sourceX), double(frame.sourceY)},
                                .cell = {double(frame.cellWidth()), double(frame.cellHeight())}});
    }
    return sheet;
}

SheetDescriptor readSheetDescriptor(std::string_view text, std::string_view source) {
    namespace field = descriptorJson;
    const json document = field::parse(text, source);
    const json& sheet = field::member(document, "sheet", Kind::object, source, "descriptor");
    const json& frames = field::member(sheet, "frames", Kind::array, source, "sheet");
    const json& index = field::member(document, "frameIndex", Kind::object, source, "descriptor");
    // The frames are created nameless and in full number first, so that the index can later put a
    // name at a position; an empty name marks a frame not yet named.
    SheetDescriptor result{.frames = std::vector<SheetDescriptorFrame>(frames.size()),
                           .contentWidth = field::wholeNumber(sheet, "sheetContentWidth", source, "sheet"),
                           .contentHeight = field::wholeNumber(sheet, "sheetContentHeight", source, "sheet")};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string where = fmt::format("sheet.frames[{}]", i);
        auto& frame = result.frames[i];
        frame.x = field::wholeNumber(frames[i], "x", source, where);
        frame.y = field::wholeNumber(frames[i], "y", source, where);
        frame.width = field::wholeNumber(frames[i], "width", source, where);
        frame.height = field::wholeNumber(frames[i], "height", source, where);
        // `sourceWidth` decides for the group: when it is present the other three must be too, and
        // when it is absent they stay 0 even if the record has one of them.
        if (frames[i].contains("sourceWidth")) {
            frame.sourceX = field::wholeNumber(frames[i], "sourceX", source, where);
            frame.sourceY = field::wholeNumber(frames[i], "sourceY", source, where);
            frame.sourceWidth = field::wholeNumber(frames[i], "sourceWidth", source, where);
            frame.sourceHeight = field::wholeNumber(frames[i], "sourceHeight", source, where);
        }
    }
    for (const auto& [name, position] : index.items()) {
        const std::string where = "frameIndex." + name;
        if (!position.is_number_integer()) field::fail(source, where, "not a whole number");
        const int at = position.get<int>();
        // With three frames, 1 to 3 are accepted and 0 or 4 fail, which keeps at - 1 a valid index
        // below.
        if (at < 1 || at > int(frames.size())) field::fail(source, where, "outside the frames");
        if (!result.frames[at - 1].name.empty()) field::fail(source, where, "names a frame twice");
        result.frames[at - 1].name = name;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (result.frames[i].name.empty()) field::fail(source, fmt::format("sheet.frames[{}]", i), "has no name");
    }
    return result;
}

std::string writeSheetDescriptor(const SheetDescriptor& descriptor) {
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    int position = 0;
    for (const auto& frame : descriptor.frames) {
        nlohmann::ordered_json record{{"x", frame.x}, {"y", frame.y}, {"width", frame.width}, {"height", frame.height}};
        // Leaving the source fields out is how the JSON marks an untrimmed frame; the reader gives
        // them back as 0.
        if (frame.trimmed()) {
            record["sourceX"] = frame.sourceX;
            record["sourceY"] = frame.sourceY;
            record["sourceWidth"] = frame.sourceWidth;
            record["sourceHeight"] = frame.sourceHeight;
        }
        frames.push_back(std::move(record));
        // If two frames share a name, the later position replaces the earlier one, and the reader
        // will refuse the text because the earlier frame has no name.
        index[frame.name] = ++position;
    }
    const nlohmann::ordered_json document{{"sheet",
                                           {{"frames", frames},
                                            {"sheetContentWidth", descriptor.contentWidth},
                                            {"sheetContentHeight", descriptor.contentHeight}}},
                                          {"frameIndex", index}};
    return document.dump(1) + "\n";
}

namespace {

bool validName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// True when at least `gap` units separate the two along x or along y; one axis is enough. With a
// gap of 2, a frame at x 2 and 10 wide lets a neighbour on its right start at 14, but at 13 only
// if y separates them.
bool apart(const SheetDescriptorFrame& a, const SheetDescriptorFrame& b, int gap) {
    return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
           b.y + b.height + gap <= a.y;
}

bool sameRectangle(const SheetDescriptorFrame& a, const SheetDescriptorFrame& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void checkFrame(const SheetDescriptorFrame& frame, const SheetDescriptor& descriptor, std::vector<std::string>& out) {
    const auto problem = [&](std::string_view what) {
        out.push_back(fmt::format("frame \"{}\": {}", frame.name, what));
    };
    if (!validName(frame.name)) problem("its name has characters other than letters, digits, '_' and '-'");
    if (frame.width < 1 || frame.height < 1) problem("is smaller than 1 x 1");
    if (frame.x < 2 || frame.y < 2) problem("lies within 2 units of the left or top edge");
    // With a content width of 100, a frame at x 90 may be 8 wide (90 + 8 + 2 = 100) but not 9.
    if (frame.x + frame.width + 2 > descriptor.contentWidth || frame.y + frame.height + 2 > descriptor.contentHeight) {
        problem("lies within 2 units of the content's far edge");
    }
    if (frame.trimmed()) {
        if (frame.sourceX < 0 || frame.sourceY < 0 || frame.sourceX + frame.width > frame.sourceWidth ||
            frame.sourceY + frame.height > frame.sourceHeight) {
            problem("leaves its cell");
        }
        // A 1 x 1 frame in a 1 x 1 cell may keep its source fields; a larger frame that fills its
        // cell may not.
        const bool empty = frame.width == 1 && frame.height == 1;
        if (frame.width == frame.sourceWidth && frame.height == frame.sourceHeight && !empty) {
            problem("carries source fields but fills its cell");
        }
    }
}

}  // namespace

std::vector<std::string> sheetRuleProblems(const SheetDescriptor& descriptor, int pictureWidth, int pictureHeight) {
    std::vector<std::string> problems;
    if (descriptor.frames.empty()) problems.emplace_back("has no frames");
    if (descriptor.contentWidth > 2048 || descriptor.contentHeight > 2048) problems.emplace_back("is over 2048 units");
    // The test for a width below 1 comes first so that the remainder never divides by zero. The
    // height is compared by cross multiplication: content 100 x 50 accepts a picture of 200 x 100,
    // as 100 * 100 equals 200 * 50, and refuses 200 x 98.
    if (descriptor.contentWidth < 1 || pictureWidth % descriptor.contentWidth != 0 ||
        pictureHeight * descriptor.contentWidth != pictureWidth * descriptor.contentHeight) {
        problems.push_back(fmt::format("picture {} x {} is no whole multiple of the content {} x {}", pictureWidth,
                                       pictureHeight, descriptor.contentWidth, descriptor.contentHeight));
    }
    for (std::size_t i = 0; i < descriptor.frames.size(); ++i) {
        const auto& frame = descriptor.frames[i];
        checkFrame(frame, descriptor, problems);
        if (i > 0 && !(descriptor.frames[i - 1].name < frame.name)) {
            problems.push_back(fmt::format("frame \"{}\" is out of byte order or named twice", frame.name));
        }
        // Keeping j below i visits each pair once. Frames with the very same rectangle are
        // allowed, so several names can share one picture; partial overlaps are not.
        for (std::size_t j = 0; j < i; ++j) {
            const auto& other = descriptor.frames[j];
            if (!sameRectangle(frame, other) && !apart(frame, other, 2)) {
                problems.push_back(
                    fmt::format("frames \"{}\" and \"{}\" lie closer than 2 units", other.name, frame.name));
            }
        }
    }
    return problems;
}

}  // namespace fivefold
