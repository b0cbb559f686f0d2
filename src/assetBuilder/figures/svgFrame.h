#pragma once

#include <map>
#include <string>

#include "assetBuilder/figures/partLibrary.h"

namespace fivefold {

/// Colours by palette role ("skin" -> "#f6d3b3"); roles a figure leaves out take the house defaults.
using Palette = std::map<std::string, std::string>;

/// The colour of every role for a figure: its own palette over the defaults, with the derived tones filled in.
Palette completePalette(const Palette& own);

/// One picture in the house style, written as SVG: every shape gets its palette colour, one shadow tone, a soft
/// top light and a dark ink outline. Coordinates are pixels of the picture.
class SvgFrame {
public:
    SvgFrame(int width, int height, Palette palette);

    /// Draws a part with the given transform (SVG transform list, outermost first).
    void draw(const Part& part, const std::string& transform, double outline = 2.0);
    /// The soft shadow on the ground under a figure.
    void groundShadow(double x, double y, double radiusX, double radiusY);
    /// Colours of the parts drawn from now on, darkened (below 1) for limbs on the far side.
    void setTone(double tone) { tone_ = tone; }
    /// Raw SVG markup, for effects that are not rig parts.
    void raw(const std::string& markup);

    std::string finish() const;

private:
    void shape(const PartShape& shape, const std::string& transform, double outline);

    int width_;
    int height_;
    Palette palette_;
    std::string body_;
    double tone_ = 1;
};

}  // namespace fivefold
