#include "engine/display/easing.h"

#include <cmath>
#include <numbers>

namespace fivefold::easing {

namespace {
/// How far the back easings overshoot.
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
double inOutQuad(double t) {
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
double inCubic(double t) {
    return t * t * t;
}
double outCubic(double t) {
    return 1 - inCubic(1 - t);
}
double inOutCubic(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
}
double inSine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}
double outSine(double t) {
    return std::sin(t * std::numbers::pi / 2);
}
double inOutSine(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}
double inExpo(double t) {
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double outExpo(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double inOutExpo(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : 1 - std::pow(2, -20 * t + 10) / 2;
}
double inBack(double t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
double outBack(double t) {
    return 1 - inBack(1 - t);
}
double outBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    const auto arc = [&](double centre, double floor) { return n * (t - centre) * (t - centre) + floor; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5 / d, 0.75);
    if (t < 2.5 / d) return arc(2.25 / d, 0.9375);
    return arc(2.625 / d, 0.984375);
}

}  // namespace fivefold::easing
