/*
 * Holds the volume setting and keeps a loaded value within range.
 */
#pragma once

#include "Utils/ReactiveProperty/Reactive.h"

namespace GameModel::PlayerData {

struct Settings {
  void CopyFrom(const Settings& other) { MasterVolume.SetValue(other.MasterVolume.Value()); }
  void DescribeSaved(auto& members) {
    members.Member("MasterVolume", MasterVolume);
    const float volume = MasterVolume.Value();
    // The negated test also catches NaN, which fails both comparisons; a loaded 1.5 or NaN gives
    // way to the default of 1.
    if (members.Reading() && !(volume >= 0 && volume <= 1)) {
      members.Reject("MasterVolume", "lies outside 0 to 1");
      MasterVolume.SetValue(Settings().MasterVolume.Value());
    }
  }

  /// From 0, silent, to 1.
  Utils::ReactiveProperty::Reactive<float> MasterVolume{1};
};

}  // namespace GameModel::PlayerData
