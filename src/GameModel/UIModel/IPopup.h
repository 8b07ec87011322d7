#pragma once

#include "Engine/Core/Task.h"

namespace GameModel::UIModel {

/// A screen or popup, as navigation sees it.
class IPopup {
 public:
  /// Each completes when its animation has ended, and at once when there is nothing to change.
  virtual Engine::Task<> Show() = 0;
  virtual Engine::Task<> Hide() = 0;

  virtual bool Active() const = 0;
  /// It opens over the popup on top without hiding it.
  virtual bool Overlay() const = 0;

 protected:
  ~IPopup() = default;
};

}  // namespace GameModel::UIModel
