/*
 * Owns Bullet's world and takes it through each step. Step first restores the true poses, rebuilds
 * bodies whose colliders changed and links their joints, then hands over velocities and gathers
 * the obstacles within reach. After Bullet has moved everything, results go back to the bodies and
 * contacts to the tracker. Bodies are owned elsewhere and must be removed before they die;
 * obstacles and links are owned here and must leave Bullet's world before their memory goes.
 */
#include "Engine/Physics/Internal/Simulation.h"

#include <algorithm>

#include "Engine/Physics/CharacterJoint.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Internal/ColliderIndex.h"
#include "Engine/Physics/Internal/CollisionMatrix.h"
#include "Engine/Physics/Internal/ContactTracker.h"
#include "Engine/Physics/Internal/JointLink.h"
#include "Engine/Physics/Internal/SimulatedBody.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

/// Bullet's default pools would take 7 MiB. It allocates beyond them when it must.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return pools;
}

// Only the bits matter: layer 31 makes the number negative but still matches.
int FilterBits(LayerMask layers) { return static_cast<int>(layers.Bits); }

Collider* ColliderBehind(const btCollisionObject& object, int child) {
  // The user pointer holds a Collider for an obstacle and a SimulatedBody for a body, and the
  // static flag tells which cast is right.
  if (object.isStaticObject()) return static_cast<Collider*>(object.getUserPointer());
  return static_cast<const SimulatedBody*>(object.getUserPointer())->ColliderAt(child);
}

}  // namespace

Simulation::Simulation(ColliderIndex& index, const CollisionMatrix& matrix)
    : index(index), matrix(matrix), configuration(SmallPools()) {
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  world.getDispatchInfo().m_allowedCcdPenetration = 0;
}

Simulation::~Simulation() {
  // The members are destroyed in reverse order, obstacles before the world, which would be left
  // pointing at them.
  DropObstacles([](const Obstacle&) { return true; });
}

void Simulation::Add(SimulatedBody& body) {
  const auto firstBelow = std::ranges::find_if(bodies, [&](const SimulatedBody* other) {
    return other->Owner().Object().IsUnder(body.Owner().Object());
  });
  // Moving a parent's transform carries its children along, so parents must be shown first. A body
  // with none below it goes to the end.
  bodies.insert(firstBelow, &body);
}

void Simulation::Remove(SimulatedBody& body) {
  Withdraw(body);
  std::erase(bodies, &body);
}

void Simulation::Withdraw(SimulatedBody& body) {
  // Links go first, while both of their bodies still exist.
  std::erase_if(links, [&](const auto& link) { return link->Involves(body); });
  if (body.Bullet()) world.removeRigidBody(body.Bullet());
}

void Simulation::Forget(const ColliderProxy& proxy) {
  // A sleeping body does not notice that its support has gone. If an obstacle was dropped, every
  // body is woken, not just those that lay on it.
  if (!DropObstacles([&](const Obstacle& obstacle) { return obstacle.Source == &proxy; })) return;
  for (const SimulatedBody* body : bodies) {
    if (body->Bullet()) body->Bullet()->activate();
  }
}

void Simulation::Refilter() {
  // Bullet takes filter bits when an object is added, so obstacles and bodies alike must be added
  // anew, which the next step does.
  DropObstacles([](const Obstacle&) { return true; });
  for (SimulatedBody* body : bodies) body->MarkForRebuild();
}

void Simulation::Step(float step, ContactTracker& contacts) {
  for (SimulatedBody* body : bodies) body->ShowTruePose();
  // Comes before LinkJoints, because withdrawing a body drops its links, and they are then made
  // again for the new one.
  RebuildBodies();
  LinkJoints();
  for (SimulatedBody* body : bodies) body->BeforeStep(step);
  for (const auto& link : links) link->BeforeStep();
  // Needs the velocities from BeforeStep to know how far each body reaches. It runs even without
  // bodies, so that leftover obstacles are dropped.
  GatherObstacles(step);
  if (bodies.empty()) return;

  // With 0 substeps Bullet advances by exactly this step and does no time-keeping of its own.
  world.stepSimulation(step, 0);
  // Must precede AfterStep, which reads poses and velocities back from Bullet.
  for (const auto& link : links) link->Project();
  for (SimulatedBody* body : bodies) body->AfterStep();
  NoteCollisions(contacts);
}

