#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Utils/PatternInterfaces/IId.h"

namespace Runtime {

/// A sight, as those who see it know it.
struct VisualData {
  float Value() const { return Visibility * ThreatLevel; }
  std::string ToString() const;
  void Describe(Engine::MemberTable& members);

  /// The key of an observer's memory.
  std::string Id;
  std::string Affiliation;
  /// 1 for an ordinary actor.
  float ThreatLevel = 0;
  /// 1 in plain view, less with stealth.
  float Visibility = 0;
};

/// Makes its object visible. Observers find it by a collider on the `Actors` or `TransparentFX`
/// layer on the same object.
class VisualCue final : public Engine::Component, public Utils::PatternInterfaces::IId {
 public:
  const std::string& Id() const override { return Data.Id; }
  void Describe(Engine::MemberTable& members) override;

  /// The point that is seen; by default its own.
  Engine::Ref<Engine::Transform> Transform;
  VisualData Data{"VisualCue", "Player", 1, 1};

 private:
  void OnLink() override;
};

}  // namespace Runtime
