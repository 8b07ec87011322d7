#include "GameModel/Services/SoundEffects/AudioPlayer.h"

#include "Engine/Scene/Scene.h"

namespace GameModel::Services::SoundEffects {

using namespace Engine;

void AudioPlayer::Describe(MemberTable& members) {
  members.Field("audioSource", audioSource);
  members.Field("audioMaps", AudioMaps);
}

void AudioPlayer::OnLink() {
  if (!audioSource) audioSource = Object().RequireComponent<AudioSource>();
  // Loaded with the game, so that no piece is loaded in the middle of play.
  for (const auto& [type, clip] : AudioMaps) audioSource->Preload(clip);
}

void AudioPlayer::PlayLoop(MusicType musicType) { Play(musicType, true); }

Task<> AudioPlayer::PlayOneShot(MusicType musicType) {
  Play(musicType, false);
  const Lifeline token = cts.emplace().Token();
  try {
    co_await WaitWhile([this] { return audioSource->IsPlaying(); }, token);
  } catch (const Cancelled&) {
    // Being cut short by the next piece is an ordinary end for a jingle.
  }
}

void AudioPlayer::TriggerCancel() {
  if (cts) cts->Cancel();
}

void AudioPlayer::Play(MusicType musicType, bool loop) {
  TriggerCancel();
  audioSource->SetClip(AudioMaps.ValueOr(musicType));
  audioSource->SetLoop(loop);
  audioSource->Play();
}

}  // namespace GameModel::Services::SoundEffects
