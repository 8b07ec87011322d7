#pragma once

namespace Engine {

/// How a value travels from one key to the next.
enum class Ease {
  Linear,
  Step,     ///< Holds, then jumps at the end.
  Smooth,   ///< Starts and ends at rest.
  InQuad,   ///< Starts at rest.
  OutQuad,  ///< Ends at rest.
  InBack,   ///< Draws back before it sets off.
  OutBack,  ///< Overshoots, then settles.
};

/// The share of the way that is covered after a share of the time, which is limited to 0..1.
float Eased(Ease ease, float fraction);

}  // namespace Engine
