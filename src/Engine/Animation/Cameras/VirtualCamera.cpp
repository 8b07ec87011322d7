/*
 * Works out a camera shot for each frame. The view's size comes first, since keeping the ground in
 * sight depends on it; then the focus trails its target, the camera is set back from it and
 * confined, and the aim is taken from that final place. The aim and the noise go only into the
 * shot, never into the virtual camera's own transform, so neither builds up from frame to frame.
 */
#include "Engine/Animation/Cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void PositionComposer::Describe(MemberTable& members) {
  members.Field("cameraDistance", CameraDistance);
  members.Field("targetOffset", TargetOffset);
  members.Field("damping", Damping);
}

void CameraConfiner::Describe(MemberTable& members) {
  members.Field("boundingVolume", BoundingVolume);
  members.Field("keeps", Keeps);
  members.Field("margin", Margin);
  members.Field("overhang", Overhang);
}

Vec3 CameraConfiner::Confine(Confined what, Vec3 point) const {
  const bool keeps = what == Keeps || (what == Confined::Focus && Keeps == Confined::View);
  if (!keeps || !BoundingVolume) return point;
  Bounds room = BoundingVolume->WorldBounds();
  // A margin of 5 in a box with extents of 3 would give -2 and put the minimum above the maximum,
  // which a clamp does not allow. At 0 both meet in the middle.
  room.Extents = glm::max(room.Extents - Margin, Vec3(0));
  Vec3 allowed = glm::clamp(point, room.Min(), room.Max());
  if (what == Confined::Focus) allowed.y = point.y;
  return allowed;
}

Vec3 CameraConfiner::ConfineView(Vec3 focus, std::span<const Vec3> sight) const {
  if (Keeps != Confined::View || !BoundingVolume) return focus;
  const Bounds room = BoundingVolume->WorldBounds();
  Vec3 nearest = Confine(Confined::Focus, focus);
  for (const int axis : {0, 2}) {
    // Starting from 0 counts the focus itself among the points to keep over the box.
    float lowest = 0;
    float highest = 0;
    for (const Vec3& point : sight) {
      lowest = std::min(lowest, point[axis]);
      highest = std::max(highest, point[axis]);
    }
    const float from = room.Min()[axis] - lowest;
    const float to = room.Max()[axis] - highest;
    // In a box from 0 to 10, sight from -3 to 4 allows a focus from 3 to 6, so one at 8 moves to
    // 6. Sight from -6 to 7 would need at least 6 and at most 3; the focus goes to 4.5, and the
    // view passes the box by 1.5 on both sides.
    nearest[axis] = from <= to ? std::clamp(nearest[axis], from, to) : (from + to) / 2;
  }
  return nearest;
}

void CameraNoise::Describe(MemberTable& members) {
  members.Field("amplitudeGain", AmplitudeGain);
  members.Field("frequency", Frequency);
  members.Field("positionAmplitude", PositionAmplitude);
  members.Field("rotationAmplitude", RotationAmplitude);
}

// The offset uses channels 0 to 2 and the turn 3 to 5, so that no two axes shake alike.
Vec3 CameraNoise::Sample(int firstChannel) const {
  // Each channel runs along a row of its own, off the whole numbers at which the noise is zero.
  const auto channel = [&](int number) {
    const float row = static_cast<float>(firstChannel + number) * 7.13F + 0.31F;
    return glm::perlin(Vec2(Time::Now() * Frequency, row));
  };
  return Vec3(channel(0), channel(1), channel(2)) * AmplitudeGain;
}

void VirtualCamera::Describe(MemberTable& members) {
  members.Field("follow", Follow);
  members.Field("lookAt", LookAt);
  members.Field("lookSlack", LookSlack);
  members.Field("leastView", LeastView);
  members.Field("acrossUpTo", AcrossUpTo);
}

void VirtualCamera::OnLink() {
  composer = Object().GetComponent<PositionComposer>();
  confiner = Object().GetComponent<CameraConfiner>();
  noise = Object().GetComponent<CameraNoise>();
}

