/*
 * Builds the default model on the first call and returns that same object afterwards; it has no 1D
 * channels.
 */
#include "GameModel/Input/InputModel.h"

namespace GameModel {

const InputModel& InputModel::Default() {
  const auto id = [](Engine::HashedText channel) { return std::string(channel.text); };
  static const InputModel model{
      .Ids2d = {id(Movement2D), id(AimPosition2D)},
      .Ids3d = {id(Aim3D), id(Ability3D)},
      .TriggerIds = {id(AttackTrigger), id(TapTrigger), id(TapReleaseTrigger)},
  };
  return model;
}

}  // namespace GameModel
