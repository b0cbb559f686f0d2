/*
 * Draws a two-legged figure as an SVG document from its look, a pose and a stage. drawHumanoid
 * builds a chain of transform texts, from the root on the ground to the hip, the torso and then
 * the head and limbs, so each piece follows the one it hangs from. The parts are then drawn from
 * back to front, as SVG paints later elements over earlier ones. The order of the draw calls is
 * therefore the figure's depth.
 */
#include "assetBuilder/figures/humanoidRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace fivefold {

namespace {

// Lengths of the rig in figure units, before a figure's build stretches them.
constexpr double thigh = 17;
// With the thigh this makes 36 units, the height of the hip above the ground on straight legs of
// normal length.
constexpr double shinToSole = 19;
constexpr double upperArm = 15;
constexpr double forearm = 13;
constexpr double neck = 40;
constexpr double farTone = 0.78;  ///< Limbs on the far side of the body stand in its shade.

/// The white crescent that a swung weapon leaves, from high in front of the head to where the weapon points now: a
/// slim band near the blade's reach, drawn behind the figure, so that it never veils the face.
std::string swoosh(const std::string& shoulder, double strength, double weaponTilt) {
    constexpr double outer = 64, flatter = 92, from = 246;
    const double to = 270 - weaponTilt;  // SVG degrees: up is 270, forward 180, down 90.
    const auto at = [](double degrees) {
        return std::pair{outer * std::cos(degrees * std::numbers::pi / 180),
                         outer * std::sin(degrees * std::numbers::pi / 180)};
    };
    const auto [ax, ay] = at(from);
    const auto [bx, by] = at(to);
    // Two arcs between the same end points bound the band: one of radius 64 out, one of radius 92
    // back. The larger radius bends less, which leaves a crescent between them. The first flag
    // asks for the long way round when the swing passes 180 degrees, so from a weapon tilt of 204
    // upwards. A strength of 0.5 gives an opacity of 0.46.
    return fmt::format(
        "<g transform=\"{}\"><path d=\"M{:.2f},{:.2f} A{},{} 0 {} 0 {:.2f},{:.2f} A{},{} 0 0 1 {:.2f},{:.2f} "
        "Z\" fill=\"#fffbe8\" fill-opacity=\"{:.2f}\"/></g>\n",
        shoulder, ax, ay, outer, outer, from - to > 180 ? 1 : 0, bx, by, flatter, flatter, ax, ay,
        std::clamp(strength, 0.0, 1.0) * 0.92);
}

std::string rotate(double degrees) {
    return fmt::format(" rotate({:.2f})", degrees);
}
std::string translate(double x, double y) {
    return fmt::format(" translate({:.2f},{:.2f})", x, y);
}
std::string scale(double x, double y) {
    return fmt::format(" scale({:.3f},{:.3f})", x, y);
}

struct Limb {
    std::string upper, lower, end;
    double turn = 0;  ///< The SVG rotation at the end of the limb, from the root.
};

/// An arm or leg chain from its joint on the torso or hip.
Limb chain(const std::string& from, double fromTurn, double x, double y, double first, double firstLength,
           double second, double secondLength, double widen, double stretch) {
    // The lower limb and the end are built from the upper limb before it is scaled. Scaling first
    // would pass the width and stretch down the chain and distort the joints' rotations. The
    // caller scales the lower piece itself.
    Limb limb;
    limb.upper = from + translate(x, y) + rotate(first);
    limb.lower = limb.upper + translate(0, firstLength) + rotate(second);
    limb.end = limb.lower + translate(0, secondLength);
    limb.upper += scale(widen, stretch);
    // Sums the rotations along the chain, so that something held at the end can cancel them.
    limb.turn = fromTurn + first + second;
    return limb;
}

}  // namespace

// The names a pose may use for this rig, handed to the pose library when it is loaded. Every name
// that drawHumanoid asks a pose for must be listed here.
const std::vector<std::string>& humanoidJoints() {
    static const std::vector<std::string> joints{"x",     "y",     "rot",   "hip",    "lean",    "head", "armN",
                                                 "foreN", "armF",  "foreF", "weapon", "offhand", "legN", "kneeN",
                                                 "legF",  "kneeF", "cloak", "squash", "swoosh"};
    return joints;
}

