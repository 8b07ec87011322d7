/*
 * Builds the stereo sum in place: the output renders into the caller's samples, the limited bus is
 * added on top, then the master gain and the sum's limiter run over the result. The constructor
 * sizes the buffers that each block works in, and `Retune` keeps the delay ring as long as the bus
 * limiter's delay. Without an output a block is plain silence and does not count in `blocks`.
 */
#include "Engine/Audio/AudioMix.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {
namespace {

/// The sum's limiter keeps a true peak of -1 dBFS, which is what a phone's speaker takes unharmed.
Limiter::Settings SumSettings() { return {.ceiling = std::pow(10.F, -1.F / 20)}; }

std::size_t Samples(int frames) { return 2 * static_cast<std::size_t>(frames); }

}  // namespace

AudioMix::AudioMix(AudioDevice& output, AudioDevice* bus, Limiter::Settings busSettings,
                   int sampleRate, bool limited)
    : output(&output), bus(bus), busBlock(Samples(BlockFrames)) {
  if (limited) sumLimiter.emplace(SumSettings(), sampleRate);
  if (!bus) return;
  busLimiter.emplace(busSettings, sampleRate);
  delayed.resize(Samples(busLimiter->Delay()));
}

void AudioMix::Retune(Limiter::Settings busSettings) {
  if (!busLimiter) return;
  busLimiter->Retune(busSettings);
  if (delayed.size() != Samples(busLimiter->Delay())) {
    delayed.assign(Samples(busLimiter->Delay()), 0.F);
    delayedAt = 0;
  }
}

void AudioMix::Render(std::span<float> stereo) {
  // The last block may be short: 1100 samples go out as 512, 512 and 76, and count as three
  // blocks.
  for (std::size_t at = 0; at < stereo.size(); at += Samples(BlockFrames)) {
    RenderBlock(stereo.subspan(at, std::min(Samples(BlockFrames), stereo.size() - at)));
  }
}

void AudioMix::RenderBlock(std::span<float> stereo) {
  if (!output) {
    std::ranges::fill(stereo, 0.F);
    return;
  }
  output->Render(stereo);
  if (bus) {
    const auto held = std::span(busBlock).first(stereo.size());
    bus->Render(held);
    busLimiter->Process(held);
    Align(stereo);
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] += held[i];
  }
  Glide(stereo);
  if (sumLimiter) sumLimiter->Process(stereo);
  ++blocks;
}

void AudioMix::Align(std::span<float> stereo) {
  if (delayed.empty()) return;
  for (float& sample : stereo) {
    // The swap hands out the oldest sample and keeps the new one in its place.
    std::swap(sample, delayed[delayedAt]);
    delayedAt = (delayedAt + 1) % delayed.size();
  }
}

void AudioMix::Glide(std::span<float> stereo) {
  constexpr float Step = 1.F / BlockFrames;
  for (std::size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
    // A frame moves the gain by at most 1/256, so going from 0 to 1 takes 256 frames and from 0.5
    // to 0.75 only 64.
    gain += std::clamp(wantedGain - gain, -Step, Step);
    stereo[frame] *= gain;
    stereo[frame + 1] *= gain;
  }
}

}  // namespace Engine
