#pragma once

#include <cstdint>

namespace fivefold {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

/// An upright rectangle, by its top-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    Rect intersection(const Rect& other) const {
        const double left = x > other.x ? x : other.x;
        const double top = y > other.y ? y : other.y;
        const double width = (right() < other.right() ? right() : other.right()) - left;
        const double height = (bottom() < other.bottom() ? bottom() : other.bottom()) - top;
        return {left, top, width > 0 ? width : 0, height > 0 ? height : 0};
    }
    /// Whether the two share any area; cheaper than intersection().empty().
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom() && !empty() &&
               !other.empty();
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform translation(Point by) { return {.tx = by.x, .ty = by.y}; }
    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Point position, Point scale, double degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const {
        const double width = (a < 0 ? -a : a) * rect.width + (c < 0 ? -c : c) * rect.height;
        const double height = (b < 0 ? -b : b) * rect.width + (d < 0 ? -d : d) * rect.height;
        const Point centre = apply(Point{rect.x + rect.width / 2, rect.y + rect.height / 2});
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    bool upright() const { return b == 0 && c == 0; }
    bool invertible() const { return a * d != b * c; }
    Transform inverse() const;

    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

/// Components from 0 to 1.
struct Color {
    float red = 1, green = 1, blue = 1, alpha = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }

    friend Color operator*(Color a, Color b) {
        return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
    }
    friend bool operator==(Color, Color) = default;
};

}  // namespace fivefold
