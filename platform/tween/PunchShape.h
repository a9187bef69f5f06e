#pragma once
// The shape of a punch: a push towards the punch vector that swings back and forth around the
// rest value with a shrinking amplitude, and is exactly at rest at the start and at the end.

namespace Platform {

struct PunchShape {
  // Offset from rest, as a multiple of the punch vector, at a share `progress` (0..1) of the duration.
  // `vibrato` is the number of swings (at least 1): the first goes fully towards the punch, then they
  // alternate sides and shrink linearly to nothing. `elasticity` (clamped to 0..1) scales the swings to
  // the far side: 0 never passes the rest value, 1 swings as far back as forward.
  static float Evaluate(float progress, int vibrato, float elasticity);
};

}  // namespace Platform
