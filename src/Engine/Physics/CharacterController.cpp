#include "Engine/Physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <typeinfo>
#include <utility>

#include "Engine/Physics/Internal/PhysicsSystem.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

/// Gaps and overlaps of less than this, in metres, are rounding errors.
constexpr float Flush = 0.001F;
/// An overlap that a character may be left with when it is pressed into a narrowing gap.
constexpr float Snug = 0.005F;

/// Walks a capsule in strides so short that its middle never enters anything. After each it is
/// pushed out of what it overlaps, the deepest first, which is what makes it slide, and lets it
/// pass the seams between walls that stand in line. On open ground that is one measurement, of the
/// floor.
class Walker {
 public:
  Walker(const ColliderProxy& self, float slopeLimit, float groundReach)
      : self(self),
        pose(self.InWorld),
        leastGroundUp(std::cos(glm::radians(std::clamp(slopeLimit, 1.F, 89.F)))),
        groundReach(groundReach) {}

  void Walk(Vec3 motion) {
    constexpr float MostStrides = 1000;
    const float longest = self.WorldBounds.Extents.x / 2;
    const float needed = std::max(1.F, std::ceil(glm::length(motion) / longest));
    const auto strides = static_cast<int>(std::min(needed, MostStrides));
    for (int i = 0; i < strides && Stride(motion / needed); ++i) {
    }
  }

  /// After a move that something stopped nearly head-on, steps aside toward the nearest place
  /// within the reach from which the move would go on, if the way there is clear.
  void SlipAside(Vec3 motion, float reach) {
    const Vec3 wanted(motion.x, 0, motion.z);
    const float length = glm::length(wanted);
    constexpr float HeadOn = 0.1F;  // Of the move: a slant past this slides along by itself.
    if (length < Flush || glm::dot(Travel(), wanted) > HeadOn * length * length) return;

    const Vec3 ahead = wanted / length;
    const Vec3 right = glm::cross(Axis::Up, ahead);
    const float rightAside = Opening(right, ahead, reach);
    const float leftAside = Opening(-right, ahead, reach);
    if (std::min(rightAside, leftAside) > reach) return;
    // A tie goes the way the wall has already slid it, so that it does not dither.
    const bool goRight =
        rightAside < leftAside || (rightAside == leftAside && glm::dot(Travel(), right) >= 0);
    const float aside = goRight ? rightAside : leftAside;
    Walk((goRight ? right : -right) * std::min(length, aside));
  }

  /// True when there is ground within the drop, on which it then stands.
  bool Land(float drop) {
    if (around.AboveGround > drop) return false;
    if (around.AboveGround > Flush) pose.Position.y -= around.AboveGround;
    return true;
  }

  Vec3 Travel() const { return pose.Position - self.InWorld.Position; }

 private:
  struct Surroundings {
    float Overlap = 0;  ///< The deepest.
    Vec3 WayOut{0};
    float AboveGround = std::numeric_limits<float>::infinity();
  };

  /// False when there is no room, and it has stayed where it was.
  bool Stride(Vec3 motion) {
    constexpr int MostPushes = 8;
    const Vec3 start = pose.Position;
    pose.Position += motion;
    around = LookAround();
    for (int i = 0; i < MostPushes && around.Overlap > Flush; ++i) {
      pose.Position += around.WayOut;
      around = LookAround();
    }
    if (around.Overlap <= Snug) return true;

    const Vec3 end = std::exchange(pose.Position, start);
    const Surroundings atEnd = std::exchange(around, LookAround());
    // One that was put where it does not fit may still walk out.
    if (around.Overlap < 2 * Snug || atEnd.Overlap > around.Overlap + Flush) return false;
    pose.Position = end;
    around = atEnd;
    return true;
  }

  /// How far along `side` the nearest place lies from which it could go `ahead` by its own radius,
  /// with room all the way there; more than the reach when there is none within it.
  float Opening(Vec3 side, Vec3 ahead, float reach) {
    constexpr float Step = 0.05F;
    const float radius = self.WorldBounds.Extents.x;
    const Vec3 from = pose.Position;
    float found = reach + 1;
    for (float aside = Step; aside <= reach + Flush; aside += Step) {
      const Vec3 beside = from + side * aside;
      if (!FitsAt(beside)) break;
      if (FitsAt(beside + ahead * (radius / 2)) && FitsAt(beside + ahead * radius)) {
        found = aside;
        break;
      }
    }
    pose.Position = from;
    around = LookAround();
    return found;
  }

  bool FitsAt(Vec3 at) {
    pose.Position = at;
    return LookAround().Overlap <= Snug;
  }

  Surroundings LookAround() const {
    PhysicsSystem& physics = PhysicsSystem::Get();
    const Vec3 below = Axis::Up * (groundReach / 2);
    const Bounds box{pose.Position - below, self.WorldBounds.Extents + below};
    Surroundings found;
    physics.Colliders.InBox(box, physics.Matrix.With(self.Layer), ColliderKinds::Solids,
                            [&](const ColliderProxy& other) {
                              if (Blocks(other, box)) Measure(other, found);
                            });
    return found;
  }

  bool Blocks(const ColliderProxy& other, const Bounds& box) const {
    return &other != &self && !other.IsSimulated() &&
           Bounds{box.Center, box.Extents + other.WorldBounds.Extents}.Contains(
               other.WorldBounds.Center) &&
           !other.Owner.Object().IsUnder(self.Owner.Object());
  }

  void Measure(const ColliderProxy& other, Surroundings& found) const {
    const bool isCharacter = typeid(other.Owner) == typeid(CharacterController);
    const auto consider = [&](const Gap& gap) {
      const bool isGround = !isCharacter && gap.Normal.y >= leastGroundUp;
      if (isGround) found.AboveGround = std::min(found.AboveGround, gap.Distance / gap.Normal.y);
      if (-gap.Distance <= found.Overlap) return;
      found.Overlap = -gap.Distance;
      found.WayOut = found.Overlap * (isGround ? Axis::Up / gap.Normal.y : WayPast(gap.Normal));
    };
    ForEachGap(self.Geometry->Bullet(), pose, other.Geometry->Bullet(), other.InWorld, groundReach,
               std::cref(consider));
  }

  /// The move that gains a metre of room from what is no ground. It never leads upward.
  static Vec3 WayPast(Vec3 normal) {
    const bool isCeiling = normal.y < -0.7F;
    if (isCeiling) return normal;
    const Vec3 level(normal.x, 0, normal.z);
    return IsZero(level) ? Axis::Right : Normalized(level) / std::max(glm::length(level), 0.5F);
  }

  const ColliderProxy& self;
  RigidPose pose;
  float leastGroundUp;
  float groundReach;
  Surroundings around;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
  constexpr float Footing = 0.02F;
  if (!IsRunning() || !std::isfinite(SquaredLength(motion))) return;

  const float drop = std::max(grounded ? stepOffset : 0, Footing);
  Walker walker(Proxy().Refresh(), slopeLimit, drop);
  walker.Walk(motion);
  if (cornerSlip > 0) walker.SlipAside(motion, cornerSlip);
  grounded = walker.Land(motion.y > 0 ? Flush : drop);
  if (!IsZero(walker.Travel())) {
    GetTransform().SetPosition(GetTransform().Position() + walker.Travel());
  }
}

void CharacterController::Describe(MemberTable& members) {
  CapsuleCollider::Describe(members);
  members.Field("slopeLimit", slopeLimit);
  members.Field("stepOffset", stepOffset);
  members.Field("cornerSlip", cornerSlip);
}

}  // namespace Engine
