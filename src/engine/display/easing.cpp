#include "engine/display/easing.h"

namespace fivefold::easing {

namespace {
/// How far the back easing overshoots.
constexpr double overshoot = 1.70158;
}  // namespace

double linear(double t) {
    return t;
}
double inQuad(double t) {
    return t * t;
}
double outQuad(double t) {
    return t * (2 - t);
}
double inCubic(double t) {
    return t * t * t;
}
double inBack(double t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace fivefold::easing
