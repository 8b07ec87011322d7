#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace GameModel::Services::Analytics {

/// Tells the install-attribution service how far players get. It connects at boot, and again
/// whenever the program comes back from the background.
class AttributionAnalytics final : public Engine::Component {
 public:
  void Init() const { AttributionConnect(); }
  /// A failure is logged and goes no further.
  void AttributionConnect() const;
  void SendEvent(std::string_view eventName, int value) const;

 private:
  void OnWake() override;
  void OnDestroy() override { pauseChanged.Clear(); }

  Engine::Subscription pauseChanged;
};

}  // namespace GameModel::Services::Analytics
