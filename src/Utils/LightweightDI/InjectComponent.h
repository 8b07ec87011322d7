#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Utils::LightweightDI {

/// Gives the other components of its object their services, before any of them wakes.
class InjectComponent final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;
  int ExecutionOrder() const override { return -12000; }

 private:
  void OnLink() override;
  void OnWake() override { Inject(); }
  void Inject();

  /// The container to draw on; the default one when there is none of this name.
  std::string contextName;
  std::vector<Engine::Ref<Engine::Component>> injectableComponents;
};

}  // namespace Utils::LightweightDI
