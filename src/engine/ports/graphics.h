#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace fivefold {

/// A picture ready to draw. Its measures are content units, whichever "@2x" or "@4x" variant was loaded.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Size size() const = 0;
    /// From 0 to 1; 0 outside the picture.
    virtual double opacityAt(Point point) const = 0;
};

enum class Align { left, centre, right };

struct TextStyle {
    double size = 24;  ///< The em, in content units.
    Color color;
    bool bold = false;
    double width = 0;  ///< Wraps at this width, and the text is then this wide; 0 for no wrapping.
    Align align = Align::left;
    double outline = 0;  ///< Width of a dark edge around the letters, for text over pictures.

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A part of a texture, put on the screen.
struct Quad {
    const Texture* texture = nullptr;  ///< Null for a plain fill.
    Rect source;                       ///< Within the texture, in its content units (those of Texture::size()).
    Transform transform;               ///< Takes (0, 0) to (source.width, source.height) into content units.
    Color color;                       ///< Multiplies the texture.
    double brightness = 0;             ///< Added to every colour component, from 0 to 1.
};

/// Receives one frame, back to front, in content units.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The whole window: the content area and the letter-box margins around it.
    virtual Rect visibleArea() const = 0;

    virtual void draw(const Quad& quad) = 0;
    /// Limits drawing to `area`, which lies within any limit set before.
    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;
    /// What is drawn until popMask() shows only as far as `mask` is opaque.
    virtual void pushMask(const Quad& mask) = 0;
    virtual void popMask() = 0;
};

/// Makes textures. Equal requests share one, which is released with its last user.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Null when the file is missing or damaged.
    virtual std::shared_ptr<Texture> loadPicture(std::string_view file) = 0;
    /// Never null; the empty text is one line high and 0 wide.
    virtual std::shared_ptr<Texture> renderText(std::string_view text, const TextStyle& style) = 0;
    /// Screen pixels to one content unit; at least 1.
    virtual double contentScale() const = 0;
};

}  // namespace fivefold
