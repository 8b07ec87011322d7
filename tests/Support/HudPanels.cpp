/*
 * Finds where the visible graphics of the HUD lie on the screen, as fractions of its size.
 * HudPanels goes through the active graphics below the named parts of the object "Hud" and keeps
 * those for which Covered gives an area. An invisible graphic therefore drops out of the list
 * instead of showing up as an empty rectangle.
 */
#include "Support/HudPanels.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"

using namespace Engine;

std::optional<HudPanel> Covered(const Graphic& graphic) {
  float alpha = graphic.Color.a;
  for (const SceneObject* up = &graphic.Object(); up; up = up->Parent()) {
    // The groups above multiply: two nested ones at 0.3 bring an opaque graphic to 0.09, below the
    // limit of 0.1.
    if (const auto* group = up->GetComponent<CanvasGroup>()) alpha *= group->Alpha;
  }
  if (alpha < 0.1F) return {};
  // A bar that fills shows nothing while it is empty.
  const auto* image = dynamic_cast<const Image*>(&graphic);
  if (image && image->Fill != FillMethod::None && image->FillAmount <= 0) return {};
  const Placement place = Placement::Of(graphic.Object());
  const PlaneMap toScreen = graphic.Object().GetComponentInParent<Canvas>()->ToScreen();
  const Vec2 screen = Application::Get().ScreenSize;
  const Vec2 a = toScreen(place.ToCanvas(place.Area.Min)) / screen;
  const Vec2 b = toScreen(place.ToCanvas(place.Area.Max)) / screen;
  // Taking the minimum and maximum per axis keeps the rectangle in order even when the mapping
  // flips an axis.
  return HudPanel{graphic.Object().Name(), Rect{glm::min(a, b), glm::max(a, b)}};
}

std::vector<HudPanel> HudPanels(std::initializer_list<std::string_view> parts) {
  std::vector<HudPanel> panels;
  const SceneObject& hud = *Scenes::FindObject("Hud");
  for (const std::string_view part : parts) {
    for (const auto& graphic :
         hud.FindChild(part)->GetComponentsInChildren<Graphic>(Among::Active)) {
      if (const auto panel = Covered(*graphic)) panels.push_back(*panel);
    }
  }
  return panels;
}
