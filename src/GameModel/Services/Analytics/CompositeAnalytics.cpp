#include "GameModel/Services/Analytics/CompositeAnalytics.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <typeinfo>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"

namespace GameModel::Services::Analytics {

void CompositeAnalytics::AddProvider(std::shared_ptr<IAnalyticsProvider> provider) {
  const IAnalyticsProvider& instance = *provider;
  providers.Set(typeid(instance).name(), std::move(provider));
}

void CompositeAnalytics::SendEvent(std::string_view eventId, std::span<const EventParam> parameters,
                                   const std::set<std::type_index>& providersToIgnore) const {
  auto sentTo = nlohmann::ordered_json::array();
  for (const auto& [key, held] : providers) {
    IAnalyticsProvider& provider = *held;
    if (providersToIgnore.contains(typeid(provider))) continue;
    provider.SendEvent(eventId, parameters);
    sentTo.push_back(Engine::TypeName(typeid(provider)));
  }

  auto listed = nlohmann::ordered_json::array();
  for (const auto& [name, value] : parameters) listed.push_back({{"Name", name}, {"Value", value}});
  Engine::Log::Info(fmt::format("Sending: event with id: {}\nParams: {}\nTo: {}", eventId,
                                listed.dump(), sentTo.dump()));
}

}  // namespace GameModel::Services::Analytics
