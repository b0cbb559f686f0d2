/*
 * Turns the JSON descriptions under art/ui into build jobs that paint the pictures of the
 * interface. Planning reads each description once to list the files it depends on; when a job
 * runs, it reads the description again and builds its pictures one by one. A picture is a tree of
 * parts, painted by recursion from the outermost box inwards, with captions looked up for one
 * language at a time. Each scale is painted anew from the description, and pressed forms and masks
 * come from the same painting code, so they match the plain picture. Mistakes in a description are
 * reported through the key that holds them.
 */
#include "assetBuilder/interface/screenPictures.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/description.h"
#include "assetBuilder/core/sheetBuilder.h"
#include "assetBuilder/interface/toolkit.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

// The longest side, in pixels, that an enlarged picture may have; scale 1 is not held to it.
constexpr int maxPicture = 4096;

/// The keys that any drawn part may carry; a whole picture may also carry "pressed", "mask" and "ships".
void allowPartKeys(const Description& part, bool whole) {
    if (whole) {
        part.allowOnly({"template", "palette", "size", "at", "caption", "captionStyle", "captionBox", "svg", "fill",
                        "holes", "holeFrame", "opacity", "parts", "flip", "rotate", "tint", "pressed", "mask",
                        "ships"});
    } else {
        part.allowOnly({"template", "palette", "size", "at", "caption", "captionStyle", "captionBox", "svg", "fill",
                        "holes", "holeFrame", "opacity", "parts", "flip", "rotate", "tint"});
    }
}

// What a caption needs besides its own part. The kit and captions are held by reference, so both
// must outlive it; buildPicture makes a new one for each language.
struct Lettering {
    const Toolkit& kit;
    const Description& captions;
    std::optional<Language> language;  ///< None for a picture that ships, whose captions are the same for all.
    fs::path dataFolder;
};

/// A caption may take its texts from the catalogue: {"from": "mapStage/map.json", "key": "map01", "field": "name"}.
std::optional<Description> catalogueText(const Description& caption, const fs::path& dataFolder) {
    const auto from = caption.find("from");
    if (!from) return std::nullopt;
    // A caption with "from" may hold no texts of its own, so "any" or a language beside it is an
    // error and not silently ignored.
    caption.allowOnly({"from", "key", "field"});
    const Description table = Description::load(dataFolder / "gameDataSet" / from->text());
    const auto record = table.find(caption.at("key").text());
    // The next line uses the record, so it relies on fail() not returning.
    if (!record) caption.at("key").fail("is no record of " + from->text());
    // The field is expected to hold texts in the same form as an ordinary caption, by language or
    // under "any", since captionText reads it as one.
    return record->at(caption.at("field").text());
}

std::string captionText(const Lettering& lettering, const Description& key) {
    auto caption = lettering.captions.find(key.text());
    if (!caption) key.fail(fmt::format("names no caption \"{}\"", key.text()));
    // From here on the texts of the catalogue replace the caption that pointed to them, so the two
    // lookups below serve both kinds.
    if (auto texts = catalogueText(*caption, lettering.dataFolder)) caption = texts;
    if (const auto any = caption->find("any")) return any->text();
    // Reached only for pictures that ship: any other picture painted without a language has been
    // checked by usesLanguage to have "any" in all its captions.
    if (!lettering.language) key.fail("a picture that ships needs a caption with \"any\", the same in every language");
    return caption->at(languageKey(*lettering.language)).text();
}

// The first that exists wins: the part's own "captionStyle", the style of its template, the kit's
// style "label", then the defaults of CaptionStyle.
CaptionStyle captionStyleOf(const Lettering& lettering, const Description& part) {
    if (const auto style = part.find("captionStyle")) {
        // A text names a style of the kit; anything else is read as a style written out in place.
        if (style->isText()) {
            if (!lettering.kit.hasStyle(style->text())) style->fail("is no caption style");
            return lettering.kit.namedStyle(style->text());
        }
        return Toolkit::readCaptionStyle(*style);
    }
    if (const auto shape = part.find("template")) {
        if (auto style = lettering.kit.captionStyle(shape->text())) return *style;
    }
    if (lettering.kit.hasStyle("label")) return lettering.kit.namedStyle("label");
    return {};
}

