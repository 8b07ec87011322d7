#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "GameModel/Attributes/AttributeSheet.h"

namespace Engine {
class ParticleSystem;
}

namespace GameModel::Actors {
class Actor;
}

namespace GameModel::Services::Spawners {

class ActorProvider;
class FxProvider;

/// Where a pooled actor is placed, and which way it faces.
struct Orientation {
  Engine::Vec3 Position{0};
  Engine::Vec3 Forward = Engine::Axis::Forward;
};

/// The pools of actors, from the templates named by their type ids, and of particle effects, from
/// the templates named by their ids and "VFX". A pool is made when it is first needed.
class ActorPool {
 public:
  ActorPool();
  ~ActorPool();

  /// Makes the common pools now, so that the first shot does not stall.
  void Preload();

  /// Makes the pool anew. A missing template logs an error and throws.
  void PrepareActor(std::string_view typeId);

  /// The actor gets this very sheet, so pass a clone. Without an id it is named by its type and a
  /// running number. One that ends as it begins, a bullet fired into a wall, is back by now.
  Actors::Actor& CreateActor(std::string_view typeId, const Orientation& orientation,
                             Attributes::Sheet sheet = nullptr, std::string id = {});

  /// Removes its effects and takes it back. Throws for an actor of a type without a pool.
  void ReturnActor(Actors::Actor& actor);
  /// After so much game time, unless it has come back by then.
  void ReturnDelayed(Actors::Actor& actor, float seconds);

  /// Takes back every actor that is out, so that nothing flies on into the next level.
  void ReturnAllActors();
  /// True during `ReturnAllActors`, when what is leaving must leave nothing behind.
  bool IsClearing() const { return clearing; }

  /// Makes the pool anew. A missing template logs an error and makes none.
  void PrepareEffect(std::string_view effectId);

  /// With `autoReturn` it comes back once it has played. A missing template throws.
  Engine::ParticleSystem& CreateEffect(Engine::Vec3 direction, Engine::Vec3 worldPosition,
                                       std::string_view effectId, bool autoReturn = true);
  void ReturnEffect(Engine::ParticleSystem& effect);
  void ReturnEffectDelayed(Engine::ParticleSystem& effect, float seconds);

 private:
  Engine::OrderedMap<std::string, std::unique_ptr<ActorProvider>> actors;
  Engine::OrderedMap<std::string, std::unique_ptr<FxProvider>> effects;
  bool clearing = false;
};

}  // namespace GameModel::Services::Spawners
