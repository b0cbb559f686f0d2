#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fivefold {

struct FontInfo {
    int lineHeight = 0;  ///< Pixels of the sheet from one baseline to the next.
    int base = 0;        ///< Pixels from the top of a line to its baseline.
    std::string fontface;
    friend bool operator==(const FontInfo&, const FontInfo&) = default;
};

/// One glyph of a bitmap font, in pixels of its sheet. Glyphs are never trimmed.
struct FontGlyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xadvance = 0, xoffset = 0, yoffset = 0;
    friend bool operator==(const FontGlyph&, const FontGlyph&) = default;
};

/// One bitmap font at one resolution: glyphs in increasing code point, `mapping` from code point to 1-based position.
struct FontDescriptor {
    FontInfo info;
    std::vector<FontGlyph> frames;
    std::map<char32_t, int> mapping;
    std::map<std::pair<char32_t, char32_t>, int> kernings;

    const FontGlyph* glyph(char32_t codePoint) const;
    /// Lists the glyphs' code points in `mapping`, from 1, as the descriptor form requires.
    void indexFrames();
    friend bool operator==(const FontDescriptor&, const FontDescriptor&) = default;
};

/// Throws DescriptorError naming `source` and the key.
FontDescriptor readFontDescriptor(std::string_view json, std::string_view source);
std::string writeFontDescriptor(const FontDescriptor& descriptor);

/// Every way in which the descriptor breaks the bitmap font rules against a sheet of the given size; empty if none.
std::vector<std::string> fontRuleProblems(const FontDescriptor& descriptor, int pictureWidth, int pictureHeight);

}  // namespace fivefold
