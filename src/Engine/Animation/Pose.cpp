/*
 * Gathers what clips move into channels, mixes keyed values there, and writes the outcome to the
 * scene. Bind comes first and gives each track an index into the channels, which clips that move
 * the same property share. Then, for each pose, Reset puts the values at rest, Mix adds weighted
 * clips, NextLayer makes the sum so far the base for the next layer, and a write touches the
 * object.
 */
#include "Engine/Animation/Pose.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

Component& ComponentOfTrack(const AnimationClip::Track& track, SceneObject& root) {
  SceneObject* object = track.Path.empty() ? &root : root.Find(track.Path);
  if (!object) track.Source.Fail(fmt::format("'{}' has no '{}' below it", root.Name(), track.Path));
  if (track.Component.empty()) return object->GetTransform();
  for (const auto& owned : object->Components()) {
    Component& component = *owned;
    // The name is that of the component's own type, so a base class named in a track does not
    // match; the first match wins.
    if (TypeName(typeid(component)) == track.Component) return component;
  }
  track.Source.Fail(fmt::format("'{}' has no {}", object->Name(), track.Component));
}

// The span looks into the component itself and is written through later; its length, 1 to 4, is
// the number of axes. Vectors rely on their numbers lying in a row from x.
std::span<float> FieldOfTrack(const AnimationClip::Track& track, Component& component) {
  const MemberTable members = MemberTable::Of(component);
  if (const auto* field = members.FindField(track.Property)) {
    if (auto* number = field->As<float>()) return {number, 1};
    if (auto* vector = field->As<Vec2>()) return {&vector->x, 2};
    if (auto* vector = field->As<Vec3>()) return {&vector->x, 3};
    if (auto* vector = field->As<Vec4>()) return {&vector->x, 4};
  }
  track.Source.Fail(
      fmt::format("{} has no number, vector or colour '{}'", track.Component, track.Property));
}

}  // namespace

Pose::Channel Pose::FindChannel(const AnimationClip::Track& track, SceneObject& root) {
  Channel channel;
  channel.owner = ComponentOfTrack(track, root);
  if (!track.Component.empty()) {
    channel.field = FieldOfTrack(track, *channel.owner);
  } else if (track.Property == "position") {
    channel.kind = Kind::Position;
  } else if (track.Property == "scale") {
    channel.kind = Kind::Scale;
  } else if (track.Property == "rotation") {
    channel.kind = Kind::Rotation;
    // Keyed angles are turns from this rotation, so Read leaves a rotation at zero angles, which
    // means rest.
    channel.restRotation = channel.owner->GetTransform().LocalRotation();
  } else {
    track.Source.Fail("a property is position, rotation, scale or Component.field");
  }
  channel.rest = channel.Read();
  return channel;
}

Pose::Binding Pose::Bind(const AnimationClip& clip, SceneObject& root) {
  Binding binding;
  for (const auto& track : clip.Tracks) {
    const Channel wanted = FindChannel(track, root);
    // Clips that move one property must share a channel to blend; the rest values of the first
    // binding stay.
    auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
      return channel.owner == wanted.owner && channel.kind == wanted.kind &&
             channel.field.data() == wanted.field.data();
    });
    if (known == channels.end()) known = channels.insert(known, wanted);
    known->boundAxes = glm::max(known->boundAxes, track.Axes);
    // An index stays good when a later insert moves the channels in memory.
    binding.push_back(static_cast<std::size_t>(known - channels.begin()));
  }
  return binding;
}

void Pose::Reset() {
  for (Channel& channel : channels) {
    channel.beneath = channel.value = channel.rest;
    channel.mixedAxes = Vec4(0);
  }
}

void Pose::Mix(const AnimationClip& clip, const Binding& binding, float time, float weight) {
  for (std::size_t i = 0; i < binding.size(); ++i) {
    const auto& track = clip.Tracks[i];
    Channel& channel = channels[binding[i]];
    const Vec4 keyed = track.Keys.Evaluate(time);
    // Over 10 beneath, keys of 20 at weight 0.25 and 40 at 0.75 add 2.5 and 22.5, making 35.
    // Measuring from beneath, not from the running value, makes the order within a layer
    // irrelevant.
    channel.value += (track.Relative ? keyed : keyed - channel.beneath) * track.Axes * weight;
    channel.mixedAxes = glm::max(channel.mixedAxes, track.Axes);
  }
}

void Pose::NextLayer() {
  for (Channel& channel : channels) channel.beneath = channel.value;
}

void Pose::WriteMixed() const {
  for (const Channel& channel : channels) channel.Write(channel.mixedAxes);
}

void Pose::WriteAll() const {
  for (const Channel& channel : channels) channel.Write(channel.boundAxes);
}

Vec4 Pose::Channel::Read() const {
  Vec4 present(0);
  if (kind == Kind::Position) present = Vec4(owner->GetTransform().LocalPosition(), 0);
  if (kind == Kind::Scale) present = Vec4(owner->GetTransform().LocalScale(), 0);
  for (int axis = 0; const float number : field) present[axis++] = number;
  return present;
}

void Pose::Channel::Write(Vec4 axes) const {
  if (!owner || axes == Vec4(0)) return;
  // Axes outside the mask keep their present value, except a rotation's, for which Read gives 0:
  // they go to the rest angle.
  const Vec4 result = glm::mix(Read(), value, glm::greaterThan(axes, Vec4(0)));
  Transform& transform = owner->GetTransform();
  switch (kind) {
    case Kind::Position:
      return transform.SetLocalPosition(Vec3(result));
    case Kind::Rotation:
      return transform.SetLocalRotation(restRotation * Euler(Vec3(result)));
    case Kind::Scale:
      return transform.SetLocalScale(Vec3(result));
    case Kind::Field:
      for (int axis = 0; float& number : field) number = result[axis++];
  }
}

}  // namespace Engine
