/*
 * Keeps a RigidBody and its Bullet counterpart in step. Colliders become one Bullet shape around a
 * mass frame; Bullet's transform is the object's pose times that frame, and AfterStep undoes the
 * product. Settings and velocities flow from the owner to Bullet before a step, and pose and
 * velocities flow back after it. Between steps the transform may show a blend of the last two
 * poses, so the true one is kept here, and a local pose that differs from the last one shown is
 * taken as a teleport.
 */
#include "Engine/Physics/Internal/SimulatedBody.h"

#include <algorithm>
#include <utility>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Internal/ColliderProxy.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

RigidPose WorldPoseOf(const Transform& transform) {
  return {transform.Position(), transform.Rotation()};
}

// Gives 1 on a free axis and 0 on a frozen one: (0, 1, 0) becomes (1, 0, 1).
Vec3 FreeAxes(Vec3 frozen) { return glm::equal(frozen, Vec3(0)); }

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner)
    : owner(owner),
      pose(WorldPoseOf(owner.GetTransform())),
      poseBefore(pose),
      shownLocally(LocalPose()) {}

void SimulatedBody::Rebuild() {
  constexpr float RestingSpeed = 0.05F;
  constexpr float RestingSpin = 0.2F;

  // Bullet's body points at shapes that `parts` and `assembly` keep alive, so it must go before
  // they are replaced.
  bullet.reset();
  GatherParts();
  btCollisionShape& shape = AssembleShape();
  // The mass of 1 is provisional until ApplySettings; with 0 Bullet would take the body for a
  // static one.
  bullet = std::make_unique<btRigidBody>(1, nullptr, &shape, ToBullet(inertiaOfUnitMass));
  bullet->setUserPointer(this);
  // Keeps the world's gravity off the body, since ApplySettings gives each its own.
  bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
  bullet->setSleepingThresholds(RestingSpeed, RestingSpin);
  bullet->setCenterOfMassTransform(ToBullet(pose * massFrame));
  needsRebuild = false;
}

void SimulatedBody::GatherParts() {
  parts.clear();
  const RigidPose fromWorld = WorldPoseOf(owner.GetTransform()).Inverse();
  for (const auto& collider : owner.Object().GetComponentsInChildren<Collider>(Among::Active)) {
    if (collider->AttachedBody() != &owner || collider->IsTrigger()) continue;
    const ColliderProxy& proxy = collider->Proxy().Refresh();
    // Bullet cannot move concave shapes as dynamic bodies, so they are left out.
    if (!proxy.Geometry->Bullet().isConvex()) continue;
    parts.push_back({collider, proxy.Geometry, fromWorld * proxy.InWorld});
    // The last part taken decides the layer of the whole body; a body without parts keeps its
    // earlier layer.
    layer = proxy.Layer;
  }
}

