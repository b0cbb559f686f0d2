#include "gameScene/shared/bitmapText.h"

#include <algorithm>
#include <array>

#include "engine/core/utf8.h"
#include "engine/display/picture.h"
#include "gameAnimSet/descriptorError.h"

namespace fivefold {

namespace {

struct FontVariant {
    std::string_view suffix;
    double density;   ///< Pixels of the sheet to one content unit.
    double minScale;  ///< The screen's content scale from which it is taken.
};

// The same steps as every other picture's variants.
constexpr std::array<FontVariant, 3> fontVariants{{{"@4x", 4, 3}, {"@2x", 2, 1.5}, {"", 1, 0}}};

Sheet glyphSheet(const FontDescriptor& descriptor, double density) {
    Sheet sheet;
    for (std::size_t at = 0; at < descriptor.frames.size(); ++at) {
        const FontGlyph& glyph = descriptor.frames[at];
        const Rect source{glyph.x / density, glyph.y / density, glyph.width / density, glyph.height / density};
        sheet.frames.push_back({std::to_string(at + 1), source, {}, {source.width, source.height}});
        sheet.contentSize.width = std::max(sheet.contentSize.width, source.x + source.width);
        sheet.contentSize.height = std::max(sheet.contentSize.height, source.y + source.height);
    }
    return sheet;
}

}  // namespace

BitmapString::BitmapString(Assets& assets, std::shared_ptr<const BitmapFont> font, std::string_view text)
    : assets_(&assets), font_(std::move(font)), text_(text) {
    anchorChildren = true;
    layout();
}

void BitmapString::setText(std::string_view text) {
    text_ = std::string(text);
    layout();
}

void BitmapString::layout() {
    clear();
    if (!assets_ || !font_ || !font_->descriptor) return;
    const FontDescriptor& font = *font_->descriptor;
    const double s = font_->scale;
    // Scaled with the rest: an unscaled base would lift the glyphs off their line on a sharper screen.
    const double base = font.info.base * s;
    double penX = 0, penY = 0, widest = 0, height = 0;
    char32_t previous = 0;
    for (const char32_t code : utf8::decode(text_)) {
        if (code == U'\n') {
            penX = 0;
            penY += font.info.lineHeight * s;
            height = std::max(height, penY);
            continue;
        }
        const auto position = font.mapping.find(code);
        if (position == font.mapping.end()) continue;
        const FontGlyph& glyph = font.frames.at(static_cast<std::size_t>(position->second - 1));
        if (glyph.width > 0 && glyph.height > 0) {
            if (const auto kerning = font.kernings.find({previous, code}); previous && kerning != font.kernings.end()) {
                penX += kerning->second * s;
            }
            auto picture = add(assets_->frame(font_->sheet, std::to_string(position->second)));
            picture->anchor = {0, 0};
            // One pixel of the sheet to one pixel of the screen, whatever variant the screen took.
            picture->width = glyph.width * s;
            picture->height = glyph.height * s;
            picture->setPosition({glyph.xoffset * s + penX, glyph.yoffset * s - base + penY});
            previous = code;
        }
        penX += glyph.xadvance * s;
        widest = std::max(widest, penX);
    }
    // The block's extent: as wide as the pen went, one line height for each line feed.
    auto extent = add(make<Rectangle>(Size{widest, height}, Color{0, 0, 0, 0}));
    extent->setPosition({0, -base});
}

std::shared_ptr<const BitmapFont> BitmapText::loadFont(std::string_view name) {
    const double screen = assets_.graphics().contentScale();
    const auto variant = std::find_if(fontVariants.begin(), fontVariants.end(),
                                      [screen](const FontVariant& each) { return screen >= each.minScale; });
    const std::string stem = std::string(downloadFolder) + "wordfont/" + std::string(name);
    const std::string descriptorFile = stem + std::string(variant->suffix) + ".json";
    auto font = std::make_shared<BitmapFont>();
    font->name = std::string(name);
    // Content units to a pixel of the screen: a variant drawn at the screen's own pixels stays sharp.
    font->scale = 1 / std::max(1.0, screen);
    std::optional<Sheet> frames;
    if (const auto text = files_.read(descriptorFile)) {
        try {
            auto descriptor = std::make_shared<FontDescriptor>(readFontDescriptor(*text, descriptorFile));
            frames = glyphSheet(*descriptor, variant->density);
            font->descriptor = std::move(descriptor);
        } catch (const DescriptorError&) {
            files_.reportMissing(descriptorFile);
        }
    }
    font->sheet = assets_.sheet(stem + ".png", frames, descriptorFile);
    return font;
}

std::shared_ptr<BitmapString> BitmapText::newString(std::shared_ptr<const BitmapFont> font, std::string_view text) {
    return make<BitmapString>(assets_, std::move(font), text);
}

}  // namespace fivefold
