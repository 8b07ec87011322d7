/*
 * Keeps a sound's state as a mark, a clip position at a clock time, and works out from it where
 * the sound is now and whether it still plays. `Play` and `Adjust` set a new mark, and what they
 * decide is then passed to the device under the ticket of the last play. A missing device changes
 * nothing in that reckoning.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

/// A clip at least this long is a piece of music; every sound of the game is shorter.
constexpr float TrackSeconds = 3;

}  // namespace

AudioDevice* AudioSource::OpenAudioDevice() const {
  return GetSystem<AudioSystem>().Device(Effects);
}

void AudioSource::Describe(MemberTable& members) {
  members.Field("clip", clip);
  members.Field("volume", volume);
  members.Field("pitch", pitch);
  members.Field("loop", loop);
  members.Field("playOnAwake", PlayOnAwake);
  members.Field("effects", Effects);
}

void AudioSource::OnEnable() {
  if (PlayOnAwake) Play();
}

void AudioSource::SetClip(AudioClip value) {
  // Stopping comes first because `IsPlaying` measures against the length of the old clip.
  Stop();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) { Adjust(value, pitch, loop); }
void AudioSource::SetPitch(float value) { Adjust(volume, value, loop); }
void AudioSource::SetLoop(bool value) { Adjust(volume, pitch, value); }

void AudioSource::Adjust(float newVolume, float newPitch, bool newLoop) {
  // The state and position must be read while the old pitch and loop still stand, or the time
  // already played would be counted at the new speed. One second at pitch 2 marks position 2, and
  // the new pitch counts on from there. A sound that is over by now clears `started`, so turning
  // on its loop later does not revive it.
  started = IsPlaying();
  if (started) markPosition = Position();
  markTime = Time::UnscaledNow();
  volume = Clamp01(newVolume);
  pitch = std::clamp(newPitch, 0.1F, 4.F);
  loop = newLoop;
  if (auto* device = OpenAudioDevice(); device && started) {
    device->Adjust(ticket, volume, pitch, loop);
  }
}

void AudioSource::Play() {
  Stop();
  if (clip.Length() <= 0 || !IsRunning()) return;
  started = true;
  markTime = Time::UnscaledNow();
  markPosition = 0;
  auto* device = OpenAudioDevice();
  ticket = device ? device->Play(clip, volume, pitch, loop, FadesIn()) : 0;
}

void AudioSource::Stop() {
  // The device runs a little behind the clock: a sound that is over by the clock keeps its tail.
  if (auto* device = OpenAudioDevice(); device && IsPlaying()) device->Stop(ticket);
  started = false;
}

void AudioSource::Preload(const AudioClip& other) const {
  if (auto* device = OpenAudioDevice(); device && other) device->Load(other);
}

bool AudioSource::FadesIn() const { return loop || clip.Length() >= TrackSeconds; }

// A loop has no end by the clock; it plays until `started` is cleared.
bool AudioSource::IsPlaying() const { return started && (loop || Position() < clip.Length()); }

float AudioSource::Position() const {
  const float position = markPosition + (Time::UnscaledNow() - markTime) * pitch;
  return loop ? Repeat(position, clip.Length()) : position;
}

}  // namespace Engine
