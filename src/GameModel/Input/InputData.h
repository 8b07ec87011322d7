#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "GameModel/Input/Input.h"
#include "GameModel/Input/InputModel.h"

namespace GameModel {

/// Everything that one actor is told to do. Touches and AI states write it and effects read it, so
/// that no effect knows who is steering.
class InputData final : public Engine::Tracked {
 public:
  using ChannelId = Engine::HashedText;

  /// An empty model stands for the default one.
  explicit InputData(const InputModel& model = {});
  static std::shared_ptr<InputData> Default() { return std::make_shared<InputData>(); }

  /// Each throws a `MissingError` for a channel that the record lacks.
  Input<float>& Input1D(ChannelId id) const { return *input1D.At(id); }
  Input<Engine::Vec2>& Input2D(ChannelId id) const { return *input2D.At(id); }
  Input<Engine::Vec3>& Input3D(ChannelId id) const { return *input3D.At(id); }
  Input<bool>& Trigger(ChannelId id) const { return *triggers.At(id); }

  bool HasInput1D(ChannelId id) const { return input1D.Contains(id); }
  bool HasInput2D(ChannelId id) const { return input2D.Contains(id); }
  bool HasInput3D(ChannelId id) const { return input3D.Contains(id); }
  bool HasTrigger(ChannelId id) const { return triggers.Contains(id); }

  /// Makes each channel follow its namesake in the other record. Following must form no cycle.
  void ConnectTo(InputData& other);
  /// Undoes one `ConnectTo`.
  void DisconnectFrom(InputData& other);
  /// Stops following every record. Whoever listens to this one's channels goes on listening.
  void Dispose();

 private:
  template <class T>
  using Channels = Engine::OrderedMap<std::string, std::unique_ptr<Input<T>>>;

  template <class Action>
  void ForEachNamesake(InputData& other, Action action);

  Channels<float> input1D;
  Channels<Engine::Vec2> input2D;
  Channels<Engine::Vec3> input3D;
  Channels<bool> triggers;
  std::vector<Engine::Ref<InputData>> connectedTo;
};

}  // namespace GameModel
