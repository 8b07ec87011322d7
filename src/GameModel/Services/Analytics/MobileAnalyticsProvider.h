#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Engine/Services/Analytics.h"
#include "GameModel/Services/Analytics/IAnalyticsProvider.h"
#include "Utils/LightweightDI/Implements.h"

namespace GameModel::Services::Analytics {

/// Reports what the player does. A failure is only a warning: it must never spoil a purchase.
class MobileAnalyticsProvider final : public IAnalyticsProvider {
 public:
  using Interfaces = Utils::LightweightDI::Implements<IAnalyticsProvider>;

  void SendEvent(std::string_view eventId) { SendEvent(eventId, std::span<const EventParam>()); }
  void SendEvent(std::string_view eventId, std::span<const EventParam> parameters) override;
  /// For parameters that are in the service's own form already.
  void SendEvent(std::string_view eventId, std::span<const Engine::AnalyticsParameter> parameters);
};

namespace MobileAnalyticsExtensions {

std::vector<Engine::AnalyticsParameter> ToSdkParams(std::span<const EventParam> parameters);

}  // namespace MobileAnalyticsExtensions

}  // namespace GameModel::Services::Analytics
