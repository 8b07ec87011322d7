/*
 * Plays motions by phase and cross-fades between them. A motion is a tree whose leaves are clips;
 * ForEachClip walks it and hands each showing leaf its weight, from which Rate gets the common
 * speed and Mix the pose. The mixer's Start picks the current slot, Advance moves weights and
 * phases, and Mix adds up the slots. A slot must have been added before Start or Advance uses it.
 */
#include "Engine/Animation/Motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

std::size_t AnimatorParameter::IndexOf(std::span<const AnimatorParameter> parameters,
                                       const Data& name) {
  const auto found = std::ranges::find(parameters, name.Text(), &AnimatorParameter::Name);
  if (found == parameters.end()) name.Fail("there is no parameter '" + name.Text() + "'");
  return static_cast<std::size_t>(found - parameters.begin());
}

Motion::Motion(const Data& data, Parameters parameters, Pose& pose, SceneObject& root) {
  if (!data.IsMap() || !data["blend"]) {
    clip = AnimationClip::Load(data);
    binding = pose.Bind(*clip, root);
    return;
  }
  data.AllowOnly({"by", "blend"});
  parameter = AnimatorParameter::IndexOf(parameters, data.Require("by"));
  for (const Data& item : data["blend"].Items()) {
    const auto pair = item.Items();
    if (pair.size() != 2) item.Fail("expected [value, motion]");
    // Values must rise strictly, for the search in ForEachClip and so that no two neighbours lead
    // to a division by zero.
    if (!blend.empty() && pair[0].Float() <= thresholds.back()) item.Fail("the values must rise");
    thresholds.push_back(pair[0].Float());
    blend.emplace_back(pair[1], parameters, pose, root);
  }
  if (blend.empty()) data.Fail("a blend needs a motion");
}

template <class Visit>
void Motion::ForEachClip(Parameters parameters, float weight, const Visit& visit) const {
  if (weight <= 0) return;
  if (clip) return visit(*this, weight);
  const float value = parameters[parameter].Value;
  const auto next =
      static_cast<std::size_t>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
  if (next == 0) return blend.front().ForEachClip(parameters, weight, visit);
  if (next == blend.size()) return blend.back().ForEachClip(parameters, weight, visit);
  // With thresholds 0, 2 and 6, a value of 3 gives the second motion 0.75 of the weight and the
  // third 0.25.
  const float share = (value - thresholds[next - 1]) / (thresholds[next] - thresholds[next - 1]);
  blend[next - 1].ForEachClip(parameters, weight * (1 - share), visit);
  blend[next].ForEachClip(parameters, weight * share, visit);
}

float Motion::Rate(Parameters parameters) const {
  float rate = 0;
  ForEachClip(parameters, 1, [&](const Motion& leaf, float weight) {
    // Blended lengths of 1 and 2 seconds at half weight each give 0.5 + 0.25 = 0.75 phases a
    // second. A clip of no length adds nothing.
    if (leaf.clip->Length > 0) rate += weight / leaf.clip->Length;
  });
  return rate;
}

void Motion::Mix(Parameters parameters, Pose& pose, float phase, float weight) const {
  ForEachClip(parameters, weight, [&](const Motion& leaf, float share) {
    pose.Mix(*leaf.clip, leaf.binding, phase * leaf.clip->Length, share);
  });
}

void MotionMixer::Add(Motion motion) { slots.push_back({std::move(motion)}); }

void MotionMixer::Start(std::size_t index, float fade, float phase) {
  current = index;
  fadeSeconds = fade;
  reachedEnd = false;
  slots[current].phase = phase;
  if (fade <= 0) SetCurrentWeight(1);
}

void MotionMixer::Advance(Motion::Parameters parameters, float seconds) {
  const float weight = slots[current].weight;
  // A fade goes on from the weight the motion has already: from 0.5, half of the fade's seconds
  // are enough.
  if (weight < 1) SetCurrentWeight(std::min(1.F, weight + seconds / fadeSeconds));
  for (Slot& slot : slots) {
    if (slot.weight <= 0) continue;
    const float rate = slot.motion.Rate(parameters);
    slot.phase = rate > 0 ? slot.phase + rate * seconds : 1;
    if (slot.phase < 1) continue;
    if (&slot == &slots[current]) reachedEnd = true;
    // A loop keeps the excess, so 1.25 goes on from 0.25; in a blend the first clip decides.
    slot.phase = slot.motion.Clip().Loop ? slot.phase - std::floor(slot.phase) : 1;
  }
}

void MotionMixer::SetCurrentWeight(float weight) {
  // The others share what the current one leaves, in their old proportions: when it goes from 0.2
  // to 0.6, weights of 0.5 and 0.3 shrink by 0.4 / 0.8 to 0.25 and 0.15.
  const float others = 1 - slots[current].weight;
  const float shrink = others > 0 ? (1 - weight) / others : 0;
  for (Slot& slot : slots) slot.weight *= shrink;
  slots[current].weight = weight;
}

void MotionMixer::Mix(Motion::Parameters parameters, Pose& pose) const {
  for (const Slot& slot : slots) slot.motion.Mix(parameters, pose, slot.phase, slot.weight);
}

bool MotionMixer::AtRest() const {
  return reachedEnd && slots[current].weight >= 1 && !slots[current].motion.Clip().Loop;
}

}  // namespace Engine
