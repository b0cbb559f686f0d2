/*
 * Makes painters for the pictures of a card: a crop of its figure over a backdrop, and its
 * lettered name. readCardPictureKinds checks the kinds first, because the later steps treat an
 * unknown word as some default instead of refusing it. cardPicturePainter then poses the figure,
 * chooses the zoom and ground point that bring the wanted part into view, and parses figure and
 * backdrop before it returns. cardNamePainter likewise settles size and position up front, so the
 * painters themselves only draw what they hold.
 */
#include "assetBuilder/figures/cardPictures.h"

#include <fstream>
#include <memory>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetBuilder/core/svgPicture.h"
#include "assetBuilder/core/textPainter.h"
#include "assetBuilder/figures/figureError.h"
#include "assetBuilder/figures/figureJson.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;

/// Backdrop colours by card property 0, 1, 2: light, deep.
constexpr std::array<std::pair<const char*, const char*>, 3> propertyColours{
    {{"#f08a5a", "#7a1e2a"}, {"#6ab4f0", "#1e2e7a"}, {"#8ad07a", "#1e5a3a"}}};

/// Where the crop centres, in figure units from the point under the figure.
std::pair<double, double> focusPoint(const FigureLook& look, const std::string& focus) {
    // Up is negative. With legs and headScale both 1 the hip lies 36 above the ground, so the face
    // is at y = -(36 + 40 + 31) = -107 and the chest at -(36 + 18 + 33) = -87.
    if (look.plan == "humanoid") {
        const double hip = 36 * look.legs;
        if (focus == "face") return {-4, -(hip + 40 + 31 * look.headScale)};
        return {-2, -(hip + 18 + 33 * look.headScale)};
    }
    // The head's anchor is relative to the body's, so the two are added. With the body at (0, -40)
    // and the head at (-20, -10), the face is at (-44, -58) and the chest, taken halfway along the
    // neck, at (-16, -51).
    const auto [bodyX, bodyY] = look.anchor("body");
    const auto [headX, headY] = look.anchor("head");
    if (focus == "face") return {bodyX + headX - 24, bodyY + headY - 8};
    return {bodyX + headX * 0.5 - 6, bodyY + headY * 0.5 - 6};
}

