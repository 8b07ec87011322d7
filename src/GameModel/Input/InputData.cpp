/*
 * Builds an actor's channels from lists of ids and links them by id to those of another record.
 * The channels do the following themselves; `connectedTo` remembers which records to let go of in
 * `Dispose`.
 */
#include "GameModel/Input/InputData.h"

#include <algorithm>
#include <utility>

namespace GameModel {

namespace {

template <class T>
void MakeChannels(const std::vector<std::string>& ids,
                  Engine::OrderedMap<std::string, std::unique_ptr<Input<T>>>& channels) {
  // Each channel has its own heap object, since links and subscriptions hold its address.
  for (const std::string& id : ids) channels.Set(id, std::make_unique<Input<T>>());
}

}  // namespace

InputData::InputData(const InputModel& model) {
  // Defaults replace only a wholly empty model: one that lists a single trigger gets that trigger
  // and nothing else.
  const InputModel& ids = model.ModelEmpty() ? InputModel::Default() : model;
  MakeChannels(ids.Ids1d, input1D);
  MakeChannels(ids.Ids2d, input2D);
  MakeChannels(ids.Ids3d, input3D);
  MakeChannels(ids.TriggerIds, triggers);
}

template <class Action>
void InputData::ForEachNamesake(InputData& other, Action action) {
  const auto pairUp = [&](const auto& own, const auto& others) {
    for (const auto& [id, channel] : own) {
      // An id that only one side has is skipped.
      if (const auto* namesake = others.Find(id)) action(*channel, **namesake);
    }
  };
  pairUp(input1D, other.input1D);
  pairUp(input2D, other.input2D);
  pairUp(input3D, other.input3D);
  pairUp(triggers, other.triggers);
}

void InputData::ConnectTo(InputData& other) {
  ForEachNamesake(other, [](auto& own, auto& source) { own.ConnectTo(source); });
  // One entry for each call, so connecting twice takes two disconnects.
  connectedTo.emplace_back(other);
}

void InputData::DisconnectFrom(InputData& other) {
  ForEachNamesake(other, [](auto& own, auto& source) { own.DisconnectFrom(source); });
  const auto entry = std::ranges::find(connectedTo, &other, &Engine::Ref<InputData>::Get);
  if (entry != connectedTo.end()) connectedTo.erase(entry);
}

void InputData::Dispose() {
  // The list is emptied first because `DisconnectFrom` erases from `connectedTo`, which would
  // upset a loop over it.
  for (const auto& other : std::exchange(connectedTo, {})) {
    if (other) DisconnectFrom(*other);
  }
}

}  // namespace GameModel
