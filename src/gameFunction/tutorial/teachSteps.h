#pragma once

#include <optional>
#include <string_view>

namespace fivefold {

/// How a tutorial step plays its button once the player touches the finger's box.
enum class TeachPress {
    advance,     ///< A text step: any touch goes on.
    ended,       ///< The role hears "ended".
    began,       ///< The role hears "began".
    beganEnded,  ///< The role hears "began" and at once "ended".
    anyPhase,    ///< The role acts on any touch; it is sent "ended".
    menuPage,    ///< No role: the menu switches to `menuPage`.
    battle,      ///< Sets the tutorial stage, then the role hears "ended".
};

/// A point of the 576 x 1024 content area.
struct TeachPoint {
    double x = 0, y = 0;
    bool operator==(const TeachPoint&) const = default;
};

/// What one step of the script points at and plays.
struct TeachTarget {
    std::string_view role;
    TeachPoint point;
    TeachPress press = TeachPress::ended;
    int menuPage = 0;  ///< For `TeachPress::menuPage`, the menu page from 1.
};

/// The step that ends the tutorial; the steps before it are played in the menu.
inline constexpr int teachEndStep = 52;
/// The step whose record holds the closing text shown after the end.
inline constexpr int teachClosingStep = 55;
/// How long the finger waits at the steps that show a strengthening result.
inline constexpr int lateFingerMs = 2000;

/// The finger target of step `n`; nothing for a text step and outside 1 to 54.
std::optional<TeachTarget> teachRun(int n);
/// The stage of the tutorial battle, for its launching step only.
std::optional<std::string_view> teachPlayStageSet(int n);
/// Whether the finger of step `n` waits `lateFingerMs` before it shows.
bool lateFinger(int n);
/// Whether a touch that began at `touch` lies in the finger's box; the edges do not count.
bool inFingerBox(TeachPoint finger, TeachPoint touch);

}  // namespace fivefold