// Returns a complete SVG for every kind. "none" matches no branch and leaves only the unused
// gradients, a transparent picture, so the painter can draw the ground without asking. A property
// outside 0 to 2 takes the nearest colours.
std::string backdrop(const std::string& kind, int width, int height, int property) {
    const auto [light, deep] = propertyColours[std::clamp(property, 0, 2)];
    const std::string gradients = fmt::format(
        "<defs><linearGradient id=\"bg\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"{0}\"/>"
        "<stop offset=\"1\" stop-color=\"{1}\"/></linearGradient><radialGradient id=\"glow\" cx=\"0.5\" cy=\"0.42\" "
        "r=\"0.5\"><stop offset=\"0\" stop-color=\"#fff6d8\" stop-opacity=\"0.75\"/><stop offset=\"1\" "
        "stop-color=\"#fff6d8\" stop-opacity=\"0\"/></radialGradient></defs>",
        light, deep);
    std::string body;
    if (kind == "card") {
        body = fmt::format("<rect width=\"{0}\" height=\"{1}\" fill=\"url(#bg)\"/>", width, height);
        // Nine rays meet in the middle at 45% of the height. At a width of 160 the first spans -30
        // to 10 along the top and the last 130 to 170; their ends lie at y = -20, so they are
        // hidden above the edge.
        for (int ray = 0; ray < 9; ++ray)
            body += fmt::format("<path d=\"M{0},{1} L{2},-20 L{3},-20 Z\" fill=\"#ffffff\" fill-opacity=\"0.08\"/>",
                                width / 2, height * 0.45, ray * width / 8.0 - 30, ray * width / 8.0 + 10);
        body += fmt::format("<ellipse cx=\"{0}\" cy=\"{1}\" rx=\"{2}\" ry=\"{3}\" fill=\"url(#glow)\"/>", width / 2,
                            height * 0.45, width * 0.55, height * 0.4);
        body += fmt::format(
            "<path d=\"M0,{0} C{1},{2} {3},{2} {4},{0} L{4},{5} L0,{5} Z\" fill=\"{6}\" "
            "fill-opacity=\"0.55\"/>",
            height * 0.84, width * 0.3, height * 0.8, width * 0.7, width, height, deep);
        // Strokes are centred on their outline: the gold one, 6 wide and inset by 3, covers units
        // 0 to 6 from the edge, and the dark one covers 7 to 9. Changing a width means changing
        // its inset too.
        body += fmt::format(
            "<rect x=\"3\" y=\"3\" width=\"{0}\" height=\"{1}\" rx=\"10\" fill=\"none\" "
            "stroke=\"#e8b640\" stroke-width=\"6\"/><rect x=\"8\" y=\"8\" width=\"{2}\" height=\"{3}\" "
            "rx=\"7\" fill=\"none\" stroke=\"#2b1c33\" stroke-width=\"2\"/>",
            width - 6, height - 6, width - 16, height - 16);
    } else if (kind == "tile") {
        body = fmt::format(
            "<rect width=\"{0}\" height=\"{1}\" rx=\"8\" fill=\"url(#bg)\"/><ellipse cx=\"{2}\" "
            "cy=\"{3}\" rx=\"{4}\" ry=\"{5}\" fill=\"url(#glow)\"/>",
            width, height, width / 2, height * 0.4, width * 0.6, height * 0.5);
    } else if (kind == "disc") {
        // The rim's radius is r - 2 and its stroke 3 wide, so it ends half a unit inside the
        // picture. The painter strokes the same ring again over the figure, so the two radii,
        // widths and colours have to stay alike.
        const double r = std::min(width, height) / 2.0;
        body = fmt::format(
            "<circle cx=\"{0}\" cy=\"{1}\" r=\"{2}\" fill=\"url(#bg)\" stroke=\"#e8b640\" "
            "stroke-width=\"3\"/><circle cx=\"{0}\" cy=\"{1}\" r=\"{3}\" fill=\"url(#glow)\"/>",
            width / 2.0, height / 2.0, r - 2, r * 0.8);
    }
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\">{2}{3}</svg>", width,
                       height, gradients, body);
}

}  // namespace

std::vector<CardPictureKind> readCardPictureKinds(const std::filesystem::path& file) {
    const Json json = readFigureJson(file);
    std::vector<CardPictureKind> kinds;
    // Each key is the folder of one kind, except "_", which is skipped. The JSON object keeps its
    // keys sorted, so the kinds come out in the order of their folders and not of the file.
    for (const auto& [folder, body] : json.items()) {
        if (folder == "_") continue;
        CardPictureKind kind{.folder = folder};
        const Json size = body.value("size", Json::array());
        if (size.size() != 2) throw FigureError(file.string(), folder + ".size", "a size is [width, height]");
        kind.width = size[0];
        kind.height = size[1];
        kind.focus = body.value("focus", "face");
        // focusPoint takes anything but "face" for the chest, so a misspelt focus has to be
        // stopped here.
        if (kind.focus != "face" && kind.focus != "chest" && kind.focus != "whole")
            throw FigureError(file.string(), folder + ".focus", "not face, chest or whole");
        // The default suits a crop, where the span is in figure units. For "whole" the number is a
        // share of the picture, so such a kind has to give its own.
        kind.span = body.value("span", 80.0);
        kind.backdrop = body.value("backdrop", "none");
        if (kind.backdrop != "none" && kind.backdrop != "card" && kind.backdrop != "tile" && kind.backdrop != "disc")
            throw FigureError(file.string(), folder + ".backdrop", "not none, card, tile or disc");
        kind.mirror = body.value("mirror", false);
        kinds.push_back(kind);
    }
    return kinds;
}

