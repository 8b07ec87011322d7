#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Animation/Curve.h"
#include "Engine/Animation/Gradient.h"
#include "Engine/Data/Data.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

class Dice;
class Model;

/// One moment of one play of an effect.
struct ParticleMoment {
  Mat4 Placement;
  float Scale;
  Color Tint;
  float Elapsed;
  float Period;  ///< Of a loop; 0 for a single play.
  std::uint32_t Seed;
};

/// Particles of one kind: pictures, or tumbling models. A pair of numbers is a range that each
/// particle draws from.
struct ParticleEmitter {
  enum class Facing { Camera, Ground, Motion };

  static ParticleEmitter FromData(const Data& data);

  /// When its last particle dies, and how far from the effect any can get.
  float EndTime() const { return delay + over + glm::max(life.x, life.y); }
  float Reach() const;

  void Draw(DrawList& list, const ParticleMoment& moment) const;

 private:
  struct Particle {
    Vec3 position;
    Vec3 heading;
    float size;
    float roll;
    Color tint;
  };

  Vec3 ThrowDirection(Dice& dice) const;
  Particle Follow(Dice& dice, float age, float lifetime, const ParticleMoment& moment) const;
  void DrawModel(DrawList& list, const Particle& particle, Dice& dice) const;
  void DrawPicture(DrawList& list, const Particle& particle) const;

  int count = 1;
  float delay = 0;
  float over = 0;  ///< Births are spread evenly over so many seconds.
  Vec2 life{0.5F};

  Vec3 offset{0};
  Vec3 direction = Axis::Forward;
  Vec2 spread{0};  ///< Degrees away from the direction.
  Vec2 radius{0};  ///< A head start along its own way.
  Vec2 speed{0};
  float drag = 0;
  float gravity = 0;

  Vec2 size{0.2F};
  Curve grow = Curve::Constant(1);
  float stretch = 1;
  Vec2 roll{0};
  Vec2 spin{0};
  Gradient color;

  Facing facing = Facing::Camera;
  Material material;
  std::shared_ptr<const Model> model;
};

}  // namespace Engine