// The result is relative to the parent's corner. Without "size" a part keeps the parent's full
// size even when "at" moves it: at [10, 5] in a 100 by 40 parent it spans 10 to 110 across.
Rect boxOf(const Description& part, Size whole) {
    Rect box{0, 0, whole.width, whole.height};
    if (const auto at = part.find("at")) {
        box.x = at->at(0).number();
        box.y = at->at(1).number();
    }
    if (const auto size = part.find("size")) {
        box.width = size->at(0).number();
        box.height = size->at(1).number();
    }
    return box;
}

// Only adds to the current path, so that several can be filled at once. The new sub-path keeps
// cairo from drawing a line from the previous shape to the first arc, and the straight sides are
// the lines cairo adds between arcs. Neither side may be shorter than twice the radius.
void roundedRectangle(cairo_t* c, Rect r, double radius) {
    cairo_new_sub_path(c);
    cairo_arc(c, r.x + r.width - radius, r.y + radius, radius, -M_PI / 2, 0);
    cairo_arc(c, r.x + r.width - radius, r.y + r.height - radius, radius, 0, M_PI / 2);
    cairo_arc(c, r.x + radius, r.y + r.height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(c, r.x + radius, r.y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(c);
}

/// A flat fill, which may leave `holes` ([x, y, w, h] within the part) clear, each ringed by `holeFrame` when that
/// is given: a shade that leaves lit what a page explains.
void paintFill(cairo_t* c, const Description& part, const Description& fill, Rect box) {
    constexpr double radius = 6;
    constexpr double frameWidth = 3;
    std::vector<Rect> holes;
    if (const auto given = part.find("holes")) {
        for (std::size_t i = 0; i < given->size(); ++i) {
            const Description hole = given->at(i);
            holes.push_back(
                {box.x + hole.at(0).number(), box.y + hole.at(1).number(), hole.at(2).number(), hole.at(3).number()});
            // With a radius of 6, a hole needs at least 12 units each way, or its corner arcs
            // would overlap.
            if (holes.back().width < 2 * radius || holes.back().height < 2 * radius) hole.fail("is too small a hole");
        }
    }
    const Color colour = fill.colour();
    cairo_set_source_rgba(c, colour.red, colour.green, colour.blue, colour.alpha);
    // Under this rule a point inside both the rectangle and a hole is crossed twice and stays
    // clear. Where two holes overlap the count is three, and the shade returns.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(c, box.x, box.y, box.width, box.height);
    for (const Rect& hole : holes) roundedRectangle(c, hole, radius);
    cairo_fill(c);
    // The template, child parts and caption of this part are painted later in the same cairo
    // state, so the usual rule has to be back before then.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    if (const auto frame = part.find("holeFrame")) {
        const Color ring = frame->colour();
        cairo_set_source_rgba(c, ring.red, ring.green, ring.blue, ring.alpha);
        cairo_set_line_width(c, frameWidth);
        for (const Rect& hole : holes) {
            // A stroke lies half on each side of its path, so the path is moved out by 1.5. A hole
            // 100 wide gets a path 103 wide, and the ring covers the 3 units just outside the hole
            // without narrowing it.
            const double out = frameWidth / 2;
            roundedRectangle(c, {hole.x - out, hole.y - out, hole.width + 2 * out, hole.height + 2 * out},
                             radius + out);
            cairo_stroke(c);
        }
    }
}

// Paints bottom to top: fill, drawing, template, child parts, caption. `box` is in units of the
// whole picture, not of the parent. Rotation, fading and mirroring are applied around all five, so
// children and caption turn, fade and flip with their part.
void paintPart(cairo_t* c, const Lettering& lettering, const Description& part, Rect box) {
    const Toolkit& kit = lettering.kit;
    cairo_save(c);
    if (part.find("rotate")) {
        // Moves the origin to the centre of the box and back again, so the part turns in place and
        // not about the picture's corner. The angle is in degrees, clockwise on the page.
        cairo_translate(c, box.x + box.width / 2, box.y + box.height / 2);
        cairo_rotate(c, part.at("rotate").number() * M_PI / 180);
        cairo_translate(c, -box.x - box.width / 2, -box.y - box.height / 2);
    }
    const double opacity = part.get("opacity", 1.0);
    // A mirrored or faded part is drawn aside first: the SVG renderer refuses mirrored transforms.
    const bool flip = part.get("flip", false);
    // Fading the finished group also keeps the layers of a part from showing through one another.
    // The test must stay the same as the one before cairo_pop_group, or the group would be left
    // open or popped without a push.
    if (opacity < 1 || flip) cairo_push_group(c);
    if (const auto fill = part.find("fill")) paintFill(c, part, *fill, box);
    const std::string palette = part.get("palette", std::string());
    if (!palette.empty() && !kit.hasPalette(palette)) part.at("palette").fail("is no palette");
    if (const auto svg = part.find("svg")) {
        // A drawing without a palette keeps its own colours, whereas a template falls back to its
        // default palette. The tint follows the palette's rules, as CSS lets the later of two
        // equal rules win.
        std::string css = palette.empty() ? std::string() : kit.paletteCss(palette);
        if (const auto tint = part.find("tint")) css += Toolkit::tintCss(tint->colour());
        try {
            kit.drawing(svg->text(), css).draw(c, box);
        } catch (const BuildError& error) {
            // Raises the error again at the "svg" key, so the message leads to the description
            // that asked for the drawing.
            svg->fail(error.what());
        }
    }
    if (const auto shape = part.find("template")) {
        if (!kit.hasTemplate(shape->text())) shape->fail("is no template");
        kit.paint(c, shape->text(), palette.empty() ? kit.defaultPalette(shape->text()) : palette, box);
    }
    if (const auto parts = part.find("parts")) {
        for (std::size_t i = 0; i < parts->size(); ++i) {
            const Description child = parts->at(i);
            // Only the outermost picture may have "pressed", "mask" or "ships"; in a child they
            // are refused.
            allowPartKeys(child, false);
            // A child's "at" counts from its parent's corner. For a parent at (20, 10), a child at
            // [5, 5] lands at (25, 15).
            Rect inner = boxOf(child, box.size());
            inner.x += box.x;
            inner.y += box.y;
            paintPart(c, lettering, child, inner);
        }
    }
    if (const auto key = part.find("caption")) {
        Rect captionBox = box;
        if (const auto given = part.find("captionBox")) {
            // The caption box also counts from the part's corner, but unlike "at" and "size" it
            // gives all four numbers together.
            captionBox = {box.x + given->at(0).number(), box.y + given->at(1).number(), given->at(2).number(),
                          given->at(3).number()};
        }
        drawCaption(c, captionStyleOf(lettering, part), captionText(lettering, *key), captionBox, key->where());
    }
    if (opacity < 1 || flip) {
        cairo_pattern_t* drawn = cairo_pop_group(c);
        if (flip) {
            cairo_matrix_t mirror;
            // Maps x to 2 * box.x + width - x, which swaps the box's left and right edges: with x
            // 10 and width 30, 10 becomes 40 and 40 becomes 10.
            cairo_matrix_init(&mirror, -1, 0, 0, 1, 2 * box.x + box.width, 0);
            cairo_matrix_t device;
            cairo_pattern_get_matrix(drawn, &device);
            // A pattern's matrix leads from user space to the pattern. The mirror is applied
            // first, in user units, and then the matrix that cairo gave the group, which would be
            // lost if it were simply replaced.
            cairo_matrix_multiply(&mirror, &mirror, &device);
            cairo_pattern_set_matrix(drawn, &mirror);
        }
        cairo_set_source(c, drawn);
        cairo_paint_with_alpha(c, opacity);
        // cairo_pop_group hands over a reference, which is released here; the context holds its
        // own while the pattern is its source.
        cairo_pattern_destroy(drawn);
    }
    cairo_restore(c);
}

/// Pressed: sunk by 2 units and a shade darker where it is drawn.
void paintPressed(cairo_t* c, const Lettering& lettering, const Description& picture, Size size) {
    // The group holds nothing but this picture, so the ATOP shade below falls only where the
    // picture has pixels, in proportion to their alpha. Popping it also brings back the earlier
    // matrix and operator, and the last paint lays the result down unshifted.
    cairo_push_group(c);
    cairo_translate(c, 0, 2);
    paintPart(c, lettering, picture, {0, 0, size.width, size.height});
    cairo_identity_matrix(c);
    cairo_set_operator(c, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(c, 0.05, 0.03, 0.15, 0.28);
    cairo_paint(c);
    cairo_pop_group_to_source(c);
    cairo_paint(c);
}

/// White where the picture shows, black elsewhere, wholly opaque.
Canvas maskOf(const Canvas& picture) {
    Canvas mask(picture.width(), picture.height());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(mask.surface()));
    // cairo gives the stride in bytes and rows may be padded, so rows are stepped by the stride in
    // 32-bit pixels and not by the width.
    const int stride = cairo_image_surface_get_stride(mask.surface()) / 4;
    for (int y = 0; y < picture.height(); ++y) {
        const auto row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t a = row[x] >> 24;
            // The alpha of the picture becomes an equal grey: 0x80 gives 0xff808080, so soft edges
            // stay soft in the mask.
            data[y * stride + x] = 0xff000000u | a << 16 | a << 8 | a;
        }
    }
    // The pixels were written behind cairo's back, so it must be told before the surface is used
    // again.
    cairo_surface_mark_dirty(mask.surface());
    return mask;
}

