/*
 * Holds the tutorial's script as a constant table from step number to the point and button the
 * finger shows, with small lookups beside it. teachRun searches the table, and its target's point
 * is what inFingerBox compares a touch with. teachPlayStageSet and lateFinger test step numbers of
 * their own, so renumbering the table means changing them as well.
 */
#include "gameFunction/tutorial/teachSteps.h"

#include <array>

namespace fivefold {
namespace {

struct Step {
    int number;
    TeachTarget target;
};

// The role is only a view, so it needs text that outlives the target, as the string literals below
// do.
constexpr TeachTarget fire(std::string_view role, TeachPoint point, TeachPress press = TeachPress::ended) {
    return {role, point, press, 0};
}
// The role stays empty because the press switches the menu page instead of playing a button.
constexpr TeachTarget page(TeachPoint point, int menuPage) {
    return {{}, point, TeachPress::menuPage, menuPage};
}

// The side buttons' points: team (button 2), capsule (button 3), box (button 4).
constexpr TeachPoint teamButton{537, 408};
constexpr TeachPoint capsuleButton{539, 554};
constexpr TeachPoint boxButton{543, 698};

// The targets from here to csp1 serve two steps each, so moving a point moves both: icon2 is used
// by steps 9 and 32.
constexpr TeachTarget icon2 = fire("icon2", {390, 614}, TeachPress::beganEnded);
constexpr TeachTarget check = fire("check", {251, 669});
constexpr TeachTarget strzone = fire("strzone", {345, 675}, TeachPress::began);
constexpr TeachTarget strbox = fire("strbox", {59, 872}, TeachPress::began);
constexpr TeachTarget stuff1 = fire("stuff1", {112, 260});
constexpr TeachTarget stuffuse = fire("stuffuse", {253, 651});
constexpr TeachTarget stuffsure = fire("stuffsure", {247, 990});
constexpr TeachTarget strstart = fire("strstart", {399, 969});
constexpr TeachTarget strsure = fire("strsure", {342, 760});
constexpr TeachTarget resultsure = fire("resultsure", {261, 821});
constexpr TeachTarget csp1 = fire("csp1", {105, 260});

// Every step with a finger; the others are text steps.
constexpr std::array steps{
    Step{2, fire("city", {0.45 * 576, 0.6 * 1024})},
    Step{3, fire("bstage", {241, 391}, TeachPress::anyPhase)},
    Step{4, fire("stage1", {236, 473})},
    Step{5, fire("tsure", {241, 966}, TeachPress::battle)},
    Step{8, page(teamButton, 2)},
    Step{9, icon2},
    Step{10, check},
    Step{11, strzone},
    Step{12, strbox},
    Step{13, stuff1},
    Step{14, stuffuse},
    Step{15, stuffsure},
    Step{16, strstart},
    Step{17, strsure},
    Step{18, resultsure},
    Step{20, fire("return", {70, 240})},
    Step{21, fire("icon1", {245, 622}, TeachPress::beganEnded)},
    Step{22, fire("changeteam", {253, 557})},
    Step{23, fire("changeteampos", {156, 374}, TeachPress::began)},
    Step{27, page(boxButton, 4)},
    Step{28, fire("csp", {256, 520})},
    Step{29, csp1},
    Step{30, fire("cspmix", {253, 660})},
    Step{31, page(teamButton, 2)},
    Step{32, icon2},
    Step{33, check},
    Step{34, fire("cspzone", {443, 677}, TeachPress::began)},
    Step{35, fire("changecsp", {400, 778})},
    Step{36, csp1},
    Step{37, fire("choosecsp", {250, 697})},
    Step{38, fire("cspsure", {353, 672})},
    Step{40, strzone},
    Step{41, strbox},
    Step{42, stuff1},
    Step{43, stuffuse},
    Step{44, stuffsure},
    Step{45, strstart},
    Step{46, strsure},
    Step{47, resultsure},
    Step{49, page(capsuleButton, 3)},
    Step{50, fire("capstart", {156, 960})},
    Step{51, fire("capsure", {345, 652})},
};

// The finger's box around its point, in content units.
constexpr double boxHalfWidth = 80;
// The box reaches much further above the point than below it.
constexpr double boxAbove = 100;
constexpr double boxBelow = 10;

}  // namespace

// The first match is returned, so a number may stand in the table only once; the order of the rows
// does not matter.
std::optional<TeachTarget> teachRun(int n) {
    for (const Step& step : steps)
        if (step.number == n) return step.target;
    return std::nullopt;
}

// Step 5 is the one row of the table with TeachPress::battle; the two must stay together.
std::optional<std::string_view> teachPlayStageSet(int n) {
    if (n == 5) return "m01";
    return std::nullopt;
}

// Both steps point at resultsure.
bool lateFinger(int n) {
    return n == 18 || n == 47;
}

// For a finger at (390, 614) a touch counts with x between 310 and 470 and y between 514 and 624.
bool inFingerBox(TeachPoint finger, TeachPoint touch) {
    return finger.x - boxHalfWidth < touch.x && touch.x < finger.x + boxHalfWidth && finger.y - boxAbove < touch.y &&
           touch.y < finger.y + boxBelow;
}

}  // namespace fivefold