void Simulation::RebuildBodies() {
  for (SimulatedBody* body : bodies) {
    if (!body->NeedsRebuild()) continue;
    Withdraw(*body);
    body->Rebuild();
    // A body without solid parts gets an empty mask and collides with nothing.
    world.addRigidBody(body->Bullet(), FilterBits(1U << body->Layer()),
                       body->IsSolid() ? FilterBits(matrix.With(body->Layer())) : 0);
  }
}

void Simulation::LinkJoints() {
  // A joint whose link has gone stale but which still runs is linked afresh below, in the same
  // step.
  std::erase_if(links, [](const auto& link) { return !link->IsCurrent(); });
  for (SimulatedBody* body : bodies) {
    auto* joint = body->Owner().Object().GetComponent<CharacterJoint>();
    if (!joint || !joint->IsRunning()) continue;
    if (std::ranges::any_of(links, [&](const auto& link) { return link->Serves(*joint); })) {
      continue;
    }
    links.push_back(std::make_unique<JointLink>(*joint, *body, world));
  }
}

void Simulation::GatherObstacles(float step) {
  // Marks all as unneeded; those that a body can still reach are marked again, and the rest are
  // dropped at the end.
  for (const auto& obstacle : obstacles) obstacle->Needed = false;
  for (const SimulatedBody* body : bodies) {
    if (!body->IsSolid()) continue;
    index.InBox(body->Reach(step), matrix.With(body->Layer()), ColliderKinds::Solids,
                [this](const ColliderProxy& proxy) {
                  // Colliders of simulated bodies are in the world already, as parts of those
                  // bodies.
                  if (!proxy.IsSimulated()) PlaceObstacle(proxy);
                });
  }
  DropObstacles([](const Obstacle& obstacle) { return !obstacle.Needed; });
}

void Simulation::PlaceObstacle(const ColliderProxy& proxy) {
  const auto known = std::ranges::find_if(
      obstacles, [&](const auto& obstacle) { return obstacle->Geometry == proxy.Geometry; });
  if (known != obstacles.end()) {
    (*known)->Needed = true;
    (*known)->Object.setWorldTransform(ToBullet(proxy.InWorld));
    return;
  }
  Obstacle& obstacle = *obstacles.emplace_back(std::make_unique<Obstacle>());
  obstacle.Source = &proxy;
  obstacle.Geometry = proxy.Geometry;
  btCollisionObject& object = obstacle.Object;
  object.setCollisionShape(&proxy.Geometry->Bullet());
  object.setWorldTransform(ToBullet(proxy.InWorld));
  object.setUserPointer(&proxy.Owner);
  // Bullet skips pairs in which neither side is active, so a body asleep on an obstacle costs no
  // collision test.
  object.setActivationState(ISLAND_SLEEPING);
  // Bullet multiplies the two sides' figures: this leaves the choice to the body.
  object.setFriction(1);
  object.setRestitution(1);
  world.addCollisionObject(&object, FilterBits(1U << proxy.Layer),
                           FilterBits(matrix.With(proxy.Layer)));
}

template <class Predicate>
bool Simulation::DropObstacles(Predicate dropped) {
  // The predicate also takes the object out of Bullet's world, just before erase_if frees it.
  return 0 < std::erase_if(obstacles, [&](const auto& obstacle) {
           if (!dropped(*obstacle)) return false;
           world.removeCollisionObject(&obstacle->Object);
           return true;
         });
}

void Simulation::NoteCollisions(ContactTracker& contacts) {
  constexpr float Touching = 0.01F;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet also keeps points of shapes that are merely close. A gap of 0.005 counts as a
      // touch; one of 0.02 does so only if an impulse was applied there.
      if (point.getDistance() > Touching && point.getAppliedImpulse() <= 0) continue;
      Collider* first = ColliderBehind(*manifold.getBody0(), point.m_index0);
      Collider* second = ColliderBehind(*manifold.getBody1(), point.m_index1);
      // Either may be null when its collider has gone since the body was built.
      if (first && second) contacts.Note(*first, *second);
    }
  }
}

}  // namespace Engine
