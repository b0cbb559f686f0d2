/*
 * Draws one pose of a creature as SVG by hanging its parts on nested transforms. The root places,
 * squashes and turns the whole creature about its ground point, the body's transform builds on it,
 * and each other part adds its own anchor and angle to the body's. Parts are painted from the far
 * side to the near one, so the order of the draw calls decides what covers what.
 */
#include "assetBuilder/figures/creatureRig.h"

#include <cmath>

#include <fmt/format.h>

namespace fivefold {

namespace {

constexpr double legPartLength = 30;
constexpr double farTone = 0.75;  ///< Legs and wings on the far side stand in the body's shade.  ///< A leg part
                                  ///< reaches this far below its joint before it is stretched.

std::string place(double x, double y, double degrees) {
    return fmt::format(" translate({:.2f},{:.2f}) rotate({:.2f})", x, y, degrees);
}

}  // namespace

// These are the keys that drawCreature reads from a pose, so the list and the reads there have to
// change together.
const std::vector<std::string>& creatureJoints() {
    static const std::vector<std::string> joints{"x",    "y",      "rot",  "squash", "bob",  "lean",
                                                 "head", "stride", "tail", "wing",   "reach"};
    return joints;
}

std::string drawCreature(const FigureLook& look, const PartLibrary& parts, const Pose& pose, const Stage& stage) {
    SvgFrame frame(stage.width, stage.height, look.palette);
    const double s = stage.zoom;
    const auto v = [&pose](const char* key) { return pose.get(key); };
    const auto anchor = [&look](const std::string& name) { return look.anchor(name); };
    if (stage.shadow && !look.floating)
        frame.groundShadow(stage.groundX + v("x") * s * 0.3, stage.groundY, look.shadowWidth * s, 6 * s);
    // A floating creature's shadow is smaller and ignores the pose's x; a standing one's follows x
    // by 30%.
    if (stage.shadow && look.floating)
        frame.groundShadow(stage.groundX, stage.groundY, look.shadowWidth * 0.7 * s, 5 * s);

    const double flip = pose.flip ? -1 : 1;
    // Squash is a percentage: 21 makes the creature 1.21 times as tall and, through the square
    // root, 1.1 times narrower. It has to stay above -100, where the height reaches zero.
    const double squash = 1 + v("squash") / 100;
    const std::string root =
        fmt::format("translate({:.2f},{:.2f})", stage.groundX + v("x") * s * flip, stage.groundY + v("y") * s) +
        fmt::format(" scale({:.3f},{:.3f})", s * flip / std::sqrt(squash), s * squash) +
        fmt::format(" rotate({:.2f})", v("rot"));
    const std::pair<double, double> bodyAnchor = anchor("body");
    const double bodyX = bodyAnchor.first, bodyY = bodyAnchor.second;
    const std::string body = root + place(bodyX, bodyY + v("bob"), -v("lean"));
    // "none" leaves the slot empty. A variant such as "claw-far" is used if the library has it,
    // and otherwise the plain "claw" is drawn.
    const auto draw = [&](const std::string& slot, const std::string& suffix, const std::string& transform) {
        const std::string& name = look.part(slot);
        if (name == "none") return;
        const std::string folder = "creature-" + slot;
        if (!suffix.empty() && parts.has(folder, name + "-" + suffix)) {
            frame.draw(parts.get(folder, name + "-" + suffix), transform);
            return;
        }
        frame.draw(parts.get(folder, name), transform);
    };
    // Legs stand on the ground: their joints move with the body, their length fills the gap below.
    const auto legs = [&](bool near) {
        int index = 0;
        for (const auto& [lx, ly] : look.legJoints) {
            // Neighbouring legs swing against each other, and the far side is reversed: a stride
            // of 20 gives 20, -20 on the near side and -20, 20 on the far one.
            const double swing = v("stride") * ((index++ % 2 == 0) == near ? 1 : -1);
            const double jointY = bodyY + v("bob") + ly;
            // Up is negative, so a joint at -35 needs a leg of 35, a stretch of 35 / 30 = 1.167.
            // The minimum of 4 keeps the scale positive when the joint sinks to the ground.
            // Floating creatures keep legs of 21.
            const double length = look.floating ? legPartLength * 0.7 : std::max(4.0, -jointY);
            const std::string transform = body + place(lx + (near ? 0 : 7), ly + (near ? 0 : -3), swing) +
                                          fmt::format(" scale(1,{:.3f})", length / legPartLength);
            draw("leg", near ? "" : "far", transform);
        }
    };
    const auto [wingX, wingY] = anchor("wings");
    const auto [headX, headY] = anchor("head");
    const auto [tailX, tailY] = anchor("tail");
    // The tone applies to what is drawn until it is set again, so it goes back to 1 before the
    // tail and body.
    frame.setTone(farTone);
    draw("wings", "far", body + place(wingX + 6, wingY - 2, -v("wing") * 0.8));
    legs(false);
    frame.setTone(1);
    draw("tail", "", body + place(tailX, tailY, -v("tail")));
    draw("body", "", body);
    legs(true);
    // The crest shares this transform and so follows the head's reach and tilt.
    const std::string head = body + place(headX - v("reach"), headY, -v("head"));
    std::string face = pose.face == "calm" ? "" : pose.face;
    // A head without the wanted expression falls back to its plain drawing.
    if (!face.empty() && !parts.has("creature-head", look.part("head") + "-" + face)) face = "";
    draw("head", face, head);
    draw("crest", "", head);
    draw("wings", "", body + place(wingX, wingY, -v("wing")));
    return frame.finish();
}

}  // namespace fivefold
