#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"

namespace Engine {
class Camera;
}

namespace Runtime::GameUtilities::Functions {

/// Puts pooled effects on show.
class VFXUtils {
 public:
  /// A floating number that goes back to its pool by itself.
  void ShowDamageNumber(Engine::Vec3 position, float damage);

  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<Engine::Camera> mainCamera;
};

}  // namespace Runtime::GameUtilities::Functions