btCollisionShape& SimulatedBody::AssembleShape() {
  massFrame = {};
  // Stays 0 unless there is exactly one part, which turns off the sweep in ApplySettings for the
  // others.
  innerRadius = 0;
  if (parts.empty()) return *(assembly = std::make_unique<btEmptyShape>());

  btCollisionShape* shape = &parts.front().Geometry->Bullet();
  if (parts.size() == 1) {
    // A lone shape is used without a compound, so Bullet's frame is the collider's own.
    massFrame = parts.front().Place;
    const Vec3 extents = parts.front().Geometry->BoundsAt({}).Extents;
    innerRadius = std::min({extents.x, extents.y, extents.z});
  } else {
    for (const Part& part : parts) {
      // Each part counts equally, whatever its size. Two parts at x = 0 and x = 2 give a centre at
      // x = 1, and the children then sit at -1 and 1.
      massFrame.Position += part.Place.Position / static_cast<float>(parts.size());
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (const Part& part : parts) {
      compound->addChildShape(ToBullet(massFrame.Inverse() * part.Place), &part.Geometry->Bullet());
    }
    shape = (assembly = std::move(compound)).get();
  }
  btVector3 inertia;
  shape->calculateLocalInertia(1, inertia);
  inertiaOfUnitMass = FromBullet(inertia);
  return *shape;
}

Collider* SimulatedBody::ColliderAt(int child) const {
  // Without a compound the child index has no meaning, so the only part is taken.
  const auto index = parts.size() == 1 ? 0 : static_cast<std::size_t>(child);
  return index < parts.size() ? parts[index].Source.Get() : nullptr;
}

Bounds SimulatedBody::Reach(float step) const {
  // Enough for the turn and the pushes of one step.
  constexpr float Slack = 0.2F;
  btVector3 min;
  btVector3 max;
  bullet->getAabb(min, max);
  Bounds reach = Bounds::Between(FromBullet(min), FromBullet(max));
  // Grows the box on every side: at 10 m/s and a step of 0.02 s by 0.4 m. It reads the velocity
  // and place that BeforeStep has given to Bullet, so it must be called after that.
  reach.Extents += bullet->getLinearVelocity().length() * step + Slack;
  return reach;
}

void SimulatedBody::BeforeStep(float step) {
  ApplySettings();
  if (std::exchange(teleported, false)) {
    bullet->setCenterOfMassTransform(ToBullet(pose * massFrame));
    bullet->activate();
  }
  const Vec3 velocity = owner.velocity + std::exchange(pendingVelocity, Vec3(0));
  // AfterStep left both sides equal, so a difference means a push or a velocity set since. A
  // sleeping body has to be woken to follow it.
  if (velocity != FromBullet(bullet->getLinearVelocity()) ||
      owner.angularVelocity != FromBullet(bullet->getAngularVelocity())) {
    bullet->activate();
  }
  const auto slowed = [step](Vec3 speed, Vec3 frozen, float drag) {
    // Dividing can slow the body but never reverse it, however great the drag: a speed of 10 with
    // drag 5 and a step of 0.02 becomes 10 / 1.1, about 9.09.
    return ToBullet(speed * FreeAxes(frozen) / (1 + std::max(drag, 0.F) * step));
  };
  bullet->setLinearVelocity(slowed(velocity, owner.FreezePosition, owner.Drag));
  bullet->setAngularVelocity(
      slowed(owner.angularVelocity, owner.FreezeRotation, owner.AngularDrag));
}

void SimulatedBody::ApplySettings() {
  const float mass = std::max(owner.Mass, RigidBody::LeastMass);
  bullet->setMassProps(mass, ToBullet(inertiaOfUnitMass * mass));
  // Bullet stores the inverse inertia in world axes separately, and setMassProps changes only the
  // local one.
  bullet->updateInertiaTensor();
  bullet->setLinearFactor(ToBullet(FreeAxes(owner.FreezePosition)));
  bullet->setAngularFactor(ToBullet(FreeAxes(owner.FreezeRotation)));
  bullet->setFriction(owner.Friction);
  bullet->setRestitution(Clamp01(owner.Bounciness));

  const btVector3 gravity = ToBullet(owner.UseGravity ? Physics::Gravity : Vec3(0));
  // Otherwise a body asleep in mid-air would stay there when gravity is switched on.
  if (gravity != bullet->getGravity()) bullet->activate();
  bullet->setGravity(gravity);

  const bool swept = owner.CollisionDetection != CollisionDetection::Discrete;
  bullet->setCcdMotionThreshold(swept ? innerRadius : 0);
  // Slimmer than the body, so that the sweep ends in a contact and does not catch on the ground.
  bullet->setCcdSweptSphereRadius(innerRadius * 0.7F);
}

void SimulatedBody::AfterStep() {
  poseBefore = pose;
  // A sleeping body keeps its pose exactly.
  if (bullet->isActive()) pose = FromBullet(bullet->getWorldTransform()) * massFrame.Inverse();
  owner.velocity = FromBullet(bullet->getLinearVelocity());
  owner.angularVelocity = FromBullet(bullet->getAngularVelocity());
  Show(pose);
}

void SimulatedBody::ShowTruePose() {
  AdoptTeleport();
  Show(pose);
}

void SimulatedBody::ShowBetweenSteps(float fraction) {
  AdoptTeleport();
  if (owner.Interpolation == Interpolation::None) return Show(pose);
  // A fraction of 0.25 becomes 1.25, a quarter of a step beyond the latest pose.
  if (owner.Interpolation == Interpolation::Extrapolate) fraction += 1;
  Show({glm::mix(poseBefore.Position, pose.Position, fraction),
        glm::normalize(glm::slerp(poseBefore.Rotation, pose.Rotation, fraction))});
}

void SimulatedBody::AdoptTeleport() {
  // Local poses are compared, so a parent that moves does not count as a teleport of this body.
  if (LocalPose() == shownLocally) return;
  // Both poses are replaced, or the body would be shown gliding over from its old place.
  pose = poseBefore = WorldPoseOf(owner.GetTransform());
  teleported = true;
}

void SimulatedBody::Show(const RigidPose& shown) {
  Transform& transform = owner.GetTransform();
  if (shown != WorldPoseOf(transform)) transform.SetPose(shown.Position, shown.Rotation);
  // Read back after setting, because the transform may round and AdoptTeleport compares exactly.
  shownLocally = LocalPose();
}

RigidPose SimulatedBody::LocalPose() const {
  return {owner.GetTransform().LocalPosition(), owner.GetTransform().LocalRotation()};
}

}  // namespace Engine
