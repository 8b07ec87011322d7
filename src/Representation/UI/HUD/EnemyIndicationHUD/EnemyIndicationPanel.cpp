/*
 * Keeps one arrow for each enemy in a band of distances round the player. Each frame first marks
 * the entries of the enemies that deserve an arrow, creating and placing arrows on the way, then
 * goes through the entries and drops those left unmarked. An enemy that has died or walked off
 * therefore needs no message of its own.
 */
#include "Representation/UI/HUD/EnemyIndicationHUD/EnemyIndicationPanel.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "Engine/Animation/Animator.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/LevelData/Level.h"
#include "Utils/EngineUtils/Extensions/TransformExtensions.h"

using namespace Engine;
using Representation::UI::HUD::ProjectToCanvas;
using Utils::EngineUtils::Extensions::TransformExtensions::InProximity;

namespace {

// In metres from the player.
constexpr float NoArrowWithin = 5;
constexpr float ArrowOrbit = 3;

// Four arrows blink, five do not.
constexpr std::size_t FewestSteadyArrows = 5;

}  // namespace

namespace Representation::UI::HUD::EnemyIndicationHUD {

void EnemyArrow::OnLink() {
  Rect = Object().RequireComponent<RectTransform>();
  CanvasGroup = Object().RequireComponent<Engine::CanvasGroup>();
  animator = Object().RequireComponent<Animator>();
}

void EnemyArrow::OnFrame() { animator->SetBool("Blinking", Blinking); }

}  // namespace Representation::UI::HUD::EnemyIndicationHUD

void EnemyIndicationPanel::Describe(MemberTable& members) {
  members.Field("arrowTemplate", arrowTemplate);
  members.Field("maxRange", maxRange);
  members.Inject("mainCamera", mainCamera);
  members.Inject("mainCanvasRect", mainCanvasRect);
  members.Inject("level", level);
}

void EnemyIndicationPanel::OnFrame() {
  // Without a player no entry is marked, so the loop below clears all the arrows.
  if (const auto player = level->Player()) {
    level->GetEnemies(enemies);
    for (const auto& enemy : enemies) UpdateArrow(*enemy, player->GetTransform().Position());
  }
  const bool blinking = enemyArrows.size() < FewestSteadyArrows;
  for (auto& [id, entry] : enemyArrows) {
    entry.arrow->Blinking = blinking;
    if (!std::exchange(entry.inRange, false)) RemoveArrow(id);
  }
}

void EnemyIndicationPanel::UpdateArrow(const Actor& enemy, Vec3 playerPosition) {
  const Vec3 offset = enemy.GetTransform().Position() - playerPosition;
  // Leaving without a mark is enough, as OnFrame then drops the arrow. With a range of 25, an
  // enemy at 30 metres loses its arrow this way, one at 12 keeps it, and one at 4 goes on to the
  // next check.
  if (!InProximity(enemy.GetTransform(), playerPosition, maxRange)) return;
  if (glm::length(offset) <= NoArrowWithin) return RemoveArrow(enemy.Id());

  // The arrow is made once and found again by the enemy's id, so it keeps its animation from frame
  // to frame.
  if (!enemyArrows.Contains(enemy.Id())) {
    enemyArrows.Set(enemy.Id(),
                    {arrowTemplate.Instantiate(&Object()).RequireComponent<EnemyArrow>()});
  }
  Entry& entry = enemyArrows.At(enemy.Id());
  // The mark lasts for one frame: OnFrame resets it as it reads it.
  entry.inRange = true;
  // The offset is longer than NoArrowWithin here, so there is no zero vector to normalize.
  PlaceArrow(*entry.arrow, playerPosition, Normalized(offset));
}

void EnemyIndicationPanel::PlaceArrow(EnemyArrow& arrow, Vec3 from, Vec3 direction) const {
  // The point lies on the orbit round the player and not at the enemy, so the arrow keeps the same
  // distance in the world however far the enemy is.
  const Vec2 place = ProjectToCanvas(*mainCamera, *mainCanvasRect, from + direction * ArrowOrbit);
  // A straight line stays straight on the screen, so this holds for an enemy behind the camera too.
  const Vec2 heading = place - ProjectToCanvas(*mainCamera, *mainCanvasRect, from);
  arrow.Rect->AnchoredPosition = place;
  // The picture points up, so a heading of (0, 1) must give 0 degrees. A heading of (1, 0) gives
  // -90, a quarter turn clockwise, to the right.
  arrow.GetTransform().SetLocalRotation(
      AngleAxis(glm::degrees(std::atan2(-heading.x, heading.y)), Axis::Forward));
}

void EnemyIndicationPanel::RemoveArrow(const std::string& enemyId) {
  // Near enemies that never had an arrow come here too, so finding no entry is normal. The object
  // is destroyed first, while the entry still leads to it.
  if (const Entry* entry = enemyArrows.Find(enemyId)) entry->arrow->Object().Destroy();
  enemyArrows.Remove(enemyId);
}
