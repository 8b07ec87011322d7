#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "Engine/Rendering/Drawable.h"

namespace Engine {

struct ParticleEmitter;

/// An effect made of emitters. Nothing is simulated: where a particle is follows from its number
/// and its age, so an effect that is not drawn costs nothing, and its chance is its own. Particles
/// move with their object. One with no emitters is a plain timer.
class ParticleSystem final : public Drawable {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  /// Seconds of game time that one play lasts; by default, until its last particle has died.
  float Duration() const { return duration.value_or(0); }

  /// Starts from the beginning, together with the systems below it.
  void Play();
  /// Ends at once and leaves no particle, together with the systems below it.
  void StopAndClear();
  /// False once the duration has passed, unless it loops; also while it is not running.
  bool IsPlaying() const;

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(MemberTable& members) override;

 private:
  static constexpr float Stopped = std::numeric_limits<float>::infinity();

  void OnLink() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start();

  std::vector<ParticleEmitter> emitters;
  std::optional<float> duration;
  bool loop = false;
  bool playOnAwake = true;
  std::vector<Ref<ParticleSystem>> family;  ///< Itself and those below it.
  float reach = 0;
  float startTime = Stopped;
  std::uint32_t seed = 0;
};

}  // namespace Engine
