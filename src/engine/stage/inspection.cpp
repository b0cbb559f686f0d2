/*
 * Walks a display tree from back to front and lists the captions and pictures that show, handing
 * each child the transform and the clip rectangle worked out for its parent.
 */
#include "engine/stage/inspection.h"

#include "engine/display/group.h"
#include "engine/display/picture.h"

namespace fivefold {

void inspect(const DisplayObject& object, const Transform& parentToContent, const Rect& visible, Inspection& into) {
    if (object.removed() || !object.visible || object.alpha <= 0) return;
    const Transform toContent = parentToContent * object.localTransform();
    const Rect area = toContent.apply(object.extent());
    Rect shown = visible;
    // A mask without a picture is a plain rectangle, shifted here by the anchor offset into the
    // object's own coordinates. A mask with a picture does not narrow `shown`.
    if (object.mask && !object.mask->picture) {
        const Point origin = object.anchorOffset();
        const Rect clip = object.mask->area();
        shown =
            shown.intersection(toContent.apply(Rect{origin.x + clip.x, origin.y + clip.y, clip.width, clip.height}));
    }
    if (const auto caption = object.caption()) {
        // An empty area overlaps nothing, so a caption that has one is listed wherever it lies.
        if (!area.intersection(shown).empty() || area.empty())
            into.texts.push_back({caption->text, caption->kind, area});
        return;
    }
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        if (shown.empty()) return;
        for (const auto& child : group->children()) inspect(*child, toContent, shown, into);
        return;
    }
    const auto* picture = dynamic_cast<const Picture*>(&object);
    if (picture && !picture->missing() && !area.intersection(shown).empty()) {
        into.pictures.push_back({picture->file(), picture->frameName(), area, picture->weak_from_this()});
    }
}

}  // namespace fivefold
