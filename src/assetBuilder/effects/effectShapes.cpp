/*
 * Turns one JSON layer of an effect into SVG markup for a moment `t`. effectLayerSvg maps `t` to
 * the layer's own progress, wraps the layer in Values and picks the branch for its shape. Each
 * number is looked up through Values, so a list in the JSON animates it without the shape code
 * knowing. The small helpers return attributes or path data that the branches join into elements.
 * Nothing is kept between calls but the caller's gradient counter, and the randomness comes from
 * seeds, so the same input gives the same text.
 */
#include "assetBuilder/effects/effectShapes.h"

#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetBuilder/figures/figureError.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;
constexpr double pi = std::numbers::pi;
constexpr const char* ink = "#2b1c33";
constexpr double sparkRim = 0.5;  ///< Sparks are small: half the rim of a large shape.

/// A layer's numbers at its own progress `u` from 0 to 1.
class Values {
public:
    // Keeps a reference to the layer, which must outlive this object. The file and key serve only
    // the error message.
    Values(const Json& layer, double u, std::string file, std::string key)
        : layer_(layer), u_(u), file_(std::move(file)), key_(std::move(key)) {}

    double operator()(const char* name, double otherwise = 0) const {
        if (!layer_.contains(name)) return otherwise;
        const Json& value = layer_[name];
        if (value.is_number()) return value.get<double>();
        if (value.is_array() && value.size() >= 2 && value[0].is_number()) {
            // More than two values are keys spread evenly over the layer's time.
            const double position = u_ * double(value.size() - 1);
            const auto index = std::min<std::size_t>(std::size_t(position), value.size() - 2);
            // The list [0, 10, 4] at u = 0.75 gives position 1.5, so index 1 and f 0.5: 10 x 0.5 +
            // 4 x 0.5 = 7. At u = 1 the index is held at the last pair and f is 1, which gives the
            // last value without reading past the end.
            const double f = position - double(index);
            return value[index].get<double>() * (1 - f) + value[index + 1].get<double>() * f;
        }
        throw FigureError(file_, key_ + "." + name, "a number, or a list of numbers to run through");
    }
    std::string colour(const char* name = "colour", const char* otherwise = "#ffffff") const {
        return layer_.value(name, std::string(otherwise));
    }
    std::string text(const char* name) const { return layer_.value(name, std::string()); }

private:
    const Json& layer_;
    double u_;
    std::string file_;
    std::string key_;
};

/// The same pseudo-random numbers for the same seed, so that every build draws the same sparks.
double noise(int seed, int index) {
    // Keeps the fraction of a large, fast-changing number. The result hangs on seed and index
    // alone, so callers add offsets such as 100 or 200 to the index to draw separate values for
    // one spark.
    const double v = std::sin(double(seed) * 12.9898 + double(index) * 78.233) * 43758.5453;
    return v - std::floor(v);
}

/// The whole shape fades as one, its rim with it: a fill and a rim that each fade on their own mix into mud where
/// they overlap.
std::string fill(const Values& v) {
    return fmt::format("fill=\"{}\" opacity=\"{:.3f}\"", v.colour(), std::clamp(v("alpha", 1), 0.0, 1.0));
}

/// The ink rim of a shape; `share` thins it for small shapes.
std::string outline(const Values& v, double share = 1) {
    // Begins with a space and fill does not, so the two can be joined directly. Without a positive
    // "outline" it adds nothing.
    return v("outline") > 0 ? fmt::format(" stroke=\"{}\" stroke-width=\"{:.2f}\" stroke-linejoin=\"round\"", ink,
                                          v("outline") * share)
                            : std::string();
}

