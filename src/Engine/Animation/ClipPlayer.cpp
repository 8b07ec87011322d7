/*
 * Plays one of a list of clips on its object, fading between them through a mixer, without
 * parameters. Each start, stop and frame of play ends by writing the mixed pose. Playing ends by
 * itself once the mixer is at rest.
 */
#include "Engine/Animation/ClipPlayer.h"

#include <fmt/core.h>

#include "Engine/Scene/Scene.h"

namespace Engine {

void ClipPlayer::Describe(MemberTable& members) {
  Animated::Describe(members);
  members.Field("clips", clips);
  members.Field("playAutomatically", PlayAutomatically);
}

void ClipPlayer::OnLink() {
  for (const Data& clip : clips) mixer.Add(Motion(clip, {}, pose, Object()));
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  if (PlayAutomatically) Play();
}

void ClipPlayer::OnDisable() {
  Animated::OnDisable();
  // A clip cut short by disabling jumps to its end, phase 1, so the object is not left halfway.
  if (playing) StopAt(mixer.Current(), 1);
}

bool ClipPlayer::CrossFade(std::string_view clipName, float fadeSeconds) {
  for (std::size_t clip = 0; clip < mixer.Count(); ++clip) {
    // An empty name takes the first clip.
    if (!clipName.empty() && mixer.At(clip).Clip().Name != clipName) continue;
    if (IsRunning()) {
      mixer.Start(clip, fadeSeconds);
      playing = true;
      WritePose();
    } else {
      // No frames reach a player that is not running, so the clip's end is shown at once instead.
      StopAt(clip, 1);
    }
    return true;
  }
  Log::Warning(fmt::format("'{}' has no clip '{}'", Object().Path(), clipName));
  return false;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < mixer.Count(); ++i) names.push_back(mixer.At(i).Clip().Name);
  return names;
}

const AnimationClip* ClipPlayer::DefaultClip() const {
  return mixer.Count() > 0 ? &mixer.At(0).Clip() : nullptr;
}

void ClipPlayer::Sample(float time) {
  // Turns seconds into a share of the clip: 0.5 in a clip of 2 seconds is 0.25. A clip without
  // length is shown at its start.
  if (const auto* clip = DefaultClip()) StopAt(0, clip->Length > 0 ? time / clip->Length : 0);
}

void ClipPlayer::Animate(float seconds) {
  if (!playing) return;
  mixer.Advance({}, seconds);
  playing = !mixer.AtRest();
  // Written even when the mixer has just come to rest, or the final pose would be missed.
  WritePose();
}

void ClipPlayer::StopAt(std::size_t clip, float phase) {
  mixer.Start(clip, 0, phase);
  playing = false;
  WritePose();
}

void ClipPlayer::WritePose() {
  pose.Reset();
  mixer.Mix({}, pose);
  pose.WriteMixed();
}

}  // namespace Engine
