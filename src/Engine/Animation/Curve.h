#pragma once

#include "Engine/Animation/Keyframes.h"

namespace Engine {

/// One number as a function of another. In a file it is a constant, a list of keys such as
/// `[[0, 0], [1, 1, OutQuad]]`, or `{keys: [...], ease: Smooth, loop: true}`.
class Curve {
 public:
  /// Zero everywhere.
  Curve() = default;

  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve FromData(const Data& data);

  /// Outside the keys the first and last values hold; a loop repeats from 0 to its last key.
  float Evaluate(float time) const;

 private:
  Keyframes keys;
  bool loop = false;
};

}  // namespace Engine
