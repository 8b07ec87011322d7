/*
 * Moves copies of a template between two lists, those waiting and those taken, and creates one
 * only when none waits. Each take gets a new number, by which a delayed return tells its own take
 * from a later one of the same copy.
 */
#include "Utils/EngineUtils/Spawner/PoolSpawner.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/Waits.h"

namespace Utils::EngineUtils {

using namespace Engine;

void ObjectPool::Initialize(std::string_view id, Template prototype, int count) {
  Id = id;
  if (!Parent) Parent = SceneObject::Create("");
  Parent->SetName(fmt::format("{}-{}-Pool", Id, TypeName(typeid(*this))));
  Prototype = std::move(prototype);
  for (int i = 0; i < count; ++i) pool.emplace_back(Prototype.InstantiateInactive(Parent.Get()));
}

Spawned<SceneObject> ObjectPool::Take() {
  // A copy that was put under an object of a level is destroyed with that level.
  std::erase_if(taken, [](const auto& take) { return !take.Item; });
  while (!pool.empty() && !pool.back()) pool.pop_back();

  if (pool.empty()) pool.emplace_back(Prototype.InstantiateInactive(Parent.Get()));
  // Counting up first makes the first number 1, which leaves 0 to mean "not out".
  taken.push_back({std::move(pool.back()), ++spawnCount});
  pool.pop_back();
  return taken.back();
}

void ObjectPool::PutBack(SceneObject& copy) {
  // A second return stops here; otherwise the copy would wait in the pool twice and go to two
  // callers.
  if (std::erase_if(taken, [&](const auto& take) { return take.Item.Get() == &copy; }) == 0) return;
  copy.SetActive(false);
  if (Parent && copy.Parent() != Parent.Get()) copy.SetParent(*Parent);
  pool.emplace_back(copy);
}

Task<> ObjectPool::ReturnAfter(Ref<SceneObject> copy, float delay) {
  const int take = TakeNumber(*copy);
  // The copy is tested before it is dereferenced, since it may be destroyed during a wait. With a
  // delay of 0.5 and frames of 0.2, elapsed runs 0, 0.2, 0.4, 0.6, and the fourth check returns
  // it.
  for (float elapsed = 0; copy && take != 0 && TakeNumber(*copy) == take;) {
    if (elapsed >= delay) {
      ReturnCopy(*copy);
      break;
    }
    if (!copy->ActiveInHierarchy()) break;
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

int ObjectPool::TakeNumber(const SceneObject& copy) const {
  const auto take = std::ranges::find(taken, &copy, [](const auto& t) { return t.Item.Get(); });
  return take == taken.end() ? 0 : take->Number;
}

std::vector<Ref<SceneObject>> ObjectPool::TakenCopies() const {
  std::vector<Ref<SceneObject>> copies;
  // Callers get their own list because returning a copy erases from taken, which would upset a
  // loop over it.
  for (const auto& take : taken) copies.push_back(take.Item);
  return copies;
}

}  // namespace Utils::EngineUtils
