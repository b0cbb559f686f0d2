#pragma once

namespace fivefold {

/// Maps the share of a tween's time that has passed, from 0 to 1, to the share of the way it has gone.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inBack(double t);
double outBack(double t);
double outBounce(double t);

}  // namespace easing
}  // namespace fivefold
