#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/ports/assetFiles.h"
#include "gameAnimSet/fontDescriptor.h"

namespace fivefold {

/// One bitmap font at the resolution the screen takes: its sheet cut into one frame per glyph, and its descriptor.
struct BitmapFont {
    std::string name;
    std::shared_ptr<const ImageSheet> sheet;
    std::shared_ptr<const FontDescriptor> descriptor;
    double scale = 1;  ///< Content units to one pixel of the sheet: one pixel of the screen.
};

/// A text laid out glyph by glyph: a group whose anchor refers to its glyphs, the baseline of its first line at
/// y = 0. Setting the text or the font lays it out again; a character the font lacks is skipped.
class BitmapString : public Group {
public:
    BitmapString() = default;  ///< Draws nothing: what an empty handle reaches.
    BitmapString(Assets& assets, std::shared_ptr<const BitmapFont> font, std::string_view text);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    std::optional<Caption> caption() const override { return Caption{text_, TextKind::bitmap}; }

private:
    void layout();

    Assets* assets_ = nullptr;
    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
};

/// Loads the game's bitmap fonts, the variant that suits the screen's density, and makes their texts.
class BitmapText {
public:
    BitmapText(Assets& assets, AssetFiles& files) : assets_(assets), files_(files) {}

    /// A font without its descriptor or picture draws nothing, and the file is reported missing.
    std::shared_ptr<const BitmapFont> loadFont(std::string_view name);
    std::shared_ptr<BitmapString> newString(std::shared_ptr<const BitmapFont> font, std::string_view text);

    /// The fonts that `loadWordFont` loaded, by the name of their global ("menufont", "normalDamage" ...).
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts;

private:
    Assets& assets_;
    AssetFiles& files_;
};

}  // namespace fivefold
