/*
 * Reads the interface's templates, palettes and caption styles from one JSON file and draws boxes
 * and lettering from them with cairo. Loading turns palettes and hidden classes into CSS text;
 * painting joins the two for a template and fetches the SVG drawn under that CSS. Drawings are
 * cached by file and CSS in a mutable member that const methods fill without a lock, so a toolkit
 * must not be shared between threads. Captions need no toolkit: they are lettered from a
 * CaptionStyle alone.
 */
#include "assetBuilder/interface/toolkit.h"

#include <cmath>

#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

namespace fs = std::filesystem;

// An empty description is valid, since every key has a default; "fillBottom" simply stays unset
// when it is absent.
CaptionStyle Toolkit::readCaptionStyle(const Description& d) {
    d.allowOnly({"size", "minSize", "fill", "fillBottom", "outline", "outlineWidth", "shadow", "padding", "place",
                 "lift", "weight"});
    CaptionStyle caption;
    caption.style.size = d.get("size", 24.0);
    caption.style.weight = d.get("weight", 700);
    caption.style.fill = d.get("fill", Color::rgb(0xffffff));
    if (const auto bottom = d.find("fillBottom")) caption.style.fillBottom = bottom->colour();
    caption.style.outline = d.get("outline", Color::rgb(0x1b1530));
    caption.style.outlineWidth = d.get("outlineWidth", 4.0);
    caption.style.shadowDrop = d.get("shadow", 2.0);
    caption.minSize = d.get("minSize", 12.0);
    // A pair, x before y; without it the struct's own 8 and 6 stand.
    if (const auto padding = d.find("padding")) {
        caption.padX = padding->at(0).number();
        caption.padY = padding->at(1).number();
    }
    const std::string place = d.get("place", std::string("centre"));
    if (place != "centre" && place != "top") d.at("place").fail("is neither \"centre\" nor \"top\"");
    caption.top = place == "top";
    // Counts for centred captions alone: drawCaption leaves it out for those at the top.
    caption.lift = d.get("lift", 0.0);
    return caption;
}

Toolkit Toolkit::load(const fs::path& artFolder) {
    Toolkit kit;
    kit.artFolder_ = artFolder;
    const fs::path file = artFolder / "ui/templates.json";
    kit.files_.push_back(file);
    const Description all = Description::load(file);
    all.allowOnly({"about", "templates", "palettes", "styles"});
    const Description palettes = all.at("palettes");
    for (const auto& name : palettes.keys()) {
        const Description p = palettes.at(name);
        p.allowOnly({"top", "bottom", "shade", "light", "trimline"});
        const auto colour = [&](std::string_view key) { return p.at(key).text(); };
        // Doubled braces are fmt's escape for literal ones. Colours go in as the text found in the
        // file, so a "top" of "#fff" gives ".top{stop-color:#fff}". "bottom" is used twice, as a
        // gradient stop and as a plain fill.
        kit.palettes_[name] = fmt::format(
            ".top{{stop-color:{0}}} .bottom{{stop-color:{1};fill:{1}}} .shade{{fill:{2}}} .light{{fill:{3}}} "
            ".trimline{{stroke:{4}}}",
            colour("top"), colour("bottom"), colour("shade"), colour("light"), colour("trimline"));
    }
    // Must follow the palettes: each template's palette is looked up in palettes_ below, and an
    // empty map would refuse them all.
    const Description templates = all.at("templates");
    for (const auto& name : templates.keys()) {
        const Description t = templates.at(name);
        t.allowOnly({"svg", "slice", "palette", "caption", "hide"});
        Template entry{.svg = t.at("svg").text(), .palette = t.at("palette").text()};
        if (const auto hide = t.find("hide")) {
            // Each rule starts with a space so that paint can append the whole string to a
            // palette's CSS: "gem" becomes " .gem{display:none}".
            for (std::size_t i = 0; i < hide->size(); ++i) entry.hidden += " ." + hide->at(i).text() + "{display:none}";
        }
        if (!kit.palettes_.contains(entry.palette)) t.at("palette").fail("is no palette");
        // The order is left, top, right, bottom, in the drawing's own units, as paint unpacks it.
        for (std::size_t i = 0; i < 4; ++i) entry.slice[i] = t.at("slice").at(i).number();
        if (const auto caption = t.find("caption")) entry.caption = readCaptionStyle(*caption);
        // Has to stay ahead of the next line, which moves entry.svg away.
        kit.files_.push_back(artFolder / "ui" / entry.svg);
        kit.templates_[name] = std::move(entry);
    }
    if (const auto styles = all.find("styles")) {
        for (const auto& name : styles->keys()) kit.styles_[name] = readCaptionStyle(styles->at(name));
    }
    return kit;
}

std::vector<std::string> Toolkit::templateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, shape] : templates_) names.push_back(name);
    return names;
}

std::vector<std::string> Toolkit::paletteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, css] : palettes_) names.push_back(name);
    return names;
}

// An unknown name throws std::out_of_range, here as in captionStyle and paint; hasTemplate answers
// beforehand.
std::string Toolkit::defaultPalette(const std::string& templateName) const {
    return templates_.at(templateName).palette;
}

std::optional<CaptionStyle> Toolkit::captionStyle(const std::string& templateName) const {
    return templates_.at(templateName).caption;
}

