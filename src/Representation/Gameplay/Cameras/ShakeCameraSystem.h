#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/System.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class CameraNoise;
}

namespace Representation::Gameplay::Cameras::ShakeCameraSystem {

/// Only the volume and the duration drive a shake; the rest travels with it.
struct ShakeData {
  void Describe(Engine::MemberTable& members);

  std::string ShakeId;
  float Volume = 0;
  float Duration = 0;  ///< Seconds of game time.
  std::string TypeShake;
  Engine::Vec3 Position{0};
};

class IShakeService {
 public:
  virtual Engine::Event<const ShakeData&>& OnSoundEmitted() = 0;
  virtual void EmitShake(const ShakeData& data) = 0;

 protected:
  ~IShakeService() = default;
};

/// Carries shakes from things in the world, which know no camera, to whichever camera listens.
class ShakeService final : public Engine::System, public IShakeService {
 public:
  static IShakeService& Instance() { return Engine::GetSystem<ShakeService>(); }

  Engine::Event<const ShakeData&>& OnSoundEmitted() override { return emitted; }
  void EmitShake(const ShakeData& data) override { emitted.Raise(data); }

 private:
  Engine::Event<const ShakeData&> emitted;
};

/// Turns up the noise of the virtual camera beside it for the length of each shake. A new shake
/// replaces the running one.
class ShakeCameraComponent final : public Engine::Component {
 public:
  /// One with no volume neither starts nor stops anything.
  void OnHearShake(const ShakeData& data);
  void ShakeCamera();
  Engine::Task<> ShakeRoutine(float duration);
  void ResetIntensity();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override { listening.Clear(); }

  float sensitivity = 0.5F;
  Engine::Ref<Engine::CameraNoise> perlinNoize;
  ShakeData shakeData;
  Engine::Subscription listening;
};

/// A source of shakes, such as an explosion.
class ShakeEmitVolume final : public Engine::Component {
 public:
  ShakeCameraSystem::ShakeData ShakeData;
  /// Emits whenever it is enabled.
  bool PlayOrEnable = false;

  void EmitShakeEvent() const { ShakeService::Instance().EmitShake(ShakeData); }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
};

}  // namespace Representation::Gameplay::Cameras::ShakeCameraSystem
