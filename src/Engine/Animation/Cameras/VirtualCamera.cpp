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
}

Vec3 CameraConfiner::Confine(Confined what, Vec3 point) const {
  if (what != Keeps || !BoundingVolume) return point;
  Bounds room = BoundingVolume->WorldBounds();
  room.Extents = glm::max(room.Extents - Margin, Vec3(0));
  Vec3 allowed = glm::clamp(point, room.Min(), room.Max());
  if (Keeps == Confined::Focus) allowed.y = point.y;
  return allowed;
}

void CameraNoise::Describe(MemberTable& members) {
  members.Field("amplitudeGain", AmplitudeGain);
  members.Field("frequency", Frequency);
  members.Field("positionAmplitude", PositionAmplitude);
  members.Field("rotationAmplitude", RotationAmplitude);
}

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
}

void VirtualCamera::OnLink() {
  composer = Object().GetComponent<PositionComposer>();
  confiner = Object().GetComponent<CameraConfiner>();
  noise = Object().GetComponent<CameraNoise>();
}

CameraShot VirtualCamera::Advance(float seconds, float aspect) {
  Transform& place = GetTransform();
  if (Follow && composer) FollowTarget(seconds);
  place.SetPosition(Confine(Confined::Camera, place.Position()));

  const Vec2 halfView = glm::tan(glm::radians(LeastView) / 2.F);
  const float halfHeight = std::max(halfView.y, halfView.x / aspect);
  CameraShot shot{place.Position(), Aim(), 2 * glm::degrees(std::atan(halfHeight))};
  if (noise && noise->AmplitudeGain != 0) {
    shot.Position += shot.Rotation * noise->Offset();
    shot.Rotation *= noise->Turn();
  }
  return shot;
}

void VirtualCamera::FollowTarget(float seconds) {
  const Vec3 wanted = Confine(Confined::Focus, Follow->Position() + composer->TargetOffset);
  const bool trails = followed == Follow && composer->Damping > 0;
  focus = trails ? Lerp(wanted, focus, std::exp(-seconds / composer->Damping)) : wanted;
  followed = Follow;
  GetTransform().SetPosition(focus - GetTransform().Forward() * composer->CameraDistance);
}

Vec3 VirtualCamera::Confine(Confined what, Vec3 point) const {
  return confiner ? confiner->Confine(what, point) : point;
}

Quat VirtualCamera::Aim() const {
  const Transform& place = GetTransform();
  if (!LookAt) return place.Rotation();
  const Vec3 sight = LookAt->Position() - place.Position();
  const float offCentre = Angle(place.Forward(), sight);
  if (offCentre <= std::max(LookSlack, 0.F)) return place.Rotation();
  return glm::slerp(place.Rotation(), LookRotation(sight), 1 - LookSlack / offCentre);
}

}  // namespace Engine
