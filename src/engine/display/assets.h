#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sheet.h"
#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/ports/graphics.h"

namespace fivefold {

/// Makes display objects from files. A missing or damaged picture or descriptor gives an object that draws nothing;
/// it is logged once and listed in `missing()`.
class Assets {
public:
    Assets(Graphics& graphics, Animator& animator) : graphics_(graphics), animator_(animator) {}

    std::shared_ptr<Picture> picture(std::string_view file);
    /// A sheet picture with its frames; `frames` is empty when its descriptor could not be read.
    std::shared_ptr<const ImageSheet> sheet(std::string_view file, std::optional<Sheet> frames,
                                            std::string_view descriptor = {});
    std::shared_ptr<Picture> frame(const std::shared_ptr<const ImageSheet>& sheet, std::string_view name);
    std::shared_ptr<Sprite> sprite(const std::shared_ptr<const ImageSheet>& sheet, std::vector<Sequence> sequences);
    std::shared_ptr<Text> text(std::string_view text, const TextStyle& style = {});
    /// A shaped mask of the picture's size; none when it is missing.
    std::optional<Mask> mask(std::string_view file);

    /// Every file asked for and not found, in the order first asked.
    const std::vector<std::string>& missing() const { return missing_; }
    void reportMissing(std::string_view file);

    Graphics& graphics() { return graphics_; }
    Animator& animator() { return animator_; }

private:
    std::shared_ptr<Texture> load(std::string_view file);

    Graphics& graphics_;
    Animator& animator_;
    std::vector<std::string> missing_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace fivefold