// Tells whether the picture must be painted once for each language. One such caption at any depth
// is enough.
bool usesLanguage(const Description& part, const Description& captions) {
    if (const auto key = part.find("caption")) {
        const auto caption = captions.find(key->text());
        if (!caption) key->fail(fmt::format("names no caption \"{}\"", key->text()));
        // A caption from the catalogue counts as differing by language without its table being
        // opened, even if the field turns out to hold "any".
        if (!caption->find("any") || caption->find("from")) return true;
    }
    if (const auto parts = part.find("parts")) {
        for (std::size_t i = 0; i < parts->size(); ++i) {
            if (usesLanguage(parts->at(i), captions)) return true;
        }
    }
    return false;
}

// Gathers the drawings of a part and all its descendants as job inputs. The set keeps a drawing
// used by several parts only once.
void collectDrawings(const Description& part, const fs::path& art, std::set<fs::path>& files) {
    if (const auto svg = part.find("svg")) files.insert(art / svg->text());
    if (const auto parts = part.find("parts")) {
        for (std::size_t i = 0; i < parts->size(); ++i) collectDrawings(parts->at(i), art, files);
    }
}

void writeScaled(JobOutput& out, const BuildSettings& settings, const std::string& file, Size size,
                 const std::function<Canvas(double)>& paint) {
    for (const int scale : settings.scales) {
        // Drops an enlargement if either side would pass the limit: 1200 by 600 is written at
        // scale 2 (2400) but not at scale 4 (4800). Exactly 4096 is still allowed, and a dropped
        // scale is not painted at all.
        if (scale > 1 && (size.width * scale > maxPicture || size.height * scale > maxPicture)) continue;
        // Cuts the four characters of ".png" so that the scale can be put into the name; `file`
        // must end in that extension.
        out.writePng(scaledName(file.substr(0, file.size() - 4), scale), paint(scale));
    }
}

