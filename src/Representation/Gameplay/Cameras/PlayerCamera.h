#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Services.h"

namespace Engine {
class CameraBrain;
class CameraConfiner;
class VirtualCamera;
}  // namespace Engine

namespace Representation::Gameplay::Cameras {

/// Keeps the virtual camera beside it on whoever is the level's player, and within the level's
/// bounds. While there is no player, or no bounds, the camera is left as it is.
class PlayerCamera final : public Engine::Component {
 public:
  Engine::Ref<Engine::VirtualCamera> VirtualCamera;

  /// The player's representation; empty without a player.
  Engine::Ref<Engine::Transform> PlayerTransform() const;
  void SetConfinerBounds();
  void SetPlayer();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnStart() override { Bind(); }
  void OnFrame() override { Bind(); }

  void Bind();

  Engine::Ref<Engine::CameraConfiner> cameraConfiner;
  Engine::Injected<Runtime::Level> level;
};

/// While it is enabled, the player camera may look this much farther past the level's near edge, as
/// a share of the screen's height: the part of the screen that its own screen covers at the bottom,
/// so that the hero is seen above it. The camera cuts to each framing, so that a level held still
/// from its first frame, as by a lesson, is not held in the middle of a glide.
class CameraOverhang final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override { Raise(overhang); }
  void OnDisable() override { Raise(-overhang); }
  void Raise(float share) const;

  float overhang = 0;
  Engine::Injected<PlayerCamera> playerCamera;
};

/// Moves the camera once everything that it may be following has moved.
class VirtualCameraUpdate final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;
  /// Ahead of the late views that ask the camera what it sees.
  int ExecutionOrder() const override { return -10; }

 private:
  void OnLateFrame() override;

  Engine::Ref<Engine::CameraBrain> brain;
};

/// Makes the box collider beside it the level's camera bounds, for as long as it exists.
class CameraRegistryComponent final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnDestroy() override;

  Engine::Injected<Runtime::Level> level;
};

}  // namespace Representation::Gameplay::Cameras
