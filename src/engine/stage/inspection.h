#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/displayObject.h"

namespace fivefold {

/// What a player would see now, back to front, with rectangles in content units.
struct Inspection {
    struct PictureSeen {
        std::string file;
        std::string frame;  ///< Empty for a whole picture.
        Rect area;
        std::weak_ptr<const DisplayObject> object;  ///< Which picture it is, to tell one from another.
    };
    struct TextSeen {
        std::string text;
        TextKind kind = TextKind::system;
        Rect area;
    };

    std::string scene;
    std::string overlay;
    std::vector<PictureSeen> pictures;
    std::vector<TextSeen> texts;
    std::vector<std::string> sounds;   ///< Played since the last inspection.
    std::vector<std::string> missing;  ///< Every file asked for and not found.
};

/// Adds what shows of `object` and below; `visible` is the area not cut away by clips above.
void inspect(const DisplayObject& object, const Transform& toContent, const Rect& visible, Inspection& into);

}  // namespace fivefold
