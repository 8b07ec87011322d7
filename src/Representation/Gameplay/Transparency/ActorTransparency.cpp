/*
 * Turns an actor's visibility into an alpha and eases the drawables below it toward that alpha.
 * The actor's view only sets the target on each component it found while linking. Each component
 * keeps its own shown values, moves them toward the targets every frame and writes them to its
 * drawables.
 */
#include "Representation/Gameplay/Transparency/ActorTransparency.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"

namespace Representation::Gameplay::Transparency {

using namespace Engine;

void AssaultMeshTransparencyComponent::Describe(MemberTable& members) {
  members.Field("alpha", Alpha);
  members.Field("ditherColor", DitherColor);
}

void AssaultMeshTransparencyComponent::OnLink() {
  childRenderers = Object().GetComponentsInChildren<Drawable>();
}

void AssaultMeshTransparencyComponent::OnStart() {
  // Begins at the targets, so the first picture shows no fade.
  oldAlpha = Alpha;
  oldDitherColor = DitherColor;
  Show();
}

void AssaultMeshTransparencyComponent::OnFrame() {
  constexpr float ColourShareEachFrame = 0.01F;
  // Moves by at most one unit a second: from 1 to 0.7 takes 0.3 seconds.
  oldAlpha = MoveTowards(oldAlpha, Alpha, Time::Delta());
  oldDitherColor = Lerp(oldDitherColor, DitherColor, ColourShareEachFrame);
  Show();
}

void AssaultMeshTransparencyComponent::Show() {
  PropertyBlock propertyBlock;
  propertyBlock.SetFloat("_Alpha", oldAlpha);
  propertyBlock.SetColor("_DitherColor", oldDitherColor);
  for (const auto& renderer : childRenderers) {
    if (renderer) renderer->Properties = propertyBlock;
  }
}

void ActorTransparency::OnLink() {
  ActorView::OnLink();
  transparencyComponents = Object().GetComponentsInChildren<AssaultMeshTransparencyComponent>();
}

void ActorTransparency::OnFrame() {
  constexpr float LeastAlpha = 0.7F;
  constexpr float LeastMaximum = 0.05F;
  if (!actor->Attributes) return;
  const auto visibility = GameModel::Attributes::ActorInfo_Visibility(actor->Attributes);
  // The floor keeps a maximum of zero from dividing by zero. A visibility of 40 out of 100 gives
  // 0.4, raised to 0.7 below; 90 gives 0.9.
  const float share = visibility->Value() / std::max(visibility->MaxValue(), LeastMaximum);
  const float alpha = std::max(share, LeastAlpha);
  for (const auto& component : transparencyComponents) component->Alpha = alpha;
}

}  // namespace Representation::Gameplay::Transparency
