#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/SoundEffects/SoundCue.h"
#include "GameModel/Services/SoundEffects/SoundEffect.h"
#include "Utils/EngineUtils/Spawner/PoolSpawner.h"

// The pools of one template each.
namespace GameModel::Services::Spawners {

class ActorProvider final : public Utils::EngineUtils::PoolSpawner<Actors::Actor> {
 public:
  /// Disposes of the actor first. Harmless for one that is back already, or on its way back.
  void Return(Actors::Actor& actor) override;

 private:
  std::vector<const Actors::Actor*> returning;
};

class FxProvider final : public Utils::EngineUtils::PoolSpawner<Engine::ParticleSystem> {};
class SfxProvider final : public Utils::EngineUtils::PoolSpawner<Runtime::Audio::SoundEffect> {};
class SoundCueProvider final : public Utils::EngineUtils::PoolSpawner<Runtime::SoundCue> {};

template <class Provider>
std::unique_ptr<Provider> MakeProvider(std::string_view id, Engine::Template prototype) {
  constexpr int FirstCopies = 5;
  auto provider = std::make_unique<Provider>();
  provider->Initialize(id, std::move(prototype), FirstCopies);
  return provider;
}

}  // namespace GameModel::Services::Spawners
