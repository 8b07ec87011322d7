/*
 * Turns a constant, a list of keys or a map with options into keyframes, and reads its one number
 * as the first of their four.
 */
#include "Engine/Animation/Curve.h"

#include "Engine/Data/Read.h"

namespace Engine {

Curve Curve::Constant(float value) { return Linear(0, value, 1, value); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  Curve curve;
  curve.keys = Keyframes({{startTime, Vec4(startValue)}, {endTime, Vec4(endValue)}});
  return curve;
}

Curve Curve::FromData(const Data& data) {
  if (data.IsText()) return Constant(data.Float());
  Curve curve;
  if (data.IsMap()) {
    data.AllowOnly({"keys", "ease", "loop"});
    curve.keys = Keyframes::Parse(data.Require("keys"), ReadOr(data["ease"], Ease::Linear));
    // The last key's time is the period that Evaluate wraps by, so keys that end at 0 cannot loop.
    curve.loop = ReadOr(data["loop"], false) && curve.keys.EndTime() > 0;
  } else {
    curve.keys = Keyframes::Parse(data, Ease::Linear);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  return keys.Evaluate(loop ? Repeat(time, keys.EndTime()) : time).x;
}

}  // namespace Engine
