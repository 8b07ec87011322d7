/*
 * Runs a small scene in which a tap sends the walker along a path over the navigation mesh, and a
 * button toggles the gate. Describe ties the fields to names in the scene, and OnWake then links
 * them. A tap fills the path, which Heading uses up corner by corner as OnFrame moves the walker.
 */
#include "Showcase/Showcase.h"

#include "Engine/Animation/Cameras/CameraBrain.h"
#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Data/Resources.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/LineRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scenes.h"

using namespace Engine;

void Showcase::Load() {
  // The scene uses this component, so it must be registered before the scene loads.
  ComponentRegistry::Add<Showcase>();
  Resources::Override(SHOWCASE_FOLDER);
  Scenes::Load("Showcase");
}

void Showcase::Describe(MemberTable& members) {
  members.Field("walker", walker);
  members.Field("way", way);
  members.Field("gate", gate);
  members.Field("button", button);
  members.Field("camera", camera);
  members.Field("rig", rig);
}

void Showcase::OnWake() {
  rig->Follow = walker->GetTransform();
  clicks = button->OnClick.Subscribe([this] {
    gate->SetActive(!gate->ActiveSelf());
    Object().RequireComponent<AudioSource>().Play();
  });
}

void Showcase::OnPointerClick(const PointerEvent& event) {
  const auto hit =
      Physics::Raycast(camera->ScreenPointToRay(event.Position), 100, LayerMask::All());
  if (!hit) return;
  NavMesh::CalculatePath(walker->GetTransform().Position(), hit->Point, NavMesh::AllAreas, path);
  way->Points = path.Corners;
  // Only the drawn copy is moved to the line's own height; the walker follows the unchanged
  // corners.
  for (Vec3& point : way->Points) point.y = way->GetTransform().Position().y;
}

// Four units a second along the ground, with a steady pull down that keeps the walker on it.
void Showcase::OnFrame() { walker->Move((Heading() * 4.F - Axis::Up) * Time::Delta()); }

// Runs after the walker has moved, so the camera does not trail by a frame.
void Showcase::OnLateFrame() { camera->Object().RequireComponent<CameraBrain>().ManualUpdate(); }

// Height is ignored, so a corner above or below the walker can still be reached. At 60 frames a
// second a step is about 0.07, well under 0.15, so a corner is not overshot. The Move action
// counts only once no corners are left.
Vec3 Showcase::Heading() {
  while (!path.Corners.empty()) {
    const Vec3 ahead = (path.Corners.front() - walker->GetTransform().Position()) * Vec3(1, 0, 1);
    if (glm::length(ahead) > 0.15F) return Normalized(ahead);
    path.Corners.erase(path.Corners.begin());
  }
  const Vec2 move = Input::Get().FindAction("Move")->Vector();
  return {move.x, 0, move.y};
}
