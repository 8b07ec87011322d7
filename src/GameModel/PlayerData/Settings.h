#pragma once

#include "Utils/ReactiveProperty/Reactive.h"

namespace GameModel::PlayerData {

struct Settings {
  void CopyFrom(const Settings& other) { MasterVolume.SetValue(other.MasterVolume.Value()); }
  void DescribeSaved(auto& members) { members.Member("MasterVolume", MasterVolume); }

  /// From 0, silent, to 1.
  Utils::ReactiveProperty::Reactive<float> MasterVolume{1};
};

}  // namespace GameModel::PlayerData
