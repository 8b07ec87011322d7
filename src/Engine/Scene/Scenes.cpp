/*
 * Holds the roots of the loaded scenes, the persistent root, and a queue of requests, all in one
 * system. `Load` builds a scene on the spot, while the asynchronous calls store work that
 * `CarryOutRequests` runs later, settling the task each caller got. Unloading destroys a scene's
 * root through `LifeCycle` and then hands over its ownership. `DestroyAll` takes everything down
 * in an order that keeps the first scene for last.
 */
#include "Engine/Scene/Scenes.h"

#include <algorithm>
#include <functional>

#include "Engine/Scene/LifeCycle.h"
#include "Engine/Scene/Loading/Builder.h"
#include "Engine/Scene/Loading/SceneFile.h"

namespace Engine::Scenes {

namespace {

struct SceneRequest {
  std::function<void()> work;
  CompletionSource<> done;
};

// The persistent root is kept apart from `loaded`, so looking up or unloading a scene by name
// never reaches it.
struct SceneList final : System {
  SceneList() { persistent->SetActive(true); }

  std::unique_ptr<SceneObject> persistent = LifeCycle::MakeObject("Persistent");
  std::vector<std::unique_ptr<SceneObject>> loaded;
  std::vector<SceneRequest> requests;
};

Task<> Request(std::function<void()> work) {
  return GetSystem<SceneList>().requests.emplace_back(SceneRequest{std::move(work)}).done.GetTask();
}

void Unload(SceneObject& root) {
  LifeCycle::Get().DestroyNow(root);
  auto& loaded = GetSystem<SceneList>().loaded;
  // Searched only after `DestroyNow`, because a change to the list during that call would make an
  // earlier iterator invalid.
  const auto owner = std::ranges::find(loaded, &root, &std::unique_ptr<SceneObject>::get);
  LifeCycle::Get().Bury(std::move(*owner));
  loaded.erase(owner);
}

void DestroyPersistentObjects() {
  // A reference to the live list: the loop ends because each destroyed object leaves it, and it
  // also catches objects added meanwhile.
  const auto& objects = Persistent().Children();
  while (!objects.empty()) LifeCycle::Get().DestroyNow(*objects.back());
}

}  // namespace

SceneObject& Load(std::string_view name) {
  auto root = LifeCycle::MakeObject(std::string(name));
  try {
    // Until this succeeds only the local pointer owns the root, so a failed load never shows up
    // among the scenes.
    Build(*root, ReadSceneFile(name));
  } catch (const DataError& error) {
    // The fault may show in a template that this scene uses wrongly.
    throw DataError(std::string(error.what()) + " (while loading " + std::string(name) + ".yaml)");
  }
  SceneObject& scene = *GetSystem<SceneList>().loaded.emplace_back(std::move(root));
  // The scene is listed before it is activated, so components that wake here can already find it.
  scene.SetActive(true);
  return scene;
}

Task<> LoadAsync(std::string_view name) {
  // The name is copied, as the caller's string may be gone when the request runs.
  return Request([name = std::string(name)] { Load(name); });
}

Task<> UnloadAsync(std::string_view name) {
  return Request([name = std::string(name)] {
    // Looked up when the request runs, not when it is made. If two unloads of one scene are
    // queued, the second finds nothing and its task still completes.
    if (SceneObject* root = Find(name)) Unload(*root);
  });
}

std::vector<std::string> LoadedNames() {
  std::vector<std::string> names;
  for (const auto& root : GetSystem<SceneList>().loaded) names.push_back(root->Name());
  return names;
}

// If a scene is loaded twice, the one loaded first is found.
SceneObject* Find(std::string_view name) {
  const auto& loaded = GetSystem<SceneList>().loaded;
  const auto found = std::ranges::find(loaded, name, &SceneObject::Name);
  return found == loaded.end() ? nullptr : found->get();
}

SceneObject& Persistent() { return *GetSystem<SceneList>().persistent; }

std::vector<SceneObject*> Roots() {
  std::vector<SceneObject*> roots{&Persistent()};
  for (const auto& root : GetSystem<SceneList>().loaded) roots.push_back(root.get());
  return roots;
}

// Looks below the roots, so it never returns a root, though the path may include its name, as in
// "Level/Guard".
SceneObject* FindObject(std::string_view pathEnd) {
  for (const SceneObject* root : Roots()) {
    if (SceneObject* found = root->Find(pathEnd)) return found;
  }
  return nullptr;
}

void CarryOutRequests() {
  // The queue is swapped for an empty one first. Requests made by the work itself wait for the
  // next call and do not disturb this loop.
  for (const SceneRequest& request : std::exchange(GetSystem<SceneList>().requests, {})) {
    try {
      request.work();
      request.done.TrySetResult();
    } catch (...) {
      // A failure goes to the task of its own request, and the remaining ones still run.
      request.done.TrySetFailure(std::current_exception());
    }
    // Done after each request, so that what one unload destroyed need not stay in memory during
    // the next load.
    LifeCycle::Get().FreeDestroyed();
  }
}

void DestroyAll() {
  // The first scene holds the services that everything else uses as it goes.
  const auto& loaded = GetSystem<SceneList>().loaded;
  while (loaded.size() > 1) Unload(*loaded.back());
  DestroyPersistentObjects();
  if (!loaded.empty()) Unload(*loaded.back());
  // The last scene may have created persistent objects as it went. The persistent root itself
  // stays, owned by the system.
  DestroyPersistentObjects();
}

}  // namespace Engine::Scenes
