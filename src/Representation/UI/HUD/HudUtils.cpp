#include "Representation/UI/HUD/HudUtils.h"

#include <fmt/format.h>

#include <iterator>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Rendering/Camera.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

using namespace Engine;
using GameModel::Actors::Actor;
using Runtime::Behaviours::Loadout;

namespace Representation::UI::HUD {

void ShowNumber(TextLabel& label, int number, std::string_view format) {
  constexpr std::string_view Placeholder = "{0}";
  const auto at = format.find(Placeholder);
  if (at == std::string_view::npos) return label.SetText(format);
  fmt::memory_buffer text;
  text.append(format.substr(0, at));
  fmt::format_to(std::back_inserter(text), "{}", number);
  text.append(format.substr(at + Placeholder.size()));
  label.SetText({text.data(), text.size()});
}

Ref<Actor> FindActor(const Runtime::Level& level, std::string_view id) {
  const Ref<Actor> actor = level.Actors.ValueOr(id);
  return actor && actor->Attributes ? actor : nullptr;
}

Ref<Loadout> LoadoutOf(const Ref<Actor>& actor) {
  return actor ? actor->GetEffect<Loadout>() : nullptr;
}

Vec2 ProjectToCanvas(const Camera& camera, const RectTransform& canvas, Vec3 point) {
  return (Vec2(camera.WorldToViewportPoint(point)) - 0.5F) * canvas.Size();
}

}  // namespace Representation::UI::HUD
