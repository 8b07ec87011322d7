#pragma once

#include <array>
#include <span>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class BoxCollider;

/// Keeps a virtual camera at a distance from its focus, a point that trails the followed target.
class PositionComposer final : public Component {
 public:
  /// In metres, back along the camera's own forward axis.
  float CameraDistance = 10;
  /// From the target to the focus, in world space.
  Vec3 TargetOffset{0};
  /// Seconds of game time in which the focus makes up two thirds of its lag; 0 has no lag.
  float Damping = 0;

  void Describe(MemberTable& members) override;
};

enum class Confined {
  Camera,
  Focus,  ///< Over the box rather than in it, so that the box can simply cover a level's floor.
  /// The focus, as `Focus` does, and also as much of the ground in view as the box has room for:
  /// the screen's lower corners, and its sides level with the focus.
  View,
};

/// Keeps a virtual camera within a box. Without one it does nothing.
class CameraConfiner final : public Component {
 public:
  Ref<BoxCollider> BoundingVolume;
  Confined Keeps = Confined::Camera;
  /// How far to stay inside the box along each axis. Where it is too small, its middle is used.
  Vec3 Margin{0};
  /// In `View`: the share of the screen's height, at its bottom, that may show ground beyond the
  /// box, so that a target at the box's near edge is seen higher up than the screen's edge.
  float Overhang = 0;

  /// The nearest allowed place; the point itself when it is not what this keeps.
  Vec3 Confine(Confined what, Vec3 point) const;
  /// The nearest focus from which these points, relative to it, lie over the box, as far as the
  /// box is wide enough for them; along an axis where it is not, they are centred over it.
  Vec3 ConfineView(Vec3 focus, std::span<const Vec3> sight) const;

  void Describe(MemberTable& members) override;
};

/// Shakes a virtual camera by Perlin noise, one channel for each axis of its place and its turn.
class CameraNoise final : public Component {
 public:
  /// Multiplies both amplitudes; 0 holds still.
  float AmplitudeGain = 1;
  float Frequency = 10;       ///< About so many swings in a second of game time.
  Vec3 PositionAmplitude{0};  ///< Metres along the camera's own axes.
  Vec3 RotationAmplitude{0};  ///< Degrees about them.

  Vec3 Offset() const { return Sample(0) * PositionAmplitude; }
  Quat Turn() const { return Euler(Sample(3) * RotationAmplitude); }

  void Describe(MemberTable& members) override;

 private:
  Vec3 Sample(int firstChannel) const;
};

/// Where a camera stands, and how wide it sees.
struct CameraShot {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  float FieldOfView = 60;
};

/// Works out a shot for a `CameraBrain`, with the help of the composer, the confiner and the noise
/// on its object, all optional. It faces the way its object does, and cuts to a new target at once.
class VirtualCamera final : public Component {
 public:
  /// Without one the camera stays where it is.
  Ref<Transform> Follow;
  /// The camera turns toward it, as far as it lies more than `LookSlack` degrees off centre.
  Ref<Transform> LookAt;
  float LookSlack = 0;
  /// Degrees that show across and up the screen on any window, which shows more of one of them.
  Vec2 LeastView{30, 50};
  /// The widest screen, width over height, that shows no more than the least view across; a wider
  /// one sees as far up the screen as that one does, and more across. 0 sets no such shape.
  float AcrossUpTo = 0;

  /// Moves the camera on by a frame.
  CameraShot Advance(float seconds, float aspect);
  /// Goes straight to its place at the next frame, rather than trailing there.
  void Cut() { followed = nullptr; }

  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;

  /// Half the height of the view, one metre ahead.
  float HalfHeight(float aspect) const;
  void FollowTarget(float seconds, Vec2 halfView);
  /// Where the ground at the focus' height is seen at the screen's lower corners, raised by the
  /// confiner's overhang, and at its sides level with the focus, relative to the focus.
  std::array<Vec3, 4> GroundInSight(Vec2 halfView) const;
  Vec3 Confine(Confined what, Vec3 point) const;
  Quat Aim() const;

  Ref<PositionComposer> composer;
  Ref<CameraConfiner> confiner;
  Ref<CameraNoise> noise;
  Ref<Transform> followed;
  Vec3 focus{0};
};

}  // namespace Engine