std::string drawHumanoid(const FigureLook& look, const PartLibrary& parts, const Pose& pose, const Stage& stage) {
    SvgFrame frame(stage.width, stage.height, look.palette);
    const double s = stage.zoom;
    const double b = look.bulk;
    const auto v = [&pose](const char* key) { return pose.get(key); };
    if (stage.shadow) frame.groundShadow(stage.groundX + v("x") * s * 0.3, stage.groundY, 24 * b * s, 5 * s);

    // A percentage of the height: -10 gives 0.9. The scaling starts at the ground point, so the
    // feet stay where they are.
    const double squash = 1 + v("squash") / 100;
    // A flipped pose mirrors the figure through a negative x scale, and its sideways shift changes
    // sign with it.
    const std::string root = fmt::format("translate({:.2f},{:.2f})", stage.groundX + v("x") * s * (pose.flip ? -1 : 1),
                                         stage.groundY + v("y") * s) +
                             scale(s * (pose.flip ? -1 : 1), s * squash) + rotate(v("rot"));
    const double legLength = look.legs;
    // SVG's y grows downwards, so the hip is raised by a negative amount and a positive "hip"
    // lowers it. Legs of length 1.5 put it 54 units up.
    const std::string hip = root + translate(0, -(thigh + shinToSole) * legLength + v("hip"));
    const double hipTurn = v("rot");
    // Only the torso leans. The legs hang from the hip, so they stay in place while the upper body
    // tilts.
    const std::string torso = hip + rotate(-v("lean"));
    const double torsoTurn = hipTurn - v("lean");
    // Hair, face and headgear share this transform with the head, so they move and grow together.
    const std::string head = torso + translate(0, -neck) + rotate(-v("head")) + scale(look.headScale, look.headScale);

    // Limbs take up only 15 percent of the bulk: a body of 1.4 gets limbs of 1.06.
    const double limbWidth = 0.85 + 0.15 * b;
    Limb nearArm = chain(torso, torsoTurn, -8 * b, -34, v("armN"), upperArm, v("foreN"), forearm, limbWidth, 1);
    Limb farArm = chain(torso, torsoTurn, 9 * b, -35, v("armF"), upperArm, v("foreF"), forearm, limbWidth, 1);
    // The second length is 0 because nothing is attached to a leg's end; the shin is drawn from
    // the knee.
    Limb nearLeg = chain(hip, hipTurn, -5 * b, 0, v("legN"), thigh * legLength, v("kneeN"), 0, limbWidth, legLength);
    Limb farLeg = chain(hip, hipTurn, 6 * b, 0, v("legF"), thigh * legLength, v("kneeF"), 0, limbWidth, legLength);
    // Takes back the arm's whole turn, so "weapon" is the angle in the figure's own frame, however
    // the arm bends: with the arm at 50 and the weapon at 30, the rotations 50 - 30 - 50 leave
    // -30.
    const std::string weapon = nearArm.end + translate(0, 3) + rotate(-v("weapon") - nearArm.turn);
    const std::string offhand = farArm.end + translate(0, 3) + rotate(-v("offhand") - farArm.turn);

    const std::string& arm = look.part("arm");
    const std::string& leg = look.part("leg");
    const std::string& hair = look.part("hair");
    const auto part = [&parts](const std::string& slot, const std::string& name) -> const Part& {
        return parts.get(slot, name);
    };
    std::string face = look.part("face") + "-" + pose.face;
    // An expression that this face was not drawn with becomes the calm one, which readFigureLook
    // requires of every named face.
    if (!parts.has("face", face)) face = look.part("face") + "-calm";
    const std::string shin = " scale(1," + fmt::format("{:.3f}", legLength) + ")";

    // Starts from the same shoulder point as the near arm, so the two must be changed together.
    // Strengths up to 0.05 draw nothing.
    if (v("swoosh") > 0.05) frame.raw(swoosh(torso + translate(-8 * b, -34), v("swoosh"), v("weapon")));
    frame.draw(part("cloak", look.part("cloak")), torso + translate(0, -38) + rotate(v("cloak")));
    frame.draw(part("hairBack", hair), head);
    // The tone holds for all draws until it is set again, so it must return to 1 before the near
    // leg.
    frame.setTone(farTone);
    frame.draw(part("arm", arm + "-upper"), farArm.upper);
    frame.draw(part("arm", arm + "-fore"), farArm.lower + scale(limbWidth, 1));
    frame.draw(part("hand", look.part("hand")), farArm.end);
    frame.draw(part("leg", leg + "-thigh"), farLeg.upper);
    frame.draw(part("leg", leg + "-shin"), farLeg.lower + scale(limbWidth, 1) + shin);
    frame.setTone(1);
    frame.draw(part("leg", leg + "-thigh"), nearLeg.upper);
    frame.draw(part("leg", leg + "-shin"), nearLeg.lower + scale(limbWidth, 1) + shin);
    frame.draw(part("body", look.part("body")), torso + scale(b, 1));
    frame.draw(part("lower", look.part("lower")), hip + scale(b, 1));
    // Held by the far hand, yet drawn after the body and so in front of it.
    frame.draw(part("offhand", look.part("offhand")), offhand);
    frame.draw(part("head", look.part("head")), head);
    frame.draw(part("face", face), head);
    frame.draw(part("hair", hair), head);
    frame.draw(part("headgear", look.part("headgear")), head);
    frame.draw(part("arm", arm + "-upper"), nearArm.upper);
    frame.draw(part("arm", arm + "-fore"), nearArm.lower + scale(limbWidth, 1));
    frame.draw(part("weapon", look.part("weapon")), weapon);
    // Drawn after the weapon, so that the hand lies over the grip.
    frame.draw(part("hand", look.part("hand")), nearArm.end);
    return frame.finish();
}

}  // namespace fivefold
