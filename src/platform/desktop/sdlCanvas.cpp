#include "platform/desktop/sdlCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fivefold {

namespace {

Uint8 byte(float part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.f, 1.f) * 255));
}

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            a.color,
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

/// Keeps the part of `polygon` on the inner side of one edge of the clip; `distance` is positive inside.
template <class Distance>
ClippedPiece cutBy(const ClippedPiece& polygon, Distance distance) {
    ClippedPiece kept;
    for (int i = 0; i < polygon.count; ++i) {
        const SDL_Vertex& from = polygon.corners[i];
        const SDL_Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float a = distance(from);
        const float b = distance(to);
        if (a >= 0) kept.corners[kept.count++] = from;
        if ((a >= 0) != (b >= 0)) kept.corners[kept.count++] = between(from, to, a / (a - b));
    }
    return kept;
}

/// The part of a drawn quad that lies within `clip`, with its texture coordinates. The software renderer of the SDL
/// release we build on can crash on triangles that reach past the target, so none is sent to it.
ClippedPiece clipped(const std::array<SDL_Vertex, 4>& quad, const SDL_Rect& clip) {
    ClippedPiece polygon;
    for (const SDL_Vertex& corner : quad) polygon.corners[polygon.count++] = corner;
    const auto left = static_cast<float>(clip.x);
    const auto top = static_cast<float>(clip.y);
    const auto right = static_cast<float>(clip.x + clip.w);
    const auto bottom = static_cast<float>(clip.y + clip.h);
    polygon = cutBy(polygon, [left](const SDL_Vertex& v) { return v.position.x - left; });
    polygon = cutBy(polygon, [right](const SDL_Vertex& v) { return right - v.position.x; });
    polygon = cutBy(polygon, [top](const SDL_Vertex& v) { return v.position.y - top; });
    polygon = cutBy(polygon, [bottom](const SDL_Vertex& v) { return bottom - v.position.y; });
    return polygon;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    if (!SDL_IntersectRect(&a, &b, &result)) return {a.x, a.y, 0, 0};
    return result;
}

}  // namespace

void SdlCanvas::begin(const Transform& view, const Rect& visible, SDL_Point pixels) {
    view_ = view;
    visible_ = visible;
    pixels_ = pixels;
    clips_.assign(1, SDL_Rect{0, 0, pixels.x, pixels.y});
    layers_.clear();
    applyClip();
}

void SdlCanvas::applyClip() {
    // No clip at all for the whole target: the software renderer blits faster without one.
    const SDL_Rect& clip = clips_.back();
    const bool whole = clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= pixels_.x && clip.y + clip.h >= pixels_.y;
    SDL_RenderSetClipRect(renderer_, whole ? nullptr : &clip);
}

void SdlCanvas::draw(const Quad& quad) {
    const SDL_Rect& clip = clips_.back();
    if (clip.w <= 0 || clip.h <= 0 || quad.color.alpha <= 0) return;
    const auto* picture = dynamic_cast<const SdlPicture*>(quad.texture);
    if (quad.texture && (!picture || !picture->loaded() || picture->size().width <= 0 || picture->size().height <= 0)) {
        return;
    }
    const Transform full = view_ * quad.transform;
    const float brightness = static_cast<float>(std::clamp(quad.brightness, 0.0, 1.0));
    // A plain fill takes the brightness at once; a picture takes it from its silhouette.
    const float lift = picture ? 0.f : brightness;
    const SDL_Color colour{byte(quad.color.red + lift), byte(quad.color.green + lift), byte(quad.color.blue + lift),
                           byte(quad.color.alpha)};
    const Uint8 lit = picture ? byte(brightness) : 0;
    if (picture && full.upright() && copyUpright(*picture, quad.source, full, colour, lit)) return;
    drawGeometry(picture, quad.source, full, colour, lit);
}

