// The wheel that keeps the yard's box shut: held by its grip it turns 3 degrees clockwise a frame,
// and each of its four stages is done by letting go while its angle lies in that stage's window.
// Angles are those of the turning part, in (-180, 180]: from 180 the next step reads -177.
#pragma once

namespace qv::level01::wheel {

inline constexpr double kStep = 3;  // degrees a frame while held
inline constexpr int kStages = 4;

struct Window {
  double from, to;  // both included
};
// Stage k's window at [k - 1].
inline constexpr Window kWindows[kStages] = {{-3, 6}, {108, 120}, {66, 78}, {102, 109}};

// The angle after one frame held.
double step(double angle);
// Whether letting go at `angle` completes stage `stage` (1 to 4).
bool opens(int stage, double angle);

}  // namespace qv::level01::wheel
