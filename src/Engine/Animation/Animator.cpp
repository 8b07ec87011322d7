/*
 * Reads a controller into parameters and layers, then lets the layers advance each frame and mixes
 * them into one pose. The pose is written only when it is stale, through a changed parameter or a
 * layer in motion, and the object is not culled. Layers keep advancing while culled.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Data/Resources.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

// Every kind of parameter is kept as a float: "true" starts at 1, "false" and "trigger" at 0, and
// other text is read as a number.
AnimatorParameter ParseAnimatorParameter(const Data& name, const Data& start) {
  const std::string& text = start.Text();
  if (text == "trigger") return {name.Text(), 0, true};
  if (text == "true" || text == "false") return {name.Text(), start.Bool() ? 1.F : 0.F};
  return {name.Text(), start.Float()};
}

}  // namespace

void Animator::Describe(MemberTable& members) {
  Animated::Describe(members);
  members.Field("controller", controller);
  members.Field("cullRadius", cullRadius);
}

void Animator::OnLink() {
  if (!controller) ThrowMissing("controller of the animator on", Name());
  const Data data =
      controller.IsText() ? Resources::LoadNamedBy("animations", controller) : controller;
  data.AllowOnly({"parameters", "layers"});
  // The parameters must be complete before the first layer is built, because transitions look up
  // their names in them and keep the index.
  for (const auto& [name, start] : data["parameters"].Entries()) {
    parameters.push_back(ParseAnimatorParameter(name, start));
  }
  for (const Data& layer : data["layers"].Items()) {
    layers.emplace_back(layer, parameters, pose, Object());
  }
}

void Animator::OnEnable() {
  Animated::OnEnable();
  for (AnimatorLayer& layer : layers) layer.Restart();
  // Written without asking whether the object is culled, so that it never appears in the pose from
  // before it was enabled.
  WritePose();
}

std::size_t Animator::IndexOf(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters, parameter, &AnimatorParameter::Name);
  if (found == parameters.end()) ThrowMissing("animator parameter", parameter);
  return static_cast<std::size_t>(found - parameters.begin());
}

void Animator::SetFloat(std::string_view name, float value) {
  // NaN differs even from itself, so storing it would mark the pose stale on every call.
  if (!std::isfinite(value)) value = 0;
  float& stored = parameters[IndexOf(name)].Value;
  poseIsStale |= stored != value;
  stored = value;
}

void Animator::Play(std::string_view state) {
  for (AnimatorLayer& layer : layers) {
    if (layer.Play(state)) return;
  }
  ThrowMissing("animator state", state);
}

void Animator::Animate(float seconds) {
  for (AnimatorLayer& layer : layers) poseIsStale |= layer.Advance(parameters, seconds);
  // The stale mark outlasts culling: a rig whose layers came to rest out of view is still posed
  // once it is seen again.
  if (poseIsStale && !IsCulled()) WritePose();
}

bool Animator::IsCulled() const {
  const Camera* camera = cullRadius > 0 ? Renderer::Get().ActiveCamera() : nullptr;
  return camera && !camera->ViewFrustum().Intersects({GetTransform().Position(), Vec3(cullRadius)});
}

void Animator::WritePose() {
  pose.Reset();
  for (const AnimatorLayer& layer : layers) {
    layer.Mix(parameters, pose);
    pose.NextLayer();
  }
  pose.WriteAll();
  poseIsStale = false;
}

}  // namespace Engine
