/*
 * Works out each particle afresh from the moment's seed and elapsed time, and keeps no particle
 * between frames. Draw finds a particle's age and seeds its dice, Follow computes where it is and
 * how it looks, and DrawModel or DrawPicture adds it to the list. The order of the rolls matters:
 * lifetime, direction, head start, speed, roll, size, spin, then a model's axis. A roll put in
 * between changes all those after it.
 */
#include "Engine/Rendering/Drawables/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Data/Read.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Models/Dice.h"
#include "Engine/Rendering/Models/Model.h"

namespace Engine {

namespace {

/// Particles that fall come to rest here, just above what is painted on the ground.
constexpr float ParticleFloor = 0.07F;

// Ranges may hold negative values, so the size counts and not the sign.
float LargestOf(Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); }

}  // namespace

ParticleEmitter ParticleEmitter::FromData(const Data& data) {
  ParticleEmitter emitter;
  Data modelSource;
  MemberTable members;
  members.Field("count", emitter.count);
  members.Field("delay", emitter.delay);
  members.Field("over", emitter.over);
  members.Field("life", emitter.life);
  members.Field("offset", emitter.offset);
  members.Field("direction", emitter.direction);
  members.Field("spread", emitter.spread);
  members.Field("radius", emitter.radius);
  members.Field("speed", emitter.speed);
  members.Field("drag", emitter.drag);
  members.Field("gravity", emitter.gravity);
  members.Field("size", emitter.size);
  members.Field("grow", emitter.grow);
  members.Field("stretch", emitter.stretch);
  members.Field("roll", emitter.roll);
  members.Field("spin", emitter.spin);
  members.Field("color", emitter.color);
  members.Field("facing", emitter.facing);
  members.Field("model", modelSource);
  emitter.material.Describe(members);
  members.Load(data, nullptr);

  // Both this check and the model wait for Load, which fills the fields bound above.
  if (emitter.count < 0 || emitter.count > 1000) data["count"].Fail("expected 0 to 1000 particles");
  if (modelSource) emitter.model = Model::Load(modelSource);
  return emitter;
}

float ParticleEmitter::Reach() const {
  const float longest = LargestOf(life);
  // Drag limits travel to speed / drag however long the life. With life 2, speed 5 and drag 2,
  // flight is 0.5 and the particle gets at most 2.5 from its speed.
  const float flight = drag > 0 ? std::min(longest, 1 / drag) : longest;
  return glm::length(offset) + LargestOf(radius) + LargestOf(speed) * flight +
         std::abs(gravity) * longest * longest / 2 + LargestOf(size) * std::max(stretch, 1.F);
}

void ParticleEmitter::Draw(DrawList& list, const ParticleMoment& moment) const {
  // All pictures share one stroke, so they are sorted against other strokes as one, at the
  // placement's origin.
  if (!model) list.BeginStroke(material, moment.Placement[3]);
  for (int i = 0; i < count; ++i) {
    // Spreads the starts across the time in over: with 4 particles and over = 1 they begin at 0,
    // 0.25, 0.5 and 0.75 after the delay.
    float age = moment.Elapsed - delay - over * static_cast<float>(i) / static_cast<float>(count);
    if (age < 0) continue;
    // Each particle repeats from its own start. An age of 2.5 with a period of 1 is round 2 at age
    // 0.5.
    const float round = moment.Period > 0 ? std::floor(age / moment.Period) : 0;
    age -= round * moment.Period;

    // A new round gets new rolls. The step is larger than the 1000 particles that loading allows,
    // so neighbouring rounds share no seed.
    Dice dice(moment.Seed + static_cast<std::uint32_t>(i) +
              static_cast<std::uint32_t>(RoundToInt(round)) * 7919U);
    const float lifetime = dice.Between(life);
    if (lifetime <= 0 || age >= lifetime) continue;
    const Particle particle = Follow(dice, age, lifetime, moment);
    if (model) {
      DrawModel(list, particle, dice);
    } else {
      DrawPicture(list, particle);
    }
  }
}

