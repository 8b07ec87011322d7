#pragma once

#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Data;

/// Up to four numbers that change with time: what curves, gradients and clips are made of.
class Keyframes {
 public:
  struct Key {
    float Time = 0;
    Vec4 Value{0};
    Ease Arrival = Ease::Linear;  ///< From the key before.
  };

  Keyframes() = default;
  /// The keys must be in order of time.
  explicit Keyframes(std::vector<Key> keys);

  /// Reads `[[time, value], [time, value, ease], ...]`. A value is one number for all four, a list
  /// of numbers or a colour; a list of three leaves the fourth, a colour's alpha, at 1.
  static Keyframes Parse(const Data& list, Ease ease);

  /// The first and last values hold outside the keys. Zero when there are none.
  Vec4 Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().Time; }

 private:
  std::vector<Key> keys;
};

}  // namespace Engine
