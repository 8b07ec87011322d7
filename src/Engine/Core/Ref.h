#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"

namespace Engine {

/// Tells whether one `Tracked` thing still exists, and may outlive it. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state(other.state) {
    if (state) ++state->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~Lifeline() {
    if (state && --state->holders == 0) Free(state);
  }

  bool Alive() const { return state && state->alive; }
  /// It watched something that is now gone. A lifeline that watches nothing is never cut.
  bool Cut() const { return state && !state->alive; }

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };

  static void Free(State* state);

  State* state = nullptr;
};

/// The base of whatever a `Ref` can refer to. Its member coroutines are cancelled when it dies.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  const Lifeline& Life() const { return life; }

 protected:
  /// Empties every `Ref` to this now, ahead of the destructor.
  void EndLife();

 private:
  Lifeline life;
};

/// A reference that owns nothing and turns empty when its target is destroyed. Using an empty one
/// throws a `MissingError`. `T` may be incomplete, and may be an interface of the target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target(target), life(target ? target->Life() : Lifeline{}) {}

  template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

  /// The target, or null.
  T* Get() const { return life.Alive() ? target : nullptr; }
  const Lifeline& Life() const { return life; }

  explicit operator bool() const { return life.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.Alive()) ThrowMissing("object of type", TypeName<T>());
    return target;
  }

  friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

 private:
  T* target = nullptr;
  Lifeline life;
};

}  // namespace Engine