Painter cardPicturePainter(const FigureKit& kit, const FigureLook& look, const CardPictureKind& kind, int property) {
    Pose pose = kind.backdrop == "card" ? kit.pose(look, "in", 1) : kit.pose(look, "standby", 0);
    pose.flip = kind.mirror;
    if (kind.backdrop != "card") pose.face = "calm";
    const double side = kind.mirror ? -1 : 1;
    Stage stage{kind.width, kind.height, 0, 0, 1, kind.backdrop == "card"};
    // A figure reaching from (-40, -110) to (40, -10) in a 100 x 100 picture with span 0.9 gets
    // zoom 0.9 * min(1.25, 1) = 0.9. Its ground point is then x = 50 and y = 53 + 60 * 0.9 = 107,
    // which sets its middle slightly below the picture's.
    if (kind.focus == "whole") {
        const auto [left, top, right, bottom] = kit.extent(look, pose);
        stage.zoom = kind.span * std::min(kind.width / (right - left), kind.height / (bottom - top));
        stage.groundX = kind.width / 2.0 - (left + right) / 2 * stage.zoom * side;
        stage.groundY = kind.height * 0.53 - (top + bottom) / 2 * stage.zoom;
    } else {
        // The ground point is placed so that the focus lands in the centre. With width and height
        // 160 and span 80 the zoom is 2; a face at (-4, -107) puts the ground at x = 88, or 72
        // when mirrored, and at y = 294, far below the picture.
        const auto [x, y] = focusPoint(look, kind.focus);
        stage.zoom = kind.width / kind.span;
        stage.groundX = kind.width / 2.0 - x * stage.zoom * side;
        stage.groundY = kind.height / 2.0 - y * stage.zoom;
    }
    // Shared pointers let copies of the painter use the same parsed pictures.
    auto figure =
        std::make_shared<SvgPicture>(SvgPicture::parse(kit.draw(look, pose, stage), look.id + " " + kind.folder));
    auto ground = std::make_shared<SvgPicture>(
        SvgPicture::parse(backdrop(kind.backdrop, kind.width, kind.height, property), "backdrop"));
    const Rect whole{0, 0, double(kind.width), double(kind.height)};
    const bool medallion = kind.backdrop == "disc";
    return [figure, ground, whole, medallion](cairo_t* context) {
        ground->draw(context, whole);
        if (!medallion) return figure->draw(context, whole);
        // A medallion holds its figure within its rim, so that no ear, hat or flank is cut off by the square.
        const double cx = whole.width / 2, cy = whole.height / 2, r = std::min(cx, cy) - 2;
        // For a 100 x 100 picture r is 48: the clip ends at 46.5, just where the ring of 46.5 to
        // 49.5 begins. The restore has to come before the ring, or the clip would hide it.
        cairo_save(context);
        cairo_arc(context, cx, cy, r - 1.5, 0, 2 * std::numbers::pi);
        cairo_clip(context);
        figure->draw(context, whole);
        cairo_restore(context);
        cairo_arc(context, cx, cy, r, 0, 2 * std::numbers::pi);
        cairo_set_source_rgb(context, 0xe8 / 255.0, 0xb6 / 255.0, 0x40 / 255.0);
        cairo_set_line_width(context, 3);
        cairo_stroke(context);
    };
}

Painter cardNamePainter(const std::string& name, Language language, int width, int height) {
    TextStyle style{.language = std::string(pangoLanguage(language)),
                    .size = height * 0.62,
                    .fill = Color::rgb(0xfff4d0),
                    .fillBottom = Color::rgb(0xe8b640),
                    .outlineWidth = 3.5,
                    .shadowDrop = 2};
    while (style.size > 10 && measureText(style, name).width > width - 10) style.size -= 1;
    const TextMeasure measure = measureText(style, name);
    // Checked while the painter is made, so a missing glyph stops the build with the card's name
    // and is not drawn.
    if (!hasAllGlyphs(style, name)) throw BuildError("card name \"" + name + "\" has a character without a glyph");
    const Point at{(width - measure.width) / 2, (height - measure.height) / 2};
    return [style, name, at](cairo_t* context) { drawText(context, style, name, at); };
}

}  // namespace fivefold
