#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/displayObject.h"
#include "engine/ports/graphics.h"

namespace fivefold {

/// A text in the system font. Bytes that are not UTF-8 show as the replacement mark.
class Text : public DisplayObject {
public:
    Text() = default;
    Text(Graphics& graphics, std::string_view text, TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// How an inspection reports it.
    TextKind kind = TextKind::system;

    Size size() const;
    std::optional<Caption> caption() const override { return Caption{text_, kind}; }
    Rect extent() const override;
    void draw(DrawWalk& walk) const override;

private:
    const std::shared_ptr<Texture>& rendered() const;

    Graphics* graphics_ = nullptr;
    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<Texture> rendered_;
};

}  // namespace fivefold
