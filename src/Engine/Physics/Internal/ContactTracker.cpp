/*
 * Gathers the pairs that touch during a step and turns them into calls to listeners by comparing
 * them with the pairs of the step before. Note and FindTriggers fill the current list in any order
 * and may repeat a pair; Report sorts it, tells the listeners and makes it the previous list.
 * Pairs are known by their serials, so a collider that has been disabled and enabled again counts
 * as a new one.
 */
#include "Engine/Physics/Internal/ContactTracker.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <exception>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Internal/ColliderIndex.h"
#include "Engine/Physics/Internal/CollisionMatrix.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

using ContactCall = void (ContactListener::*)(Collider&);

// The probe has to be convex, so the two trade places when the first is not. Two surfaces of
// triangles never touch.
bool ShapesTouch(const ColliderProxy& first, const ColliderProxy& second) {
  const bool firstProbes = first.Geometry->Bullet().isConvex();
  const ColliderProxy& probe = firstProbes ? first : second;
  const ColliderProxy& other = firstProbes ? second : first;
  bool touch = false;
  ForEachGap(probe.Geometry->Bullet(), probe.InWorld, other.Geometry->Bullet(), other.InWorld, 0,
             [&touch](const Gap&) { touch = true; });
  return touch;
}

void TellListenersOn(const SceneObject& object, ContactCall call, Collider& other) {
  // By index, since a listener may add components.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    auto* listener = dynamic_cast<ContactListener*>(&component);
    if (!listener || !component.IsRunning()) continue;
    // Caught for each listener, so that one that throws does not keep the others from hearing.
    try {
      (listener->*call)(other);
    } catch (...) {
      Log::Exception(std::current_exception(), object.Path());
    }
  }
}

void TellOneSide(const Collider& own, ContactCall call, Collider& other) {
  // Read before any listener runs, since one of them may detach the collider. An object that holds
  // both collider and body is told once.
  const RigidBody* body = own.AttachedBody();
  TellListenersOn(own.Object(), call, other);
  if (body && &body->Object() != &own.Object()) TellListenersOn(body->Object(), call, other);
}

void TellBothSides(Collider& first, Collider& second, ContactCall call) {
  TellOneSide(first, call, second);
  TellOneSide(second, call, first);
}

}  // namespace

void ContactTracker::SetMobile(ColliderProxy& proxy, bool mobile) {
  // Erasing first keeps a proxy from being listed twice when it is set mobile again.
  std::erase(mobiles, &proxy);
  if (mobile) mobiles.push_back(&proxy);
}

void ContactTracker::Note(Collider& first, Collider& second) {
  // The lower serial goes first, so 7 with 3 and 3 with 7 both become the pair (3, 7).
  if (first.Proxy().Serial > second.Proxy().Serial) return Note(second, first);
  current.push_back({{first.Proxy().Serial, second.Proxy().Serial},
                     first,
                     second,
                     first.IsTrigger() || second.IsTrigger()});
}

void ContactTracker::FindTriggers(ColliderIndex& index, const CollisionMatrix& matrix) {
  for (ColliderProxy* mobile : mobiles) {
    // A trigger looks only for solids and a solid only for triggers, which is why two triggers
    // never meet.
    const auto kinds = mobile->Owner.IsTrigger() ? ColliderKinds::Solids : ColliderKinds::Triggers;
    const LayerMask layers = index.Occupied(matrix.With(mobile->Layer), kinds);
    if (layers.Bits == 0) continue;
    index.InBox(mobile->Refresh().WorldBounds, layers, kinds, [&](const ColliderProxy& other) {
      // The first check matters: a character and a trigger without a body both have null here, and
      // would otherwise pass for parts of one body.
      const bool sameBody = other.AttachedBody && other.AttachedBody == mobile->AttachedBody;
      if (!sameBody && ShapesTouch(*mobile, other)) Note(mobile->Owner, other.Owner);
    });
  }
}

void ContactTracker::Report() {
  // A trigger on a body and a moving solid find each other, so their pair is noted twice. Sorting
  // brings the two together and allows the binary searches below.
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());

  // Exits are told before anything else. Contacts between solids have none, and a destroyed
  // collider leaves its reference empty.
  for (const Contact& contact : previous) {
    if (!contact.WithTrigger || !contact.First || !contact.Second) continue;
    if (std::binary_search(current.begin(), current.end(), contact)) continue;
    TellBothSides(*contact.First, *contact.Second, &ContactListener::OnTriggerExit);
  }
  for (const Contact& contact : current) {
    // An earlier listener may have taken one of the two out of play.
    if (!contact.First || !contact.First->IsRunning()) continue;
    if (!contact.Second || !contact.Second->IsRunning()) continue;
    // The previous list is still in order, having been sorted as the current one a step ago.
    const bool known = std::binary_search(previous.begin(), previous.end(), contact);
    if (contact.WithTrigger) {
      TellBothSides(*contact.First, *contact.Second,
                    known ? &ContactListener::OnTriggerStay : &ContactListener::OnTriggerEnter);
    } else if (!known) {
      TellBothSides(*contact.First, *contact.Second, &ContactListener::OnCollisionEnter);
    }
  }
  previous.swap(current);
  current.clear();
}

}  // namespace Engine
