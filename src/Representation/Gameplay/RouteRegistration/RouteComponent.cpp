/*
 * Gathers the points below a route's object into one shared route, named after that object, while
 * linking, and adds it to the level on waking.
 */
#include "Representation/Gameplay/RouteRegistration/RouteComponent.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/LevelData/Level.h"

namespace Representation::Gameplay::RouteRegistration {

void RoutePointComponent::Describe(Engine::MemberTable& members) {
  members.Field("pointType", RoutePoint.PointType);
  members.Field("interactionDuration", RoutePoint.InteractionDuration);
}

void RouteComponent::Describe(Engine::MemberTable& members) { members.Inject("Level", Level); }

void RouteComponent::OnLink() {
  Route->SetId(Name());
  for (const auto& point : Object().GetComponentsInChildren<RoutePointComponent>()) {
    // The transform comes from the scene object here, since Describe reads only a point's type and
    // duration.
    point->RoutePoint.Transform = point->GetTransform();
    Route->Points.push_back(point->RoutePoint);
  }
}

void RouteComponent::OnWake() { Level->Routes.Add(Route); }

void RouteComponent::OnDestroy() {
  if (Level) Level->Routes.Clear();
}

}  // namespace Representation::Gameplay::RouteRegistration
