#pragma once

namespace Engine {

class Collider;

/// A running component that derives from this hears, after each physics step, of the contacts of
/// the colliders on its object and of those attached to its object's body. Both sides hear.
///
/// A trigger is touched by a character or a body's collider, or by any solid collider when the
/// trigger itself has a body. Two triggers never touch.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every step after the one of entering.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// Also when one of the two has been disabled, but not when it has been destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// A simulated body has begun to touch something solid.
  virtual void OnCollisionEnter(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace Engine
