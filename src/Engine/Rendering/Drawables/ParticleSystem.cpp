/*
 * Turns a start time and a seed into the moment that the emitters draw from. Linking gathers the
 * family and measures the emitters, and the duration and the bounds rest on that. Starting sets
 * the clock and takes fresh seeds, while stopping sets the clock to infinity.
 */
#include "Engine/Rendering/Drawables/ParticleSystem.h"

#include <algorithm>

#include "Engine/Core/System.h"
#include "Engine/Rendering/Drawables/ParticleEmitter.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

/// Hands every play a run of seeds, one for each particle, that no other play has.
struct ParticleSeeds final : System {
  // Seeds set aside for one emitter. A play takes 1009 * 101 = 101909 of them, so runs stay apart
  // for up to 101 emitters in one system.
  static constexpr std::uint32_t PerEmitter = 1009;

  std::uint32_t Take() { return next += PerEmitter * 101; }

  std::uint32_t next = 0;
};

float LargestScale(const Transform& transform) {
  const Vec3 scale = glm::abs(transform.Scale());
  return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

// Defined here because the vector of emitters needs their full type, which the header only
// declares.
ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play() {
  for (const auto& member : family) {
    if (member) member->Start();
  }
}

void ParticleSystem::StopAndClear() {
  for (const auto& member : family) {
    if (member) member->startTime = Stopped;
  }
}

bool ParticleSystem::IsPlaying() const {
  // The test for Stopped must stay: now minus infinity is below any duration and would count as
  // playing.
  return IsRunning() && startTime != Stopped && (loop || Time::Now() - startTime < Duration());
}

Bounds ParticleSystem::WorldBounds() const {
  return {GetTransform().Position(), Vec3(reach * LargestScale(GetTransform()))};
}

void ParticleSystem::Draw(DrawList& list) const {
  if (!IsPlaying()) return;
  ParticleMoment moment{.Placement = GetTransform().LocalToWorld(),
                        .Scale = LargestScale(GetTransform()),
                        .Tint = Tint,
                        .Elapsed = Time::Now() - startTime,
                        .Period = loop ? Duration() : 0,
                        .Seed = seed};
  for (const ParticleEmitter& emitter : emitters) {
    emitter.Draw(list, moment);
    // Moves on to the next emitter's seeds, so that two emitters do not throw alike.
    moment.Seed += ParticleSeeds::PerEmitter;
  }
}

void ParticleSystem::Describe(MemberTable& members) {
  Drawable::Describe(members);
  members.Field("emitters", emitters);
  members.Field("duration", duration);
  members.Field("loop", loop);
  members.Field("playOnAwake", playOnAwake);
}

void ParticleSystem::OnLink() {
  family = Object().GetComponentsInChildren<ParticleSystem>();
  float endTime = 0;
  for (const ParticleEmitter& emitter : emitters) {
    endTime = std::max(endTime, emitter.EndTime());
    reach = std::max(reach, emitter.Reach());
  }
  // Only a missing duration is filled in; a written 0 stays 0.
  if (!duration) duration = endTime;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (playOnAwake) Start();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  startTime = Stopped;
}

void ParticleSystem::Start() {
  startTime = Time::Now();
  seed = GetSystem<ParticleSeeds>().Take();
}

}  // namespace Engine