// The returned reference stays good while the toolkit lives in place, because a std::map does not
// move its elements on insertion and nothing is erased. Each distinct CSS text costs one more
// loaded drawing. If loading throws, nothing is cached.
const SvgPicture& Toolkit::drawing(const std::string& file, const std::string& css) const {
    const auto key = std::pair(file, css);
    auto found = drawings_.find(key);
    if (found == drawings_.end()) found = drawings_.emplace(key, SvgPicture::load(artFolder_ / file, css)).first;
    return found->second;
}

std::string Toolkit::tintCss(Color colour) {
    // Blends a channel from `toward` (0 black, 1 white) to its own value by `factor`. A channel of
    // 0.5 gives 80 in hex plain, 0.5 * 0.62 = 0.31 or 4f dark, and 0.5 * 0.45 + 0.55 = 0.775 or c6
    // light. Channels must lie in 0 to 1 to stay at two digits; alpha is dropped.
    const auto hex = [](Color c, float factor, float toward) {
        const auto channel = [&](float v) { return int(std::lround(255 * (v * factor + toward * (1 - factor)))); };
        return fmt::format("#{:02x}{:02x}{:02x}", channel(c.red), channel(c.green), channel(c.blue));
    };
    return fmt::format(".tint{{fill:{0}}} .tintDark{{fill:{1}}} .tintLight{{fill:{2}}} .tintStroke{{stroke:{0}}}",
                       hex(colour, 1, 0), hex(colour, 0.62f, 0), hex(colour, 0.45f, 1));
}

void Toolkit::paint(cairo_t* context, const std::string& templateName, const std::string& palette, Rect where) const {
    const Template& shape = templates_.at(templateName);
    // The hidden rules are part of the cache key, so templates that share an SVG but hide
    // different classes get separate drawings.
    const SvgPicture& svg = drawing("ui/" + shape.svg, palettes_.at(palette) + shape.hidden);
    const Size own = svg.size();
    const auto [left, top, right, bottom] = shape.slice;
    // Corners keep their size unless the box is smaller than the two corners together.
    const double fitX = std::min(1.0, where.width / (left + right)),
                 fitY = std::min(1.0, where.height / (top + bottom));
    // Cut lines along x, then along y. With a drawing 100 wide and 20 at either side, the source
    // cuts are 0, 20, 80, 100; a box 300 wide has 0, 20, 280, 300, so the middle stretches from 60
    // to 260. In a box 30 wide fitX is 0.75, both corners shrink to 15 and the middle vanishes.
    const double source[2][4] = {{0, left, own.width - right, own.width}, {0, top, own.height - bottom, own.height}};
    const double target[2][4] = {{0, left * fitX, where.width - right * fitX, where.width},
                                 {0, top * fitY, where.height - bottom * fitY, where.height}};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const double sx = source[0][column], sw = source[0][column + 1] - sx;
            const double sy = source[1][row], sh = source[1][row + 1] - sy;
            const double dx = target[0][column], dw = target[0][column + 1] - dx;
            const double dy = target[1][row], dh = target[1][row + 1] - dy;
            // Empty pieces are left out: a source width of 0 would divide by zero below, and a
            // scale of 0 would put the cairo context into an error state.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            cairo_save(context);
            cairo_translate(context, where.x + dx, where.y + dy);
            // The clip is set before scaling, so it is in box units. After it, the scale and the
            // shift by -sx, -sy bring the piece's source corner to the origin; the whole drawing
            // is then drawn and the clip keeps this piece of it.
            cairo_rectangle(context, 0, 0, dw, dh);
            cairo_clip(context);
            cairo_scale(context, dw / sw, dh / sh);
            cairo_translate(context, -sx, -sy);
            svg.draw(context, {0, 0, own.width, own.height});
            cairo_restore(context);
        }
    }
}

void drawCaption(cairo_t* context, const CaptionStyle& caption, const std::string& text, Rect box,
                 const std::string& where) {
    TextStyle style = caption.style;
    if (!hasAllGlyphs(style, text))
        throw BuildError(fmt::format("{}: \"{}\" has a character without a glyph", where, text));
    const double roomX = box.width - 2 * caption.padX, roomY = box.height - 2 * caption.padY;
    TextMeasure measure = measureText(style, text);
    while (measure.ink.width > roomX || measure.ink.height > roomY) {
        style.size -= 1;
        // Taken from the original style each time, so the proportion holds: 24 with an outline of
        // 4 becomes 18 with 3.
        style.outlineWidth = caption.style.outlineWidth * style.size / caption.style.size;
        // Checked before measuring, so minSize itself is still tried: from 24 down to 12 makes 13
        // sizes.
        if (style.size < caption.minSize) {
            throw BuildError(fmt::format("{}: \"{}\" does not fit {} x {} units", where, text, box.width, box.height));
        }
        measure = measureText(style, text);
    }
    // The ink may begin off the drawing origin, so its offset is taken away: a box at 100, 80
    // wide, with ink 50 wide starting at 2 gives 100 + 15 - 2 = 113.
    const double x = box.x + (box.width - measure.ink.width) / 2 - measure.ink.x;
    const double y = caption.top ? box.y + caption.padY - measure.ink.y
                                 : box.y + (box.height - measure.ink.height) / 2 - measure.ink.y + caption.lift;
    drawText(context, style, text, {std::round(x), std::round(y)});
}

}  // namespace fivefold