bool SdlCanvas::copyUpright(const SdlPicture& picture, const Rect& source, const Transform& full, SDL_Color colour,
                            Uint8 brightness) {
    const SDL_Point pixels = picture.pixelSize();
    const double across = pixels.x / picture.size().width;
    const double down = pixels.y / picture.size().height;
    const Rect exact{source.x * across, source.y * down, source.width * across, source.height * down};
    const SDL_Rect part{static_cast<int>(std::lround(exact.x)), static_cast<int>(std::lround(exact.y)),
                        static_cast<int>(std::lround(exact.width)), static_cast<int>(std::lround(exact.height))};
    // A part that does not fall on whole pixels is left to the general path; a picture of a density that is no whole
    // number (resampled to the target's) takes the nearest pixels, less than half a pixel away.
    const bool fractional = std::abs(across - std::round(across)) > 1e-3 || std::abs(down - std::round(down)) > 1e-3;
    constexpr double dust = 1e-3;
    if (!fractional && (std::abs(part.x - exact.x) > dust || std::abs(part.y - exact.y) > dust ||
                        std::abs(part.w - exact.width) > dust || std::abs(part.h - exact.height) > dust)) {
        return false;
    }
    SDL_FRect place{static_cast<float>(full.tx), static_cast<float>(full.ty), static_cast<float>(full.a * source.width),
                    static_cast<float>(full.d * source.height)};
    int flip = SDL_FLIP_NONE;
    if (place.w < 0) place.x += place.w, place.w = -place.w, flip |= SDL_FLIP_HORIZONTAL;
    if (place.h < 0) place.y += place.h, place.h = -place.h, flip |= SDL_FLIP_VERTICAL;
    // Drawn at the picture's own density, it goes pixel for pixel: the renderer's copy without scaling.
    if (fractional && std::abs(place.w - static_cast<float>(part.w)) < 1 &&
        std::abs(place.h - static_cast<float>(part.h)) < 1) {
        place = {std::round(place.x), std::round(place.y), static_cast<float>(part.w), static_cast<float>(part.h)};
    }
    const auto copy = [&](SDL_Texture* texture, SDL_Color tint) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // An opaque picture drawn whole covers what is behind it: a plain copy, many times faster than blending.
        if (texture == picture.texture())
            SDL_SetTextureBlendMode(texture,
                                    picture.opaque() && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // The software renderer copies plainly much faster than with a flip.
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_, texture, &part, &place);
        } else {
            SDL_RenderCopyExF(renderer_, texture, &part, &place, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
    };
    copy(picture.texture(), colour);
    SDL_Texture* white = brightness > 0 ? picture.silhouette() : nullptr;
    if (white) copy(white, {brightness, brightness, brightness, colour.a});
    return true;
}

void SdlCanvas::drawGeometry(const SdlPicture* picture, const Rect& source, const Transform& full, SDL_Color colour,
                             Uint8 brightness) {
    const Size size = picture ? picture->size() : Size{1, 1};
    // The corner at the part's (u, v), each from 0 to 1, with its texture coordinates.
    const auto corner = [&](double u, double v) {
        const Point at = full.apply(Point{u * source.width, v * source.height});
        const Point uv =
            picture ? Point{(source.x + u * source.width) / size.width, (source.y + v * source.height) / size.height}
                    : Point{};
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                          colour,
                          {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
    };
    // The software renderer's triangle arithmetic overflows on large triangles of large pictures (a full-screen effect
    // at 1080 x 1920 with "@2x" pictures read far outside its picture): a quad goes in pieces of at most 512 pixels.
    constexpr double piece = 512;
    const Point origin = full.apply(Point{0, 0});
    const auto pieces = [&](Point to) {
        return std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - origin.x, to.y - origin.y) / piece)));
    };
    const int across = pieces(full.apply(Point{source.width, 0}));
    const int down = pieces(full.apply(Point{0, source.height}));
    if (!picture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Texture* texture = picture ? picture->texture() : nullptr;
    // The texture may carry the colour and blending of an earlier copy; here the vertices carry the colour.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255), SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* white = picture && brightness > 0 ? picture->silhouette() : nullptr;
    if (white) SDL_SetTextureColorMod(white, 255, 255, 255), SDL_SetTextureAlphaMod(white, 255);
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const double u0 = double(column) / across;
            const double u1 = double(column + 1) / across;
            const double v0 = double(row) / down;
            const double v1 = double(row + 1) / down;
            const std::array<SDL_Vertex, 4> quad{corner(u0, v0), corner(u1, v0), corner(u1, v1), corner(u0, v1)};
            drawPiece(clipped(quad, clips_.back()), texture, white, {brightness, brightness, brightness, colour.a});
        }
    }
}

void SdlCanvas::drawPiece(ClippedPiece polygon, SDL_Texture* texture, SDL_Texture* white, SDL_Color lit) {
    if (polygon.count < 3) return;
    // A fan of triangles from the first corner.
    std::array<int, 18> indices{};
    const int triangles = polygon.count - 2;
    for (int i = 0; i < triangles; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = i + 2;
    }
    SDL_RenderGeometry(renderer_, texture, polygon.corners.data(), polygon.count, indices.data(), 3 * triangles);
    if (!white) return;
    for (int i = 0; i < polygon.count; ++i) polygon.corners[i].color = lit;
    SDL_RenderGeometry(renderer_, white, polygon.corners.data(), polygon.count, indices.data(), 3 * triangles);
}

