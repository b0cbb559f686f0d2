#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assetBuilder/core/description.h"
#include "assetBuilder/core/svgPicture.h"
#include "assetBuilder/core/textPainter.h"

namespace fivefold {

/// How a caption is lettered within a box: it shrinks from `style.size` to fit inside the padding.
struct CaptionStyle {
    TextStyle style;
    double minSize = 12;
    double padX = 8, padY = 6;
    bool top = false;  ///< At the top of the box, as a panel's title; otherwise centred.
    double lift = 0;   ///< Units up from the centre, for shapes whose face lies above their shadow.
};

/// The interface templates and palettes of art/ui/templates.json. One toolkit belongs to one thread.
class Toolkit {
public:
    static Toolkit load(const std::filesystem::path& artFolder);

    /// Every file whose change changes a picture.
    const std::vector<std::filesystem::path>& files() const { return files_; }
    bool hasTemplate(const std::string& name) const { return templates_.contains(name); }
    bool hasPalette(const std::string& name) const { return palettes_.contains(name); }
    bool hasStyle(const std::string& name) const { return styles_.contains(name); }
    std::vector<std::string> templateNames() const;
    std::vector<std::string> paletteNames() const;
    std::string defaultPalette(const std::string& templateName) const;
    /// CSS that recolours a template's or a drawing's classes.
    const std::string& paletteCss(const std::string& palette) const { return palettes_.at(palette); }
    std::optional<CaptionStyle> captionStyle(const std::string& templateName) const;
    const CaptionStyle& namedStyle(const std::string& name) const { return styles_.at(name); }

    /// Draws the template stretched into `where` by its nine pieces, so that corners keep their size.
    void paint(cairo_t* context, const std::string& templateName, const std::string& palette, Rect where) const;
    /// A drawing of art/, recoloured by `css` (a palette's, a tint's or none); loaded once.
    const SvgPicture& drawing(const std::string& file, const std::string& css) const;
    /// CSS that gives the classes tint, tintDark, tintLight and tintStroke one colour and its shades.
    static std::string tintCss(Color colour);
    const std::filesystem::path& artFolder() const { return artFolder_; }

    static CaptionStyle readCaptionStyle(const Description& style);

private:
    struct Template {
        std::string svg;
        std::array<double, 4> slice{};
        std::string palette;
        std::optional<CaptionStyle> caption;
        std::string hidden;  ///< CSS that leaves out the classes of `hide`, for a plainer form of a drawing.
    };

    std::filesystem::path artFolder_;
    std::vector<std::filesystem::path> files_;
    std::map<std::string, Template> templates_;
    std::map<std::string, std::string> palettes_;
    std::map<std::string, CaptionStyle> styles_;
    mutable std::map<std::pair<std::string, std::string>, SvgPicture> drawings_;
};

/// Letters `text` inside `box`, shrinking it until it fits. Throws BuildError naming `where` when it cannot fit
/// at the smallest size or when a character has no glyph.
void drawCaption(cairo_t* context, const CaptionStyle& caption, const std::string& text, Rect box,
                 const std::string& where);

}  // namespace fivefold
