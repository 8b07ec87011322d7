#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Physics/Internal/CollisionShape.h"

namespace Engine {

class SimulatedBody;
class ColliderIndex;
class ColliderProxy;
class CollisionMatrix;
class ContactTracker;
class JointLink;

/// Bullet's world of rigid bodies. Of all other colliders it holds only those that a body is near,
/// so a level in which nothing flies or falls is not simulated at all.
class Simulation {
 public:
  Simulation(ColliderIndex& index, const CollisionMatrix& matrix);
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;
  ~Simulation();

  void Add(SimulatedBody& body);
  void Remove(SimulatedBody& body);
  std::size_t BodyCount() const { return bodies.size(); }

  /// A collider is about to go. Whatever rests on it wakes.
  void Forget(const ColliderProxy& proxy);
  /// The collision matrix has changed.
  void Refilter();

  void Step(float step, ContactTracker& contacts);

 private:
  /// An immovable copy of a collider that a body may hit.
  struct Obstacle {
    const ColliderProxy* Source;
    std::shared_ptr<const CollisionShape> Geometry;
    btCollisionObject Object;
    bool Needed = true;
  };

  void Withdraw(SimulatedBody& body);
  void RebuildBodies();
  void LinkJoints();
  void GatherObstacles(float step);
  void PlaceObstacle(const ColliderProxy& proxy);
  template <class Predicate>
  bool DropObstacles(Predicate dropped);
  void NoteCollisions(ContactTracker& contacts);

  ColliderIndex& index;
  const CollisionMatrix& matrix;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<SimulatedBody*> bodies;  ///< Those above others in the tree of objects come first.
  std::vector<std::unique_ptr<Obstacle>> obstacles;
  std::vector<std::unique_ptr<JointLink>> links;
};

}  // namespace Engine