// A soft disc: full alpha in the middle, half at 45% of the radius, none at the edge. The gradient
// is found by its id, so `id` must be unique within the finished document.
std::string glowDisc(double x, double y, double r, const std::string& colour, double alpha, int id) {
    return fmt::format(
        "<radialGradient id=\"g{0}\"><stop offset=\"0\" stop-color=\"{1}\" stop-opacity=\"{2:.3f}\"/>"
        "<stop offset=\"0.45\" stop-color=\"{1}\" stop-opacity=\"{3:.3f}\"/><stop offset=\"1\" "
        "stop-color=\"{1}\" stop-opacity=\"0\"/></radialGradient><circle cx=\"{4:.2f}\" cy=\"{5:.2f}\" "
        "r=\"{6:.2f}\" fill=\"url(#g{0})\"/>",
        id, colour, alpha, alpha * 0.5, x, y, std::max(r, 0.1));
}

// Two quadratic curves between the same end points, bulging to r and to r - thickness. A curve's
// middle is a quarter of each end plus half the control point, so the control is twice the middle
// less the mean of the ends. With r 60, thickness 14, start -60 and sweep 120, the ends lie at x
// 30 and the controls at 2 x 60 - 30 = 90 and 2 x 46 - 30 = 62.
std::string crescent(double x, double y, double r, double thickness, double start, double sweep) {
    const auto point = [&](double radius, double degrees) {
        return std::pair{x + radius * std::cos(degrees * pi / 180), y + radius * std::sin(degrees * pi / 180)};
    };
    const auto [ax, ay] = point(r, start);
    const auto [bx, by] = point(r, start + sweep);
    const auto [cx, cy] = point(r - thickness, start + sweep / 2);
    const auto [mx, my] = point(r, start + sweep / 2);
    return fmt::format("M{:.2f},{:.2f} Q{:.2f},{:.2f} {:.2f},{:.2f} Q{:.2f},{:.2f} {:.2f},{:.2f} Z", ax, ay,
                       2 * mx - (ax + bx) / 2, 2 * my - (ay + by) / 2, bx, by, 2 * cx - (ax + bx) / 2,
                       2 * cy - (ay + by) / 2, ax, ay);
}

std::string star(double x, double y, double r, double inner, double rotation, int points) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? r : r * inner;
        // The corners alternate between r and r x inner: 4 points make 8 corners, 45 degrees
        // apart. Taking off a quarter turn puts the first one at the top, as y grows downwards.
        const double a = (rotation + 180.0 * i / points) * pi / 180 - pi / 2;
        d += fmt::format("{}{:.2f},{:.2f} ", i == 0 ? "M" : "L", x + radius * std::cos(a), y + radius * std::sin(a));
    }
    return d + "Z";
}

}  // namespace

