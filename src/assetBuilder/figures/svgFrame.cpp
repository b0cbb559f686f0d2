/*
 * Turns rig parts into SVG text by appending markup to one growing body string, so the order of
 * calls is the order of painting. Each part becomes a group with its transform, and the role of a
 * shape decides which elements are written for it. The closing step wraps the body in a document
 * that defines the gradients which those elements refer to by id. Tone is state: it affects shapes
 * drawn after it is set, not those already written.
 */
#include "assetBuilder/figures/svgFrame.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

namespace fivefold {

namespace {

constexpr const char* ink = "#2b1c33";

/// A colour darker (factor below 1) or lighter (above 1), as "#rrggbb".
std::string scaled(const std::string& colour, double factor) {
    unsigned r = 0, g = 0, b = 0;
    // Anything that does not yield three channels comes back unchanged. "#abc" is such a case: it
    // reads as ab and c, with nothing left for the third.
    if (std::sscanf(colour.c_str(), "#%02x%02x%02x", &r, &g, &b) != 3) return colour;
    const auto channel = [factor](unsigned value) {
        // Up to 1 the channel is multiplied; above 1 it moves towards 255 by the excess. So 100
        // becomes 50 at 0.5 and 177 at 1.5, the fraction being cut off.
        const double v = factor <= 1 ? value * factor : value + (255 - value) * (factor - 1);
        return static_cast<unsigned>(std::clamp(v, 0.0, 255.0));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(r), channel(g), channel(b));
}

// These roles get a fill, a light overlay and an outline. A new palette role must be added here or
// get its own branch in shape(), or it draws nothing.
bool shaded(const std::string& role) {
    return role == "skin" || role == "hair" || role == "main" || role == "second" || role == "trim" ||
           role == "metal" || role == "leather" || role == "cloak" || role == "cloakIn" || role == "wood" ||
           role == "fur" || role == "horn" || role == "scale" || role == "belly" || role == "gem";
}

}  // namespace

Palette completePalette(const Palette& own) {
    Palette palette{{"skin", "#f6d3b3"}, {"hair", "#e4572e"},  {"main", "#3d5fb8"},    {"second", "#2d3a66"},
                    {"trim", "#e8b640"}, {"metal", "#c9d2de"}, {"leather", "#7a4a2c"}, {"cloak", "#c2303c"},
                    {"eye", "#3a8fd8"},  {"white", "#fbf7f2"}, {"blush", "#f28a8a"},   {"mouth", "#9a2e3e"},
                    {"glow", "#fff2a0"}, {"gem", "#7fd8ff"},   {"wood", "#8a5a34"},    {"fur", "#efe6d8"},
                    {"horn", "#e8dcc0"}, {"scale", "#4f9a5a"}, {"belly", "#e8d8a0"},   {"ink", ink},
                    {"line", ink}};
    for (const auto& [role, colour] : own) palette[role] = colour;
    // Must follow the merge above, so that the lining comes from the figure's own cloak colour.
    // The default cloak "#c2303c" gives "#781d25".
    if (!own.count("cloakIn")) palette["cloakIn"] = scaled(palette["cloak"], 0.62);
    if (!own.count("halo")) palette["halo"] = palette["gem"];
    return palette;
}

SvgFrame::SvgFrame(int width, int height, Palette palette)
    : width_(width), height_(height), palette_(completePalette(palette)) {}

void SvgFrame::draw(const Part& part, const std::string& transform, double outline) {
    // The library returns an empty part for a missing optional piece; this leaves no empty group
    // behind.
    if (part.shapes.empty()) return;
    body_ += fmt::format("<g transform=\"{}\">\n", transform);
    for (const auto& s : part.shapes) shape(s, transform, outline);
    body_ += "</g>\n";
}

void SvgFrame::shape(const PartShape& s, const std::string&, double outline) {
    // The completed palette has no default for "shade", so this lookup may add an empty colour.
    // The branch for that role draws with ink and does not use it.
    const std::string colour = tone_ == 1 ? palette_[s.role] : scaled(palette_[s.role], tone_);
    const std::string& a = s.attributes;
    // A stroke width among the attributes marks a shape meant as a stroke, not as a filled area.
    const bool stroked = a.find("stroke-width") != std::string::npos;
    // Tested before the general stroke case, so that a line with its own width still gets ink. The
    // shape's attributes are appended as they stand and XML forbids repeated ones, so the art must
    // not set the caps or joins written here.
    if (s.role == "line") {
        body_ += fmt::format(
            "<{} fill=\"none\" stroke=\"{}\" {}stroke-linecap=\"round\" "
            "stroke-linejoin=\"round\" {}/>\n",
            s.element, ink, stroked ? "" : "stroke-width=\"1.7\" ", a);
    } else if (stroked) {
        // The role's colour goes to the stroke, with no overlay or ink outline.
        body_ += fmt::format("<{} fill=\"none\" stroke=\"{}\" stroke-linecap=\"round\" {}/>\n", s.element, colour, a);
    } else if (s.role == "ink") {
        body_ += fmt::format("<{} fill=\"{}\" {}/>\n", s.element, ink, a);
    } else if (s.role == "halo") {
        body_ += fmt::format("<{} fill=\"url(#halo)\" {}/>\n", s.element, a);
    } else if (s.role == "glow" || s.role == "blush" || s.role == "shade") {
        const char* opacity = s.role == "blush" ? "0.55" : s.role == "shade" ? "0.28" : "1";
        body_ += fmt::format("<{} fill=\"{}\" fill-opacity=\"{}\" {}/>\n", s.element,
                             s.role == "shade" ? std::string(ink) : colour, opacity, a);
    } else if (s.role == "eye") {
        // The same geometry is written twice: the plain colour, then a gradient that darkens the
        // top and lightens the bottom.
        body_ +=
            fmt::format("<{} fill=\"{}\" {}/>\n<{} fill=\"url(#iris)\" {}/>\n", s.element, colour, a, s.element, a);
    } else if (s.role == "white" || s.role == "mouth") {
        body_ += fmt::format("<{} fill=\"{}\" stroke=\"{}\" stroke-width=\"1.1\" stroke-linejoin=\"round\" {}/>\n",
                             s.element, colour, ink, a);
    } else if (shaded(s.role)) {
        // The outline is written last, as the overlay would otherwise tint the half of the stroke
        // that lies inside the shape.
        body_ += fmt::format("<{} fill=\"{}\" {}/>\n<{} fill=\"url(#cel)\" {}/>\n", s.element, colour, a, s.element, a);
        // A gem has a thinner outline: 1.4 where other shapes have 2.
        body_ += fmt::format("<{} fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\" {}/>\n",
                             s.element, ink, s.role == "gem" ? outline * 0.7 : outline, a);
    }
}

// Written outside any part's group, so the values are picture pixels. Call it before drawing the
// figure for the shadow to lie beneath.
void SvgFrame::groundShadow(double x, double y, double radiusX, double radiusY) {
    body_ += fmt::format(
        "<ellipse cx=\"{:.1f}\" cy=\"{:.1f}\" rx=\"{:.1f}\" ry=\"{:.1f}\" fill=\"{}\" "
        "fill-opacity=\"0.3\"/>\n",
        x, y, radiusX, radiusY, ink);
}

void SvgFrame::raw(const std::string& markup) {
    body_ += markup;
}

std::string SvgFrame::finish() const {
    // This method is const, so it needs at(), which would throw on a missing role; the
    // constructor's completed palette has this one.
    const std::string halo = palette_.at("halo");
    // Size and view box share the same numbers, making one unit one pixel. In "cel" two stops
    // share offset 0.6, which gives the shadow a hard edge. The body goes in as an argument, so
    // braces in it are not read as format fields.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<defs>\n"
        "<linearGradient id=\"cel\" x1=\"0.3\" y1=\"0\" x2=\"0.7\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.42\"/>"
        "<stop offset=\"0.34\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>"
        "<stop offset=\"0.6\" stop-color=\"#1a0c2a\" stop-opacity=\"0\"/>"
        "<stop offset=\"0.6\" stop-color=\"#1a0c2a\" stop-opacity=\"0.24\"/>"
        "<stop offset=\"1\" stop-color=\"#1a0c2a\" stop-opacity=\"0.3\"/></linearGradient>\n"
        "<linearGradient id=\"iris\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#1a0c2a\" stop-opacity=\"0.45\"/>"
        "<stop offset=\"0.5\" stop-color=\"#1a0c2a\" stop-opacity=\"0\"/>"
        "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0.35\"/></linearGradient>\n"
        "<radialGradient id=\"halo\"><stop offset=\"0\" stop-color=\"{2}\" stop-opacity=\"0.75\"/>"
        "<stop offset=\"1\" stop-color=\"{2}\" stop-opacity=\"0\"/></radialGradient>\n"
        "</defs>\n{3}</svg>\n",
        width_, height_, halo, body_);
}

}  // namespace fivefold
