/*
 * Lookups and a projection shared by the HUD panels, which hold no state of their own.
 */
#include "Representation/UI/HUD/HudUtils.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Rendering/Camera.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Representation::UI::HUD {

using namespace Engine;
using GameModel::Actors::Actor;
using Runtime::Behaviours::Loadout;

Ref<Actor> FindActor(const Runtime::Level& level, std::string_view id) {
  const Ref<Actor> actor = level.Actors.ValueOr(id);
  // An actor without attributes counts as absent, so one null check lets callers read them.
  return actor && actor->Attributes ? actor : nullptr;
}

Ref<Loadout> LoadoutOf(const Ref<Actor>& actor) {
  return actor ? actor->GetEffect<Loadout>() : nullptr;
}

Vec2 ProjectToCanvas(const Camera& camera, const RectTransform& canvas, Vec3 point) {
  // Subtracting 0.5 moves the origin to the centre: viewport (0.75, 0.5) on a 1920 by 1080 canvas
  // gives (480, 0).
  return (Vec2(camera.WorldToViewportPoint(point)) - 0.5F) * canvas.Size();
}

}  // namespace Representation::UI::HUD
