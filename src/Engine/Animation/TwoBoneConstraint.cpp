/*
 * Places the elbow by the bones' present lengths, then swings the upper bone to it and the lower
 * one to the target.
 */
#include "Engine/Animation/TwoBoneConstraint.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

void SwingBone(Transform& bone, Vec3 end, Vec3 wantedEnd) {
  const Vec3 joint = bone.Position();
  bone.SetRotation(FromToRotation(end - joint, wantedEnd - joint) * bone.Rotation());
}

}  // namespace

void TwoBoneConstraint::Describe(MemberTable& members) {
  members.Field("root", Root);
  members.Field("mid", Mid);
  members.Field("tip", Tip);
  members.Field("target", Target);
  members.Field("hint", Hint);
}

void TwoBoneConstraint::OnLateFrame() {
  if (!Root || !Mid || !Tip || !Target) return;
  const Vec3 shoulder = Root->Position();
  const Vec3 goal = Target->Position();
  const Vec3 along = Normalized(goal - shoulder);
  // With the target on the shoulder there is no direction, and reach, a divisor below, would be 0.
  if (IsZero(along)) return;

  const float upper = glm::distance(shoulder, Mid->Position());
  const float lower = glm::distance(Mid->Position(), Tip->Position());
  const float reach = glm::distance(shoulder, goal);
  // The elbow lies where the spheres of the two bones' lengths meet.
  const float depth =
      std::clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, upper);
  const Vec3 bend = (Hint ? Hint : Mid)->Position() - shoulder;
  Vec3 aside = Normalized(bend - along * glm::dot(bend, along));
  // A straight limb or a hint on the line gives no side, so one at right angles is picked.
  if (IsZero(aside)) aside = FromToRotation(Axis::Forward, along) * Axis::Right;
  // Lengths 3 and 4 over a reach of 5 give a depth of 1.8 and sqrt(9 - 3.24) = 2.4 aside. At a
  // reach of 10 the depth is held at 3 and the limb is straight.
  const Vec3 elbow = shoulder + along * depth + aside * std::sqrt(upper * upper - depth * depth);

  // The root goes first, since it carries the bones below; the second swing reads their new
  // places.
  SwingBone(*Root, Mid->Position(), elbow);
  SwingBone(*Mid, Tip->Position(), goal);
}

}  // namespace Engine
