#include "platform/desktop/sdlCanvas.h"

#include <algorithm>
#include <cmath>

namespace fivefold {

namespace {

Uint8 byte(float part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.f, 1.f) * 255));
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
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlCanvas::draw(const Quad& quad) {
    const SDL_Rect& clip = clips_.back();
    if (clip.w <= 0 || clip.h <= 0 || quad.color.alpha <= 0) return;
    const auto* picture = dynamic_cast<const SdlPicture*>(quad.texture);
    if (quad.texture && (!picture || !picture->loaded())) return;
    const Transform full = view_ * quad.transform;
    const double w = quad.source.width;
    const double h = quad.source.height;
    const Point corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const Size size = picture ? picture->size() : Size{1, 1};
    const float brightness = static_cast<float>(std::clamp(quad.brightness, 0.0, 1.0));
    // A plain fill takes the brightness at once; a picture takes it from its silhouette below.
    const float lift = picture ? 0.f : brightness;
    const SDL_Color colour{byte(quad.color.red + lift), byte(quad.color.green + lift), byte(quad.color.blue + lift),
                           byte(quad.color.alpha)};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Point at = full.apply(corners[i]);
        const Point uv =
            picture ? Point{(quad.source.x + corners[i].x) / size.width, (quad.source.y + corners[i].y) / size.height}
                    : Point{};
        vertices[i] = {{static_cast<float>(at.x), static_cast<float>(at.y)},
                       colour,
                       {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    if (!picture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, picture ? picture->texture() : nullptr, vertices, 4, indices, 6);
    if (!picture || brightness <= 0) return;
    SDL_Texture* white = picture->silhouette();
    if (!white) return;
    const Uint8 amount = byte(brightness);
    for (auto& vertex : vertices) vertex.color = {amount, amount, amount, colour.a};
    SDL_RenderGeometry(renderer_, white, vertices, 4, indices, 6);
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
    layers_.push_back({SDL_GetRenderTarget(renderer_), mask});
    if (!layer) return;  // Without a layer the masked part is drawn unmasked rather than lost.
    SDL_SetRenderTarget(renderer_, layer.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    applyClip();
}

void SdlCanvas::popMask() {
    if (layers_.empty()) return;
    const Layer layer = layers_.back();
    layers_.pop_back();
    if (SDL_GetRenderTarget(renderer_) == layer.under) return;
    const Transform full = view_ * layer.mask.transform;
    const Rect source{0, 0, layer.mask.source.width, layer.mask.source.height};
    const SDL_Rect area = intersect(pixelBounds(full, source), clips_.back());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(0, area.w * area.h)));
    const bool read = area.w > 0 && area.h > 0 &&
                      SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) == 0;
    SDL_SetRenderTarget(renderer_, layer.under);
    applyClip();
    if (!read) return;
    applyMask(layer.mask, area, pixels);
    TexturePointer masked(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, area.w, area.h));
    if (!masked) return;
    SDL_UpdateTexture(masked.get(), nullptr, pixels.data(), area.w * 4);
    SDL_SetTextureBlendMode(masked.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, masked.get(), nullptr, &area);
}

void SdlCanvas::applyMask(const Quad& mask, const SDL_Rect& area, std::vector<std::uint32_t>& pixels) const {
    const auto* picture = dynamic_cast<const SdlPicture*>(mask.texture);
    const Transform full = view_ * mask.transform;
    if (!full.invertible()) return std::fill(pixels.begin(), pixels.end(), 0u);
    const Transform back = full.inverse();
    const double strength = std::clamp(mask.color.alpha, 0.f, 1.f);
    for (int row = 0; row < area.h; ++row) {
        for (int column = 0; column < area.w; ++column) {
            std::uint32_t& pixel = pixels[static_cast<std::size_t>(row * area.w + column)];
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