void buildPicture(JobOutput& out, const BuildSettings& settings, const Toolkit& kit, const Description& captions,
                  const std::string& folder, const std::string& name, const Description& picture) {
    allowPartKeys(picture, true);
    if (!name.ends_with(".png")) picture.fail("a picture's name ends in .png");
    const std::pair<int, int> pictureSize = picture.at("size").size2();
    const int width = pictureSize.first, height = pictureSize.second;
    const Size size{double(width), double(height)};
    const bool ships = picture.get("ships", false);
    const bool localised = usesLanguage(picture, captions);
    std::vector<std::optional<Language>> variants;
    // One pass without a language is enough when the picture ships or no caption differs;
    // otherwise there is one pass, with its own output path, for each language.
    if (ships || !localised)
        variants.push_back(std::nullopt);
    else
        variants.assign(languages.begin(), languages.end());
    const auto place = [&](const std::optional<Language>& language, const std::string& file) {
        const std::string path = folder.empty() ? file : folder + "/" + file;
        // Shipping decides the place before language does. Pressed forms and masks go through here
        // too, and so land beside their picture.
        if (ships) return settings.shipped(path);
        return language ? settings.localised(*language, path) : settings.common(path);
    };
    for (const auto& language : variants) {
        const Lettering lettering{kit, captions, ships ? std::nullopt : language, settings.dataFolder};
        const auto painted = [&](double scale, bool pressed) {
            return Canvas::painted(width, height, scale, [&](cairo_t* c) {
                if (pressed)
                    paintPressed(c, lettering, picture, size);
                else
                    paintPart(c, lettering, picture, {0, 0, size.width, size.height});
            });
        };
        writeScaled(out, settings, place(language, name), size, [&](double s) { return painted(s, false); });
        if (const auto pressed = picture.find("pressed")) {
            writeScaled(out, settings, place(language, pressed->text()), size,
                        [&](double s) { return painted(s, true); });
        }
        if (const auto mask = picture.find("mask")) {
            // Made from the unpressed picture at the same scale, so mask and picture agree pixel
            // for pixel.
            writeScaled(out, settings, place(language, mask->text()), size,
                        [&](double s) { return maskOf(painted(s, false)); });
        }
    }
}

}  // namespace

