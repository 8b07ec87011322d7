/*
 * Runs one actor's senses in steps: old memories fade, sights and sounds are gathered and merged
 * into the memories, the biggest threats are picked from the result, and last the alert level
 * moves. Sights and sounds have separate buffers, because both spans are read again for the alert
 * after the memories are updated. The prioritized list points into memories that the map owns, so
 * it is rebuilt in each step.
 */
#include "Runtime/Perception/Perception.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Affiliation.h"

namespace Runtime {

namespace {

float TotalIntensity(std::span<const AlertMemoryData> stimuli) {
  float total = 0;
  for (const AlertMemoryData& stimulus : stimuli) total += std::max(stimulus.Intensity, 0.F);
  return total;
}

}  // namespace

void Perception::Update(float updateRate) {
  // It may fade away below, and a failing sense must not leave it dangling.
  biggestThreat = nullptr;
  const Engine::Transform& head = *ObservationPoint;
  // Fading comes before the senses, so whatever is remembered anew in this step has its full
  // threat back.
  AlertUtils::FadeMemories(memories, head, VisionDistance, VisionAngle, AlertDecay, updateRate);
  const auto sights = AlertUtils::Observe(head, Affiliation, VisionAngle, VisionDistance, seen);
  const auto sounds = AlertUtils::Listen(head, Affiliation, HearingDistance, heard);

  AlertUtils::UpdateMemories(memories, sights);
  AlertUtils::UpdateMemories(memories, sounds);
  UpdatePrioritizedMemories();
  SetBiggestVisualThreat(sights);

  const float alarm = TotalIntensity(sights) * VisualAlertMultiplier +
                      TotalIntensity(sounds) * SoundAlertMultiplier;
  // With sights of 0.6 at multiplier 2 and no sounds, a step of 0.2 seconds adds (1.2 - 0.075) *
  // 0.2 = 0.225; with nothing perceived the alert sinks by the decay.
  SetAlert(alert + (alarm - AlertDecay) * updateRate);
}

void Perception::UpdatePrioritizedMemories() {
  prioritizedMemories.clear();
  for (const auto& [id, memory] : memories) {
    const std::string& side = memory->Data.Affiliation;
    if (side == Affiliation || side == GameModel::Actors::Affiliation::Neutral) continue;
    prioritizedMemories.push_back(memory.get());
  }
  std::ranges::sort(prioritizedMemories, CompareMemories);
  const AlertMemory* worst = prioritizedMemories.empty() ? nullptr : prioritizedMemories.front();
  // The list is sorted by threat, so if the first falls short of LeastThreat, the others do too.
  biggestThreat = worst && worst->Data.ThreatLevel >= LeastThreat ? worst : nullptr;
}

bool Perception::CompareMemories(const AlertMemory* x, const AlertMemory* y) {
  return std::tie(x->Data.ThreatLevel, x->Data.Intensity) >
         std::tie(y->Data.ThreatLevel, y->Data.Intensity);
}

void Perception::SetBiggestVisualThreat(std::span<const AlertMemoryData> activeVisualsData) {
  biggestVisualThreat = nullptr;
  // max_element keeps the first of equals, and the sights come nearest first.
  const auto worst = std::ranges::max_element(activeVisualsData, {}, &AlertMemoryData::ThreatLevel);
  if (worst == activeVisualsData.end() || worst->ThreatLevel < LeastThreat) return;
  // A sight without a positive intensity may have left no memory, and then the target stays empty.
  if (const auto* memory = memories.Find(worst->Id)) biggestVisualThreat = (*memory)->Data.Target;
}

std::string Perception::ToString() const {
  return fmt::format(
      "Affiliation: {}\nCalmness: {}\nAlert: {}\nBiggestThreat: {}\nBiggestVisualThreat: {}\n",
      Affiliation, Calmness(), alert, biggestThreat ? biggestThreat->ToString() : "",
      biggestVisualThreat ? biggestVisualThreat->Name() : "");
}

}  // namespace Runtime
