#pragma once

#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Core/Event.h"
#include "Engine/Navigation/NavMesh.h"

namespace Engine {
class Button;
class Camera;
class CharacterController;
class LineRenderer;
class VirtualCamera;
}  // namespace Engine

/// All the code that the engine's showcase scene needs: it walks a figure by taps and keys.
class Showcase final : public Engine::PointerHandler {
 public:
  /// Into the current world.
  static void Load();

  void OnPointerClick(const Engine::PointerEvent& event) override;
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override;
  Engine::Vec3 Heading();

  Engine::Ref<Engine::CharacterController> walker;
  Engine::Ref<Engine::LineRenderer> way;
  Engine::Ref<Engine::SceneObject> gate;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Engine::VirtualCamera> rig;

  Engine::NavMeshPath path;
  Engine::Subscription clicks;
};
