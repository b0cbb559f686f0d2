#pragma once

namespace fivefold {

/// Maps the share of a tween's time that has passed, from 0 to 1, to the share of the way it has gone.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inCubic(double t);
double inBack(double t);

}  // namespace easing
}  // namespace fivefold
