/*
 * Passes an event to the registered providers and logs who received it. The map is keyed by the
 * name of each provider's own class, so AddProvider holds one of each class, and SendEvent walks
 * the map and skips the classes that the caller excludes.
 */
#include "GameModel/Services/Analytics/CompositeAnalytics.h"

#include <fmt/format.h>

#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"

namespace GameModel::Services::Analytics {

using Utils::EngineUtils::Saves::Serialize;

void CompositeAnalytics::AddProvider(std::shared_ptr<IAnalyticsProvider> provider) {
  // The typeid of the object gives its actual class, not the interface; the provider must not be
  // null.
  const IAnalyticsProvider& instance = *provider;
  providers.Set(typeid(instance).name(), std::move(provider));
}

void CompositeAnalytics::SendEvent(std::string_view eventId, std::span<const EventParam> parameters,
                                   const std::set<std::type_index>& providersToIgnore) const {
  std::vector<std::string> sentTo;
  for (const auto& [key, held] : providers) {
    IAnalyticsProvider& provider = *held;
    // Matches the exact class: naming a base class excludes none of its descendants.
    if (providersToIgnore.contains(typeid(provider))) continue;
    provider.SendEvent(eventId, parameters);
    sentTo.emplace_back(Engine::TypeName(typeid(provider)));
  }

  Engine::Log::Info(fmt::format("Sending: event with id: {}\nParams: {}\nTo: {}", eventId,
                                Serialize(parameters), Serialize(sentTo)));
}

}  // namespace GameModel::Services::Analytics