SDL_Rect SdlCanvas::pixelBounds(const Transform& transform, const Rect& source) const {
    const Rect area = transform.apply(source);
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    return {left, top, static_cast<int>(std::ceil(area.right())) - left,
            static_cast<int>(std::ceil(area.bottom())) - top};
}

void SdlCanvas::pushClip(const Rect& area) {
    const Rect pixels = view_.apply(area);
    const int left = static_cast<int>(std::lround(pixels.x));
    const int top = static_cast<int>(std::lround(pixels.y));
    const SDL_Rect rounded{left, top, static_cast<int>(std::lround(pixels.right())) - left,
                           static_cast<int>(std::lround(pixels.bottom())) - top};
    clips_.push_back(intersect(clips_.back(), rounded));
    applyClip();
}

void SdlCanvas::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
    applyClip();
}

void SdlCanvas::pushMask(const Quad& mask) {
    const std::size_t depth = layers_.size();
    if (layerPool_.size() <= depth) layerPool_.resize(depth + 1);
    auto& layer = layerPool_[depth];
    int width = 0;
    int height = 0;
    if (layer) SDL_QueryTexture(layer.get(), nullptr, nullptr, &width, &height);
    if (!layer || width != pixels_.x || height != pixels_.y) {
        layer.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixels_.x, pixels_.y));
    }
    // Only the mask's own pixels are read back: only they are cleared and drawn into.
    const SDL_Rect area =
        intersect(pixelBounds(view_ * mask.transform, {0, 0, mask.source.width, mask.source.height}), clips_.back());
    layers_.push_back({SDL_GetRenderTarget(renderer_), mask, area});
    if (!layer) return;  // Without a layer the masked part is drawn unmasked rather than lost.
    clips_.push_back(area);
    SDL_SetRenderTarget(renderer_, layer.get());
    applyClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
}

void SdlCanvas::popMask() {
    if (layers_.empty()) return;
    const Layer layer = layers_.back();
    layers_.pop_back();
    if (SDL_GetRenderTarget(renderer_) == layer.under) return;
    clips_.pop_back();
    const SDL_Rect& area = layer.area;
    maskPixels_.resize(static_cast<std::size_t>(std::max(0, area.w * area.h)));
    const bool read =
        area.w > 0 && area.h > 0 &&
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, maskPixels_.data(), area.w * 4) == 0;
    SDL_SetRenderTarget(renderer_, layer.under);
    applyClip();
    if (!read) return;
    applyMask(layer.mask, area, maskPixels_);
    // One scratch texture, grown to the largest mask, takes each masked part in turn.
    int width = 0;
    int height = 0;
    if (maskScratch_) SDL_QueryTexture(maskScratch_.get(), nullptr, nullptr, &width, &height);
    if (!maskScratch_ || width < area.w || height < area.h) {
        maskScratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             std::max(width, area.w), std::max(height, area.h)));
        if (!maskScratch_) return;
        SDL_SetTextureBlendMode(maskScratch_.get(), SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect part{0, 0, area.w, area.h};
    SDL_UpdateTexture(maskScratch_.get(), &part, maskPixels_.data(), area.w * 4);
    SDL_RenderCopy(renderer_, maskScratch_.get(), &part, &area);
}

void SdlCanvas::applyMask(const Quad& mask, const SDL_Rect& area, std::vector<std::uint32_t>& pixels) const {
    const auto* picture = dynamic_cast<const SdlPicture*>(mask.texture);
    const Transform full = view_ * mask.transform;
    if (!full.invertible()) return std::fill(pixels.begin(), pixels.end(), 0u);
    const Transform back = full.inverse();
    const double strength = std::clamp(mask.color.alpha, 0.f, 1.f);
    for (int row = 0; row < area.h; ++row) {
        for (int column = 0; column < area.w; ++column) {
            std::uint32_t& pixel = pixels[static_cast<std::size_t>(row) * area.w + column];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0) continue;
            const Point local = back.apply(Point{area.x + column + 0.5, area.y + row + 0.5});
            const bool inside =
                local.x >= 0 && local.y >= 0 && local.x < mask.source.width && local.y < mask.source.height;
            double cover = 0;
            if (inside)
                cover = picture ? picture->alphaAt(mask.source.x + local.x, mask.source.y + local.y) / 255.0 : 1;
            // The layer holds colours multiplied by their opacity; the window expects them plain.
            const auto plain = [&](int shift) {
                return std::min(255u, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
            };
            const auto kept = static_cast<std::uint32_t>(std::lround(alpha * cover * strength));
            pixel = kept << 24 | plain(16) << 16 | plain(8) << 8 | plain(0);
        }
    }
}

}  // namespace fivefold
