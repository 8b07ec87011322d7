#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Utils/PatternInterfaces/IId.h"

namespace Runtime {

/// A noise, as those who hear it know it.
struct SoundData {
  float Value() const { return Volume; }
  std::string ToString() const;
  void Describe(Engine::MemberTable& members);

  /// The key of a listener's memory, and the sound effect to play.
  std::string Id;
  /// The side of whoever made it.
  std::string Affiliation;
  float ThreatLevel = 0;
  /// Its intensity at the source, which falls by 1 over a listener's hearing distance.
  float Volume = 0;
};

/// Makes its object audible. Listeners find it by a collider on the `Actors` or `TransparentFX`
/// layer on the same object.
class SoundCue final : public Engine::Component, public Utils::PatternInterfaces::IId {
 public:
  /// For how many seconds a shot, a hit or a blast can be heard.
  static constexpr float Brief = 0.5F;

  const std::string& Id() const override { return Data.Id; }
  void Describe(Engine::MemberTable& members) override;

  /// Where it is heard; by default its own.
  Engine::Ref<Engine::Transform> Transform;
  SoundData Data{"SoundCue", "Unknown", 1, 1};

 private:
  void OnLink() override;
};

}  // namespace Runtime