std::string effectLayerSvg(const Json& layer, double t, const std::string& file, const std::string& key,
                           int& gradientIds) {
    const Json span = layer.value("t", Json::array({0, 1}));
    const double start = span[0].get<double>(), end = span[1].get<double>();
    // The small tolerance keeps a layer visible at its very ends despite rounding. Outside its
    // span a layer gives no markup and is not checked further, so a wrong shape name shows only at
    // a time when the layer is on.
    if (t < start - 1e-9 || t > end + 1e-9) return "";
    // A span of 0.2 to 0.6 at t = 0.3 gives u = 0.25. A span without length stays at u = 0 rather
    // than dividing by zero.
    const double u = end > start ? (t - start) / (end - start) : 0;
    const Values v(layer, u, file, key);
    const std::string shape = layer.value("shape", std::string());
    const double x = v("x"), y = v("y");
    // Every visible layer takes a number, though only a disc uses it. Layers of one document must
    // share the counter, or their gradients would clash.
    const int id = ++gradientIds;
    if (shape == "disc") return glowDisc(x, y, v("r"), v.colour(), std::clamp(v("alpha", 1), 0.0, 1.0), id);
    if (shape == "ring") {
        // The rim and the band fade together: a band laid at its own opacity over a fading rim turns to mud.
        const auto circle = [&](const std::string& colour, double width) {
            return fmt::format(
                "<circle cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.2f}\" fill=\"none\" stroke=\"{}\" "
                "stroke-width=\"{:.2f}\"/>",
                x, y, std::max(v("r"), 0.1), colour, width);
        };
        const double width = std::max(v("width", 4), 0.1);
        // The ink circle lies beneath and is wider by the outline on both sides: band 4 and
        // outline 2 give ink 8 wide, of which 2 shows on each side.
        return fmt::format("<g opacity=\"{:.3f}\">{}{}</g>", std::clamp(v("alpha", 1), 0.0, 1.0),
                           v("outline") > 0 ? circle(ink, width + 2 * v("outline")) : "", circle(v.colour(), width));
    }
    if (shape == "slash")
        return fmt::format("<path d=\"{}\" {}{} transform=\"rotate({:.2f} {:.2f} {:.2f})\"/>",
                           crescent(x, y, v("r", 60), v("thickness", 14), v("start", -60), v("sweep", 120)), fill(v),
                           outline(v), v("rotation"), x, y);
    if (shape == "star")
        return fmt::format("<path d=\"{}\" {}{}/>",
                           star(x, y, v("r", 20), v("inner", 0.3), v("rotation"), int(v("points", 4))), fill(v),
                           outline(v));
    if (shape == "rays") {
        std::string out;
        const int count = int(v("count", 8));
        for (int i = 0; i < count; ++i) {
            const double a = (v("rotation") + 360.0 * i / count) * pi / 180;
            // The width is an angle to each side, so 6 makes a ray 12 degrees wide. Its tip is at
            // r0 and its broad end at r1.
            const double w = v("width", 6) * pi / 180;
            const double r0 = v("r0", 10), r1 = v("r1", 100);
            out += fmt::format("<path d=\"M{:.2f},{:.2f} L{:.2f},{:.2f} L{:.2f},{:.2f} Z\" {}/>", x + r0 * std::cos(a),
                               y + r0 * std::sin(a), x + r1 * std::cos(a - w), y + r1 * std::sin(a - w),
                               x + r1 * std::cos(a + w), y + r1 * std::sin(a + w), fill(v) + outline(v));
        }
        return out;
    }
    if (shape == "sparks") {
        std::string out;
        const int count = int(v("count", 12)), seed = int(v("seed", 1));
        const std::string form = v.text("form").empty() ? "dot" : v.text("form");
        for (int i = 0; i < count; ++i) {
            // The spread is centred on the angle: angle 90 and spread 60 send sparks between 60
            // and 120 degrees.
            const double a = (v("angle") + v("spreadAngle", 360) * (noise(seed, i) - 0.5)) * pi / 180;
            // A spark travels between 0.4 and 1 times r. With r 100 and noise 0.5 that is 70, so
            // 35 at u = 0.5; if "grow" is 0 or less, it stands at full reach from the start.
            const double reach = v("r", 100) * (0.4 + 0.6 * noise(seed, i + 100)) * (v("grow", 1) > 0 ? u : 1);
            const double px = x + reach * std::cos(a) + v("driftX") * u, py = y + reach * std::sin(a) + v("driftY") * u;
            const double size = v("size", 5) * (0.5 + noise(seed, i + 200));
            // Any form other than "star" and "petal" is drawn as a dot. A petal also makes half a
            // turn over the layer's time.
            if (form == "star")
                out += fmt::format("<path d=\"{}\" {}{}/>", star(px, py, size * 1.6, 0.3, noise(seed, i) * 90, 4),
                                   fill(v), outline(v, sparkRim));
            else if (form == "petal")
                out += fmt::format(
                    "<ellipse cx=\"{:.2f}\" cy=\"{:.2f}\" rx=\"{:.2f}\" ry=\"{:.2f}\" {} "
                    "transform=\"rotate({:.1f} {:.2f} {:.2f})\"/>",
                    px, py, size, size * 0.45, fill(v) + outline(v, sparkRim), noise(seed, i + 300) * 360 + u * 180, px,
                    py);
            else
                out += fmt::format("<circle cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.2f}\" {}{}/>", px, py, size, fill(v),
                                   outline(v, sparkRim));
        }
        return out;
    }
    if (shape == "bolt") {
        const double x2 = v("x2"), y2 = v("y2");
        const int seed = int(v("seed", 1)), steps = int(v("steps", 7));
        std::string d = fmt::format("M{:.2f},{:.2f}", x, y);
        for (int i = 1; i <= steps; ++i) {
            const double f = double(i) / steps;
            // The last step has no jitter, so the bolt ends exactly at x2, y2. A jitter of 30
            // moves the other corners by up to 15 sideways and 0.3 of that vertically, the same
            // way at every moment for the same seed.
            const double jitter = i == steps ? 0 : (noise(seed, i) - 0.5) * v("jitter", 30);
            d += fmt::format(" L{:.2f},{:.2f}", x + (x2 - x) * f + jitter, y + (y2 - y) * f + jitter * 0.3);
        }
        const auto stroke = [&](const std::string& colour, double width) {
            return fmt::format(
                "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{:.2f}\" stroke-linejoin=\"round\"/>", d,
                colour, width);
        };
        const double width = v("width", 8);
        // One path stroked up to three times, from wide to narrow: ink rim, colour, and a white
        // core of 0.35 of the width. The group's opacity fades them as one.
        return fmt::format("<g opacity=\"{:.3f}\">{}{}{}</g>", std::clamp(v("alpha", 1), 0.0, 1.0),
                           v("outline") > 0 ? stroke(ink, width + 2 * v("outline")) : "", stroke(v.colour(), width),
                           stroke("#ffffff", width * 0.35));
    }
    // The drawing has its foot at 0,0 and its tip at 0,-36, so the flame stands on x, y and grows
    // upwards from there with its size.
    if (shape == "flame")
        return fmt::format(
            "<path d=\"M0,0 C-10,0 -14,-8 -10,-16 C-8,-22 -2,-24 0,-36 C4,-26 12,-20 10,-10 "
            "C9,-3 6,0 0,0 Z\" {}{} transform=\"translate({:.2f},{:.2f}) scale({:.3f}) "
            "rotate({:.2f})\"/>",
            fill(v), outline(v), x, y, v("size", 1), v("rotation"));
    if (shape == "rect")
        return fmt::format("<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\" rx=\"{:.2f}\" {}{}/>", x,
                           y, std::max(v("w", 10), 0.1), std::max(v("h", 10), 0.1), v("rx"), fill(v), outline(v));
    // SVG applies the last transform first: the path is scaled and turned about its own origin,
    // then moved to x, y. The rim is scaled along with it.
    if (shape == "path")
        return fmt::format(
            "<path d=\"{}\" {}{} transform=\"translate({:.2f},{:.2f}) rotate({:.2f}) "
            "scale({:.3f},{:.3f})\"/>",
            v.text("d"), fill(v), outline(v), x, y, v("rotation"), v("scale", 1) * v("scaleX", 1),
            v("scale", 1) * v("scaleY", 1));
    // Here x, y is the middle of the baseline. The rim defaults to 3, unlike the other shapes, and
    // is painted before the fill so that it does not eat into the letters.
    if (shape == "text")
        return fmt::format(
            "<text x=\"{:.2f}\" y=\"{:.2f}\" font-family=\"Roboto Slab\" font-weight=\"700\" "
            "font-size=\"{:.2f}\" text-anchor=\"middle\" {} stroke=\"{}\" stroke-width=\"{:.2f}\" "
            "paint-order=\"stroke\" transform=\"rotate({:.2f} {:.2f} {:.2f})\">{}</text>",
            x, y, v("size", 24), fill(v), ink, v("outline", 3), v("rotation"), x, y, v.text("text"));
    throw FigureError(file, key + ".shape", "no shape \"" + shape + "\"");
}

}  // namespace fivefold
