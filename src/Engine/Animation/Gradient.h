#pragma once

#include "Engine/Animation/Keyframes.h"

namespace Engine {

/// A colour as a function of a number, as a rule from 0 to 1. In a file it is one colour, or a list
/// of keys such as `[[0, "#ffffff"], [1, "#ff000000"]]`.
class Gradient {
 public:
  Gradient() : Gradient(Color(1)) {}
  explicit Gradient(Color everywhere);
  static Gradient FromData(const Data& data);

  /// Outside the keys the first and last colours hold.
  Color Evaluate(float position) const { return keys.Evaluate(position); }

 private:
  Keyframes keys;
};

}  // namespace Engine
