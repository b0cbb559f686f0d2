/*
 * Shows a text as a texture that is rendered on first need and kept until the text or style
 * changes. setText and setStyle only drop the texture; size, extent and draw fetch it through
 * rendered, so several changes in a row cost one rendering.
 */
#include "engine/display/text.h"

#include "engine/core/utf8.h"
#include "engine/display/drawWalk.h"

namespace fivefold {

Text::Text(Graphics& graphics, std::string_view text, TextStyle style) : graphics_(&graphics), style_(style) {
    setText(text);
}

void Text::setText(std::string_view text) {
    // Cleaned before the comparison, so setting the same malformed bytes twice keeps the texture.
    std::string clean = utf8::valid(text) ? std::string(text) : utf8::encode(utf8::decode(text));
    if (clean == text_ && rendered_) return;
    text_ = std::move(clean);
    rendered_ = nullptr;
}

void Text::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    rendered_ = nullptr;
}

const std::shared_ptr<Texture>& Text::rendered() const {
    // A default-made text has no graphics, so it measures zero and draws nothing.
    if (!rendered_ && graphics_) rendered_ = graphics_->renderText(text_, style_);
    return rendered_;
}

Size Text::size() const {
    const auto& texture = rendered();
    return texture ? texture->size() : Size{};
}

Rect Text::extent() const {
    const Size shown = size();
    return {0, 0, shown.width, shown.height};
}

void Text::draw(DrawWalk& walk) const {
    const auto& texture = rendered();
    if (!texture) return;
    const Size shown = texture->size();
    walk.quad(texture.get(), {0, 0, shown.width, shown.height}, {0, 0, shown.width, shown.height});
}

}  // namespace fivefold