Vec3 ParticleEmitter::ThrowDirection(Dice& dice) const {
  // Drawing the cosine, not the angle, covers the cone evenly.
  const float along = dice.Between(glm::cos(glm::radians(spread)));
  const float around = glm::radians(dice.Between({0, 360}));
  // Rounding could push the difference just below 0, whose root is not a number.
  const float aside = std::sqrt(std::max(1 - along * along, 0.F));
  // The cone is made around the forward axis and then turned to the emitter's direction.
  return FromToRotation(Axis::Forward, direction) *
         Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

ParticleEmitter::Particle ParticleEmitter::Follow(Dice& dice, float age, float lifetime,
                                                  const ParticleMoment& moment) const {
  const Vec3 way = ThrowDirection(dice);
  const float headStart = dice.Between(radius);
  const float launchSpeed = dice.Between(speed);
  const float slowing = std::exp(-drag * age);
  // Adds up a speed that decays with drag. At drag 2 and age 0.5, each unit of speed gives about
  // 0.32 of travel instead of 0.5; without drag the formula would divide by zero.
  const float travel = headStart + launchSpeed * (drag > 0 ? (1 - slowing) / drag : age);

  Vec3 position = moment.Placement * Vec4(offset + way * travel, 1);
  // Applied after the placement, so particles fall along the world's vertical however the emitter
  // is turned.
  position.y -= gravity * age * age / 2;
  if (gravity > 0) position.y = std::max(position.y, ParticleFloor);
  if (facing == Facing::Ground) position.y = ParticleFloor;

  // The 0 leaves out the placement's translation, as a direction needs.
  const Vec3 worldWay = Normalized(Vec3(moment.Placement * Vec4(way, 0)));
  const Vec3 velocity = worldWay * launchSpeed * slowing - Axis::Up * gravity * age;
  const float firstRoll = dice.Between(roll);
  const float progress = age / lifetime;
  return {.position = position,
          .heading = IsZero(velocity) ? worldWay : glm::normalize(velocity),
          .size = dice.Between(size) * grow.Evaluate(progress) * moment.Scale,
          .roll = firstRoll + dice.Between(spin) * age,
          .tint = color.Evaluate(progress) * moment.Tint};
}

void ParticleEmitter::DrawModel(DrawList& list, const Particle& particle, Dice& dice) const {
  // The small offset gives a pick at the cube's centre an axis to turn about.
  const Vec3 axis = Normalized(dice.InCube() + Vec3(0, 1e-3F, 0));
  const Mat4 placement = glm::scale(
      glm::translate(Mat4(1), particle.position) * glm::mat4_cast(AngleAxis(particle.roll, axis)),
      Vec3(particle.size));
  for (const auto& section : model->Sections) {
    (particle.tint.a < 1 ? list.Translucents : list.Solids)
        .push_back({&section->Solid, placement, particle.tint});
  }
}

void ParticleEmitter::DrawPicture(DrawList& list, const Particle& particle) const {
  const Vec3 view = facing == Facing::Ground ? -Axis::Up : list.EyeRotation * Axis::Forward;
  Vec3 up = facing == Facing::Ground ? Axis::Forward : list.EyeRotation * Axis::Up;
  if (facing == Facing::Motion) {
    // Takes out the part of the heading that runs along the view, leaving the motion as it appears
    // on the screen.
    up = Normalized(particle.heading - view * glm::dot(particle.heading, view));
  }
  up = AngleAxis(particle.roll, view) * up * (particle.size / 2);
  // Up has half the size as its length, and so does the cross product with the unit view, which
  // points right. Size 0.2 with stretch 3 makes a picture 0.2 wide and 0.6 high.
  list.AddQuad(particle.position, glm::cross(up, view), up * stretch, particle.tint);
}

}  // namespace Engine