CameraShot VirtualCamera::Advance(float seconds, float aspect) {
  Transform& place = GetTransform();
  const float halfHeight = HalfHeight(aspect);
  if (Follow && composer) FollowTarget(seconds, Vec2(halfHeight * aspect, halfHeight));
  place.SetPosition(Confine(Confined::Camera, place.Position()));

  CameraShot shot{place.Position(), Aim(), 2 * glm::degrees(std::atan(halfHeight))};
  if (noise && noise->AmplitudeGain != 0) {
    shot.Position += shot.Rotation * noise->Offset();
    shot.Rotation *= noise->Turn();
  }
  return shot;
}

float VirtualCamera::HalfHeight(float aspect) const {
  const Vec2 halfView = glm::tan(glm::radians(LeastView) / 2.F);
  const float shape = AcrossUpTo > 0 ? std::min(aspect, AcrossUpTo) : aspect;
  return std::max(halfView.y, halfView.x / shape);
}

void VirtualCamera::FollowTarget(float seconds, Vec2 halfView) {
  Vec3 wanted = Confine(Confined::Focus, Follow->Position() + composer->TargetOffset);
  if (confiner) wanted = confiner->ConfineView(wanted, GroundInSight(halfView));
  // `followed` differs from the target on the first frame, after a cut and when the target
  // changes, and the focus then jumps.
  const bool trails = followed == Follow && composer->Damping > 0;
  // The exponential is the share of the lag that is left, which makes trailing independent of the
  // frame rate. With a damping of 0.5, half a second leaves 37 percent, whether in one step or in
  // two.
  focus = trails ? Lerp(wanted, focus, std::exp(-seconds / composer->Damping)) : wanted;
  followed = Follow;
  GetTransform().SetPosition(focus - GetTransform().Forward() * composer->CameraDistance);
}

std::array<Vec3, 4> VirtualCamera::GroundInSight(Vec2 halfView) const {
  const Transform& place = GetTransform();
  const Vec3 back = -place.Forward() * composer->CameraDistance;
  // Where a ray from the camera meets the level of the focus. One that never comes down to it
  // meets it very far off, which leaves the view centred over the box.
  const auto onTheGround = [&](Vec2 screen) {
    const Vec3 ray = place.Rotation() * Vec3(screen * halfView, 1);
    // The ray is stretched until it has dropped by the camera's height above the focus. Looking
    // down at 45 degrees from 10 metres, the height is 7.07 and the central ray drops 0.707, so a
    // factor of 10 ends at the focus.
    return back + ray * (back.y / std::max(-ray.y, 1e-3F));
  };
  // Screen heights run from -1 to 1, so an overhang of 0.1 raises the lower corners to -0.8. The
  // confiner must exist here, which the caller checks.
  const float bottom = 2 * confiner->Overhang - 1;
  const Vec3 side = place.Rotation() * Vec3(halfView.x * composer->CameraDistance, 0, 0);
  return {onTheGround({-1, bottom}), onTheGround({1, bottom}), side, -side};
}

Vec3 VirtualCamera::Confine(Confined what, Vec3 point) const {
  return confiner ? confiner->Confine(what, point) : point;
}

Quat VirtualCamera::Aim() const {
  const Transform& place = GetTransform();
  if (!LookAt) return place.Rotation();
  const Vec3 sight = LookAt->Position() - place.Position();
  const float offCentre = Angle(place.Forward(), sight);
  // With no slack, a target exactly in the centre returns here too, before the division by the
  // angle.
  if (offCentre <= std::max(LookSlack, 0.F)) return place.Rotation();
  // Turns just far enough to leave the slack: at 30 degrees off with a slack of 10, it goes two
  // thirds of the way, 20 degrees.
  return glm::slerp(place.Rotation(), LookRotation(sight), 1 - LookSlack / offCentre);
}

}  // namespace Engine
