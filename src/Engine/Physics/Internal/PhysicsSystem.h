/*
 * Runs physics once per simulated step: the bodies move and note their collisions first, then
 * triggers are sought, and last the tracker reports.
 */
#pragma once

#include "Engine/Core/System.h"
#include "Engine/Physics/Internal/ColliderIndex.h"
#include "Engine/Physics/Internal/CollisionMatrix.h"
#include "Engine/Physics/Internal/ContactTracker.h"
#include "Engine/Physics/Internal/Simulation.h"

namespace Engine {

class PhysicsSystem final : public System {
 public:
  static PhysicsSystem& Get() { return GetSystem<PhysicsSystem>(); }

  void OnSimulate(float step) override {
    Dynamics.Step(step, Contacts);
    Contacts.FindTriggers(Colliders, Matrix);
    Contacts.Report();
  }

  CollisionMatrix Matrix;
  ColliderIndex Colliders;
  // Declared after the two members it refers to, so it is destroyed before them.
  Simulation Dynamics{Colliders, Matrix};
  ContactTracker Contacts;
};

}  // namespace Engine