std::string screenFolder(const fs::path& description, const fs::path& uiFolder) {
    const std::string folder = fs::relative(description, uiFolder).replace_extension().generic_string();
    // The whole relative path is compared, so only "top.json" directly in the folder means the
    // top; "boxmenu/top.json" still gives "boxmenu/top".
    return folder == "top" ? std::string() : folder;
}

std::vector<Job> screenPictureJobs(const BuildSettings& settings) {
    std::vector<Job> jobs;
    const fs::path folder = settings.artFolder / "ui";
    const Toolkit kit = Toolkit::load(settings.artFolder);
    std::vector<fs::path> descriptions;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // "templates.json" directly in this folder is not a description of pictures and would fail
        // the key check below.
        if (entry.path().extension() == ".json" && entry.path() != folder / "templates.json") {
            descriptions.push_back(entry.path());
        }
    }
    // Makes the order of the jobs independent of the order in which the file system lists the
    // folder.
    std::ranges::sort(descriptions);
    for (const auto& file : descriptions) {
        const Description description = Description::load(file);
        description.allowOnly({"about", "captions", "pictures"});
        // Every file of the toolkit is an input of every job, since any picture may use its
        // templates, palettes or styles.
        std::set<fs::path> inputs(kit.files().begin(), kit.files().end());
        inputs.insert(file);
        const Description pictures = description.at("pictures");
        for (const auto& name : pictures.keys()) collectDrawings(pictures.at(name), settings.artFolder, inputs);
        if (const auto captions = description.find("captions")) {
            for (const auto& key : captions->keys()) {
                if (const auto from = captions->at(key).find("from")) {
                    // Must name the same path that catalogueText opens, or the job would read a
                    // table it does not list among its inputs.
                    inputs.insert(settings.dataFolder / "gameDataSet" / from->text());
                }
            }
        }
        jobs.push_back({.name = "ui/" + fs::relative(file, folder).replace_extension().generic_string(),
                        .inputs = {inputs.begin(), inputs.end()},
                        .settings = fmt::format("scales {}", fmt::join(settings.scales, ",")),
                        .run = [settings, file](JobOutput& out) {
                            const Toolkit kit = Toolkit::load(settings.artFolder);
                            const Description description = Description::load(file);
                            // With no "captions" an empty set takes their place, so a part that
                            // still asks for a caption fails with the usual message.
                            const Description captions = description.find("captions")
                                                             ? description.at("captions")
                                                             : Description::parse("{}", file.string());
                            const Description pictures = description.at("pictures");
                            for (const auto& name : pictures.keys()) {
                                buildPicture(out, settings, kit, captions,
                                             screenFolder(file, settings.artFolder / "ui"), name, pictures.at(name));
                            }
                        }});
    }
    return jobs;
}

}  // namespace fivefold
