#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "Engine/Core/OrderedMap.h"
#include "GameModel/Services/Analytics/IAnalyticsProvider.h"

namespace GameModel::Services::Analytics {

/// Sends one event to several providers.
class CompositeAnalytics {
 public:
  /// Replaces a provider of the same class.
  void AddProvider(std::shared_ptr<IAnalyticsProvider> provider);

  void SendEvent(std::string_view eventId, std::span<const EventParam> parameters,
                 const std::set<std::type_index>& providersToIgnore = {}) const;

 private:
  Engine::OrderedMap<std::string, std::shared_ptr<IAnalyticsProvider>> providers;
};

}  // namespace GameModel::Services::Analytics
